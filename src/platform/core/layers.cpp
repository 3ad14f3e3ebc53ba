/*
 * Translates between layer numbers and their names by searching one small table in either
 * direction.
 */
#include "platform/core/layers.h"

namespace engine {

namespace {

struct NamedLayer {
    int layer;
    std::string_view name;
};

// Names must match exactly, case included: "Water" gives 4, "water" gives nothing. A number
// without a row, such as 5, has an empty name. Keep names and numbers unique, as the first match
// wins.
constexpr NamedLayer kNamed[] = {
    {Layers::kDefault, "Default"},
    {Layers::kIgnoreRaycast, "IgnoreRaycast"},
    {Layers::kWater, "Water"},
    {Layers::kPlayerRound, "PlayerRound"},
    {Layers::kPickup, "Pickup"},
    {Layers::kTrigger, "Trigger"},
    {Layers::kMovable, "Movable"},
    {Layers::kDebris, "Debris"},
    {Layers::kLocalPlayer, "LocalPlayer"},
};

}  // namespace

std::optional<int> Layers::Named(std::string_view name) {
    for (const NamedLayer& named : kNamed) {
        if (named.name == name) {
            return named.layer;
        }
    }
    return std::nullopt;
}

std::string_view Layers::NameOf(int layer) {
    for (const NamedLayer& named : kNamed) {
        if (named.layer == layer) {
            return named.name;
        }
    }
    return {};
}

}  // namespace engine
