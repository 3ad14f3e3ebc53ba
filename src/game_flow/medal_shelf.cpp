/*
 * Keeps one star label per level in step with the medal store on every frame, entry 0 reading
 * level 1; empty entries are skipped and unchanged text is not written again.
 */
#include "game_flow/medal_shelf.h"

#include "game_flow/medals.h"

#include "platform/ui/label.h"

namespace game {

using namespace engine;

void MedalShelf::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, starLabels);
}

void MedalShelf::OnFrame() {
    for (std::size_t i = 0; i < starLabels.size(); ++i) {
        if (Label* label = starLabels[i].get()) {
            const std::string stars = MedalStars(MedalBook::Kept(static_cast<int>(i) + 1));
            if (label->text != stars) {
                label->text = stars;
            }
        }
    }
}

}  // namespace game
