#pragma once

// Layer masks of physics queries: bit n stands for layer n.

#include "platform/core/layers.h"

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// Every layer except "ignore ray".
inline constexpr LayerMask kDefaultLayers = kAllLayers & ~LayerBit(Layers::kIgnoreRaycast);

// Whether a query sees trigger volumes.
enum class QueryTriggers { Collide, Ignore };

}  // namespace engine
