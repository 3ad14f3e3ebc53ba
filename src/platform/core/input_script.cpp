/*
 * Turns a JSON list of timed events into calls on a world's input. Loading checks names,
 * coordinates and ranges and rejects the whole script at the first bad event, so running an event
 * can use its lookups without checking again. Apply is meant to be called repeatedly: it first
 * lets go of what earlier taps and clicks pressed, then runs the events that have come due,
 * marking each as done. A UI click that finds no target does not stop the script; the first such
 * failure is kept.
 */
#include "platform/core/input_script.h"

#include "platform/files/json_text.h"

#include "platform/base/log.h"
#include "platform/core/world.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using nlohmann::json;

namespace {

// Accepts exactly two numbers that fit a float, and leaves `out` untouched on failure.
bool ReadPoint(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !FloatOf(j[0]) || !FloatOf(j[1])) {
        return false;
    }
    out = {*FloatOf(j[0]), *FloatOf(j[1])};
    return true;
}

// Gives -1 for other names, which tells the callers to try the name as a key instead.
int MouseButton(std::string_view name) {
    if (name == "Mouse0")
        return 0;
    if (name == "Mouse1")
        return 1;
    if (name == "Mouse2")
        return 2;
    return -1;
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string& error) {
    std::string problem;
    const std::optional<json> document = ParseJsonFile(file, problem);
    if (!document) {
        error = file.string() + ": " + problem;
        return std::nullopt;
    }
    return FromDocument(*document, file.string(), error);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& file,
                                              std::string& error) {
    std::string problem;
    const std::optional<json> document = ParseJsonText(text, problem);
    if (!document) {
        error = file + ": " + problem;
        return std::nullopt;
    }
    return FromDocument(*document, file, error);
}

