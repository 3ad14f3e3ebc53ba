/*
 * Defines the shared game values and keeps the highest unlocked level in step with the prefs
 * store. Reading the level goes to the store each time and refreshes currentWave; writing it sets
 * both. The other values live in memory alone.
 */
#include "mission/global_setting_info.h"

#include "platform/base/log.h"
#include "platform/files/prefs.h"

#include <algorithm>
#include <string>

namespace game {

bool GlobalSettingInfo::pause = false;
std::int32_t GlobalSettingInfo::currentWave = 0;
std::int32_t GlobalSettingInfo::userWave = 1;
float GlobalSettingInfo::points = 0;
std::int32_t GlobalSettingInfo::kills = 0;
float GlobalSettingInfo::bonusPoints = 0;
bool GlobalSettingInfo::muteMusic = false;
bool GlobalSettingInfo::muteSounds = false;
float GlobalSettingInfo::duration = 0;
bool GlobalSettingInfo::replay = false;
bool GlobalSettingInfo::isPlaying = false;
bool GlobalSettingInfo::mute = false;
GameState GlobalSettingInfo::currentGameState = GameState::mainmenu;
SensorType GlobalSettingInfo::sensorType = SensorType::Both;
bool GlobalSettingInfo::leadboltAd = false;
bool GlobalSettingInfo::levelBelowOneTold = false;

// The floor applies to the result, not to the store: a saved -3 gives 1 and stays -3 there, so the
// flag is what keeps later reads from repeating the warning.
std::int32_t GlobalSettingInfo::Level() {
    const std::int32_t saved = engine::Prefs::Instance().GetInt(kLevelKey, 1);
    if (saved < 1) {
        if (!levelBelowOneTold) {
            levelBelowOneTold = true;
            engine::Log::Warning("Saved level " + std::to_string(saved) +
                                 " is below 1; level 1 is open");
        }
    }
    currentWave = std::max(saved, 1);
    return currentWave;
}

void GlobalSettingInfo::Level(std::int32_t value) {
    currentWave = value;
    engine::Prefs::Instance().SetInt(kLevelKey, value);
}

// Leaves the prefs store untouched: currentWave stays 0 until the next Level() loads the saved
// level again. A static added to the class needs a line here too.
void GlobalSettingInfo::ResetForNewRun() {
    pause = false;
    currentWave = 0;
    userWave = 1;
    points = 0;
    kills = 0;
    bonusPoints = 0;
    muteMusic = false;
    muteSounds = false;
    duration = 0;
    replay = false;
    isPlaying = false;
    mute = false;
    currentGameState = GameState::mainmenu;
    sensorType = SensorType::Both;
    leadboltAd = false;
    levelBelowOneTold = false;
}

}  // namespace game
