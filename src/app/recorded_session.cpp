/*
 * Turns the set-up of a run into JSON and back, so that a session can be replayed. On recording,
 * SessionHeader captures the set-up at the start and WriteRecording merges it with the script at
 * the end. On replay, Read collects what the file holds, ApplyTo changes the options, SeedPrefs
 * fills the prefs store and FrameTime answers for each frame. Fields absent from the file stay
 * empty and leave the run's own values alone.
 */
#include "app/recorded_session.h"

#include "platform/core/log.h"
#include "platform/core/prefs.h"

#include <fstream>

namespace app {

using nlohmann::json;

RecordedSession RecordedSession::Read(const std::filesystem::path& file) {
    RecordedSession session;
    std::ifstream in(file, std::ios::binary);
    // Parsing without exceptions gives a discarded value on bad input, which is not an object, so
    // the session comes back empty.
    const json doc = json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        return session;
    }
    // Each field is checked alone, so one of a wrong type is skipped and the others still count: a
    // seed of -1 is ignored. The contains test must come first, as [] on a const json needs the
    // key to exist.
    if (doc.contains("seed") && doc["seed"].is_number_unsigned()) {
        session.seed = doc["seed"].get<std::uint32_t>();
    }
    if (doc.contains("scene") && doc["scene"].is_number_unsigned()) {
        session.scene = doc["scene"].get<int>();
    }
    if (doc.contains("sceneFile") && doc["sceneFile"].is_string()) {
        session.sceneFile = doc["sceneFile"].get<std::string>();
    }
    const json window = doc.value("window", json());
    if (window.is_array() && window.size() == 2 && window[0].is_number_unsigned() &&
        window[1].is_number_unsigned()) {
        session.windowWidth = window[0].get<int>();
        session.windowHeight = window[1].get<int>();
    }
    if (doc.contains("frames") && doc["frames"].is_number_unsigned()) {
        session.frames = doc["frames"].get<long long>();
    }
    if (doc.contains("dt") && doc["dt"].is_number() && doc["dt"].get<double>() > 0) {
        session.dt = doc["dt"].get<double>();
    }
    const json times = doc.value("frameTimes", json());
    if (times.is_array()) {
        for (const json& t : times) {
            // A bad entry becomes 0 rather than being dropped, so later times keep their frame
            // numbers: in [0.01, "x", 0.02], frame 2 still gets 0.02.
            session.frameTimes.push_back(t.is_number() ? t.get<float>() : 0.0f);
        }
    }
    if (doc.contains("prefs") && doc["prefs"].is_object()) {
        session.prefs = doc["prefs"];
    }
    return session;
}

void RecordedSession::ApplyTo(RunOptions& options) const {
    if (seed) {
        options.seed = *seed;
    }
    if (scene) {
        options.scene = *scene;
        // GameRunner::Start tries sceneFile first, so a leftover one would hide the recorded
        // scene.
        options.sceneFile.clear();
    } else if (!sceneFile.empty()) {
        options.sceneFile = sceneFile;
        options.scene.reset();
    }
    if (windowWidth && windowHeight) {
        options.windowWidth = *windowWidth;
        options.windowHeight = *windowHeight;
    }
    // Seconds count as a limit too: FrameLimit prefers frames, so a recorded 900 would otherwise
    // override --seconds.
    if (frames && !options.frames && !options.seconds) {
        options.frames = *frames;
    }
    if (dt && !options.dt) {
        options.dt = *dt;
    }
}

void RecordedSession::SeedPrefs() const {
    if (!prefs) {
        return;
    }
    engine::Prefs& store = engine::Prefs::Instance();
    store.OpenInMemory();
    for (const auto& [key, value] : prefs->items()) {
        // Integers are tested first because is_number is true for them too: 2 goes to SetInt, 0.5
        // to SetFloat. Values of other kinds, such as booleans, are skipped.
        if (value.is_number_integer()) {
            store.SetInt(key, value.get<int>());
        } else if (value.is_number()) {
            store.SetFloat(key, value.get<float>());
        } else if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
        }
    }
    engine::Log::Info("Replay: the recorded settings are used and nothing is saved");
}

std::optional<double> RecordedSession::FrameTime(long long index) const {
    if (index >= 0 && index < static_cast<long long>(frameTimes.size())) {
        return frameTimes[static_cast<std::size_t>(index)];
    }
    return std::nullopt;
}

json SessionHeader(const RunOptions& options, int screenWidth, int screenHeight) {
    json header = json::object();
    header["seed"] = options.seed;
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

bool WriteRecording(const std::filesystem::path& file, const json& header, const json& script) {
    json whole = header;
    for (const auto& [key, value] : script.items()) {
        whole[key] = value;
    }
    // One event a line, so a recording reads and edits like a hand-written script.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "{\n";
    for (const auto& [key, value] : whole.items()) {
        // Held back for the end: each line written here closes with a comma, so another member has
        // to follow.
        if (key == "events") {
            continue;
        }
        out << "  " << json(key).dump() << ": " << value.dump() << ",\n";
    }
    out << "  \"events\": [";
    // If the script has no events, this adds a null of size 0 and the array is written empty.
    const json& events = whole["events"];
    for (std::size_t i = 0; i < events.size(); ++i) {
        out << (i == 0 ? "\n    " : ",\n    ") << events[i].dump();
    }
    out << "\n  ]\n}\n";
    if (!out) {
        engine::Log::Error("Cannot write the recording to " + file.string());
        return false;
    }
    engine::Log::Info("Session recorded to " + file.string());
    return true;
}

}  // namespace app
