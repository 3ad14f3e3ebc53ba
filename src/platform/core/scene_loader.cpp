/*
 * Loads scenes into the world by their index in scenes/build.json. Load checks the index and finds
 * the file; LoadFile parses it and swaps the world's contents. Nothing may be loaded while the
 * world steps, so Request only notes an index, and ServeRequest has to be called outside a step to
 * carry it out.
 */
#include "platform/core/scene_loader.h"

#include "platform/files/json_text.h"

#include "platform/base/assertion.h"
#include "platform/base/log.h"
#include "platform/core/blueprint.h"
#include "platform/core/resources.h"
#include "platform/core/scene_file.h"
#include "platform/core/world.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

using nlohmann::json;

const std::vector<std::string>& SceneLoader::buildList() {
    if (listRead_) {
        return buildList_;
    }
    // Set before reading, so a missing or broken list is reported once and then stays empty.
    listRead_ = true;
    const auto file = world_.resources().Locate("scenes", "build.json");
    if (file.empty()) {
        Log::Error("No scenes/build.json in the asset folders");
        return buildList_;
    }
    buildFile_ = file;
    std::string problem;
    const std::optional<json> parsed = ParseJsonFile(file, problem);
    if (!parsed) {
        Log::Error(file.string() + ": " + problem);
        return buildList_;
    }
    const json& list = *parsed;
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) {
        Log::Error(file.string() + ": expected { \"scenes\": [file names] }");
        return buildList_;
    }
    for (const json& entry : list["scenes"]) {
        // Entries that are no text take up no index: in ["a.json", 5, "b.json"], b.json is scene
        // 1.
        if (entry.is_string()) {
            buildList_.push_back(entry.get<std::string>());
        }
    }
    return buildList_;
}

bool SceneLoader::Request(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("There is no scene " + std::to_string(index) + " to load");
        return false;
    }
    // A later request replaces an earlier one; a refused index leaves the earlier one standing.
    requested_ = index;
    return true;
}

LoadResult SceneLoader::Load(int index) {
    // Checked before the scene is looked up, so a bad index is no way round the lock either.
    GUNNER_ASSERT(!world_.stepping(), "a scene loaded while the world steps; Request it instead");
    if (index < 0 || index >= sceneCount()) {
        std::string why = "there is no scene " + std::to_string(index);
        if (!buildFile_.empty()) {
            why += " in " + buildFile_.string() + " (it lists " +
                   std::to_string(buildList_.size()) + ")";
        }
        LoadResult result{false, why};
        lastError_ = result.error;
        Log::Error(result.error);
        return result;
    }
    const auto file =
        world_.resources().Locate("scenes", buildList_[static_cast<std::size_t>(index)]);
    if (file.empty()) {
        LoadResult result{
            false, "scene file " + buildList_[static_cast<std::size_t>(index)] + " is missing"};
        lastError_ = result.error;
        Log::Error(result.error);
        return result;
    }
    return LoadFile(file, index);
}

LoadResult SceneLoader::LoadFile(const std::filesystem::path& file, int index) {
    GUNNER_ASSERT(!world_.stepping(), "a scene loaded while the world steps; Request it instead");
    if (world_.stepping()) {
        // Success here means only that the scene is queued, not that it is loaded.
        if (index >= 0 && Request(index)) {
            return {true, ""};
        }
        return {false, "a scene file cannot be loaded while the world steps"};
    }
    // Parsed before Clear, so a file that fails to parse leaves the present scene in place.
    ParseResult parsed = ParseSceneFile(file.string(), world_.resources(), false);
    if (!parsed.blueprint) {
        lastError_ = parsed.error;
        Log::Error(parsed.error);
        return {false, parsed.error};
    }
    world_.Clear();
    ++loads_;
    current_ = index;
    currentName_ = parsed.blueprint->name();
    // The blueprint is local to this call, so the world gets copies of its trees.
    world_.Adopt(CopyTrees(parsed.blueprint->roots(), &world_));
    return {true, ""};
}

LoadResult SceneLoader::ServeRequest() {
    if (requested_ < 0) {
        return {true, ""};
    }
    const int index = requested_;
    // Cleared before Load, so a scene that fails is not tried again on the next call.
    requested_ = -1;
    return Load(index);
}

}  // namespace engine
