/*
 * Tops up a population, counted by tag, with at most one clone per frame. OnFrame needs a
 * template, moving game time, room in the population and enough counted frames, checked in that
 * order.
 */
#include "aircraft/spawner.h"

#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace game {

using namespace engine;

void Spawner::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, Objectman);
    GUNNER_BOUNDED_FIELD(f, timeSpawnMax, 0, kMaxFrames);
    GUNNER_BOUNDED_FIELD(f, enemyCount, 0, kMaxEnemies);
    GUNNER_BOUNDED_FIELD(f, radiun, 0, kMaxRadius);
}

void Spawner::OnStart() {
    if (auto* marker = GetComponent<MeshRenderer>()) {
        marker->SetEnabled(false);
    }
}

void Spawner::OnFrame() {
    if (!Objectman || Objectman->roots().empty()) {
        return;
    }
    if (deltaTime() <= 0) {
        return;  // its count is of ticks that move: nothing comes while game time stands still
    }
    const int alive = world().CountWithTag(Objectman->root().tag());
    // Counted before the population check, so after a long full spell a loss is made up in the
    // first frame that finds room.
    timeSpawn += 1;
    if (static_cast<float>(alive) >= enemyCount) {
        return;
    }
    const int threshold = timeSpawnMax > 0 ? timeSpawnMax : 10;
    if (timeSpawn < static_cast<float>(threshold)) {
        return;
    }
    const int a = random().Range(-radiun, radiun);
    const int b = random().Range(-radiun, radiun);
    const Vec3 offset(static_cast<float>(a), 20, static_cast<float>(b));
    if (GameObject* clone = Clone(Objectman, transform().position() + offset, Identity())) {
        // The stretch replaces the x scale: a clone scaled 2 with a stretch of 12 becomes (12, 2,
        // 2).
        const float stretch = static_cast<float>(random().Range(5, 20));
        const float x = clone->transform().localScale().x;
        clone->transform().SetLocalScale(Vec3(stretch, x, x));
    }
    // Reset even when no clone came, so a failed attempt also waits a full interval.
    timeSpawn = 0;
}

}  // namespace game
