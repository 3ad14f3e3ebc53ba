// A recording of what was fed into the input, played back as an input script, gives the input
// the same state on every frame: keys, mouse, pointer, touches, the pad and the focus.

#include "platform/core/input_recorder.h"
#include "platform/core/input_script.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

using namespace engine;

namespace {

using Feed = std::function<void(Input&)>;

// Everything a behaviour could read of the input, as text.
std::string Snapshot(World& world) {
    const Input& in = world.input();
    std::ostringstream s;
    for (Key k : {Key::Escape, Key::Left, Key::Right, Key::LeftControl, Key::Alpha2}) {
        s << in.GetKey(k) << in.GetKeyDown(k) << in.GetKeyUp(k);
    }
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        s << in.GetMouseButton(b) << in.GetMouseButtonDown(b) << in.GetMouseButtonUp(b);
    }
    s << " p" << in.pointerPosition().x << "," << in.pointerPosition().y << " d"
      << in.pointerDelta().x << "," << in.pointerDelta().y;
    for (const Touch& t : in.touches()) {
        s << " t" << t.id << ":" << t.position.x << "," << t.position.y << ":" << t.delta.x << ","
          << t.delta.y << ":" << static_cast<int>(t.phase);
    }
    s << " pad" << in.padConnected();
    for (PadButton b : {PadButton::A, PadButton::RightShoulder, PadButton::Start}) {
        s << in.GetPadButton(b) << in.GetPadButtonDown(b) << in.GetPadButtonUp(b);
    }
    s << " " << in.GetPadAxis(PadAxis::LeftX) << "," << in.GetPadAxis(PadAxis::RightTrigger);
    s << " f" << in.focused() << in.focusLost() << " dev" << static_cast<int>(in.lastDevice());
    s << " screen" << world.screen().width << "x" << world.screen().height;
    return s.str();
}

// Steps a world through the frames, feeding each its input where a window gives it, and notes
// the input each frame.
std::vector<std::string> RunFrames(World& world, const std::vector<float>& frameTimes,
                                   const std::function<void(World&, std::size_t)>& feed) {
    std::vector<std::string> seen;
    std::size_t frame = 0;
    world.SetFrameInputFeeder([&](World& w) {
        feed(w, frame);
        seen.push_back(Snapshot(w));
    });
    for (; frame < frameTimes.size(); ++frame) {
        world.StepFrame(frameTimes[frame]);
    }
    return seen;
}

TEST(InputRecorder, PlayedBackTheInputIsTheSameOnEveryFrame) {
    // Frame by frame, what a window would feed; frame times vary as a window's do.
    const std::vector<Feed> frames = {
        [](Input& in) {
            in.MovePointer({100, 100});
        },
        [](Input& in) {
            in.SetKey(Key::Right, true);
            in.SetMouseButton(0, true);
            in.MovePointer({120, 90});
        },
        // Pressed and let go within one frame: down and up both show.
        [](Input& in) {
            in.SetKey(Key::Escape, true);
            in.SetKey(Key::Escape, false);
            in.MovePointer({150, 80});
        },
        [](Input& in) {
            in.SetMouseButton(0, false);
            in.SetTouch(4, {300, 200}, true);
            in.SetTouch(9, {10, 10}, false);  // the end of a touch never seen: nothing
        },
        [](Input& in) {
            in.SetTouch(4, {320, 210}, true);
        },
        // A touch that moves as it ends, and a tap within one frame.
        [](Input& in) {
            in.SetTouch(4, {330, 215}, false);
            in.SetTouch(5, {50, 60}, true);
            in.SetTouch(5, {50, 60}, false);
        },
        [](Input& in) {
            in.SetPadConnected(true);
            in.SetPadAxis(PadAxis::LeftX, -0.75f);
            in.SetPadAxis(PadAxis::RightTrigger, 2.0f);  // held to 1
            in.SetPadButton(PadButton::RightShoulder, true);
        },
        [](Input& in) {
            in.SetPadButton(PadButton::RightShoulder, false);
            in.SetPadButton(PadButton::A, true);
            in.SetKey(Key::LeftControl, true);
        },
        // The window loses the focus while a key and a pad button are held.
        [](Input& in) { in.SetFocus(false); },
        [](Input& in) {
            in.SetFocus(true);
            in.SetPadConnected(false);  // unplugged with A held
        },
        [](Input& in) { in.NoteUiClick("PlayButton"); },
        [](Input&) {},
    };
    const std::vector<float> times = {0.016f, 0.02f,  0.015f, 0.017f, 0.033f, 0.016f,
                                      0.016f, 0.018f, 0.016f, 0.05f,  0.016f, 0.016f};
    ASSERT_EQ(frames.size(), times.size());

    World recorded;
    InputRecorder recorder(recorded);
    const auto original = RunFrames(recorded, times, [&](World& w, std::size_t f) {
        recorder.NoteFrameTime(times[f]);
        frames[f](w.input());
        if (f == 3) {
            w.screen() = {1280, 720};
        }
        recorder.NoteScreen();
    });

    const nlohmann::json script = recorder.Script();
    EXPECT_EQ(script["frames"], times.size());
    EXPECT_EQ(script["frameTimes"].size(), times.size());
    std::string error;
    auto played = InputScript::Parse(script.dump(), "recording", error);
    ASSERT_TRUE(played) << error;

    World replay;
    const auto again = RunFrames(replay, times, [&](World& w, std::size_t) { played->Apply(w); });
    ASSERT_EQ(again.size(), original.size());
    for (std::size_t f = 0; f < original.size(); ++f) {
        EXPECT_EQ(again[f], original[f]) << "frame " << f;
    }
}

TEST(InputRecorder, SteadyFrameTimesAreWrittenOnce) {
    World world;
    InputRecorder recorder(world);
    for (int f = 0; f < 3; ++f) {
        recorder.NoteFrameTime(0.02f);
        world.StepFrame(0.02f);
    }
    const nlohmann::json script = recorder.Script();
    EXPECT_FLOAT_EQ(script["dt"].get<float>(), 0.02f);
    EXPECT_FALSE(script.contains("frameTimes"));
    EXPECT_TRUE(script["events"].empty());
}

TEST(Input, LosingTheFocusLetsGoOfWhatIsHeldAndAPadUnpluggedLetsGoOfItsButtons) {
    Input in;
    in.SetKey(Key::LeftControl, true);
    in.SetMouseButton(1, true);
    in.SetPadConnected(true);
    in.SetPadButton(PadButton::Start, true);
    in.SetPadAxis(PadAxis::LeftY, 0.9f);
    EXPECT_EQ(in.lastDevice(), InputDevice::Pad);
    in.BeginFrame();
    in.SetFocus(false);
    EXPECT_TRUE(in.focusLost());
    EXPECT_FALSE(in.GetButton("Fire1"));
    EXPECT_TRUE(in.GetKeyUp(Key::LeftControl));
    EXPECT_FALSE(in.GetMouseButton(1));
    in.SetPadConnected(false);
    EXPECT_TRUE(in.GetPadButtonUp(PadButton::Start));
    EXPECT_EQ(in.GetPadAxis(PadAxis::LeftY), 0.0f);
    in.BeginFrame();
    EXPECT_FALSE(in.focusLost());
    EXPECT_FALSE(in.focused());
}

}  // namespace
