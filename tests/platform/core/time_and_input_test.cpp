/*
 * Checks how time is cut into ticks and how input reaches the code that runs in them. The Clock
 * tests call BeginFrame for the number of ticks owed and then BeginTick for each; the Input tests
 * set raw keys, touches and pointer moves and read them back across BeginFrame. Later tests put a
 * World around both, feed it through a callback and step whole frames. InputScript turns JSON
 * events into the same input, and its parse errors are compared word for word.
 */
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/behaviour.h"
#include "platform/core/input_script.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/time/clock.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The first part runs steady frames for two minutes, the second follows one clock through a hitch,
// a half tick and a stopped time scale.
TEST(Clock, FramesOfAnyLengthOweTheSameTicksAndSlowFramesDropWhatIsOverFour) {
    // Two minutes of frames of each length owe exactly two minutes of ticks.
    for (const double frame : {1 / 30.0, 1 / 60.0, 1 / 90.0, 1 / 144.0, 1 / 24.0, 0.0333}) {
        Clock clock;
        // 120 s divided by the frame length, rounded to whole frames: 3600 at 1/30 s. At 0.0333 s
        // it gives 3604 frames, which last 120.0132 s and owe about 7200.8 ticks, so that length
        // is left out of the exact checks below.
        const auto frames = static_cast<long long>(std::llround(120 / frame));
        long long ticks = 0;
        for (long long i = 0; i < frames; ++i) {
            const int owed = clock.BeginFrame(static_cast<float>(frame));
            ASSERT_LE(owed, Clock::kMaxTicksPerFrame);
            // BeginFrame only says how many ticks are owed; the caller has to begin each of them.
            for (int t = 0; t < owed; ++t) {
                clock.BeginTick();
            }
            ticks += owed;
            ASSERT_GE(clock.interpolation(), 0.0f);
            ASSERT_LE(clock.interpolation(), 1.0f);
        }
        EXPECT_NEAR(static_cast<double>(ticks), frames * frame * 60, 1.0) << frame;
        if (frame != 0.0333) {
            EXPECT_EQ(ticks, 7200) << frame;
            // Compared exactly, so the clock's time may not drift over 7200 ticks.
            EXPECT_EQ(clock.time(), static_cast<float>(7200 * Clock::kTick)) << frame;
        }
    }
    Clock clock;
    EXPECT_EQ(clock.BeginFrame(1.0), Clock::kMaxTicksPerFrame);  // a hitch: the rest is dropped
    for (int t = 0; t < Clock::kMaxTicksPerFrame; ++t) {
        clock.BeginTick();
    }
    // The hitch of 1 s was worth 60 ticks and gave four. Owing just one here shows that the other
    // 56 are not carried over.
    EXPECT_EQ(clock.BeginFrame(1 / 60.0), 1);
    clock.BeginTick();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 1 / 60.0f);
    EXPECT_EQ(clock.BeginFrame(1 / 120.0, 0), 0);  // half a tick on
    EXPECT_FLOAT_EQ(clock.interpolation(), 0.5f);
    clock.SetTimeScale(0);
    const float frozen = clock.time();
    // A time scale of 0 does not stop the ticks: one is still owed, but it moves time by nothing.
    EXPECT_EQ(clock.BeginFrame(1 / 60.0), 1);
    clock.BeginTick();
    EXPECT_EQ(clock.time(), frozen);
    EXPECT_EQ(clock.deltaTime(), 0.0f);
    // Four ticks from the hitch, one after it, none for the half tick and one while frozen.
    EXPECT_EQ(clock.tickCount(), 6u);
    // Real time ignores the time scale, so the frozen tick counts, while the dropped part of the
    // hitch does not.
    EXPECT_NEAR(clock.realtime(), 6 / 60.0f, 1e-6);
}

