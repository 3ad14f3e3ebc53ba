#pragma once

// The built-in gunner of --autoplay. Each frame it plays through the same input a player has:
// it swings the rig's aim toward the nearest enemy aircraft with the aim keys (leading it by
// its motion), holds "Fire1" while the aim is on it, and presses the menu and result buttons
// that lead on to the next level once they have been on screen for a moment.
//
// Two skill levels. The expert acts on what it sees at once. The novice plays as someone new
// to the game does: it acts on what it saw a reaction time ago (carried forward along the motion
// it saw then, as an eye following a target does), so a new aircraft, a turn or the next target
// after a kill reach it late; it follows the lead point a little more loosely and fires only
// within a few degrees of it. Both turn with the aim keys, so neither turns faster than a
// player on the keys does.

#include "support/lead_solver.h"

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RigCamera;
class Shooter;
class Weapon;
class Inventory;
class World;
}  // namespace engine

namespace app {

enum class AutoplaySkill { Expert, Novice };

// "expert" or "novice"; none for any other name.
std::optional<AutoplaySkill> AutoplaySkillFromName(std::string_view name);

struct SkillProfile {
    float reactionTime;  // seconds between seeing something and acting on it
    float aimSlack;      // degrees either way before the aim keys move
    float fireCone;      // degrees off the aim point within which it fires
    float fireRange;     // units; farther targets are followed but not fired at

    static SkillProfile Of(AutoplaySkill skill);
};

class Autoplay {
public:
    explicit Autoplay(AutoplaySkill skill = AutoplaySkill::Expert);

    // Buttons it presses, by object name, first match first.
    static const std::vector<std::string>& ButtonsToPress();

    void Feed(engine::World& world);

    const SkillProfile& profile() const { return profile_; }

private:
    struct Track {
        engine::Vec3 position{0};
        engine::Vec3 velocity{0};
        engine::Vec3 sampledAt{0};
        float sampleTime = 0;
    };
    // What it saw of its target on one frame.
    struct Sighting {
        float time = 0;
        std::uint64_t serial = 0;
        engine::Vec3 position{0};
        engine::Vec3 velocity{0};
    };

    void Aim(engine::World& world);
    void PressButtons(engine::World& world);
    // Finds the rig and the buttons again once the scene they belonged to is gone.
    void CacheScene(engine::World& world);
    void UpdateTracks(engine::World& world, engine::Vec3 eye);
    // The sighting it acts on now: the latest one at least a reaction time old.
    std::optional<Sighting> Perceived(float now) const;
    engine::Shooter* WieldedGun() const;

    SkillProfile profile_;
    engine::Ref<engine::RigCamera> camera_;
    engine::Ref<engine::Inventory> inventory_;
    std::vector<std::pair<std::string, engine::Ref<engine::Button>>> buttons_;
    engine::Ref<engine::Shooter> flightOf_;
    std::optional<game::RoundFlight> flight_;
    bool sceneCached_ = false;
    float lastScan_ = 0;

    std::unordered_map<std::uint64_t, Track> tracks_;
    std::deque<Sighting> sightings_;

    std::string waitingFor_;
    float seenSince_ = 0;
};

}  // namespace app
