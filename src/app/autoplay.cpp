/*
 * Plays by setting keys and clicking buttons. Each frame it first makes sure its references to the
 * rig and buttons are alive, then tracks enemies, picks the sighting it may act on, and turns the
 * aim error into key states. Last, it presses a waiting button. Tracks and sightings run on game
 * time, while rescans and button waits run on real time, so menus still work when game time is
 * stopped.
 */
#include "app/autoplay.h"

#include "support/lead_solver.h"

#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

using namespace engine;

namespace {
// Real seconds a button must stay the first choice before it is clicked.
constexpr float kButtonDelay = 1.5f;
// Motion is measured over this much game time, so single physics steps do not jolt it.
constexpr float kVelocityWindow = 0.1f;
// Without a rig or buttons to hold on to, the scene is searched again this often (real time).
constexpr float kRescanInterval = 0.5f;

struct AimError {
    float yaw;
    float pitch;
};

// Angles from the camera's forward axis to `point`, in its own frame: positive yaw is to the
// right, positive pitch is up. A local offset of (1, 0, 1) gives yaw 45 and pitch 0.
AimError ErrorTowards(const RigCamera& camera, Vec3 point) {
    const Vec3 local =
        glm::inverse(camera.transform().rotation()) * (point - camera.transform().position());
    return {glm::degrees(std::atan2(local.x, local.z)),
            glm::degrees(std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)))};
}
}  // namespace

// The match is exact, so different capitals yield none.
std::optional<AutoplaySkill> AutoplaySkillFromName(std::string_view name) {
    if (name == "expert") {
        return AutoplaySkill::Expert;
    }
    if (name == "novice") {
        return AutoplaySkill::Novice;
    }
    return std::nullopt;
}

SkillProfile SkillProfile::Of(AutoplaySkill skill) {
    switch (skill) {
        case AutoplaySkill::Novice:
            return {.reactionTime = 0.25f, .aimSlack = 0.8f, .fireCone = 3.0f, .fireRange = 1000};
        case AutoplaySkill::Expert:
            break;
    }
    // Expert leaves the switch and lands here, as would a value outside the enum.
    return {.reactionTime = 0, .aimSlack = 0.3f, .fireCone = 1.5f, .fireRange = 1000};
}

Autoplay::Autoplay(AutoplaySkill skill) : profile_(SkillProfile::Of(skill)) {}

// Order is priority, since `PressButtons` takes the first usable name. Levels run from high to
// low, so the highest one that is not disabled wins.
const std::vector<std::string>& Autoplay::ButtonsToPress() {
    static const std::vector<std::string> names = {
        "NextLevelButton",  // the result of a clear: on to the next briefing
        "StartButton",      // a briefing: start its level
        "ReplayButton",     // the result of a failure: try again
        "PlayStoryButton",  // the main menu: to the level select
        "Level5Button",    "Level4Button", "Level3Button", "Level2Button", "Level1Button",
    };
    return names;
}

void Autoplay::Feed(World& world) {
    CacheScene(world);
    Aim(world);
    PressButtons(world);
}

void Autoplay::CacheScene(World& world) {
    // One live reference is enough to skip the scan: a scene may have buttons but no rig, or a rig
    // whose buttons are gone.
    const bool anyAlive = camera_ || std::any_of(buttons_.begin(), buttons_.end(),
                                                 [](const auto& b) { return bool(b.second); });
    const float now = world.clock().realtime();
    if (anyAlive || (sceneCached_ && now - lastScan_ < kRescanInterval)) {
        return;
    }
    sceneCached_ = true;
    lastScan_ = now;
    camera_ = nullptr;
    inventory_ = nullptr;
    if (GameObject* rig = world.FindWithTag("Player")) {
        camera_ = rig->GetComponentInChildren<RigCamera>();
        inventory_ = rig->GetComponentInChildren<Inventory>();
    }
    buttons_.clear();
    const auto all = world.FindObjectsOfType<Button>(true);
    for (const std::string& name : ButtonsToPress()) {
        // Keeps one button per name, in priority order. Inactive ones are wanted too, as a result
        // screen may appear later without a new scan.
        for (Button* b : all) {
            if (b->object().name() == name) {
                buttons_.emplace_back(name, b);
                break;
            }
        }
    }
    // Old tracks and sightings belong to the scene that is gone, and would otherwise steer the aim
    // in the new one.
    tracks_.clear();
    sightings_.clear();
}