TEST(Random, IntegerDrawsExcludeTheUpperBoundAndRealDrawsIncludeBothEnds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = random.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    // The six values are -3 to 2. The seed is fixed, so the draws are the same on every run.
    EXPECT_EQ(seen.size(), 6u);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(5, 2), 5);

    // Equal seeds must give equal sequences.
    Random a(42);
    Random b(42);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
}

TEST(Input, PressesLastOneFrameAndFireIsMouseTouchOrLeftCtrl) {
    Input input;
    input.SetKey(Key::Escape, true);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    // BeginFrame ends the press but not the hold: GetKeyDown turns false while GetKey stays true.
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    EXPECT_FALSE(input.GetButton("Fire1"));
    input.SetKey(Key::LeftControl, true);
    EXPECT_TRUE(input.GetButton("Fire1"));
    input.SetKey(Key::LeftControl, false);
    input.SetTouch(3, {10, 10}, true);
    EXPECT_TRUE(input.GetButton("Fire1"));
    input.BeginFrame();
    input.SetTouch(3, {10, 10}, false);
    // The release is checked only after the next BeginFrame; the test leaves open what Fire1 says
    // in the frame of the release itself.
    input.BeginFrame();
    EXPECT_FALSE(input.GetButton("Fire1"));
    input.SetMouseButton(0, true);
    EXPECT_TRUE(input.GetButton("Fire1"));
    input.MovePointer({5, 6});
    input.MovePointer({8, 10});
    // The delta adds up the moves of a frame, (5, 6) and then (3, 4), and is not just the last
    // one.
    EXPECT_EQ(input.pointerDelta(), Vec2(8, 10));
    EXPECT_EQ(KeyFromName("Back"), Key::Escape);
    EXPECT_EQ(KeyFromName("2"), Key::Alpha2);
}

// Counts the presses of Escape its frame steps (ticks) and GUI steps see.
class PressCounter : public Behaviour {
public:
    int ticks = 0;
    int inTicks = 0;
    int inGui = 0;

protected:
    void OnFrame() override {
        ++ticks;
        inTicks += input().GetKeyDown(Key::Escape) ? 1 : 0;
    }
    void OnGui() override { inGui += input().GetKeyDown(Key::Escape) ? 1 : 0; }
};

TEST(Input, ATapShowsInExactlyOneTickAndOneGuiStepAtEveryFrameLength) {
    struct Case {
        double frame;
        int tapFrame;  // the frame whose window events hold the tap
    };
    // 1/144 s: frames with no tick; 1/24 s: frames of two and three ticks.
    for (const Case c : {Case{1 / 144.0, 3}, Case{1 / 144.0, 4}, Case{1 / 24.0, 2},
                         Case{1 / 60.0, 2}, Case{0.5, 2}}) {
        // Each case needs a new world, so that its clock starts with no part of a tick left over.
        World world;
        auto& counter = world.CreateObject("counter").AddComponent<PressCounter>();
        int frame = 0;
        // Key down and key up come in the same call, so the press has to be remembered although
        // the key is already up when a tick runs. At 1/144 s a tick falls due about every 2.4
        // frames: frame 3 has none, so its tap must wait for frame 4. At 0.5 s one frame runs four
        // ticks, and only one may see the press.
        world.SetFrameInputFeeder([&](World& w) {
            if (frame == c.tapFrame) {
                w.input().SetKey(Key::Escape, true);
                w.input().SetKey(Key::Escape, false);
            }
        });
        // Reuses the outer variable, which the feeder reads by reference; a new one declared here
        // would leave the feeder at 0.
        for (frame = 0; frame < 12; ++frame) {
            world.StepFrame(c.frame);
        }
        EXPECT_GT(counter.ticks, 1) << c.frame;
        EXPECT_EQ(counter.inTicks, 1) << c.frame << " " << c.tapFrame;
        EXPECT_EQ(counter.inGui, 1) << c.frame << " " << c.tapFrame;
    }
}

