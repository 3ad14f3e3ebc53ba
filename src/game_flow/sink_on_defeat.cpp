/*
 * Moves and tilts its object frame by frame once the player rig's health is spent. OnStart fixes
 * the starting height and finds the rig; OnFrame waits for the health to reach 0, then sinks,
 * lists and switches on the underwater view.
 */
#include "game_flow/sink_on_defeat.h"

#include "combat/under_water_fx.h"

#include "platform/base/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"

#include <algorithm>

namespace game {

using namespace engine;

void SinkOnDefeat::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, sinkSpeed);
    GUNNER_FIELD(f, listRate);
    GUNNER_FIELD(f, maxList);
    GUNNER_FIELD(f, maxDepth);
    GUNNER_FIELD(f, underwaterView);
}

void SinkOnDefeat::OnStart() {
    startHeight_ = transform().position().y;
    if (GameObject* player = world().FindWithTag("Player")) {
        rig_ = player->GetComponent<PlayerEventHub>();
    }
}

void SinkOnDefeat::OnFrame() {
    if (!sinking_) {
        // Sinking latches: health regained later does not stop it.
        sinking_ = rig_ && rig_->Health.Get() <= 0;
        if (!sinking_) {
            return;
        }
    }
    const float dt = deltaTime();
    // Checked before the step, so the last frame can go slightly past maxDepth.
    if (transform().position().y > startHeight_ - maxDepth) {
        transform().Translate(Vec3(0, -sinkSpeed * dt, 0), Space::World);
    }
    // The last step is cut to what remains, so the list ends at maxList: at 1.5 degrees per
    // second, 12 degrees take 8 s.
    const float turn = std::min(listRate * dt, maxList - list_);
    if (turn > 0) {
        list_ += turn;
        transform().Rotate(Vec3(turn, 0, 0), Space::Self);
    }
    if (underwaterView && !underwaterView->enabled() &&
        underwaterView->transform().position().y < 1.0f) {
        underwaterView->SetEnabled(true);
    }
}

}  // namespace game
