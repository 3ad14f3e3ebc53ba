#pragma once

// Helpers of the tests that run the game in the test's own process, through the real scenes.

#include "app/game_runner.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_app {

// A headless, quiet run from `scene` that keeps its progress in `dataDir`. The test program
// lives apart from the game's executable, so it names the data.
inline app::RunOptions HeadlessRun(const std::filesystem::path& dataDir, int scene) {
    app::RunOptions o;
    o.headless = true;
    o.quiet = true;
    o.scene = scene;
    o.dataDir = dataDir.string();
    o.assetDirs = {GUNNER_SOURCE_ASSETS, GUNNER_BUILD_ASSETS};
    return o;
}

inline void StepFrames(app::GameRunner& runner, int frames) {
    for (int i = 0; i < frames; ++i) {
        runner.Step();
    }
}

// Clicks the shown button on the object of that name, as a press and release on it does.
inline void PressButton(engine::World& world, const std::string& name, int times = 1) {
    engine::GameObject* object = world.Find(name);
    ASSERT_TRUE(object) << name;
    engine::Button* button = object->GetComponent<engine::Button>();
    ASSERT_TRUE(button && button->isActiveAndEnabled()) << name << " is not a shown button";
    for (int i = 0; i < times; ++i) {
        button->Click();
    }
}

// The text of the label on the object of that name; a missing label fails the test.
inline std::string LabelText(engine::World& world, const std::string& name) {
    engine::GameObject* object = world.Find(name);
    const engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
    EXPECT_TRUE(label) << "no label " << name;
    return label ? label->text : "no label " + name;
}

inline bool ShownInWorld(engine::World& world, const std::string& name) {
    engine::GameObject* object = world.Find(name);
    return object && object->activeInHierarchy();
}

}  // namespace testing_app
