/*
 * Looks through the objects tagged enemyTag each frame and hands them to Tune, which scales health
 * and gun spread once per aircraft, remembering its serial in tuned_.
 */
#include "game_flow/difficulty_effects.h"

#include "combat/damage_handler.h"
#include "mission/difficulty.h"

#include "platform/core/world.h"
#include "platform/fps/shooter.h"

namespace game {

using namespace engine;

void DifficultyEffects::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, enemyTag);
}

void DifficultyEffects::OnFrame() {
    for (GameObject* aircraft : world().FindAllWithTag(enemyTag)) {
        Tune(*aircraft);
    }
}

void DifficultyEffects::Tune(GameObject& aircraft) {
    // The insert fails for a serial already seen; without this the factors would multiply again
    // every frame.
    if (!tuned_.insert(aircraft.serial()).second) {
        return;
    }
    const DifficultyTuning& tuning = DifficultyInPlay::Tuning();
    if (auto* health = aircraft.GetComponent<DamageHandler>()) {
        // Damage already taken stays taken: the share of health left is kept.
        const float share = health->MaxHealth > 0 ? health->m_CurrentHealth / health->MaxHealth : 1;
        health->MaxHealth *= tuning.enemyHealth;
        // With a health factor of 1.5, an aircraft at 50 of 100 goes to 75 of 150.
        health->m_CurrentHealth = health->MaxHealth * share;
    }
    for (Shooter* gun : aircraft.GetComponentsInChildren<Shooter>()) {
        gun->spread *= tuning.enemySpread;
    }
}

}  // namespace game
