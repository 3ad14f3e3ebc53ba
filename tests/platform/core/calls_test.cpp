/*
 * Checks how a World delivers calls to components: messages by name, delayed calls, timers and
 * coroutine sequences. Tests step the world in frames of 1/60 s and read what a Recorder, a
 * Sequenced or a captured variable has noted. Delays count game time, so numbers of frames stand
 * for seconds, and a time scale of zero holds them all. Pending work belongs to an object and must
 * end with it.
 */
#include "recorder.h"

#include "platform/base/log.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_core::Journal;
using testing_core::Recorder;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Sequenced : public Behaviour {
public:
    std::vector<std::string> steps;
    float startedAt = -1;

    // Each label is pushed right after a wait ends, so the last one tells how far the coroutine
    // has come: 1 s, then a frame, then 0.5 s.
    Sequence Countdown() {
        startedAt = gameTime();
        steps.push_back("begin");
        co_await Wait(1.0f);
        steps.push_back("after 1 s");
        co_await NextFrame();
        steps.push_back("next frame");
        co_await Wait(0.5f);
        steps.push_back("end");
    }
    // Lets a test start the sequence from outside. Each call makes a new coroutine that begins
    // again from the top.
    void Begin() { StartSequence(Countdown()); }
};

class Calls : public ::testing::Test {
protected:
    // The journal is shared between tests, so entries left by an earlier one would spoil the
    // counts.
    void SetUp() override { Journal().clear(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
        }
    }
    World world;
};

