/*
 * Runs a one-way hand-over between two components of the same aircraft. OnStart looks both up and
 * leaves just the mover enabled; OnFrame then tests the release conditions until one holds, and
 * TurnOnShip swaps the two. The searching_ flag ends the tests, and other instances read it to
 * count attackers.
 */
#include "aircraft/patrol_search.h"

#include "aircraft/ai_fligther.h"
#include "aircraft/patrol_move_controller.h"

#include "platform/base/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace engine;

void PatrolSearch::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, sightRange);
    GUNNER_FIELD(f, releaseTime);
    GUNNER_FIELD(f, releaseBelowAttackers);
}

void PatrolSearch::OnStart() {
    pilot = GetComponent<AI_Fligther>();
    mover = GetComponent<PatrolMoveController>();
    startTime_ = gameTime();
    searching_ = pilot && mover;
    if (searching_) {
        pilot->SetEnabled(false);
        mover->SetEnabled(true);
    }
}

void PatrolSearch::OnFrame() {
    if (!searching_ || !pilot || !mover) {
        return;
    }
    const bool released = releaseTime > 0 && gameTime() - startTime_ >= releaseTime;
    if (released || ShipFound() || AttackThinnedOut()) {
        TurnOnShip();
    }
}

bool PatrolSearch::ShipFound() {
    if (sightRange <= 0) {
        return false;
    }
    if (!ship_) {
        GameObject* ship = world().FindWithTag("Player");
        ship_ = ship ? &ship->transform() : nullptr;
    }
    return ship_ && glm::length(ship_->position() - transform().position()) < sightRange;
}

bool PatrolSearch::AttackThinnedOut() {
    if (releaseBelowAttackers <= 0) {
        return false;
    }
    int attackers = 0;
    for (GameObject* enemy : world().FindAllWithTag("Enemy")) {
        const auto* search = enemy->GetComponent<PatrolSearch>();
        // An enemy without this component counts as attacking. With five enemies, three of them
        // searching, the count is 2, which releases at a limit of 3 but not at 2.
        attackers += search == nullptr || !search->searching();
    }
    return attackers < releaseBelowAttackers;
}

void PatrolSearch::TurnOnShip() {
    // Cleared at once, so a searcher checked later in the same frame already counts this aircraft
    // as attacking.
    searching_ = false;
    mover->SetEnabled(false);
    pilot->flightState = EnemyAir::FlightState::TurnNose;
    pilot->SetEnabled(true);
}

}  // namespace game
