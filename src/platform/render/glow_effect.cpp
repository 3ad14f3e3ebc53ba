/*
 * Hands the glow's settings to Fields by name, after those of the base component.
 */
#include "platform/render/glow_effect.h"

namespace engine {

void GlowEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("glowIntensity", glowIntensity);
    fields("blurIterations", blurIterations);
    fields("blurSpread", blurSpread);
    fields("glowTint", glowTint);
}

}  // namespace engine
