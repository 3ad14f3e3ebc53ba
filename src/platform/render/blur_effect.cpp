/*
 * Adds the blur's two settings to the fields of its base component.
 */
#include "platform/render/blur_effect.h"

namespace engine {

void BlurEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, iterations);
    GUNNER_FIELD(fields, blurSpread);
}

}  // namespace engine