TEST_F(Calls, NamedMessageReachesEveryComponentWithTheHandlerAndIntsFitFloatHandlers) {
    GameObject& o = world.CreateObject("target");
    Recorder& first = o.AddComponent<Recorder>();
    Recorder& second = o.AddComponent<Recorder>();
    second.SetEnabled(false);  // disabled components hear messages too
    EXPECT_TRUE(o.SendMessage("Damage", 2.5f));
    EXPECT_TRUE(o.SendMessage("Damage", 3));
    EXPECT_EQ(first.damage, 5.5f);
    EXPECT_EQ(second.damage, 5.5f);
    EXPECT_TRUE(o.SendMessage("Hit", 1.0f));  // a handler without a parameter takes any message
    EXPECT_EQ(first.hits, 1);
    EXPECT_FALSE(o.SendMessage("NoSuchMethod", 1.0f));  // receiver optional

    // Capture starts after the NoSuchMethod call, so only the refused text argument is counted.
    // Two Recorders sit on the object, and two lines are expected.
    LogCapture log;
    EXPECT_FALSE(o.SendMessage("Damage", std::string("lots")));
    EXPECT_EQ(first.damage, 5.5f);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(Calls, BroadcastReachesChildren) {
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child");
    child.transform().SetParent(&root.transform());
    Recorder& r = child.AddComponent<Recorder>();
    // The root has no Recorder, so the true result can only come from the child.
    EXPECT_TRUE(root.BroadcastMessage("Damage", 4.0f));
    EXPECT_EQ(r.damage, 4.0f);
}

TEST_F(Calls, DelayedCallByNameRunsOnGameTimeAndCanBeCancelled) {
    GameObject& o = world.CreateObject("o");
    Recorder& r = o.AddComponent<Recorder>();
    world.Invoke(r, "Hit", 0.5f);
    world.Invoke(r, "Hit", 1.0f);
    EXPECT_TRUE(world.IsInvoking(r, "Hit"));
    // 29 frames are 0.483 s, just short of the first call; two more make 0.517 s.
    Run(29);
    EXPECT_EQ(r.hits, 0);
    Run(2);
    EXPECT_EQ(r.hits, 1);
    // The call due at 1.0 s is still waiting here. The 60 frames below run to about 1.5 s, well
    // past it.
    world.CancelInvoke(r, "Hit");
    EXPECT_FALSE(world.IsInvoking(r));
    Run(60);
    EXPECT_EQ(r.hits, 1);
}

TEST_F(Calls, DelayedCallDiesWithItsObject) {
    GameObject& o = world.CreateObject("o");
    Recorder& r = o.AddComponent<Recorder>();
    r.label = "gone";
    world.Invoke(r, "Hit", 0.1f);
    world.Destroy(o);
    Run(30);
    // The journal is read instead of r, because the component is gone by now and the reference no
    // longer valid.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "gone.Hit"), 0);
}

TEST_F(Calls, SequenceRunsAtOnceUpToItsFirstWaitThenFollowsGameTime) {
    GameObject& o = world.CreateObject("o");
    auto& s = o.AddComponent<Sequenced>();
    Run(1);
    s.Begin();
    // No frame has run since Begin, so the first step was made inside that call.
    EXPECT_EQ(s.steps, (std::vector<std::string>{"begin"}));
    Run(59);
    EXPECT_EQ(s.steps.size(), 1u);
    Run(1);  // one second of game time has passed
    EXPECT_EQ(s.steps.back(), "after 1 s");
    Run(1);
    EXPECT_EQ(s.steps.back(), "next frame");
    Run(30);
    EXPECT_EQ(s.steps.back(), "end");
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(Calls, TimeScaleZeroHoldsWaitsTimersAndDelayedCallsUntilItReturns) {
    GameObject& o = world.CreateObject("o");
    auto& s = o.AddComponent<Sequenced>();
    Recorder& r = o.AddComponent<Recorder>();
    int fired = 0;
    TimerHandle handle;
    world.timers().In(
        0.5f, o, [&] { ++fired; }, &handle);
    world.Invoke(r, "Hit", 0.5f);
    s.Begin();
    // A quarter of a second is used up before the pause. The 600 frames at scale zero would
    // otherwise be 10 s, and the 16 after it bring game time to 31/60 s, just past 0.5.
    Run(15);
    world.clock().SetTimeScale(0);
    Run(600);
    EXPECT_EQ(s.steps.size(), 1u);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(r.hits, 0);
    EXPECT_TRUE(handle.Active());
    world.clock().SetTimeScale(1);
    Run(16);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(r.hits, 1);
    EXPECT_FALSE(handle.Active());
    Run(28);  // game time 59/60 s: the paused stretch did not count
    EXPECT_EQ(s.steps.size(), 1u);
    Run(1);
    EXPECT_EQ(s.steps.back(), "after 1 s");
}

TEST_F(Calls, SequenceEndsWhenItsObjectIsDeactivatedOrRemoved) {
    GameObject& o = world.CreateObject("o");
    auto& s = o.AddComponent<Sequenced>();
    s.Begin();
    // Off and on again with no frame between: the sequence must end at once and not resume, though
    // 120 frames would cover its 1 s wait.
    o.SetActive(false);
    o.SetActive(true);
    Run(120);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"begin"}));

    s.Begin();
    // A count of one also shows that the first sequence is no longer held.
    EXPECT_EQ(world.runningSequences(), 1u);
    world.Destroy(o);
    Run(1);
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(Calls, TimerHandleCanPauseAndNeverCallsIntoARemovedObject) {
    GameObject& o = world.CreateObject("o");
    int fired = 0;
    TimerHandle handle;
    world.timers().In(
        0.5f, o, [&] { ++fired; }, &handle);
    Run(10);
    handle.SetPaused(true);
    Run(120);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(handle.Active());
    handle.SetPaused(false);
    // Only unpaused frames count: 10 + 21 = 31, or 0.517 s, which passes the 0.5 s delay.
    Run(21);
    EXPECT_EQ(fired, 1);

    world.timers().In(
        0.1f, o, [&] { ++fired; }, &handle);
    world.Destroy(o);
    // One frame lets the removal take effect, well before the 0.1 s timer is due.
    Run(1);
    EXPECT_FALSE(handle.Active());
    Run(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(Calls, ACallScheduledBeforeOnesAlreadyWaitingRunsOnItsOwnTime) {
    GameObject& o = world.CreateObject("o");
    std::vector<std::string> fired;
    world.timers().In(3, o, [&] { fired.push_back("late"); });
    Run(6);  // services with nothing due
    // Set at frame 6, this is due around frame 18, and the 13 frames below reach 19. The timer it
    // sets itself comes about 6 frames later, within the next 7. The last 170 pass the 3 s mark at
    // frame 180.
    world.timers().In(0.2f, o, [&] {
        fired.push_back("early");
        world.timers().In(0.1f, o, [&] { fired.push_back("from early"); });
    });
    Run(13);
    EXPECT_EQ(fired, (std::vector<std::string>{"early"}));
    Run(7);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "from early"}));
    Run(170);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "from early", "late"}));
}

TEST_F(Calls, ZeroDelayTimerRunsAtTheNextServiceNotAtOnce) {
    GameObject& o = world.CreateObject("o");
    int fired = 0;
    world.timers().In(0, o, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    Run(1);
    EXPECT_EQ(fired, 1);
}

}  // namespace
