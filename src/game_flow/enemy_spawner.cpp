/*
 * Clones templates around its own position while too few objects carry Tag. Each frame counts
 * those alive, may clone one, and then tests the same count to decide whether to stop. The
 * template is drawn one spawn ahead and kept in indexSpawn.
 */
#include "game_flow/enemy_spawner.h"

#include "platform/core/world.h"

namespace game {

using namespace engine;

void EnemySpawner::Describe(Fields& f) {
    Behaviour::Describe(f);
    f("Enabled", Enabled);
    f("Objectman", Objectman);
    f.Bounded("timeSpawn", timeSpawn, 0, kMaxSeconds);
    f.Bounded("enemyCount", enemyCount, 0, kMaxEnemies);
    f("radius", radius);
    f("Tag", Tag);
    f("Type", Type);
    f("count", count);
}

void EnemySpawner::OnStart() {
    indexSpawn = random().Range(0, static_cast<int>(Objectman.size()));
    timetemp = gameTime();
    instance = this;
}

void EnemySpawner::OnFrame() {
    if (!Enabled) {
        return;
    }
    const int alive = world().CountWithTag(Tag);
    // Timing starts in OnStart, so with the default of 3 the first clone comes after more than 3
    // seconds.
    if (alive < enemyCount && timetemp + timeSpawn < gameTime()) {
        timetemp = gameTime();
        const int x = random().Range(-radius, radius);
        const int y = random().Range(0, 2);
        const int z = random().Range(-radius, radius);
        const Vec3 offset(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        // Covers an empty Objectman, where no index is valid. The timer and count still advance,
        // as if a clone had been made.
        if (indexSpawn >= 0 && indexSpawn < static_cast<int>(Objectman.size())) {
            if (GameObject* clone = Clone(Objectman[static_cast<std::size_t>(indexSpawn)],
                                          transform().position() + offset, Identity())) {
                // Tagging the clone is what makes it count as alive in later frames, whatever tag
                // its template had.
                clone->SetTag(Tag);
            }
        }
        count += 1;
        indexSpawn = random().Range(0, static_cast<int>(Objectman.size()));
    }
    // alive was taken before this frame's clone, so the last one needed is noticed on a later
    // frame. An enemyCount of 0 switches the spawner off on its first enabled frame.
    if (alive >= enemyCount) {
        Enabled = false;
    }
}

}  // namespace game