// Shared by both loaders. Errors carry the file and the event's place counted from 0, so a bad
// third event in demo.json reads "demo.json: /events/2: unknown event".
std::optional<InputScript> InputScript::FromDocument(const json& document, const std::string& file,
                                                     std::string& error) {
    if (!document.is_object() || !document.contains("events") || !document["events"].is_array()) {
        error = file + ": /: expected { \"events\": [...] }";
        return std::nullopt;
    }
    InputScript script;
    const json& events = document["events"];
    for (std::size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        const std::string where = file + ": /events/" + std::to_string(i);
        if (!e.is_object()) {
            error = where + ": expected an object";
            return std::nullopt;
        }
        // The kind is a placeholder, replaced below by whichever key the event turns out to have.
        Event event{Event::Kind::Quit};
        // "at" is tried first, so the frame number is not read when both are given. An "at" that
        // is not a number falls through to "frame".
        if (e.contains("at") && e["at"].is_number()) {
            event.at = e["at"].get<double>();
        } else if (e.contains("frame") && WholeOf<long long>(e["frame"])) {
            event.frame = *WholeOf<long long>(e["frame"]);
        } else {
            error = where + ": needs \"at\" (seconds) or \"frame\"";
            return std::nullopt;
        }
        auto text_of = [&](const char* key, Event::Kind kind) {
            if (e.contains(key) && e[key].is_string()) {
                event.kind = kind;
                event.name = e[key].get<std::string>();
                return true;
            }
            return false;
        };
        // The first key that matches decides and the rest are not looked at: an event with both
        // "key" and "click" is a tap. A value that is not a string does not match, so { "key": 5 }
        // ends as an unknown event.
        bool known = text_of("key", Event::Kind::Tap) || text_of("down", Event::Kind::Down) ||
                     text_of("up", Event::Kind::Up) || text_of("hold", Event::Kind::Hold) ||
                     text_of("release", Event::Kind::Release) || text_of("ui", Event::Kind::Ui) ||
                     text_of("pad", Event::Kind::PadTap) ||
                     text_of("padDown", Event::Kind::PadDown) ||
                     text_of("padUp", Event::Kind::PadUp) || text_of("axis", Event::Kind::Axis);
        // Stores the flag as 1 or 0 in the event's number, which Run compares with 0.
        auto flag_of = [&](const char* key, Event::Kind kind) {
            if (e.contains(key) && e[key].is_boolean()) {
                event.kind = kind;
                event.value = e[key].get<bool>() ? 1.0f : 0.0f;
                return true;
            }
            return false;
        };
        known = known || flag_of("padConnected", Event::Kind::PadConnected) ||
                flag_of("focus", Event::Kind::Focus);
        // Remembered so that bad coordinates are reported at their own key, such as
        // /events/3/click, and not as an unknown event.
        const char* point = nullptr;  // the key of an event placed on the screen
        if (!known && e.contains("pointer")) {
            point = "pointer";
            known = ReadPoint(e["pointer"], event.position);
            event.kind = Event::Kind::Pointer;
        } else if (!known && e.contains("click")) {
            point = "click";
            known = ReadPoint(e["click"], event.position);
            event.kind = Event::Kind::Click;
        } else if (!known && e.contains("touch")) {
            point = "touch";
            known = ReadPoint(e["touch"], event.position);
            event.kind = Event::Kind::Touch;
            // The id is optional, but one that is present must be a whole number; otherwise the
            // event keeps its default id.
            if (e.contains("id")) {
                const auto id = WholeOf<int>(e["id"]);
                if (!id) {
                    error = where + "/id: expected the touch's whole number";
                    return std::nullopt;
                }
                event.id = *id;
            }
        } else if (!known && e.contains("untouch") && WholeOf<int>(e["untouch"])) {
            known = true;
            event.kind = Event::Kind::Untouch;
            event.id = *WholeOf<int>(e["untouch"]);
        } else if (!known && e.contains("screen")) {
            point = "screen";
            // The limits hold before the fraction is dropped: [0.5, 720] is refused, while
            // [1280.9, 720] passes and later becomes 1280 by 720. They also keep both sides within
            // what an int can hold when Run converts them.
            known = ReadPoint(e["screen"], event.position) && event.position.x >= 1 &&
                    event.position.y >= 1 && event.position.x <= kMaxScreenSide &&
                    event.position.y <= kMaxScreenSide;
            event.kind = Event::Kind::Screen;
        } else if (!known && e.contains("quit")) {
            // The presence of the key is enough; its value is not read.
            known = true;
            event.kind = Event::Kind::Quit;
        }
        if (!known && point) {
            error =
                where + "/" + point +
                (event.kind == Event::Kind::Screen
                     ? ": expected [width, height], two numbers from 1 to " +
                           std::to_string(kMaxScreenSide)
                     : std::string(": expected [x, y], two numbers within the range of a float"));
            return std::nullopt;
        }
        if (!known) {
            error = where + ": unknown event";
            return std::nullopt;
        }
        // These kinds go straight to KeyFromName in Run, so mouse names and "Fire1" are not
        // accepted here unless they are also key names.
        if ((event.kind == Event::Kind::Tap || event.kind == Event::Kind::Down ||
             event.kind == Event::Kind::Up) &&
            KeyFromName(event.name) == Key::Unknown) {
            error = where + ": unknown key '" + event.name + "'";
            return std::nullopt;
        }
        // Hold and release take a wider set: "Fire1", a mouse button or a key, tried in the same
        // order as in Run.
        if ((event.kind == Event::Kind::Hold || event.kind == Event::Kind::Release) &&
            event.name != "Fire1" && MouseButton(event.name) < 0 &&
            KeyFromName(event.name) == Key::Unknown) {
            error = where + ": unknown button '" + event.name + "'";
            return std::nullopt;
        }
        // Run dereferences this lookup without a check, so an unknown name has to be stopped here.
        if ((event.kind == Event::Kind::PadTap || event.kind == Event::Kind::PadDown ||
             event.kind == Event::Kind::PadUp) &&
            !PadButtonFromName(event.name)) {
            error = where + ": unknown pad button '" + event.name + "'";
            return std::nullopt;
        }
        if (event.kind == Event::Kind::Axis) {
            if (!PadAxisFromName(event.name)) {
                error = where + ": unknown pad axis '" + event.name + "'";
                return std::nullopt;
            }
            if (!e.contains("value") || !FloatOf(e["value"])) {
                error = where + ": an axis needs a \"value\"";
                return std::nullopt;
            }
            event.value = *FloatOf(e["value"]);
        }
        script.events_.push_back(std::move(event));
    }
    return script;
}

// Releases come before new events, so a key tapped earlier and tapped again now goes up and then
// down, giving a fresh press.
void InputScript::Apply(World& world) {
    Input& input = world.input();
    const bool inTick = input.inTick();
    for (const PendingRelease& r : releases_) {
        // A press made inside a tick is let go inside a later tick, and one made outside a tick
        // outside it. If Apply is called in both states, this keeps a tap from being released
        // before the side that saw the press comes round again.
        if (r.inTick != inTick) {
            continue;
        }
        if (r.kind == PendingRelease::Kind::Key) {
            input.SetKey(static_cast<Key>(r.code), false);
        } else if (r.kind == PendingRelease::Kind::Pad) {
            input.SetPadButton(static_cast<PadButton>(r.code), false);
        } else {
            input.SetMouseButton(r.code, false);
        }
    }
    // Must happen before the events run: a tap below queues a release with this same inTick value,
    // and erasing afterwards would drop it and leave the key down.
    std::erase_if(releases_, [&](const PendingRelease& r) { return r.inTick == inTick; });
    const double now = world.clock().realtime();
    const long long frame = static_cast<long long>(world.clock().frameCount());
    // Events due in the same frame happen in file order.
    for (Event& e : events_) {
        if (e.done) {
            continue;
        }
        // A frame of 0 or more selects timing by frame; otherwise real time counts, so the time
        // scale does not delay events. Both tests use "at or after", so an event for frame 10
        // still runs if the first call comes at frame 12. The small slack absorbs rounding in the
        // summed time.
        const bool due = e.frame >= 0 ? frame >= e.frame : now + 1e-9 >= e.at;
        if (due) {
            // Set before running, so that an event whose effects lead back into Apply is not run
            // twice.
            e.done = true;
            Run(e, world);
        }
    }
}

