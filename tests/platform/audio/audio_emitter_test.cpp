/*
 * Drives emitters through the silent back end and checks what sounds, how loud and for how long. A
 * test makes an emitter on a speaker object, plays its clip or one-shots, steps the world in
 * frames of 1/60 s and then reads the back end's play records. Sound time follows the frame length
 * divided by the pitch, not the world's time scale. Later tests cover the ends of a sound's life:
 * disabled emitters, removed objects, a world destroyed while playing, and audio first added in
 * the middle of a fixed step.
 */
#include "audio_fixture.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/null_audio_back_end.h"

using namespace engine;
using testing_audio::AudioTest;
using testing_audio::Tone;

namespace {

struct Timing {
    const char* what;
    float clipLength;
    float pitch;
    float timeScale;
    // This is clipLength / pitch * 60; the time scale has no part in it. Half a second at pitch
    // 0.5 lasts one second, so 60 frames.
    int framesSounding;  // at 60 frames a second
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const Timing& timing, std::ostream* out) {
    *out << timing.what;
}

class AudioPlaybackTime : public AudioTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(AudioPlaybackTime, IsPlayingEndsAfterTheClipLengthOverThePitch) {
    const Timing& c = GetParam();
    world.clock().SetTimeScale(c.timeScale);
    AudioEmitter& emitter = MakeEmitter(Tone("tone", c.clipLength));
    emitter.SetPitch(c.pitch);
    emitter.Play();
    EXPECT_TRUE(emitter.isPlaying());
    // Stopping one frame short and then stepping one more pins the end to the exact frame, so a
    // sound that ends early or late fails.
    Frames(c.framesSounding - 1);
    EXPECT_TRUE(emitter.isPlaying());
    Frames(1);
    EXPECT_FALSE(emitter.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioPlaybackTime,
    ::testing::Values(Timing{"Plain", 0.5f, 1, 1, 30}, Timing{"DoubleSpeed", 1.0f, 2, 1, 30},
                      Timing{"HalfSpeed", 0.5f, 0.5f, 1, 60},
                      // A paused game still lets a sound run out in real time.
                      Timing{"PausedGame", 0.5f, 1, 0, 30},
                      // Slow motion only slows a sound whose pitch follows the time scale.
                      Timing{"SlowMotionPitchFollows", 0.5f, 0.5f, 0.5f, 60},
                      Timing{"SlowMotionPitchKept", 0.5f, 1, 0.5f, 30}),
    [](const ::testing::TestParamInfo<Timing>& param) { return std::string(param.param.what); });

TEST_F(AudioTest, PitchAndVolumeReachTheBackEndAsSet) {
    AudioEmitter& emitter = MakeEmitter(Tone("impact", 1.0f));
    world.clock().SetTimeScale(0.5f);
    emitter.SetVolume(0.8f);
    // The emitter does not apply the time scale itself; the caller multiplies it in, here 1.2 *
    // 0.5 = 0.6.
    emitter.SetPitch(1.2f * world.clock().timeScale());
    // Without spatial sound, the listener's distance has no say in the gain, so it can be compared
    // with the volume exactly.
    emitter.SetSpatial(false);
    emitter.Play();
    Frames(1);
    const PlayRecord* record = heard().Latest("impact");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->sounding);
    EXPECT_FLOAT_EQ(record->pitch, 0.6f);
    EXPECT_FLOAT_EQ(record->volume, 0.8f);
    EXPECT_FLOAT_EQ(record->gain, 0.8f);
    // playedFor counts real seconds: one frame adds 1/60 even at pitch 0.6 and half time scale.
    EXPECT_NEAR(record->playedFor, 1.0 / 60, 1e-6);
}

TEST_F(AudioTest, MasterVolumeScalesWhatIsHeardButNotHowLongItPlays) {
    EXPECT_FLOAT_EQ(AudioListener::MasterVolume(world), 1.0f);
    AudioEmitter& emitter = MakeEmitter(Tone("boom", 0.5f));
    emitter.SetVolume(0.8f);
    emitter.SetSpatial(false);
    emitter.Play();
    AudioListener::SetMasterVolume(world, 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::MasterVolume(world), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(heard().Latest("boom")->gain, 0.0f);
    // The master volume goes into the gain alone; the voice's own volume still reads 0.8.
    EXPECT_FLOAT_EQ(heard().Latest("boom")->volume, 0.8f);
    // With the frame above this makes 30, the whole 0.5 s, so a muted sound ends on time.
    Frames(29);
    EXPECT_FALSE(emitter.isPlaying());

    AudioListener::SetMasterVolume(world, 0.5f);
    emitter.Play();
    Frames(1);
    // 0.8 from the emitter times 0.5 from the master gives 0.4.
    EXPECT_FLOAT_EQ(heard().Latest("boom")->gain, 0.4f);
}

TEST_F(AudioTest, MasterVolumeStaysWithinZeroAndOne) {
    // Values outside the range are clamped to the nearest end, not refused: -2 becomes 0 and 3
    // becomes 1.
    AudioListener::SetMasterVolume(world, -2.0f);
    EXPECT_FLOAT_EQ(AudioListener::MasterVolume(world), 0.0f);
    AudioListener::SetMasterVolume(world, 3.0f);
    EXPECT_FLOAT_EQ(AudioListener::MasterVolume(world), 1.0f);
}

TEST_F(AudioTest, ReadingTheMasterVolumeAddsNoAudio) {
    EXPECT_FLOAT_EQ(AudioListener::MasterVolume(world), 1.0f);
    // Find only looks, whereas Of adds the system when there is none, so heard() must not be
    // called before this check.
    EXPECT_EQ(AudioSystem::Find(world), nullptr);
}

TEST_F(AudioTest, TheFirstSoundAddsSilentAudioToABareWorld) {
    AudioEmitter& emitter = MakeEmitter(Tone("tone", 0.5f));
    EXPECT_EQ(AudioSystem::Find(world), nullptr);
    emitter.Play();
    ASSERT_NE(AudioSystem::Find(world), nullptr);
    EXPECT_EQ(AudioSystem::Find(world)->backEnd().name(), "null");
    EXPECT_TRUE(emitter.isPlaying());
}

TEST_F(AudioTest, AOneShotKeepsTheEmitterPlayingAfterItsClipEnds) {
    AudioEmitter& emitter = MakeEmitter(Tone("short", 0.5f));
    emitter.Play();
    emitter.PlayOneShot(Tone("long", 1.0f));
    // 30 frames use up the 0.5 s clip, but isPlaying counts one-shots too and stays true until the
    // 1 s one ends at frame 60.
    Frames(30);
    EXPECT_FALSE(heard().Latest("short")->sounding);
    EXPECT_TRUE(emitter.isPlaying());
    Frames(30);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(AudioTest, PlayRestartsTheClipAndLeavesOneShotsSounding) {
    AudioEmitter& emitter = MakeEmitter(Tone("clip", 0.5f));
    emitter.Play();
    emitter.PlayOneShot(Tone("shot", 0.5f));
    emitter.PlayOneShot(Tone("shot", 0.5f));
    Frames(20);
    emitter.Play();
    // Two one-shots and the restarted clip make three; a fourth would mean that the first play of
    // the clip was not stopped.
    EXPECT_EQ(heard().sounding().size(), 3u);
    Frames(10);
    // Both one-shots ran out; the restarted clip has 20 frames to go.
    EXPECT_EQ(heard().sounding().size(), 1u);
    // Ten frames have passed since the restart, so 19 more make 29 of the clip's 30.
    Frames(19);
    EXPECT_TRUE(emitter.isPlaying());
    Frames(1);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(AudioTest, OneShotVolumeScaleMultipliesTheEmitterVolume) {
    AudioEmitter& emitter = MakeEmitter(Tone("shot", 0.5f));
    emitter.SetVolume(0.5f);
    emitter.SetSpatial(false);
    emitter.PlayOneShot(Tone("shot", 0.5f), 0.5f);
    // The emitter's 0.5 times the one-shot's scale of 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(heard().Latest("shot")->volume, 0.25f);
}

TEST_F(AudioTest, ALoopingClipPlaysUntilStoppedButItsOneShotsDoNotLoop) {
    AudioEmitter& emitter = MakeEmitter(Tone("engine", 0.25f));
    emitter.SetLoop(true);
    emitter.Play();
    emitter.PlayOneShot(Tone("bang", 0.25f));
    // 120 frames are 2 s, eight turns of the 0.25 s loop, while the one-shot ends after its first
    // 15 frames.
    Frames(120);
    EXPECT_TRUE(emitter.isPlaying());
    EXPECT_FALSE(heard().Latest("bang")->sounding);
    EXPECT_TRUE(heard().Latest("engine")->sounding);
    emitter.Stop();
    EXPECT_FALSE(emitter.isPlaying());
    EXPECT_FALSE(heard().Latest("engine")->sounding);
    // The time played runs on across the loop's turns instead of starting again at each.
    EXPECT_NEAR(heard().Latest("engine")->playedFor, 2.0, 1e-4);
}

TEST_F(AudioTest, APitchChangeWhilePlayingStretchesWhatIsLeft) {
    AudioEmitter& emitter = MakeEmitter(Tone("tone", 1.0f));
    emitter.Play();
    Frames(30);
    // Half a second of clip is left; at half speed it takes a second.
    emitter.SetPitch(0.5f);
    Frames(59);
    EXPECT_TRUE(emitter.isPlaying());
    Frames(1);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(AudioTest, PitchZeroHoldsTheSoundWhereItIs) {
    AudioEmitter& emitter = MakeEmitter(Tone("tone", 0.5f));
    emitter.Play();
    Frames(15);
    emitter.SetPitch(0.0f);
    // At pitch 0 these frames use up none of the clip, so the 0.25 s left after the first 15
    // frames still takes 15 frames once the pitch is back at 1.
    Frames(300);
    EXPECT_TRUE(emitter.isPlaying());
    emitter.SetPitch(1.0f);
    Frames(14);
    EXPECT_TRUE(emitter.isPlaying());
    Frames(1);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(AudioTest, ANegativePitchCountsAsZero) {
    AudioEmitter& emitter = MakeEmitter(Tone("tone", 0.5f));
    emitter.SetPitch(-1.0f);
    emitter.Play();
    // Twice the clip's normal length passes, yet it still plays, because pitch 0 holds it at the
    // start.
    Frames(60);
    EXPECT_TRUE(emitter.isPlaying());
    EXPECT_FLOAT_EQ(heard().Latest("tone")->pitch, 0.0f);
}

TEST_F(AudioTest, ChangingTheClipEndsTheOldOneButNotTheOneShots) {
    AudioEmitter& emitter = MakeEmitter(Tone("old", 1.0f));
    emitter.Play();
    emitter.PlayOneShot(Tone("shot", 1.0f));
    emitter.SetClip(Tone("new", 1.0f));
    EXPECT_FALSE(heard().Latest("old")->sounding);
    EXPECT_TRUE(heard().Latest("shot")->sounding);
    // SetClip only swaps the clip; the new one has no record until Play is called.
    EXPECT_EQ(heard().Latest("new"), nullptr);
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrFromAnEmptyClip) {
    AudioEmitter& emitter = MakeEmitter(nullptr);
    emitter.Play();
    emitter.PlayOneShot(AssetRef<AudioClip>{});
    // A clip with no samples is treated like a missing one: no voice is started, so the started
    // count stays 0.
    emitter.PlayOneShot(std::make_shared<AudioClip>("empty", 1000, std::vector<float>{}));
    EXPECT_FALSE(emitter.isPlaying());
    EXPECT_EQ(heard().startedCount(), 0);
}

TEST_F(AudioTest, AOneShotOfAClipThatDiesAtOnceStillPlaysToItsEnd) {
    AudioEmitter& emitter = MakeEmitter(nullptr);
    {
        AssetRef<AudioClip> brief = Tone("brief", 0.5f);
        // The clip is passed by reference and its only named handle dies with this block, so the
        // voice has to keep what it plays from alive by itself.
        emitter.PlayOneShot(*brief);
    }
    Frames(29);
    EXPECT_TRUE(emitter.isPlaying());
    Frames(1);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(AudioTest, DisabledEmittersAndInactiveObjectsStaySilent) {
    AudioEmitter& disabled = MakeEmitter(Tone("a", 1.0f));
    // Disabling comes before playing here, so both Play and PlayOneShot have to be refused, not
    // merely stopped later.
    disabled.SetEnabled(false);
    disabled.Play();
    disabled.PlayOneShot(Tone("a", 1.0f));
    AudioEmitter& hidden = MakeEmitter(Tone("b", 1.0f));
    hidden.object().SetActive(false);
    hidden.Play();
    EXPECT_FALSE(disabled.isPlaying());
    EXPECT_FALSE(hidden.isPlaying());
}

TEST_F(AudioTest, DeactivatingOrRemovingTheObjectStopsItsSounds) {
    AudioEmitter& deactivated = MakeEmitter(Tone("a", 1.0f));
    deactivated.Play();
    deactivated.PlayOneShot(Tone("a", 1.0f));
    AudioEmitter& removed = MakeEmitter(Tone("b", 1.0f));
    removed.Play();
    deactivated.object().SetActive(false);
    // Deactivating takes effect at once, before another frame; the destroyed object's sound is
    // checked after a frame.
    EXPECT_FALSE(deactivated.isPlaying());
    world.Destroy(removed.object());
    Frames(1);
    EXPECT_TRUE(heard().sounding().empty());
    // The system must drop its voices as well as the back end, or they would pile up as objects
    // come and go.
    EXPECT_EQ(AudioSystem::Of(world).voiceCount(), 0u);
}

TEST_F(AudioTest, PlayOnCreatePlaysWheneverTheObjectComesIntoTheScene) {
    GameObject& object = world.CreateObject("Splash");
    // The object is inactive while it is set up, so the clip and the flag are in place before it
    // first comes into the scene.
    object.SetActive(false);
    auto& emitter = object.AddComponent<AudioEmitter>();
    emitter.SetClip(Tone("splash", 0.5f));
    emitter.SetPlayOnCreate(true);
    EXPECT_FALSE(emitter.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(emitter.isPlaying());
    Frames(30);
    EXPECT_FALSE(emitter.isPlaying());
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(emitter.isPlaying());
    // One start for each activation: the flag works again whenever the object returns, not just
    // the first time.
    EXPECT_EQ(heard().startedCount(), 2);
}

// A silent output that says, as it goes, how many voices were stopped and how many it was
// left sounding.
class WatchedBackEnd : public NullAudioBackEnd {
public:
    WatchedBackEnd(int& stopped, std::size_t& leftSounding)
        : stopped_(stopped), leftSounding_(leftSounding) {}
    // The derived destructor runs before the base part is torn down, so sounding() can still be
    // read here.
    ~WatchedBackEnd() override { leftSounding_ = sounding().size(); }
    void Stop(const Voice& voice) override {
        ++stopped_;
        NullAudioBackEnd::Stop(voice);
    }

private:
    // These refer to the test's own variables, since the counts are read after the back end is
    // gone; the variables must outlive it.
    int& stopped_;
    std::size_t& leftSounding_;
};

TEST_F(AudioTest, RemovingTheWorldWhilePlayingStopsEveryVoiceBeforeTheOutputGoes) {
    int stopped = 0;
    // 99 cannot come from this test's single voice, so a 0 at the end proves that the destructor
    // ran and found nothing sounding.
    std::size_t leftSounding = 99;
    auto other = std::make_unique<World>();
    AudioSystem::Of(*other).SetBackEnd(std::make_unique<WatchedBackEnd>(stopped, leftSounding));
    GameObject& object = other->CreateObject("Speaker");
    auto& emitter = object.AddComponent<AudioEmitter>();
    emitter.SetClip(Tone("tone", 1.0f));
    // A looping clip never ends by itself, so the one stop counted below can come only from the
    // world being destroyed.
    emitter.SetLoop(true);
    emitter.Play();
    other->StepFrame(testing_audio::kFrame);
    ASSERT_TRUE(emitter.isPlaying());
    other.reset();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(leftSounding, 0u);
}

// Sounds are often first played from a contact step, inside the physics system's step.
class ContactSound : public System {
public:
    explicit ContactSound(AudioEmitter& emitter) : emitter_(emitter) {}
    void FixedStep(World&, float) override {
        // FixedStep comes again and again, and the flag keeps it to a single sound.
        if (!played_) {
            played_ = true;
            emitter_.PlayOneShot(Tone("hit", 0.5f));
        }
    }

private:
    AudioEmitter& emitter_;
    bool played_ = false;
};

TEST_F(AudioTest, TheFirstSoundMayComeFromAFixedStep) {
    AudioEmitter& emitter = MakeEmitter(nullptr);
    world.AddSystem<ContactSound>(emitter);
    // Eight systems fill the list, so adding audio moves it while it is being walked.
    for (int i = 0; i < 7; ++i) {
        world.AddSystem<System>();
    }
    // The 0.5 s sound lasts far beyond two frames, so it must still be playing if the step that
    // added audio went through.
    Frames(2);
    EXPECT_TRUE(emitter.isPlaying());
}

}  // namespace