void Autoplay::UpdateTracks(World& world, Vec3 eye) {
    const float now = world.clock().time();
    std::unordered_map<std::uint64_t, Track> seen;
    std::uint64_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (GameObject* enemy : world.FindAllWithTag("Enemy")) {
        const Vec3 at = enemy->transform().position();
        // A new enemy starts with zero velocity, so it is aimed at without lead until the first
        // window has passed.
        Track track{at, Vec3(0), at, now};
        if (auto it = tracks_.find(enemy->serial()); it != tracks_.end()) {
            track = it->second;
            track.position = at;
            if (now - track.sampleTime >= kVelocityWindow) {
                // An average over the window: 5 units in 0.1 s give 50 units a second. Between
                // samples the old velocity stays while the position is updated every frame.
                track.velocity = (at - track.sampledAt) / (now - track.sampleTime);
                track.sampledAt = at;
                track.sampleTime = now;
            }
        }
        seen[enemy->serial()] = track;
        const float distance = glm::length(at - eye);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = enemy->serial();
        }
    }
    // Replacing the map drops enemies that were not found this frame.
    tracks_ = std::move(seen);
    // It follows the nearest aircraft as it saw it; a new nearest one, or the next after a kill,
    // reaches its eye a reaction time later.
    if (auto it = tracks_.find(nearest); it != tracks_.end()) {
        sightings_.push_back({now, nearest, it->second.position, it->second.velocity});
    }
    // Leaves the newest sighting that is old enough at the front. With a reaction time of 0.25 at
    // time 10, sightings at 9.70, 9.74 and 9.80 lose the first: 9.74 is due, 9.80 is not.
    while (sightings_.size() > 1 && sightings_[1].time <= now - profile_.reactionTime) {
        sightings_.pop_front();
    }
}

std::optional<Autoplay::Sighting> Autoplay::Perceived(float now) const {
    // Until the oldest sighting has aged enough there is nothing to act on. With a reaction time
    // of 0, this frame's sighting qualifies at once.
    if (sightings_.empty() || sightings_.front().time > now - profile_.reactionTime) {
        return std::nullopt;
    }
    Sighting s = sightings_.front();
    // Carries the old position forward: 0.25 s at 40 units a second adds 10 units.
    s.position += s.velocity * (now - s.time);
    return s;
}

void Autoplay::Aim(World& world) {
    Input& input = world.input();
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
    bool fire = false;
    const KeyBindings& keys = world.keyBindings();
    // Writes all five keys, released ones included. Each exit of `Aim` must call it, or a key held
    // on an earlier frame would stay down.
    auto apply = [&] {
        input.SetKey(keys.KeyOf(Action::AimRight), right);
        input.SetKey(keys.KeyOf(Action::AimLeft), left);
        input.SetKey(keys.KeyOf(Action::AimUp), up);
        input.SetKey(keys.KeyOf(Action::AimDown), down);
        input.SetKey(keys.KeyOf(Action::Fire), fire);
    };
    RigCamera* camera = camera_.get();
    // With time stopped or no rig, the keys are let go and no sighting is recorded.
    if (!camera || world.clock().timeScale() == 0) {
        apply();
        return;
    }
    const Vec3 eye = camera->transform().position();
    UpdateTracks(world, eye);
    const std::optional<Sighting> target = Perceived(world.clock().time());
    if (!target) {
        apply();
        return;
    }
    const float distance = glm::length(target->position - eye);
    // Where the lead reticle of the gun in hand shows; the aircraft itself when its rounds
    // cannot reach it.
    std::optional<Vec3> lead;
    if (Shooter* gun = WieldedGun()) {
        // The flight data is worked out once per gun and kept until another gun is in hand.
        if (gun != flightOf_.get()) {
            flightOf_ = gun;
            flight_ = game::RoundFlightOf(*gun);
        }
        if (flight_) {
            lead = game::LeadPoint(*flight_, gun->muzzleTransform().position(), target->position,
                                   target->velocity, world.clock().deltaTime());
        }
    }
    const AimError error = ErrorTowards(*camera, lead.value_or(target->position));
    // The slack is a dead band: at 0.3, an error of 0.2 degrees presses neither key, which stops
    // the aim from flicking left and right around the target.
    right = error.yaw > profile_.aimSlack;
    left = error.yaw < -profile_.aimSlack;
    up = error.pitch > profile_.aimSlack;
    down = error.pitch < -profile_.aimSlack;
    const bool onTarget =
        std::abs(error.yaw) < profile_.fireCone && std::abs(error.pitch) < profile_.fireCone;
    // Without a lead point it still follows the aircraft but holds its fire. The distance is to
    // the aircraft, not to the lead point.
    fire = onTarget && lead && distance < profile_.fireRange;
    apply();
}

Shooter* Autoplay::WieldedGun() const {
    const Weapon* weapon = inventory_ ? inventory_->wielded() : nullptr;
    return weapon ? weapon->gun() : nullptr;
}

void Autoplay::PressButtons(World& world) {
    const float now = world.clock().realtime();
    for (const auto& [name, button] : buttons_) {
        // A locked level's button shows Disabled; pressing it would do nothing.
        if (!button || !button->object().activeInHierarchy() ||
            button->state() == ButtonState::Disabled) {
            continue;
        }
        // A different first choice restarts the wait, so a button that comes up ahead of another
        // gets its own full delay.
        if (waitingFor_ != name) {
            waitingFor_ = name;
            seenSince_ = now;
        }
        if (now - seenSince_ >= kButtonDelay) {
            button->Click();
            // Forgotten after the click, so a button that stays up must wait the full delay before
            // it is clicked again.
            waitingFor_.clear();
        }
        // Ends at the first usable button, even while it is waiting; later names get no turn.
        return;
    }
    // Nothing usable is showing, so a button that vanishes and returns starts its wait afresh.
    waitingFor_.clear();
}

}  // namespace app
