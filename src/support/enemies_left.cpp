/*
 * Polls the count each frame but rewrites the label only when the number has changed.
 */
#include "support/enemies_left.h"

#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace game {

using namespace engine;

void EnemiesLeft::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, caption);
}

void EnemiesLeft::OnFrame() {
    const int left = world().CountWithTag("Enemy");
    // shown_ starts at -1, so even a first count of 0 is written.
    if (left == shown_) {
        return;
    }
    if (auto* label = GetComponent<Label>()) {
        label->text = caption + std::to_string(left);
        shown_ = left;
    }
}

}  // namespace game
