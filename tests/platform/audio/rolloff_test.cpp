/*
 * Checks how loud a sound is at a distance, first through the bare gain function and then through
 * a listener and an emitter in a world. Positions, rolloff and distances may change while a sound
 * plays, and the next frame carries them to the back end. The last test covers which of several
 * listeners is used.
 */
#include "audio_fixture.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_rolloff.h"

using namespace engine;
using testing_audio::AudioTest;
using testing_audio::Tone;

namespace {

// One point on a curve and its expected gain. Logarithmic is minDistance / distance, with the
// distance held between the two limits: 10 / 40 = 0.25, and 1000 held at 100 gives 10 / 100 = 0.1.
// Linear is (max - distance) / (max - min): (50 - 30) / 40 = 0.5.
struct Falloff {
    AudioRolloff rolloff;
    float distance, minDistance, maxDistance;
    float gain;
};

TEST(AudioRolloffGain, FollowsTheCurveBetweenTheDistances) {
    const Falloff cases[] = {
        {AudioRolloff::Logarithmic, 0.5f, 1, 500, 1.0f},
        {AudioRolloff::Logarithmic, 1, 1, 500, 1.0f},
        {AudioRolloff::Logarithmic, 10, 1, 500, 0.1f},
        {AudioRolloff::Logarithmic, 40, 10, 500, 0.25f},
        // Beyond the maximum the level holds.
        {AudioRolloff::Logarithmic, 1000, 10, 100, 0.1f},
        {AudioRolloff::Linear, 5, 10, 50, 1.0f},
        {AudioRolloff::Linear, 30, 10, 50, 0.5f},
        {AudioRolloff::Linear, 50, 10, 50, 0.0f},
        {AudioRolloff::Linear, 80, 10, 50, 0.0f},
        // A maximum below the minimum: full volume inside, nothing outside.
        {AudioRolloff::Linear, 5, 10, 2, 1.0f},
        {AudioRolloff::Linear, 11, 10, 2, 0.0f},
        {AudioRolloff::Logarithmic, 20, 10, 2, 1.0f},
        // A zero minimum distance cannot divide by zero.
        {AudioRolloff::Logarithmic, 1, 0, 500, 0.001f},
    };
    for (const Falloff& c : cases) {
        EXPECT_NEAR(RolloffGain(c.rolloff, c.distance, c.minDistance, c.maxDistance), c.gain, 1e-6f)
            << "rolloff " << static_cast<int>(c.rolloff) << " at " << c.distance << " between "
            << c.minDistance << " and " << c.maxDistance;
    }
}

TEST_F(AudioTest, GainFollowsTheDistanceToTheListener) {
    GameObject& camera = world.CreateObject("Camera");
    camera.AddComponent<AudioListener>();
    AudioEmitter& emitter = MakeEmitter(Tone("boom", 2.0f), {0, 0, 10});
    emitter.SetVolume(0.5f);
    emitter.Play();
    Frames(1);
    // Volume 0.5 times 1 / 10, which shows that an emitter starts out logarithmic with a minimum
    // distance of 1.
    EXPECT_NEAR(heard().Latest("boom")->gain, 0.5f * 0.1f, 1e-6f);

    emitter.SetRolloff(AudioRolloff::Linear);
    emitter.SetDistances(0, 20);
    Frames(1);
    // Halfway along the 0 to 20 range, so 0.5 * 0.5.
    EXPECT_NEAR(heard().Latest("boom")->gain, 0.25f, 1e-4f);

    // The listener is now 2 from the sound: (20 - 2) / 20 = 0.9.
    camera.transform().SetPosition({0, 0, 12});
    Frames(1);
    EXPECT_NEAR(heard().Latest("boom")->gain, 0.5f * 0.9f, 1e-4f);
    EXPECT_EQ(heard().listenerPosition(), Vec3(0, 0, 12));
    EXPECT_EQ(heard().Latest("boom")->position, Vec3(0, 0, 10));
}

TEST_F(AudioTest, ASoundThatIsNotSpatialIgnoresDistance) {
    world.CreateObject("Camera").AddComponent<AudioListener>();
    AudioEmitter& emitter = MakeEmitter(Tone("click", 0.1f), {0, 0, 300});
    emitter.SetSpatial(false);
    emitter.Play();
    // Read without running a frame, so the gain must already be right when Play returns.
    EXPECT_FLOAT_EQ(heard().Latest("click")->gain, 1.0f);
}

TEST_F(AudioTest, TheListenerEnabledLastIsTheEar) {
    GameObject& deck = world.CreateObject("DeckCamera");
    deck.transform().SetPosition({0, 0, 5});
    deck.AddComponent<AudioListener>();
    GameObject& cockpit = world.CreateObject("CockpitCamera");
    cockpit.transform().SetPosition({0, 0, 100});
    cockpit.AddComponent<AudioListener>();
    Frames(1);
    EXPECT_EQ(heard().listenerPosition(), Vec3(0, 0, 100));
    // The earlier listener takes over again, so it must be remembered while another one is in use.
    cockpit.SetActive(false);
    Frames(1);
    EXPECT_EQ(heard().listenerPosition(), Vec3(0, 0, 5));
}

}  // namespace
