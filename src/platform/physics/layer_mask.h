#pragma once

// Layer masks of physics queries: bit n stands for layer n.

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// Every layer except "ignore ray".
inline constexpr LayerMask kDefaultLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

constexpr LayerMask LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// Whether a query sees trigger volumes.
enum class QueryTriggers { Collide, Ignore };

}  // namespace engine
