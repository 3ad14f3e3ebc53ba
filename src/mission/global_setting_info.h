#pragma once

// The process-wide game state shared by both scene managers and a few gameplay behaviours.
// Static members only: the values live from process start to end and survive every scene load.
// Only the highest unlocked level is saved, in the prefs store under "Keldrane".
//
// Properties are pairs of static functions: `Level()` reads, `Level(n)` writes.

#include <cstdint>

namespace game {

enum class SensorType : std::int32_t { Swipe = 0, Tilt = 1, Both = 2 };
enum class GameState : std::int32_t { mainmenu = 0, levelselect = 1, ingame = 2 };

class GlobalSettingInfo {
public:
    GlobalSettingInfo() = delete;

    static bool pause;
    // Highest unlocked level; a cache of the saved value, refreshed by every read of Level.
    static std::int32_t currentWave;
    static std::int32_t userWave;
    static float points;
    // Aircraft shot down in the levels cleared in this run.
    static std::int32_t kills;
    static float bonusPoints;
    static bool muteMusic;
    static bool muteSounds;
    static float duration;
    static bool replay;
    static bool isPlaying;
    static bool mute;
    static GameState currentGameState;

    static bool Pause() { return pause; }
    static void Pause(bool value) { pause = value; }
    // Reads the saved level (1 when nothing is saved) into currentWave and returns it.
    static std::int32_t Level();
    // Stores the level in currentWave and saves it.
    static void Level(std::int32_t value);
    static std::int32_t UserSelected() { return userWave; }
    static void UserSelected(std::int32_t value) { userWave = value; }
    static float Points() { return points; }
    static void Points(float value) { points = value; }
    static bool IsPlaying() { return isPlaying; }
    static void IsPlaying(bool value) { isPlaying = value; }
    static bool Mute() { return mute; }
    static void Mute(bool value) { mute = value; }
    static SensorType Sensor() { return sensorType; }
    static void Sensor(SensorType value) { sensorType = value; }
    static bool LeadBoltAd() { return leadboltAd; }
    static void LeadBoltAd(bool value) { leadboltAd = value; }

    // The prefs key of the saved level.
    static constexpr const char* kLevelKey = "Keldrane";

    // Back to the values of a fresh process (for tests that play several runs).
    static void ResetForNewRun();

private:
    static SensorType sensorType;
    static bool leadboltAd;
    // A saved level below 1 is reported once per run.
    static bool levelBelowOneTold;
};

}  // namespace game
