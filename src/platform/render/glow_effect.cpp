/*
 * Registers the glow's settings as named fields, after those of the base component.
 */
#include "platform/render/glow_effect.h"

namespace engine {

void GlowEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, glowIntensity);
    GUNNER_FIELD(fields, blurIterations);
    GUNNER_FIELD(fields, blurSpread);
    GUNNER_FIELD(fields, glowTint);
}

}  // namespace engine
