#include "platform/core/clock.h"
#include "platform/core/input.h"
#include "platform/core/input_script.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(Clock, FrameTimeIsCappedAndScaledAndFixedStepsFollowGameTime) {
    Clock clock;
    clock.BeginFrame(1.0f);  // a long hitch counts as a third of a second
    EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 3.0f);
    int steps = 0;
    while (clock.TakeFixedStep()) {
        ++steps;
    }
    EXPECT_EQ(steps, 16);
    clock.SetTimeScale(0.5f);
    clock.BeginFrame(0.04f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.02f);
    clock.SetTimeScale(0);
    const float frozen = clock.time();
    clock.BeginFrame(0.1f);
    EXPECT_EQ(clock.time(), frozen);
    EXPECT_FALSE(clock.TakeFixedStep() && clock.TakeFixedStep());
    EXPECT_NEAR(clock.realtime(), 1.14f, 1e-5);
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
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(5, 2), 5);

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
    input.BeginFrame();
    EXPECT_FALSE(input.GetButton("Fire1"));
    input.SetMouseButton(0, true);
    EXPECT_TRUE(input.GetButton("Fire1"));
    input.MovePointer({5, 6});
    input.MovePointer({8, 10});
    EXPECT_EQ(input.pointerDelta(), Vec2(8, 10));
    EXPECT_EQ(KeyFromName("Back"), Key::Escape);
    EXPECT_EQ(KeyFromName("2"), Key::Alpha2);
}

class ClickTarget : public Component, public Clickable {
public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

TEST(InputScript, DrivesKeysButtonsPointerAndWidgetClicksOnTime) {
    std::string error;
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
    world.SetInputFeeder([&](World& w) {
        script->Apply(w);
        const Input& in = w.input();
        seen.push_back(std::string(in.GetKeyDown(Key::Escape) ? "esc " : "") +
                       (in.GetButton("Fire1") ? "fire " : "") +
                       (in.pointerPosition() == Vec2(400, 240) ? "at" : ""));
    });
    for (int i = 0; i < 9 && !world.quitRequested(); ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"", "", "esc ", "fire ", "fire at", "at", "at", "at"}));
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
    for (const auto& [event, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(
            std::string(R"({ "events": [ { "at": 0, )") + event + " } ] }", "s.json", error))
            << event;
        EXPECT_EQ(error.rfind(std::string("s.json: ") + message, 0), 0u) << error;
    }
}

TEST(InputScript, TouchIdsThatAreNoWholeNumbersAreRefused) {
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
