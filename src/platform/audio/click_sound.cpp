#include "platform/audio/sound_recipes.h"
#include "platform/audio/sound_synthesis.h"
#include "platform/audio/white_noise.h"

#include <cmath>

namespace engine::recipes {

using namespace synth;

// A short, bright tick with a touch of body, as a switch makes.
std::vector<float> Click() {
    WhiteNoise noise(1101);
    std::vector<float> out = Silence(0.05f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float s = std::sin(kTwoPi * 1900 * t) * AttackDecay(t, 0.0005f, 0.008f);
        s += 0.4f * std::sin(kTwoPi * 3800 * t) * Decay(t, 0.004f);
        s += 0.3f * noise.Next() * Decay(t, 0.0015f);
        out[i] = s;
    }
    FinishOneShot(out, 0.6f, 0.005f);
    return out;
}

}  // namespace engine::recipes