// A pending release keeps the script unfinished, so a tap as the last event still gets its key let
// go. A script without events is finished at once.
bool InputScript::finished() const {
    return releases_.empty() &&
           std::all_of(events_.begin(), events_.end(), [](const Event& e) { return e.done; });
}

void InputScript::Run(const Event& e, World& world) {
    Input& input = world.input();
    auto button = [&](bool down) {
        if (e.name == "Fire1") {
            // Looked up when the event runs, so it follows the player's current binding;
            // LeftControl stands in when the action has no key.
            const Key fire = world.keyBindings().KeyOf(Action::Fire);
            input.SetKey(fire != Key::Unknown ? fire : Key::LeftControl, down);
        } else if (int mouse = MouseButton(e.name); mouse >= 0) {
            input.SetMouseButton(mouse, down);
        } else {
            input.SetKey(KeyFromName(e.name), down);
        }
    };
    switch (e.kind) {
        case Event::Kind::Tap:
            input.SetKey(KeyFromName(e.name), true);
            // The key stays down until a later Apply with the same tick state, so the game has a
            // chance to see it held.
            releases_.push_back(
                {PendingRelease::Kind::Key, static_cast<int>(KeyFromName(e.name)), input.inTick()});
            break;
        case Event::Kind::Down:
            input.SetKey(KeyFromName(e.name), true);
            break;
        case Event::Kind::Up:
            input.SetKey(KeyFromName(e.name), false);
            break;
        case Event::Kind::Hold:
            button(true);
            break;
        case Event::Kind::Release:
            button(false);
            break;
        case Event::Kind::Pointer:
            input.MovePointer(e.position);
            break;
        case Event::Kind::Click:
            // The pointer moves first, so the press happens at the clicked point and not at the
            // previous one.
            input.MovePointer(e.position);
            input.SetMouseButton(0, true);
            releases_.push_back({PendingRelease::Kind::Mouse, 0, input.inTick()});
            break;
        case Event::Kind::Touch:
            input.SetTouch(e.id, e.position, true);
            break;
        case Event::Kind::Untouch:
            // The event has no position of its own, so the touch ends where it last was. An id
            // that is not among the current touches does nothing.
            for (const Touch& t : input.touches()) {
                if (t.id == e.id) {
                    input.SetTouch(e.id, t.position, false);
                    break;
                }
            }
            break;
        case Event::Kind::Ui: {
            GameObject* target = world.Find(e.name);
            bool clicked = false;
            if (target) {
                for (const auto& c : target->components()) {
                    // The first clickable component is called directly, whatever the pointer
                    // position. The click is noted before it takes effect, so it comes ahead of
                    // any input its handler causes. Leaving the loop right after also matters
                    // because a handler may add components to the list being walked.
                    if (auto* clickable = dynamic_cast<Clickable*>(c.get())) {
                        input.NoteUiClick(e.name);
                        clickable->Click();
                        clicked = true;
                        break;
                    }
                }
            }
            if (!clicked) {
                const std::string why = "no active widget '" + e.name + "' to click";
                Log::Error("Input script: " + why);
                // Later failures are logged too, but the first is kept, as it is often the cause
                // of the others.
                if (failure_.empty()) {
                    failure_ = why;
                }
            }
            break;
        }
        case Event::Kind::PadConnected:
            input.SetPadConnected(e.value != 0);
            break;
        case Event::Kind::PadTap: {
            const PadButton b = *PadButtonFromName(e.name);
            input.SetPadButton(b, true);
            releases_.push_back({PendingRelease::Kind::Pad, static_cast<int>(b), input.inTick()});
            break;
        }
        case Event::Kind::PadDown:
        case Event::Kind::PadUp:
            // One call serves both kinds: the comparison is true for PadDown and false for PadUp.
            input.SetPadButton(*PadButtonFromName(e.name), e.kind == Event::Kind::PadDown);
            break;
        case Event::Kind::Axis:
            input.SetPadAxis(*PadAxisFromName(e.name), e.value);
            break;
        case Event::Kind::Focus:
            input.SetFocus(e.value != 0);
            break;
        case Event::Kind::Screen:
            world.screen() = {static_cast<int>(e.position.x), static_cast<int>(e.position.y)};
            break;
        case Event::Kind::Quit:
            world.RequestQuit();
            break;
    }
}

}  // namespace engine
