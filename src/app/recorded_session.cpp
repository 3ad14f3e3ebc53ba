/*
 * Turns a recording into a replay, and a live run into a recording. On the way in, Parse takes the
 * events and the set-up from one JSON document; GameRunner::Start then calls ApplyTo before it
 * builds the world and SeedPrefs after it opens the player's store, and Step asks FrameTime for
 * each frame. On the way out, SessionHeader is taken before play and WriteRecording joins it to
 * the recorder's script at the end. Both directions share the same keys, so a key changed in
 * SessionHeader must change in ReadHeader too.
 */
#include "app/recorded_session.h"

#include "platform/base/log.h"
#include "platform/files/atomic_file.h"
#include "platform/files/json_text.h"
#include "platform/files/outside_file.h"

#include <limits>
#include <type_traits>
#include <variant>

namespace app {

using nlohmann::json;

namespace {

// A whole number of the header in [low, high], or none with `error` naming key and range.
std::optional<long long> Whole(const json& doc, const char* key, long long low, long long high,
                               std::string& error) {
    // The key must be present, since indexing a const JSON object with a missing key is undefined;
    // the callers test contains first.
    const auto number = engine::WholeOf<long long>(doc[key]);
    if (!number || *number < low || *number > high) {
        error = std::string("/") + key + ": expected a whole number from " + std::to_string(low) +
                " to " + std::to_string(high);
        return std::nullopt;
    }
    return number;
}

// Reads the set-up of the run from the header's keys; false with `error` at the first one out
// of bounds.
bool ReadHeader(const json& doc, RecordedSession& session, std::string& error) {
    // A missing key leaves its field empty, which ApplyTo and SeedPrefs take as "change nothing".
    // After a failure the session may be half filled, and Parse drops it.
    if (doc.contains("seed")) {
        const auto seed = Whole(doc, "seed", 0, std::numeric_limits<std::uint32_t>::max(), error);
        if (!seed) {
            return false;
        }
        session.seed = static_cast<std::uint32_t>(*seed);
    }
    if (doc.contains("scene")) {
        const auto scene = Whole(doc, "scene", 0, kMaxSceneNumber, error);
        if (!scene) {
            return false;
        }
        session.scene = static_cast<int>(*scene);
    }
    if (doc.contains("sceneFile")) {
        if (!doc["sceneFile"].is_string() || doc["sceneFile"].get<std::string>().empty()) {
            error = "/sceneFile: expected the scene file's name";
            return false;
        }
        session.sceneFile = doc["sceneFile"].get<std::string>();
    }
    if (doc.contains("window")) {
        const json& window = doc["window"];
        const auto side = [&window](std::size_t i, int low) -> std::optional<int> {
            const auto n = engine::WholeOf<int>(window[i]);
            return n && *n >= low && *n <= kMaxWindowSide ? n : std::nullopt;
        };
        // Tested before `side` runs, because indexing a value that is not an array throws and an
        // index past the end of a const array is undefined. A lone number or a list of three gets
        // the same error as a size out of range.
        const bool pair = window.is_array() && window.size() == 2;
        const auto width = pair ? side(0, kMinWindowWidth) : std::nullopt;
        const auto height = pair ? side(1, kMinWindowHeight) : std::nullopt;
        if (!width || !height) {
            error = "/window: expected [width, height] from [" + std::to_string(kMinWindowWidth) +
                    ", " + std::to_string(kMinWindowHeight) + "] to [" +
                    std::to_string(kMaxWindowSide) + ", " + std::to_string(kMaxWindowSide) + "]";
            return false;
        }
        session.windowWidth = width;
        session.windowHeight = height;
    }
    if (doc.contains("frames")) {
        session.frames = Whole(doc, "frames", 1, kMaxFrames, error);
        if (!session.frames) {
            return false;
        }
    }
    if (doc.contains("dt")) {
        const json& dt = doc["dt"];
        // Each comparison is negated as a whole, so a NaN, for which both comparisons are false,
        // would be refused too.
        if (!dt.is_number() || !(dt.get<double>() >= kMinFrameTime) ||
            !(dt.get<double>() <= kMaxFrameTime)) {
            error = "/dt: expected a frame time from 0.0001 to 1 second";
            return false;
        }
        session.dt = dt.get<double>();
    }
    if (doc.contains("frameTimes")) {
        const json& times = doc["frameTimes"];
        if (!times.is_array()) {
            error = "/frameTimes: expected a list of frame times";
            return false;
        }
        session.frameTimes.reserve(times.size());
        for (std::size_t i = 0; i < times.size(); ++i) {
            const auto t = engine::FloatOf(times[i]);
            // Unlike dt, a listed time may be 0, and no upper bound is set here apart from what
            // FloatOf accepts.
            if (!t || *t < 0) {
                error = "/frameTimes/" + std::to_string(i) +
                        ": expected a frame time of 0 seconds or more";
                return false;
            }
            session.frameTimes.push_back(*t);
        }
    }
    if (doc.contains("prefs")) {
        if (!doc["prefs"].is_object()) {
            error = "/prefs: expected an object of settings";
            return false;
        }
        engine::Prefs::Values values;
        for (const auto& [key, value] : doc["prefs"].items()) {
            // The float test comes before the general number test, which holds for both kinds: 2.0
            // stays a float and 2 becomes an int. SeedPrefs picks SetFloat or SetInt by that type,
            // so swapping the tests could store a float setting as an int.
            if (value.is_string()) {
                values[key] = value.get<std::string>();
            } else if (value.is_number_float() && engine::FloatOf(value)) {
                values[key] = *engine::FloatOf(value);
            } else if (value.is_number() && engine::WholeOf<int>(value)) {
                values[key] = *engine::WholeOf<int>(value);
            } else {
                error = "/prefs/" + key + ": expected a text or a number within its range";
                return false;
            }
        }
        session.prefs = std::move(values);
    }
    return true;
}

}  // namespace

std::optional<RecordedSession> RecordedSession::Load(const std::filesystem::path& file,
                                                     std::string& error) {
    const std::optional<std::string> text = engine::ReadOutsideFile(file, error);
    if (!text) {
        error = file.string() + ": " + error;
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<RecordedSession> RecordedSession::Parse(std::string_view text,
                                                      const std::string& file, std::string& error) {
    std::string problem;
    const std::optional<json> doc = engine::ParseJsonText(text, problem);
    if (!doc) {
        error = file + ": " + problem;
        return std::nullopt;
    }
    // The script reader is given the file name and its error is passed on as it is, while the
    // errors of the other two steps get the name put in front here.
    std::optional<engine::InputScript> script =
        engine::InputScript::FromDocument(*doc, file, error);
    if (!script) {
        return std::nullopt;
    }
    RecordedSession session;
    if (!ReadHeader(*doc, session, problem)) {
        error = file + ": " + problem;
        return std::nullopt;
    }
    session.script = std::move(*script);
    return session;
}

// The recorded seed, first scene and window size replace those in the options, but the frame limit
// and dt only fill in what the options leave open.
void RecordedSession::ApplyTo(RunOptions& options) const {
    if (seed) {
        options.seed = *seed;
    }
    if (scene) {
        options.scene = *scene;
        // Start prefers a scene file to a scene number, so a --scene-file left in place would win
        // over the recorded scene; the branch below clears the number in the same way.
        options.sceneFile.clear();
    } else if (!sceneFile.empty()) {
        options.sceneFile = sceneFile;
        options.scene.reset();
    }
    if (windowWidth && windowHeight) {
        options.windowWidth = *windowWidth;
        options.windowHeight = *windowHeight;
    }
    // A --seconds limit also keeps the recorded frame count out, because TickLimit ignores seconds
    // as soon as frames is set.
    if (frames && !options.frames && !options.seconds) {
        options.frames = *frames;
    }
    if (dt && !options.dt) {
        options.dt = *dt;
    }
}

void RecordedSession::SeedPrefs() const {
    // Only a recording with no prefs key stops here; an empty prefs object still switches the
    // store to memory.
    if (!prefs) {
        return;
    }
    engine::Prefs& store = engine::Prefs::Instance();
    // Has to come before the values are set, so that they go to the memory store and not to the
    // player's.
    store.OpenInMemory();
    for (const auto& [name, value] : *prefs) {
        // The name is copied into the lambda under a new name because a structured binding cannot
        // be captured directly before C++20.
        std::visit(
            [&store, key = name](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) {
                    store.SetInt(key, v);
                } else if constexpr (std::is_same_v<V, float>) {
                    store.SetFloat(key, v);
                } else {
                    store.SetString(key, v);
                }
            },
            value);
    }
    engine::Log::Info("Replay: the recorded settings are used and nothing is saved");
}

// Gives none past the end of the list, and for a recording without one, so Step then keeps its own
// frame time.
std::optional<double> RecordedSession::FrameTime(long long index) const {
    if (index >= 0 && index < static_cast<long long>(frameTimes.size())) {
        return frameTimes[static_cast<std::size_t>(index)];
    }
    return std::nullopt;
}

json SessionHeader(const RunOptions& options, int screenWidth, int screenHeight) {
    json header = json::object();
    header["seed"] = options.seed;
    // Follows the same order as Start: a scene file wins over a number, and neither means scene 0.
    // Just one of the two keys is written.
    if (!options.sceneFile.empty()) {
        header["sceneFile"] = options.sceneFile;
    } else {
        header["scene"] = options.scene.value_or(0);
    }
    header["window"] = json::array({screenWidth, screenHeight});
    json prefs = json::object();
    for (const auto& [key, value] : engine::Prefs::Instance().values()) {
        std::visit([&, k = key](const auto& v) { prefs[k] = v; }, value);
    }
    header["prefs"] = prefs;
    return header;
}

std::optional<std::string> RecordingText(const json& header, const json& script,
                                         std::string& error) {
    // Script keys are laid over the header, so a key found in both takes the script's value.
    json whole = header;
    for (const auto& [key, value] : script.items()) {
        whole[key] = value;
    }
    // One event a line, so a recording reads and edits like a hand-written script.
    std::string text = "{\n";
    // dump throws a type_error for a string that is not valid UTF-8, whether it is a key or a
    // value, and the catch below turns that into `error`.
    try {
        for (const auto& [key, value] : whole.items()) {
            // Events are held back and written last, which is why each line before them can end in
            // a comma.
            if (key == "events") {
                continue;
            }
            text += "  " + json(key).dump() + ": " + value.dump() + ",\n";
        }
        text += "  \"events\": [";
        // `whole` is not const, so a missing "events" is added as null, whose size is 0. Start
        // relies on this when it tries the header with an empty script: the list comes out empty.
        const json& events = whole["events"];
        for (std::size_t i = 0; i < events.size(); ++i) {
            text += (i == 0 ? "\n    " : ",\n    ") + events[i].dump();
        }
    } catch (const json::type_error&) {
        error =
            "the scene file's name or a setting is not valid UTF-8, so a recording cannot "
            "hold it";
        return std::nullopt;
    }
    text += "\n  ]\n}\n";
    return text;
}

bool WriteRecording(const std::filesystem::path& file, const json& header, const json& script) {
    std::string why;
    const std::optional<std::string> text = RecordingText(header, script, why);
    // `why` is filled by whichever of the two steps fails, and nothing is written when the text
    // could not be made.
    if (text && engine::WriteFileAtomically(file, *text, why)) {
        // Checked after the write, so a recording that is too long stays on disk while the false
        // makes the run exit with 1. The shift by 20 turns bytes into megabytes for the message.
        if (text->size() > engine::kMaxOutsideFileBytes) {
            engine::Log::Error("The recording " + file.string() + " is longer than " +
                               std::to_string(engine::kMaxOutsideFileBytes >> 20) +
                               " MB, so it cannot be played back");
            return false;
        }
        engine::Log::Info("Session recorded to " + file.string());
        return true;
    }
    engine::Log::Error("Cannot write the recording to " + file.string() + ": " + why);
    return false;
}

}  // namespace app
