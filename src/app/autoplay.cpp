#include "app/autoplay.h"

#include "support/lead_solver.h"
#include "support/radar_system.h"

#include "mission/difficulty.h"

#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"
#include "platform/physics/physics_world.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace app {

using namespace engine;

namespace {
constexpr float kButtonDelay = 1.5f;
// Motion is measured over this much game time, so single physics steps do not jolt it.
constexpr float kVelocityWindow = 0.1f;
// Without a rig or buttons to hold on to, the scene is searched again this often (real time).
constexpr float kRescanInterval = 0.5f;
// Farther off the point it means than this, it is swinging rather than aiming.
constexpr float kSwing = 5;
// The wander circles the point it means this many times a second.
constexpr float kWanderRate = 0.4f;
// What hides an aircraft from sight: the fixed objects of the scene and the sight volumes of
// islands (trigger boxes, which rounds pass through).
constexpr LayerMask kSightBlockers = LayerBit(Layers::kDefault) | LayerBit(Layers::kTrigger);

float Elevation(Vec3 direction) {
    return glm::degrees(std::asin(Clamp(glm::normalize(direction).y, -1.0f, 1.0f)));
}

// Our own aircraft within this many degrees of the gun's line, and not well beyond the target:
// hold fire.
constexpr float kFriendlyClear = 3;
constexpr float kFriendlyBeyond = 150;

bool FriendlyInTheWay(World& world, const Transform& aim, float reach) {
    const float cone = std::cos(glm::radians(kFriendlyClear));
    for (GameObject* friendly : world.FindAllWithTag("Friendly")) {
        const Vec3 to = friendly->transform().position() - aim.position();
        const float distance = glm::length(to);
        if (distance > 1 && distance < reach && glm::dot(to / distance, aim.forward()) > cone) {
            return true;
        }
    }
    return false;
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
            return {.reactionTime = 0.3f,
                    .aimSlack = 0.6f,
                    .fireCone = 3.0f,
                    .fireRange = 1000,
                    .wander = 1.2f,
                    .steadyWander = 0.3f,
                    .settleTime = 1.0f,
                    .burst = 0.6f,
                    .burstPause = 0.35f,
                    .leadsByEye = false};
        case AutoplaySkill::Expert:
            break;
    }
    return {.reactionTime = 0,
            .aimSlack = 0.3f,
            .fireCone = 1.5f,
            .fireRange = 1000,
            .wander = 0,
            .steadyWander = 0,
            .settleTime = 1,
            .burst = 0,
            .burstPause = 0,
            .leadsByEye = true};
}

Autoplay::Autoplay(AutoplaySkill skill, std::uint32_t seed)
    : profile_(SkillProfile::Of(skill)), random_(seed) {}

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
    const bool anyAlive = rig_ || std::any_of(buttons_.begin(), buttons_.end(),
                                              [](const auto& b) { return bool(b.second); });
    const float now = world.clock().realtime();
    if (anyAlive || (sceneCached_ && now - lastScan_ < kRescanInterval)) {
        return;
    }
    sceneCached_ = true;
    lastScan_ = now;
    rig_ = nullptr;
    inventory_ = nullptr;
    if (GameObject* rig = world.FindWithTag("Player")) {
        rig_ = rig->GetComponentInChildren<RigCamera>();
        inventory_ = rig->GetComponentInChildren<Inventory>();
    }
    camera_ = Camera::Main(world);
    radar_ = world.FindObjectOfType<game::RadarSystem>();
    air_ = Atmosphere::Of(world);
    buttons_.clear();
    const auto all = world.FindObjectsOfType<Button>(true);
    for (const std::string& name : ButtonsToPress()) {
        for (Button* b : all) {
            if (b->object().name() == name) {
                buttons_.emplace_back(name, b);
                break;
            }
        }
    }
    tracks_.clear();
    sightings_.clear();
    following_ = 0;
}

bool Autoplay::InView(World& world, Vec3 eye, Vec3 at) const {
    const Camera* camera = camera_.get();
    if (!camera) {
        return false;
    }
    const Vec3 v = camera->WorldToViewportPoint(at);
    if (v.z < camera->nearClipPlane || v.z > camera->farClipPlane || v.x < 0 || v.x > 1 ||
        v.y < 0 || v.y > 1) {
        return false;
    }
    if (const Atmosphere* air = air_.get(); air && air->fog) {
        const float thickness = air->fogDensity * glm::length(at - eye);
        if (std::exp(-thickness * thickness) < kLeastContrast) {
            return false;
        }
    }
    RaycastHit hit;
    return !PhysicsWorld::Of(world).Linecast(eye, at, hit, kSightBlockers);
}

