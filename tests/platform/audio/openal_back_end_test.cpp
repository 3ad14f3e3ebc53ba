/*
 * Runs the emitter and audio system against a real OpenAL back end, counting the sources it has in
 * use. Tests that need an open device skip themselves if none opens, while the one that installs
 * audio accepts the silent fallback.
 */
#include "audio_fixture.h"

#include "platform/audio/openal_back_end.h"
#include "platform/base/log.h"

#include <cstdlib>

using namespace engine;
using testing_audio::AudioTest;
using testing_audio::Tone;

namespace {

// Test machines often have no sound card; OpenAL Soft's silent output stands in for one
// unless the caller chose a driver. It must be set before OpenAL first starts.
const bool kSilentDriver = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

TEST(AudioOpenAl, ANamedDeviceThatDoesNotExistDoesNotOpen) {
    EXPECT_EQ(OpenAlBackEnd::Open("no such sound device"), nullptr);
}

TEST_F(AudioTest, OpenAlPlaysAndEndsVoicesAndClosesCleanly) {
    ASSERT_TRUE(kSilentDriver);
    std::unique_ptr<OpenAlBackEnd> opened = OpenAlBackEnd::Open();
    if (!opened) {
        GTEST_SKIP() << "no OpenAL output on this machine";
    }
    // Ownership moves to the audio system on the next line, so the reference is taken first to
    // keep the source count readable.
    OpenAlBackEnd& output = *opened;
    world.AddSystem<AudioSystem>(std::move(opened));
    AudioEmitter& emitter = MakeEmitter(Tone("tone", 0.5f), {3, 0, 4});
    emitter.Play();
    emitter.PlayOneShot(Tone("tone", 0.25f));
    EXPECT_EQ(output.sourcesInUse(), 2);
    // 15 frames are 0.25 s: the one-shot ends and gives its source back, and the clip has 0.25 s
    // left.
    Frames(15);
    EXPECT_EQ(output.sourcesInUse(), 1);
    emitter.SetPitch(0);
    Frames(60);
    EXPECT_TRUE(emitter.isPlaying());
    emitter.SetPitch(1);
    Frames(15);
    EXPECT_FALSE(emitter.isPlaying());
    EXPECT_EQ(output.sourcesInUse(), 0);
}

TEST_F(AudioTest, OpenAlVoicesBeyondItsSourcesStaySilentButKeepTime) {
    std::unique_ptr<OpenAlBackEnd> opened = OpenAlBackEnd::Open();
    if (!opened) {
        GTEST_SKIP() << "no OpenAL output on this machine";
    }
    OpenAlBackEnd& output = *opened;
    world.AddSystem<AudioSystem>(std::move(opened));
    AudioEmitter& emitter = MakeEmitter(nullptr);
    auto shot = Tone("shot", 0.5f);
    // Ten more voices than there are sources: the extra ones get none but still count as voices.
    for (int i = 0; i < OpenAlBackEnd::kMaxSources + 10; ++i) {
        emitter.PlayOneShot(shot);
    }
    EXPECT_EQ(output.sourcesInUse(), OpenAlBackEnd::kMaxSources);
    EXPECT_EQ(AudioSystem::Of(world).voiceCount(), std::size_t(OpenAlBackEnd::kMaxSources + 10));
    // 30 frames cover the 0.5 s clip, and isPlaying turns false only if the voices without a
    // source ended too.
    Frames(30);
    EXPECT_FALSE(emitter.isPlaying());
    EXPECT_EQ(output.sourcesInUse(), 0);
}

TEST_F(AudioTest, InstallingAudioAgainMovesWhatSoundsToTheNewOutput) {
    AudioEmitter& emitter = MakeEmitter(Tone("engine", 1.0f));
    emitter.SetLoop(true);
    emitter.Play();
    LogCapture log;
    // False asks for a sound device, true for the silent output. Which one results here depends on
    // the machine, so both outcomes are checked.
    InstallAudio(world, false);
    AudioSystem& audio = AudioSystem::Of(world);
    EXPECT_EQ(world.FindSystem<AudioSystem>(), &audio);
    if (audio.backEnd().name() == "openal") {
        EXPECT_EQ(static_cast<OpenAlBackEnd&>(audio.backEnd()).sourcesInUse(), 1);
    } else {
        EXPECT_TRUE(log.Contains("No sound device could be opened; the game runs silent"));
    }
    Frames(10);
    EXPECT_TRUE(emitter.isPlaying());
    InstallAudio(world, true);
    // The reference from before still serves: only the back end was changed, not the system that
    // holds the voices.
    EXPECT_EQ(audio.backEnd().name(), "null");
    EXPECT_EQ(heard().sounding().size(), 1u);
}

}  // namespace
