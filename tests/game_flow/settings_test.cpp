// The settings store: a change is kept in the prefs store and heard by every listener once, in
// the order they began; a listener that goes hears nothing more, even when it goes while the
// others are being told.

#include "game_flow/settings.h"

#include "platform/core/world.h"
#include "platform/files/prefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace game;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::Instance().OpenInMemory(); }
    void TearDown() override { engine::Prefs::Instance().OpenInMemory(); }
    engine::World world;
};

TEST_F(SettingsTest, AWorldReadsItsSettingsFromThePrefsStoreOnce) {
    engine::Prefs::Instance().SetFloat(GameOptions::kAimSensitivityKey, 220);
    Settings& settings = Settings::Of(world);
    EXPECT_EQ(&Settings::Of(world), &settings);
    EXPECT_FLOAT_EQ(settings.options().aimSensitivity, 220);
    engine::Prefs::Instance().SetFloat(GameOptions::kAimSensitivityKey, 300);
    EXPECT_FLOAT_EQ(Settings::Of(world).options().aimSensitivity, 220);
}

TEST_F(SettingsTest, AChangeIsKeptAndHeardByEachListenerInOrderOnlyWhenSomethingDiffers) {
    Settings& settings = Settings::Of(world);
    std::vector<std::string> heard;
    auto first = settings.Listen([&](const GameOptions& o) {
        heard.push_back("first " + std::to_string(static_cast<int>(o.effectsVolume * 10)));
    });
    auto second = settings.Listen([&](const GameOptions& o) {
        heard.push_back("second " + std::to_string(static_cast<int>(o.effectsVolume * 10)));
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"first 10", "second 10"}));  // at once

    GameOptions quieter = settings.options();
    quieter.effectsVolume = 0.5f;
    EXPECT_TRUE(settings.Change(quieter));
    EXPECT_FALSE(settings.Change(quieter));
    EXPECT_EQ(heard, (std::vector<std::string>{"first 10", "second 10", "first 5", "second 5"}));
    EXPECT_FLOAT_EQ(engine::Prefs::Instance().GetFloat(GameOptions::kEffectsVolumeKey), 0.5f);
    EXPECT_EQ(GameOptions::Load(), quieter);
}

TEST_F(SettingsTest, AListenerThatGoesHearsNoMoreEvenWhenItGoesDuringAChange) {
    Settings& settings = Settings::Of(world);
    int firstHeard = 0;
    int secondHeard = 0;
    std::optional<Settings::Listening> second;
    auto first = settings.Listen([&](const GameOptions&) {
        ++firstHeard;
        second.reset();  // the second stops before it is told
    });
    second = settings.Listen([&](const GameOptions&) { ++secondHeard; });
    GameOptions changed = settings.options();
    changed.invertPitch = true;
    settings.Change(changed);
    EXPECT_EQ(firstHeard, 2);
    EXPECT_EQ(secondHeard, 1);

    first = {};
    changed.invertPitch = false;
    settings.Change(changed);
    EXPECT_EQ(firstHeard, 2);
}

TEST_F(SettingsTest, AListeningMayOutliveItsWorld) {
    Settings::Listening kept;
    {
        engine::World shortLived;
        kept = Settings::Of(shortLived).Listen([](const GameOptions&) {});
    }
    // The store went with its world: stopping must not reach it (the sanitizers would say).
    kept = {};
}

}  // namespace