bool Autoplay::OnRadar(Vec3 at) const {
    const game::RadarSystem* radar = radar_.get();
    if (!radar || !radar->Show || !radar->enabled() || !radar->object().activeInHierarchy() ||
        radar->Navtexture.empty() || !radar->Navtexture.front()) {
        return false;
    }
    return radar->ShowsBlip(at, *radar->Navtexture.front());
}

void Autoplay::UpdateTracks(World& world) {
    const float now = world.clock().time();
    const Vec3 eye = camera_ ? camera_->transform().position() : rig_->transform().position();
    std::unordered_map<std::uint64_t, Track> seen;
    struct Candidate {
        std::uint64_t serial = 0;
        float distance = std::numeric_limits<float>::max();
    };
    Candidate nearestInView;
    Candidate nearestInRange;  // in view and within reach of its fire
    Candidate nearestOnRadar;  // on the radar and out of view
    std::optional<Candidate> followed;
    Seen followedSeen = Seen::Nothing;
    for (GameObject* enemy : world.FindAllWithTag("Enemy")) {
        const Vec3 at = enemy->transform().position();
        Track track{at, Vec3(0), at, now};
        if (auto it = tracks_.find(enemy->serial()); it != tracks_.end()) {
            track = it->second;
            track.position = at;
            if (now - track.sampleTime >= kVelocityWindow) {
                track.velocity = (at - track.sampledAt) / (now - track.sampleTime);
                track.sampledAt = at;
                track.sampleTime = now;
            }
        }
        seen[enemy->serial()] = track;
        const Candidate candidate{enemy->serial(), glm::length(at - eye)};
        Seen as = Seen::Nothing;
        if (InView(world, eye, at)) {
            as = Seen::InView;
            if (candidate.distance < nearestInView.distance) {
                nearestInView = candidate;
            }
            if (candidate.distance < profile_.fireRange &&
                candidate.distance < nearestInRange.distance) {
                nearestInRange = candidate;
            }
        } else if (OnRadar(at)) {
            as = Seen::OnRadar;
            if (candidate.distance < nearestOnRadar.distance) {
                nearestOnRadar = candidate;
            }
        }
        if (candidate.serial == following_ && as != Seen::Nothing) {
            followed = candidate;
            followedSeen = as;
        }
    }
    tracks_ = std::move(seen);
    // It keeps to the aircraft it follows (in reach, or on the radar while it turns to it)
    // unless another comes much nearer; else it takes the nearest in reach, unless the radar
    // shows one much nearer; else whatever it can see or the radar shows.
    const float nearest = std::min(nearestInView.distance, nearestOnRadar.distance);
    Sighting sighting{now};
    const auto take = [&](Seen as, std::uint64_t serial) {
        sighting.seen = as;
        sighting.serial = serial;
    };
    if (followed && (followedSeen == Seen::OnRadar || followed->distance < profile_.fireRange) &&
        nearest >= kSwitchRatio * followed->distance) {
        take(followedSeen, followed->serial);
    } else if (nearestInRange.serial != 0 &&
               nearestOnRadar.distance >= kSwitchRatio * nearestInRange.distance) {
        take(Seen::InView, nearestInRange.serial);
    } else if (nearestOnRadar.serial != 0) {
        take(Seen::OnRadar, nearestOnRadar.serial);
    } else if (nearestInView.serial != 0) {
        take(Seen::InView, nearestInView.serial);
    }
    following_ = sighting.serial;
    if (auto it = tracks_.find(sighting.serial); it != tracks_.end()) {
        sighting.position = it->second.position;
        sighting.velocity = it->second.velocity;
    }
    // What it sees reaches its hands a reaction time later.
    sightings_.push_back(sighting);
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

Autoplay::AimError Autoplay::Wander(float now, const Sighting& target, AimError error) {
    if (profile_.wander <= 0 && profile_.steadyWander <= 0) {
        return {0, 0};
    }
    if (target.serial != wanderTarget_) {
        wanderTarget_ = target.serial;
        std::uniform_real_distribution<float> phase(0, 2 * std::numbers::pi_v<float>);
        wanderPhase_ = phase(random_);
        wanderTurn_ = std::bernoulli_distribution(0.5)(random_) ? 1.0f : -1.0f;
        settleFrom_ = now;
    }
    if (std::abs(error.yaw) > kSwing || std::abs(error.pitch) > kSwing) {
        settleFrom_ = now;
    }
    const float size =
        profile_.steadyWander + (profile_.wander - profile_.steadyWander) *
                                    std::exp(-(now - settleFrom_) / profile_.settleTime);
    const float angle =
        wanderPhase_ + wanderTurn_ * 2 * std::numbers::pi_v<float> * kWanderRate * now;
    return {size * std::cos(angle), size * std::sin(angle)};
}

bool Autoplay::Trigger(float now, bool wantsToFire) {
    if (profile_.burst <= 0) {
        return wantsToFire;
    }
    if (firing_) {
        if (!wantsToFire || now - triggerSince_ >= profile_.burst) {
            firing_ = false;
            triggerSince_ = now;
        }
    } else if (wantsToFire && now - triggerSince_ >= profile_.burstPause) {
        firing_ = true;
        triggerSince_ = now;
    }
    return firing_;
}

void Autoplay::Aim(World& world) {
    Input& input = world.input();
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
    bool fire = false;
    const KeyBindings& keys = world.keyBindings();
    auto apply = [&] {
        input.SetKey(keys.KeyOf(Action::AimRight), right);
        input.SetKey(keys.KeyOf(Action::AimLeft), left);
        input.SetKey(keys.KeyOf(Action::AimUp), up);
        input.SetKey(keys.KeyOf(Action::AimDown), down);
        input.SetKey(keys.KeyOf(Action::Fire), fire);
    };
    RigCamera* rig = rig_.get();
    if (!rig || world.clock().timeScale() == 0) {
        apply();
        return;
    }
    const float now = world.clock().time();
    UpdateTracks(world);
    const std::optional<Sighting> target = Perceived(now);
    if (!target) {
        apply();
        return;
    }
    const Transform& aim = rig->transform();
    const auto errorTowards = [&](Vec3 point) -> AimError {
        const Vec3 local = glm::inverse(aim.rotation()) * (point - aim.position());
        return {
            glm::degrees(std::atan2(local.x, local.z)),
            glm::degrees(std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)))};
    };
    AimError error{0, 0};
    if (target->seen == Seen::InView) {
        // Where the lead reticle of the gun in hand shows (none: its rounds cannot reach the
        // aircraft); the aircraft itself when the reticle is not shown and the skill cannot
        // judge the lead.
        std::optional<Vec3> lead;
        const bool leads = game::DifficultyInPlay::Tuning().leadReticle || profile_.leadsByEye;
        if (Shooter* gun = WieldedGun()) {
            if (gun != flightOf_.get()) {
                flightOf_ = gun;
                flight_ = game::RoundFlightOf(*gun);
            }
            if (flight_) {
                lead =
                    game::LeadPoint(*flight_, gun->muzzleTransform().position(), target->position,
                                    target->velocity, world.clock().deltaTime());
            }
        }
        error = errorTowards(leads ? lead.value_or(target->position) : target->position);
        const AimError stray = Wander(now, *target, error);
        error.yaw += stray.yaw;
        error.pitch += stray.pitch;
        const bool onTarget =
            std::abs(error.yaw) < profile_.fireCone && std::abs(error.pitch) < profile_.fireCone;
        const float distance = glm::length(target->position - aim.position());
        // Only enemies are ever targets; our own aircraft crossing the line of fire holds it.
        fire = Trigger(now, onTarget && lead && distance < profile_.fireRange &&
                                !FriendlyInTheWay(world, aim, distance + kFriendlyBeyond));
    } else {
        // A blip gives a bearing only, and with nothing at all it sweeps the horizon to the
        // right; either way it looks a little above the horizon.
        error.yaw = target->seen == Seen::OnRadar ? errorTowards(target->position).yaw : 90;
        error.pitch = kSearchPitch - Elevation(rig->aimDirection());
        fire = Trigger(now, false);
    }
    right = error.yaw > profile_.aimSlack;
    left = error.yaw < -profile_.aimSlack;
    up = error.pitch > profile_.aimSlack;
    down = error.pitch < -profile_.aimSlack;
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
