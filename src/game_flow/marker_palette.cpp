/*
 * Builds the distinct colour set; hullSound repeats the friendly blue at full opacity, and
 * hullWorn is copied from the enemy amber, so `enemy` must be set first.
 */
#include "game_flow/marker_palette.h"

namespace game {

MarkerPalette MarkerPalette::Distinct() {
    MarkerPalette p;
    p.plain = {0.85f, 0.88f, 0.95f, 0.8f};
    p.enemy = {1.0f, 0.72f, 0.1f, 1};
    p.friendly = {0.2f, 0.55f, 1.0f, 0.95f};
    p.lead = {1, 1, 1, 0.95f};
    p.warning = {0.9f, 0.15f, 0.45f, 1};
    p.hullSound = {0.2f, 0.55f, 1.0f, 1};
    p.hullWorn = p.enemy;
    return p;
}

}  // namespace game
