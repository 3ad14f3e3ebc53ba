#pragma once

// The built-in gunner of --autoplay, a measuring tool for the levels. Each frame it plays
// through the same input a player has: it swings the rig's aim with the aim keys, holds "Fire1"
// while its aim is on the lead point, and presses the menu and result buttons that lead on to
// the next level once they have been on screen for a moment.
//
// It knows only what a player is shown. An aircraft is in view when it lies inside the main
// camera's picture, nearer than the fog lets it be made out, with nothing fixed in the scene
// (an island, a bunker) on the line to it; it is on the radar while the radar shows its blip.
// It aims at the nearest aircraft in view within reach of its fire and keeps to it until it is
// lost or another (in view or on the radar) comes much nearer; it turns toward the nearest blip
// when that one is much nearer or nothing in view is in reach (a blip gives a bearing, so it
// looks a little above the horizon there); with nothing in view or on the radar it sweeps the
// horizon. It fires only at an aircraft in view. Only enemies are targets: our own aircraft
// never are, and one of them near the line of fire, short of the target or just past it, holds
// the trigger.
//
// Two skill levels. The expert is the ceiling of what the controls allow: it acts on what it
// sees at once, follows the lead point closely and holds the trigger while on it, and judges the
// lead by eye where the HUD shows no lead reticle. The novice
// has a person's limits: it acts on what it saw a reaction time ago (carried forward along the
// motion it saw then, as an eye following a target does); its aim wanders about a degree off
// the lead point when it takes a new target or ends a long swing, and settles over a second or
// so to a few tenths; it fires in bursts while it believes it is within a few degrees of the
// lead point; without a lead reticle it aims at the aircraft itself. Both turn with the aim
// keys, so neither turns faster than a player on the keys.

#include "support/lead_solver.h"

#include "platform/base/math.h"
#include "platform/base/ref.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Atmosphere;
class Button;
class Camera;
class GameObject;
class RigCamera;
class Shooter;
class Weapon;
class Inventory;
class World;
}  // namespace engine

namespace game {
class RadarSystem;
}

namespace app {

enum class AutoplaySkill { Expert, Novice };

// "expert" or "novice"; none for any other name.
std::optional<AutoplaySkill> AutoplaySkillFromName(std::string_view name);

struct SkillProfile {
    float reactionTime;  // seconds between seeing something and acting on it
    float aimSlack;      // degrees either way before the aim keys move
    float fireCone;      // degrees off the aim point within which it fires
    float fireRange;     // units; farther targets are followed but not fired at
    float wander;        // degrees the aim strays just after a new target or a long swing
    float steadyWander;  // degrees it still strays once settled
    float settleTime;    // seconds over which the wander falls most of the way to steady
    float burst;         // seconds the trigger is held in one burst; 0 holds it throughout
    float burstPause;    // seconds between bursts
    bool leadsByEye;     // leads its target where the HUD shows no lead reticle

    static SkillProfile Of(AutoplaySkill skill);
};

class Autoplay {
public:
    explicit Autoplay(AutoplaySkill skill = AutoplaySkill::Expert, std::uint32_t seed = 1);

    // Buttons it presses, by object name, first match first.
    static const std::vector<std::string>& ButtonsToPress();
    // Degrees above the horizon it looks when it searches or turns toward a blip.
    static constexpr float kSearchPitch = 8;
    // The share of an aircraft's light the fog must leave for it to be made out.
    static constexpr float kLeastContrast = 0.2f;
    // A new aircraft in view takes over from the one followed when it is this much nearer.
    static constexpr float kSwitchRatio = 0.6f;

    void Feed(engine::World& world);

    const SkillProfile& profile() const { return profile_; }

private:
    struct Track {
        engine::Vec3 position{0};
        engine::Vec3 velocity{0};
        engine::Vec3 sampledAt{0};
        float sampleTime = 0;
    };
    enum class Seen { Nothing, OnRadar, InView };
    // What it saw on one frame: the aircraft it follows, or the blip it turns to.
    struct Sighting {
        float time = 0;
        Seen seen = Seen::Nothing;
        std::uint64_t serial = 0;
        engine::Vec3 position{0};
        engine::Vec3 velocity{0};
    };
    struct AimError {
        float yaw;
        float pitch;
    };

    void Aim(engine::World& world);
    void PressButtons(engine::World& world);
    // Finds the rig, the camera, the radar and the buttons again once the scene they belonged
    // to is gone.
    void CacheScene(engine::World& world);
    void UpdateTracks(engine::World& world);
    bool InView(engine::World& world, engine::Vec3 eye, engine::Vec3 at) const;
    bool OnRadar(engine::Vec3 at) const;
    // The sighting it acts on now: the latest one at least a reaction time old.
    std::optional<Sighting> Perceived(float now) const;
    // The degrees its aim strays from the point it means, now.
    AimError Wander(float now, const Sighting& target, AimError error);
    // Whether the trigger is down this frame, given that it wants to fire.
    bool Trigger(float now, bool wantsToFire);
    engine::Shooter* WieldedGun() const;

    SkillProfile profile_;
    engine::Ref<engine::RigCamera> rig_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<game::RadarSystem> radar_;
    engine::Ref<engine::Atmosphere> air_;
    engine::Ref<engine::Inventory> inventory_;
    std::vector<std::pair<std::string, engine::Ref<engine::Button>>> buttons_;
    engine::Ref<engine::Shooter> flightOf_;
    std::optional<game::RoundFlight> flight_;
    bool sceneCached_ = false;
    float lastScan_ = 0;

    std::unordered_map<std::uint64_t, Track> tracks_;
    std::deque<Sighting> sightings_;
    std::uint64_t following_ = 0;

    std::mt19937 random_;
    std::uint64_t wanderTarget_ = 0;
    float settleFrom_ = 0;
    float wanderPhase_ = 0;
    float wanderTurn_ = 1;
    bool firing_ = false;
    float triggerSince_ = 0;

    std::string waitingFor_;
    float seenSince_ = 0;
};

}  // namespace app
