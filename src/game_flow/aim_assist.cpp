/*
 * Turns the rig's camera part of the way toward the focused enemy aircraft and holds the fire flag
 * while that aircraft is close enough to the aim. OnFrame finds the rig, checks the target, and
 * passes its lead point, or its position when it has no lead, to PullToward. That method only
 * works out a turn, with the level that Strength has settled; OnFrame applies it to the camera.
 */
#include "game_flow/aim_assist.h"

#include "support/target_markers.h"

#include "platform/core/world.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/rig_input.h"
#include "platform/fps/wrap_degrees.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr std::uint64_t kSearchInterval = 30;  // frames between looks for the rig

// Yaw is measured from +Z toward +X, so the direction (1, 0, 0) gives 90 degrees.
float YawOf(Vec3 d) {
    return glm::degrees(std::atan2(d.x, d.z));
}

float PitchOf(Vec3 d) {
    // Expects a unit vector, whose y is the sine of the pitch. The clamp keeps a rounding error
    // just past 1 from turning the result into NaN.
    return glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
}

float AngleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

}  // namespace

void AimAssist::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, lightReach);
    GUNNER_FIELD(f, strongReach);
    GUNNER_FIELD(f, lightPull);
    GUNNER_FIELD(f, strongPull);
    GUNNER_FIELD(f, underCrosshair);
}

void AimAssist::OnCreate() {
    listening_ = Settings::Of(world()).Listen([this](const GameOptions& o) { options_ = o; });
}

bool AimAssist::FindRig() {
    // If one of the three references is missing, all three are looked up again, at most once every
    // 30 frames.
    if ((!camera_ || !rigInput_ || !markers_) && clock().frameCount() >= nextSearch_) {
        nextSearch_ = clock().frameCount() + kSearchInterval;
        camera_ = Ref<RigCamera>(world().FindObjectOfType<RigCamera>());
        rigInput_ = Ref<RigInput>(world().FindObjectOfType<RigInput>());
        markers_ = Ref<TargetMarkers>(world().FindObjectOfType<TargetMarkers>());
    }
    return camera_ && rigInput_ && markers_;
}

AimAssistLevel AimAssist::Strength() {
    if (options_.aimAssist != AimAssistLevel::Auto) {
        return options_.aimAssist;
    }
    return rigInput_ && rigInput_->device() == RigInput::Device::Touch ? AimAssistLevel::Strong
                                                                       : AimAssistLevel::Off;
}

Vec2 AimAssist::PullToward(Vec3 eye, Vec3 aim, Vec3 point, float dt,
                           AimAssistLevel strength) const {
    // Auto has to be resolved through Strength before the call; passed in as it is, it gives no
    // pull.
    if (strength == AimAssistLevel::Off || strength == AimAssistLevel::Auto) {
        return Vec2(0);
    }
    const bool strong = strength == AimAssistLevel::Strong;
    aim = glm::normalize(aim);
    const Vec3 toward = point - eye;
    // A point at the eye has no direction, and normalizing a zero vector would give NaN.
    if (glm::length(toward) < 1e-3f) {
        return Vec2(0);
    }
    const Vec3 want = glm::normalize(toward);
    if (AngleBetween(aim, want) > (strong ? strongReach : lightReach)) {
        return Vec2(0);
    }
    // The strong pull of 4 with a dt of 0.02 covers 8% of the remaining angle, so the turn slows
    // as the gap closes. The cap stops a long frame from overshooting: a dt of 0.5 would give 2.
    const float share = std::min((strong ? strongPull : lightPull) * dt, 1.0f);
    // Yaw jumps at 180 degrees: from 179 to -179 the plain difference is -358, while the short way
    // round is 2.
    return Vec2(WrapDegrees(YawOf(want) - YawOf(aim)), PitchOf(want) - PitchOf(aim)) * share;
}

void AimAssist::OnFrame() {
    if (!FindRig()) {
        return;
    }
    // Cleared ahead of the checks below, so fire is not held on once the target is lost or
    // gameplay input stops.
    rigInput_->assistFire = false;
    if (!rigInput_->AllowGameplayInput || clock().deltaTime() <= 0) {
        return;
    }
    // The aids act on what the marks show: an aircraft not yet known as an enemy is left alone.
    const TargetMarkers::Target* target = markers_->focus();
    if (!target || !target->aircraft || target->identity() != Identity::Enemy) {
        return;
    }
    const Vec3 point = target->lead.value_or(target->position);
    const Vec2 turn = PullToward(camera_->transform().position(), camera_->aimDirection(), point,
                                 clock().deltaTime(), Strength());
    if (turn != Vec2(0)) {
        camera_->Turn(turn.x, turn.y);
    }
    // Auto-fire does not depend on the assist's strength and works with the assist off. The aim is
    // read again here, after the turn.
    if (options_.autoFire) {
        const Vec3 want = glm::normalize(point - camera_->transform().position());
        rigInput_->assistFire =
            AngleBetween(glm::normalize(camera_->aimDirection()), want) <= underCrosshair;
    }
}

}  // namespace game
