/*
 * Clones randomly picked templates around its own position until enemyCount objects with its tag
 * are alive together, then switches itself off. OnStart picks the first template and starts the
 * clock; OnFrame spawns when the wait is over and picks the template for the next turn.
 */
#include "game_flow/enemy_spawner.h"

#include "platform/core/world.h"

namespace game {

using namespace engine;

void EnemySpawner::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, Enabled);
    GUNNER_FIELD(f, Objectman);
    GUNNER_BOUNDED_FIELD(f, timeSpawn, 0, kMaxSeconds);
    GUNNER_BOUNDED_FIELD(f, enemyCount, 0, kMaxEnemies);
    GUNNER_BOUNDED_FIELD(f, radius, 0, kMaxRadius);
    GUNNER_FIELD(f, Tag);
    GUNNER_FIELD(f, Type);
    GUNNER_FIELD(f, count);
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
    if (alive < enemyCount && timetemp + timeSpawn < gameTime()) {
        timetemp = gameTime();
        const int x = random().Range(-radius, radius);
        const int y = random().Range(0, 2);
        const int z = random().Range(-radius, radius);
        const Vec3 offset(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        // The index is checked at use, which also covers an empty template list; the clock and
        // count move on even when nothing is cloned.
        if (indexSpawn >= 0 && indexSpawn < static_cast<int>(Objectman.size())) {
            if (GameObject* clone = Clone(Objectman[static_cast<std::size_t>(indexSpawn)],
                                          transform().position() + offset, Identity())) {
                clone->SetTag(Tag);
            }
        }
        count += 1;
        indexSpawn = random().Range(0, static_cast<int>(Objectman.size()));
    }
    // Aircraft lost before this point are replaced, so more than enemyCount may be spawned in all.
    // The number was taken before this frame's clone, which therefore counts from the next frame.
    if (alive >= enemyCount) {
        Enabled = false;
    }
}

}  // namespace game
