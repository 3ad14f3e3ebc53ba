#include "platform/audio/biquad_filter.h"
#include "platform/audio/sound_recipes.h"
#include "platform/audio/sound_synthesis.h"
#include "platform/audio/white_noise.h"

#include <cmath>

namespace engine::recipes {

using namespace synth;

namespace {
// One report of a gun: a bright crack, a blast of filtered noise, a falling low thump and the
// tail the air and the deck give back.
// Filtered noise is much quieter than a tone of the same peak, hence the larger noise levels.
struct Shot {
    // Levels scale the layers before mixing, taus and length are in seconds, cutoffs and thump
    // pitches in Hz. The recipes set fields by designated initialisers, which must follow this
    // order of declaration; a field left out keeps its default.
    float crack = 1.5f, crackTau = 0.006f, crackCutoff = 2000;
    float blast = 3.0f, blastTau = 0.04f, blastCutoff = 1800;
    float thump = 0.5f, thumpTau = 0.03f, thumpHigh = 160, thumpLow = 50;
    float tail = 1.2f, tailTau = 0.12f, tailCutoff = 500;
    float length = 0.4f;
};

// Mixes one shot into `out` from `at` seconds on. The filters and the phase start afresh for each
// shot, while `noise` runs on from the caller, so repeated shots are not copies of each other.
void AddShot(std::vector<float>& out, float at, const Shot& shot, float level, WhiteNoise& noise) {
    auto crack = BiquadFilter::HighPass(shot.crackCutoff, 0.7f, kSampleRate);
    auto blast = BiquadFilter::LowPass(shot.blastCutoff, 0.7f, kSampleRate);
    auto tail = BiquadFilter::LowPass(shot.tailCutoff, 0.7f, kSampleRate);
    const std::size_t first = SampleAt(at);
    const std::size_t count = SampleAt(shot.length);
    float phase = 0;
    // The second test cuts a shot that would run past the buffer: the default 0.4 s shot in
    // MachineGun's 0.38 s, for instance.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.Next();
        // Slides from thumpHigh towards thumpLow with a 15 ms time constant; with the defaults it
        // starts at 160 Hz and is near 90 Hz after 15 ms.
        const float pitch = shot.thumpLow + (shot.thumpHigh - shot.thumpLow) * Decay(t, 0.015f);
        // The phase is summed because the pitch moves; multiplying the current pitch by t would
        // bend the sweep.
        phase += kTwoPi * pitch / kSampleRate;
        float s = crack.Process(n) * shot.crack * Decay(t, shot.crackTau);
        s += blast.Process(n) * shot.blast * AttackDecay(t, 0.0005f, shot.blastTau);
        s += std::sin(phase) * shot.thump * AttackDecay(t, 0.001f, shot.thumpTau);
        s += tail.Process(n) * shot.tail * AttackDecay(t, 0.004f, shot.tailTau);
        out[first + i] += s * level;
    }
}

// A short ring of metal parts: the bolt of a gun, or a hull struck by a round.
void AddRing(std::vector<float>& out, float at, float level, float tau,
             std::initializer_list<float> partials) {
    // Time counts from this sample, so every partial starts at sine zero and enters without a
    // step.
    const std::size_t first = SampleAt(at);
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = TimeOf(i - first);
        float s = 0;
        float k = 1;
        for (float frequency : partials) {
            // Later partials are both quieter and shorter: k runs 1, 1.6, 2.2, so with tau 0.01
            // the third decays in about 4.5 ms at under half the level.
            s += std::sin(kTwoPi * frequency * t) * Decay(t, tau / k) / k;
            k += 0.6f;
        }
        out[i] += s * level;
    }
}
}  // namespace

std::vector<float> MachineGun() {
    WhiteNoise noise(101);
    std::vector<float> out = Silence(0.38f);
    AddShot(out, 0, Shot{}, 1.0f, noise);
    // The ring comes in 55 ms after the shot, when the crack has died away and only the tail
    // remains loud enough to cover it.
    AddRing(out, 0.055f, 0.05f, 0.01f, {2350, 3710, 5230});
    SoftClip(out, 1.5f);
    FinishOneShot(out, 0.9f, 0.02f);
    return out;
}

std::vector<float> Gatling() {
    WhiteNoise noise(202);
    std::vector<float> out = Silence(0.18f);
    const Shot shot{.crackTau = 0.004f,
                    .blast = 2.5f,
                    .blastTau = 0.02f,
                    .blastCutoff = 2600,
                    .thump = 0.4f,
                    .thumpTau = 0.02f,
                    .thumpHigh = 200,
                    .thumpLow = 70,
                    .tail = 1.2f,
                    .tailTau = 0.08f,
                    .length = 0.18f};
    AddShot(out, 0, shot, 1.0f, noise);
    // The whine of the spinning barrels.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += 0.04f * std::sin(kTwoPi * 380 * TimeOf(i)) * Decay(TimeOf(i), 0.08f);
    }
    SoftClip(out, 1.5f);
    FinishOneShot(out, 0.85f, 0.02f);
    return out;
}

std::vector<float> EnemyGun() {
    WhiteNoise noise(303);
    std::vector<float> out = Silence(0.55f);
    const Shot shot{.crack = 0.4f,
                    .crackCutoff = 1500,
                    .blastTau = 0.035f,
                    .blastCutoff = 900,
                    .thump = 0.4f,
                    .thumpTau = 0.03f,
                    .thumpHigh = 120,
                    .thumpLow = 45,
                    .tail = 1.5f,
                    .tailTau = 0.15f,
                    .tailCutoff = 350,
                    .length = 0.3f};
    for (int round = 0; round < 4; ++round) {
        // The level is drawn before AddShot runs, so it takes its value from the stream ahead of
        // that round's noise. The fourth round starts at 0.255 s and would end at 0.555 s; the
        // buffer cuts it at 0.55 s, inside the final fade.
        AddShot(out, 0.085f * static_cast<float>(round), shot, noise.Between(0.75f, 1.0f), noise);
    }
    FinishOneShot(out, 0.7f, 0.03f);
    return out;
}

std::vector<float> Impact() {
    WhiteNoise noise(404);
    std::vector<float> out = Silence(0.4f);
    auto crack = BiquadFilter::HighPass(2000, 0.7f, kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = crack.Process(noise.Next()) * 0.8f * Decay(TimeOf(i), 0.006f);
    }
    AddRing(out, 0.001f, 0.35f, 0.09f, {1730, 2870, 4410, 6120});
    FinishOneShot(out, 0.7f, 0.03f);
    return out;
}

}  // namespace engine::recipes

namespace engine::recipes {

// The player's round striking an aircraft, heard at the gun: a dry knock and a high, short
// clank, unlike anything else in the battle, so a hit is heard through the gunfire.
std::vector<float> Hit() {
    WhiteNoise noise(606);
    std::vector<float> out = Silence(0.12f);
    auto snap = BiquadFilter::BandPass(3200, 1.5f, kSampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float s = snap.Process(noise.Next()) * 1.2f * Decay(t, 0.004f);
        s += std::sin(kTwoPi * 2650 * t) * 0.5f * AttackDecay(t, 0.0005f, 0.025f);
        s += std::sin(kTwoPi * 3980 * t) * 0.3f * AttackDecay(t, 0.0005f, 0.015f);
        s += std::sin(kTwoPi * (260 + 200 * Decay(t, 0.01f)) * t) * 0.6f *
             AttackDecay(t, 0.001f, 0.012f);
        out[i] = s;
    }
    FinishOneShot(out, 0.8f, 0.01f);
    return out;
}

}  // namespace engine::recipes
