/*
 * Finds or creates a world's drawing settings; reading the particle share creates nothing and
 * limits the stored value, so 1.5 reads as 1.
 */
#include "platform/render/draw_detail.h"

#include <algorithm>

namespace engine {

DrawDetail& DrawDetail::Of(World& world) {
    if (DrawDetail* detail = world.FindSystem<DrawDetail>()) {
        return *detail;
    }
    return world.AddSystem<DrawDetail>();
}

float DrawDetail::ParticleShare(const World& world) {
    const DrawDetail* detail = world.FindSystem<DrawDetail>();
    return detail ? std::clamp(detail->particleShare, 0.0f, 1.0f) : 1.0f;
}

}  // namespace engine
