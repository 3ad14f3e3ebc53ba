/*
 * Splits a turret's frames in two: one that starts with a target turns, fires and checks the time,
 * one without looks for a target. Acquire stamps the time and draws the launcher that Track then
 * uses, so turning and firing start a frame after the choice. OnCreate makes sure of a controller,
 * which OnStart then stores.
 */
#include "support/ai_turret.h"

#include "platform/core/world.h"
#include "platform/flight/weapon_controller.h"

namespace game {

using namespace engine;

namespace {
// A cosine: 0.9 lets the turret launch within about 26 degrees of its forward axis.
constexpr float kLaunchCone = 0.9f;
constexpr float kRetargetDelay = 3;
constexpr float kFarthest = 2147483648.0f;
}  // namespace

void AITurret::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, TargetTag);
    GUNNER_FIELD(f, m_LockAxisX);
    GUNNER_FIELD(f, m_LockAxisY);
    GUNNER_FIELD(f, m_LockAxisZ);
    GUNNER_FIELD(f, m_lookRotationSpeed);
}

void AITurret::OnCreate() {
    if (!GetComponent<WeaponController>()) {
        object().AddComponent<WeaponController>();
    }
}

void AITurret::OnStart() {
    weapon = GetComponent<WeaponController>();
}

void AITurret::OnFrame() {
    if (target) {
        Track();
    } else {
        Acquire();
    }
}

void AITurret::Track() {
    const Vec3 toTarget = target->transform().position() - transform().position();
    const Quat look = LookRotation(toTarget);
    const Quat current = transform().rotation();
    // The locks act on quaternion parts, not on angles: a locked axis keeps its current part,
    // while w comes from the look rotation.
    const Quat goal(look.w, m_LockAxisX ? current.x : look.x, m_LockAxisY ? current.y : look.y,
                    m_LockAxisZ ? current.z : look.z);
    transform().SetRotation(Nlerp(current, goal, deltaTime() * m_lookRotationSpeed));

    const Vec3 u = Normalized(toTarget);
    if (glm::dot(u, transform().forward()) > kLaunchCone && weapon) {
        weapon->LaunchWeapon(indexWeapon);
    }
    // Counted from the choice, launched or not: a target taken at 10 s is dropped on the first
    // frame past 13 s.
    if (gameTime() > timeAIattack + kRetargetDelay) {
        target = nullptr;
    }
}

void AITurret::Acquire() {
    for (const std::string& tag : TargetTag) {
        const std::vector<GameObject*> candidates = world().FindAllWithTag(tag);
        if (candidates.empty()) {
            continue;
        }
        float best = kFarthest;
        for (GameObject* candidate : candidates) {
            const float d =
                glm::distance(candidate->transform().position(), transform().position());
            if (d < best) {
                target = candidate;
                if (weapon) {
                    indexWeapon = random().Range(0, static_cast<int>(weapon->WeaponLists.size()));
                }
                timeAIattack = gameTime();
                best = d;
            }
        }
    }
}

}  // namespace game
