/*
 * Registers the blur's two settings as named fields after calling the base.
 */
#include "platform/render/blur_effect.h"

namespace engine {

void BlurEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("iterations", iterations);
    fields("blurSpread", blurSpread);
}

}  // namespace engine
