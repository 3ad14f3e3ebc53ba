// Feeds arbitrary text to the scene file reader, with the game's own templates and components at
// hand: as a scene (a list of objects), or as a template (one object) when built with
// GUNNER_FUZZ_TEMPLATE.

#include "app/game_runner.h"
#include "platform/base/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene_file.h"
#include "platform/files/json_text.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

engine::Resources& GameResources() {
    static std::unique_ptr<engine::Resources> resources = [] {
        engine::Log::SetLevel(engine::LogLevel::Error);
        app::RegisterAllComponents();
        auto made = std::make_unique<engine::Resources>();
        made->AddAssetDir(GUNNER_SOURCE_ASSETS);
        return made;
    }();
    return *resources;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Resources& resources = GameResources();
#ifdef GUNNER_FUZZ_TEMPLATE
    const bool isTemplate = true;
#else
    const bool isTemplate = false;
#endif
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto document = engine::ParseJsonText(text, error)) {
        engine::ParseScene(*document, "fuzzed", "fuzzed.json", resources, isTemplate);
    }
    return 0;
}
