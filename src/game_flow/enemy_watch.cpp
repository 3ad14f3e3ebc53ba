/*
 * Collects figures on each level while it is played and turns them into lines of text. Sample,
 * called repeatedly, follows the current OnGameManager: a new one closes the previous level's line
 * and resets the watch, and an outcome freezes the figures. Summary joins the closed lines with
 * that of the level now held.
 */
#include "game_flow/enemy_watch.h"

#include "game_flow/on_game_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"

#include <algorithm>
#include <sstream>

namespace game {

using namespace engine;

void EnemyWatch::Sample(World& world) {
    OnGameManager* level = OnGameManager::instance.get();
    if (!level || !level->started()) {
        return;
    }
    if (level != level_.get()) {
        // The number is tested too, so that a level whose manager reference has become empty still
        // gets its line.
        if (level_ || levelNumber_ != 0) {
            finished_.push_back(LevelLine());
        }
        // The finished lines are moved out before the reset and put back after it; everything
        // else, the cached rig and the outcome included, starts afresh for the new level.
        std::vector<std::string> kept = std::move(finished_);
        *this = EnemyWatch();
        finished_ = std::move(kept);
        level_ = level;
        levelNumber_ = level->currentWave;
    }
    if (!outcome_.empty()) {
        return;
    }
    levelTime_ = world.clock().time() - level->currentWaveStartTime;
    GameObject* rig = Rig(world);
    bool inRange = false;
    if (rig) {
        const Vec3 ship = rig->transform().position();
        for (GameObject* enemy : world.FindAllWithTag("Enemy")) {
            if (glm::length(enemy->transform().position() - ship) < kGunRange) {
                inRange = true;
                break;
            }
        }
        if (PlayerEventHub* hub = hub_.get()) {
            hull_ = hub->Health.Get();
        }
    }
    // Measured before lastInRange_ moves up, so a stretch that ends in this frame still counts: in
    // range at 20 s and next at 65 s gives 45.
    longestGap_ = std::max(longestGap_, levelTime_ - lastInRange_);
    if (inRange) {
        lastInRange_ = levelTime_;
        if (!firstInRange_) {
            firstInRange_ = levelTime_;
        }
    }
    kills_ = level->totalEnemyCount - level->enemiesCount;
    // Defeat is tested first, so a frame with both flags set counts as lost.
    if (level->dead) {
        outcome_ = "lost";
    } else if (level->OnGoingCleard) {
        outcome_ = "cleared";
    }
}

GameObject* EnemyWatch::Rig(World& world) {
    GameObject* rig = rig_.get();
    // A rig that is inactive or no longer tagged as the player is looked up again, and the hub is
    // renewed with it so the two belong together.
    if (!rig || !rig->activeInHierarchy() || rig->tag() != "Player") {
        rig = world.FindWithTag("Player");
        rig_ = rig;
        hub_ = rig ? rig->GetComponent<PlayerEventHub>() : nullptr;
    }
    return rig;
}

std::string EnemyWatch::LevelLine() const {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << "Level " << levelNumber_ << " " << (outcome_.empty() ? "running" : outcome_) << " at "
        << levelTime_ << " s, hull " << hull_ << ", kills " << kills_
        << "; enemy within gun range first at ";
    if (firstInRange_) {
        out << *firstInRange_ << " s";
    } else {
        out << "never";
    }
    out << ", longest stretch without one " << longestGap_ << " s\n";
    return out.str();
}

std::string EnemyWatch::Summary() const {
    std::string text;
    for (const std::string& line : finished_) {
        text += line;
    }
    if (level_ || levelNumber_ != 0) {
        text += LevelLine();
    }
    return text;
}

}  // namespace game
