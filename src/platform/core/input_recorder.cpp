/*
 * Turns input callbacks into JSON events stamped with the frame they came on. Each callback builds
 * a small object and hands it to Add, which appends it, so the list keeps arrival order; a changed
 * screen size joins the same list. Frame times are gathered separately, and Script puts both into
 * one document. The event keys match those InputScript::Parse reads.
 */
#include "platform/core/input_recorder.h"

#include "platform/core/world.h"

#include <algorithm>
#include <string>

namespace engine {

using nlohmann::json;

namespace {
json Point(Vec2 p) {
    return json::array({p.x, p.y});
}
}  // namespace

InputRecorder::InputRecorder(World& world)
    : world_(world), screenWidth_(world.screen().width), screenHeight_(world.screen().height) {
    world_.input().SetObserver(this);
}

// Detaches first, since the input would otherwise keep a pointer to a destroyed observer.
InputRecorder::~InputRecorder() {
    world_.input().SetObserver(nullptr);
}

void InputRecorder::NoteFrameTime(float seconds) {
    frameTimes_.push_back(seconds);
}

void InputRecorder::NoteScreen() {
    const Screen screen = world_.screen();
    if (screen.width != screenWidth_ || screen.height != screenHeight_) {
        screenWidth_ = screen.width;
        screenHeight_ = screen.height;
        Add({{"screen", json::array({screen.width, screen.height})}});
    }
}

json InputRecorder::Script() const {
    json script = json::object();
    script["frames"] = frameTimes_.size();
    // The comparison is exact, so times of 0.02, 0.02 and 0.021 are written out as a list. With no
    // frames at all the list is empty and no "dt" appears.
    const bool steady =
        !frameTimes_.empty() && std::all_of(frameTimes_.begin(), frameTimes_.end(),
                                            [&](float t) { return t == frameTimes_.front(); });
    if (steady) {
        script["dt"] = frameTimes_.front();
    } else {
        script["frameTimes"] = frameTimes_;
    }
    script["events"] = events_;
    return script;
}

void InputRecorder::Add(json event) {
    event["frame"] = world_.clock().frameCount();
    events_.push_back(std::move(event));
}

void InputRecorder::OnKey(Key key, bool down) {
    Add({{down ? "down" : "up", std::string(KeyName(key))}});
}

void InputRecorder::OnMouseButton(int button, bool down) {
    Add({{down ? "hold" : "release", "Mouse" + std::to_string(button)}});
}

void InputRecorder::OnPointer(Vec2 position) {
    Add({{"pointer", Point(position)}});
}

void InputRecorder::OnTouch(int id, Vec2 position, bool down) {
    // An input script's touch begins or moves one; its untouch ends it where it is.
    Add({{"touch", Point(position)}, {"id", id}});
    // A lift gives two events on one frame. The touch first moves to its last position, because an
    // untouch carries only the id and playback ends the touch where it stands.
    if (!down) {
        Add({{"untouch", id}});
    }
}

void InputRecorder::OnPadButton(PadButton button, bool down) {
    Add({{down ? "padDown" : "padUp", std::string(PadButtonName(button))}});
}

void InputRecorder::OnPadAxis(PadAxis axis, float value) {
    Add({{"axis", std::string(PadAxisName(axis))}, {"value", value}});
}

void InputRecorder::OnPadConnected(bool connected) {
    Add({{"padConnected", connected}});
}

void InputRecorder::OnFocus(bool focused) {
    Add({{"focus", focused}});
}

void InputRecorder::OnUiClick(std::string_view objectName) {
    Add({{"ui", std::string(objectName)}});
}

}  // namespace engine