class ClickTarget : public Component, public Clickable {
public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

TEST(InputScript, DrivesKeysButtonsPointerAndWidgetClicksOnTime) {
    std::string error;
    // The events need not be in order: the one for frame 5 stands after the one for frame 6.
    // Frames count from 1, so "frame" 4 shows up as the fourth entry of the list below.
    auto script = InputScript::Parse(R"({ "events": [
        { "at": 0.05, "key": "Escape" },
        { "frame": 4, "hold": "Fire1" },
        { "frame": 6, "release": "Fire1" },
        { "frame": 5, "pointer": [400, 240] },
        { "frame": 7, "ui": "PlayButton" },
        { "frame": 8, "quit": true } ] })",
                                     "script.json", error);
    ASSERT_TRUE(script) << error;
    World world;
    auto& target = world.CreateObject("PlayButton").AddComponent<ClickTarget>();
    std::vector<std::string> seen;
    // The script is applied before the input is read, so each entry shows what that same step
    // sees.
    world.SetInputFeeder([&](World& w) {
        script->Apply(w);
        const Input& in = w.input();
        seen.push_back(std::string(in.GetKeyDown(Key::Escape) ? "esc " : "") +
                       (in.GetButton("Fire1") ? "fire " : "") +
                       (in.pointerPosition() == Vec2(400, 240) ? "at" : ""));
    });
    // The quit in frame 8 should end the loop after eight entries; the bound of nine stops it if
    // the quit never comes.
    for (int i = 0; i < 9 && !world.quitRequested(); ++i) {
        world.StepFrame(kDt);
    }
    // "at" 0.05 s is the tick that begins then, the fourth.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"", "", "", "esc fire ", "fire at", "at", "at", "at"}));
    EXPECT_EQ(target.clicks, 1);
    EXPECT_TRUE(world.quitRequested());
    EXPECT_TRUE(script->finished());
}

TEST(InputScript, BadScriptsNameTheEvent) {
    std::string error;
    EXPECT_FALSE(
        InputScript::Parse(R"({ "events": [ { "at": 1, "key": "Hyper" } ] })", "s.json", error));
    EXPECT_EQ(error, "s.json: /events/0: unknown key 'Hyper'");
    EXPECT_FALSE(InputScript::Parse(R"({ "events": [ { "key": "K" } ] })", "s.json", error));
    EXPECT_EQ(error, "s.json: /events/0: needs \"at\" (seconds) or \"frame\"");
}

TEST(InputScript, PlacesOnTheScreenThatAreNoTwoNumbersNameTheirKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("touch": [1e300, 2])", "/events/0/touch: expected [x, y], two numbers"},
        {R"("pointer": "x")", "/events/0/pointer: expected [x, y]"},
        {R"("click": [1])", "/events/0/click: expected [x, y]"},
        {R"("screen": [0, 480])",
         "/events/0/screen: expected [width, height], two numbers from 1 to 8192"},
        {R"("screen": [1e30, 480])", "/events/0/screen: expected [width, height]"},
    };
    // Each fragment is placed in an otherwise valid event, so it alone can cause the refusal.
    for (const auto& [event, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(
            std::string(R"({ "events": [ { "at": 0, )") + event + " } ] }", "s.json", error))
            << event;
        // Searching backwards from position 0 matches only at the start, so this checks how the
        // error begins; some messages above are cut short for that reason.
        EXPECT_EQ(error.rfind(std::string("s.json: ") + message, 0), 0u) << error;
    }
}

TEST(InputScript, TouchIdsThatAreNoWholeNumbersAreRefused) {
    // Besides other JSON types, the list has a fraction and two numbers too large for an int;
    // 2147483648 is the first one past its top.
    for (const char* id : {R"("x")", "null", "{}", "[]", "1.5", "1e300", "2147483648"}) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(
            std::string(R"({ "events": [ { "at": 0, "touch": [1, 2], "id": )") + id + " } ] }",
            "s.json", error))
            << id;
        EXPECT_EQ(error, "s.json: /events/0/id: expected the touch's whole number") << id;
    }
}

}  // namespace
