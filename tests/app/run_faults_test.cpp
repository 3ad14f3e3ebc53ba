// Odd inputs and outputs the game meets from outside, each as a command line: every one ends
// in time with a message naming what went wrong and the exit code the README gives (1 for a
// file that cannot be read, is bad, or an output that cannot be written; 2 for a bad option),
// never a crash, a hang or a run that says it went well.

#include "run_process.h"

#include "../platform/core/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using testing_app::ReadFile;
using testing_app::RunGunnerWithin;
using testing_core::TempDir;

namespace {

namespace fs = std::filesystem;

// A headless run long enough that a fault which skips the frame limit would show as a hang.
const std::vector<std::string> kShortRun = {"--headless", "--frames", "3"};

// One bad input or output and how the run must end. The options come from a function because many
// of them name files in a folder that exists only once the test is running.
struct Fault {
    // Printed when a check fails and also turned into the test's name, so two cases must still
    // differ once everything but letters and digits is dropped.
    const char* what;
    // Makes the files of the case in `dir` and gives the options after kShortRun.
    std::function<std::vector<std::string>(const TempDir& dir)> arguments;
    // Looked for anywhere in the run's output, so it can leave out the temporary folder's path and
    // any wording that is not fixed.
    const char* message;
    int exitCode;
};

// The header is one or more JSON members without braces: "dt": 1 becomes { "dt": 1, "events": []
// }. It must not be empty, or the text would begin with a comma. The events are valid, so only the
// header can be what is refused.
std::string Recording(const std::string& header) {
    return "{ " + header + ", \"events\": [] }";
}

// Nothing opens the other end of this FIFO, so a plain blocking open for reading would wait for
// ever; the game has to see what kind of file it is first.
std::string Fifo(const TempDir& dir, const char* name) {
    const fs::path file = dir.path() / name;
    ::mkfifo(file.c_str(), 0600);
    return file.string();
}

std::string Script(const TempDir& dir, const std::string& text) {
    return dir.Write("script.json", text).string();
}

// As many brackets close as open, so the text is well-formed JSON and its depth is the only thing
// wrong with it. A reader that calls itself for each level could run out of stack here.
const std::string kDeep(100000, '[');
const std::string kDeepEnd(100000, ']');

const Fault kFaults[] = {
    {"a recording's frame times nested 100000 deep",
     [](const TempDir& d) {
         return std::vector<std::string>{
             "--input-script",
             Script(d, "{\"frameTimes\": " + kDeep + kDeepEnd + ", \"events\": []}")};
     },
     "nested deeper than 128 lists and objects", 1},
    {"a recording's frame count beyond any whole number it can hold",
     [](const TempDir& d) {
         // This is 2^64 - 1, the largest unsigned 64-bit number; squeezed into a signed one it
         // would turn into -1.
         return std::vector<std::string>{"--input-script",
                                         Script(d, Recording("\"frames\": 18446744073709551615"))};
     },
     "/frames: expected a whole number from 1 to 1000000000", 1},
    {"a recording's frame count past the cap",
     [](const TempDir& d) {
         // This is 2^31, one more than a signed 32-bit int holds, and also above the cap of
         // 1000000000.
         return std::vector<std::string>{"--input-script",
                                         Script(d, Recording("\"frames\": 2147483648"))};
     },
     "/frames: expected a whole number from 1 to 1000000000", 1},
    {"a recording's frame time too small",
     [](const TempDir& d) {
         // The number is above 0, so a check for a positive time alone would let it through, and
         // as a float it becomes 0.
         return std::vector<std::string>{"--input-script", Script(d, Recording("\"dt\": 1e-300"))};
     },
     "/dt: expected a frame time from 0.0001 to 1 second", 1},
    {"a recording's window of no size",
     [](const TempDir& d) {
         return std::vector<std::string>{"--input-script",
                                         Script(d, Recording("\"window\": [0, 0]"))};
     },
     "/window: expected [width, height] from [160, 120] to [8192, 8192]", 1},
    {"a recording's window of negative size",
     [](const TempDir& d) {
         return std::vector<std::string>{"--input-script",
                                         Script(d, Recording("\"window\": [-1, -1]"))};
     },
     "/window: expected [width, height]", 1},
    {"a recording's frame time below 0",
     [](const TempDir& d) {
         // The first time is good, so the message has to point at entry 1, counted from 0, and not
         // just at the list.
         return std::vector<std::string>{"--input-script",
                                         Script(d, Recording("\"frameTimes\": [0.01, -1]"))};
     },
     "/frameTimes/1: expected a frame time of 0 seconds or more", 1},
    {"a recording's setting out of range",
     [](const TempDir& d) {
         // This is 2^32, which cut down to 32 bits would become 0 and pass for an ordinary saved
         // value.
         return std::vector<std::string>{
             "--input-script", Script(d, Recording("\"prefs\": { \"Keldrane\": 4294967296 }"))};
     },
     "/prefs/Keldrane: expected a text or a number within its range", 1},
    {"a window size event far past any screen",
     [](const TempDir& d) {
         // A float can hold 1e30 but no integer type of the usual sizes can, so the range has to
         // be checked before any conversion to whole pixels.
         return std::vector<std::string>{
             "--input-script",
             Script(d, R"({ "events": [ { "at": 0, "screen": [1e30, 480] } ] })")};
     },
     "/events/0/screen: expected [width, height], two numbers from 1 to 8192", 1},
    {"a FIFO as the scene file",
     [](const TempDir& d) {
         return std::vector<std::string>{"--scene-file", Fifo(d, "scene.json")};
     },
     "scene.json: cannot be read (it is a FIFO, not a regular file)", 1},
    {"a FIFO as the input script",
     [](const TempDir& d) {
         return std::vector<std::string>{"--input-script", Fifo(d, "script.json")};
     },
     "script.json: cannot be read (it is a FIFO, not a regular file)", 1},
    {"an input script that fails to read",
     [](const TempDir&) {
         // On Linux this counts as a regular file and opens, but reading from its start fails
         // because nothing is mapped at address 0. The error therefore appears only at the read,
         // after the checks on the kind of file.
         return std::vector<std::string>{"--input-script", "/proc/self/mem"};
     },
     "/proc/self/mem: cannot be read (Input/output error)", 1},
    {"an input script without end",
     [](const TempDir&) {
         // Reading /dev/zero never reaches an end, so a reader that collects the whole file first
         // would not return.
         return std::vector<std::string>{"--input-script", "/dev/zero"};
     },
     "/dev/zero: cannot be read (it is a device, not a regular file)", 1},
    {"an input script larger than the limit",
     [](const TempDir& d) {
         const fs::path file = d.Write("huge.json", "{ \"events\": [] }");
         // 8 << 20 is 8388608 bytes, so the file is a single byte over the limit. Resizing fills
         // it with zeros without writing 8 MB from here.
         fs::resize_file(file, (std::uintmax_t{8} << 20) + 1);
         return std::vector<std::string>{"--input-script", file.string()};
     },
     "huge.json: cannot be read (it is larger than 8 MB, the most a file may hold)", 1},
    {"a scene file that is not there",
     [](const TempDir& d) {
         return std::vector<std::string>{"--scene-file", (d.path() / "none.json").string()};
     },
     "none.json: cannot be read (No such file or directory)", 1},
    {"a scene file whose name is not UTF-8, recorded",
     [](const TempDir& d) {
         // The name is split in two because the e of "ene" is a hex digit and would otherwise be
         // taken into the \xfe escape. The bytes ff and fe occur nowhere in valid UTF-8.
         const fs::path scene = d.Write(
             "sc\xff\xfe"
             "ene.json",
             R"({ "objects": [ { "name": "A" } ] })");
         // The recording's place already holds a file; the test checks afterwards that the refused
         // run left its text alone.
         return std::vector<std::string>{"--scene-file", scene.string(), "--record",
                                         d.Write("kept.json", "kept").string()};
     },
     "is not valid UTF-8, so a recording cannot hold it", 1},
    {"a recording to a folder",
     [](const TempDir& d) {
         return std::vector<std::string>{"--record", d.path().string()};
     },
     ": it is a folder", 1},
    {"a recording into a missing folder",
     [](const TempDir& d) {
         return std::vector<std::string>{"--record", (d.path() / "no" / "rec.json").string()};
     },
     "rec.json: No such file or directory", 1},
    {"a recording to a full device",
     [](const TempDir&) {
         return std::vector<std::string>{"--record", "/dev/full"};
     },
     "Cannot write the recording to /dev/full: it is a device, not a regular file", 1},
    {"a recording where nothing can be made",
     [](const TempDir&) {
         // The message stops at the colon, since the reason after it is the system's own and is
         // left open.
         return std::vector<std::string>{"--record", "/proc/self/rec.json"};
     },
     "Cannot write the recording to /proc/self/rec.json: ", 1},
    {"a recording without a name",
     [](const TempDir&) {
         return std::vector<std::string>{"--record", ""};
     },
     "--record '': expected the name of a file or folder", 2},
    {"a state dump to a full device",
     [](const TempDir&) {
         return std::vector<std::string>{"--dump-state", "/dev/full"};
     },
     "Cannot write the state dump to /dev/full: it is a device, not a regular file", 1},
    {"a state dump without a name",
     [](const TempDir&) {
         return std::vector<std::string>{"--dump-state", ""};
     },
     "--dump-state '': expected the name of a file or folder", 2},
    {"a scripted click on a widget that is not there",
     [](const TempDir& d) {
         // The script itself is well formed, so this fault shows only once the run reaches frame
         // 1, within the three frames it plays.
         return std::vector<std::string>{
             "--input-script",
             Script(d, R"({ "events": [ { "frame": 1, "ui": "NoSuchButton" } ] })")};
     },
     "no active widget 'NoSuchButton' to click", 1},
    {"a scene the game does not have",
     [](const TempDir&) {
         return std::vector<std::string>{"--scene", "7"};
     },
     "--scene 7: expected a scene number (0 menu, 1-5 levels, 6 survival)", 2},
    {"a value given to a flag",
     [](const TempDir&) { return std::vector<std::string>{"--headless=7"}; }, "headless", 2},
};

class RunFault : public ::testing::TestWithParam<Fault> {};

TEST_P(RunFault, EndsInTimeWithAMessageAndTheDocumentedExitCode) {
    const Fault& fault = GetParam();
    TempDir dir;
    std::vector<std::string> arguments = kShortRun;
    // The data folder is a subfolder, apart from the files a case makes in dir.
    arguments.insert(arguments.end(), {"--data-dir", (dir.path() / "data").string()});
    // This call also creates the case's files, so it has to come before the run.
    const std::vector<std::string> more = fault.arguments(dir);
    arguments.insert(arguments.end(), more.begin(), more.end());
    // Three frames need far less than 60 seconds, so running out of time means the game is
    // hanging.
    const auto run = RunGunnerWithin(60, arguments);
    EXPECT_EQ(run.exitCode, fault.exitCode) << fault.what << "\n" << run.output;
    EXPECT_NE(run.output.find(fault.message), std::string::npos) << fault.what << "\n"
                                                                 << run.output;
    // Whatever was at an output's place before is still there.
    if (fs::exists(dir.path() / "kept.json")) {
        EXPECT_EQ(ReadFile(dir.path() / "kept.json"), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, RunFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& param) {
                             std::string name;
                             // Set at the start and after each character that is dropped, so the
                             // next letter begins a word: "a recording's window of no size"
                             // becomes ARecordingSWindowOfNoSize. Test names may hold no spaces or
                             // punctuation.
                             bool upper = true;
                             for (const char* c = param.param.what; *c; ++c) {
                                 // The cast is needed because isalnum is undefined for a negative
                                 // value other than EOF, and a plain char may be negative.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += upper ? static_cast<char>(std::toupper(*c)) : *c;
                                     upper = false;
                                 } else {
                                     upper = true;
                                 }
                             }
                             return name;
                         });

// A link at an output's place is replaced by the new file; what it pointed to stays as it was,
// as with saved progress.
TEST(RunOutputLinks, ARecordingOrDumpReplacesALinkAndLeavesItsTargetAlone) {
    for (const char* option : {"--record", "--dump-state"}) {
        SCOPED_TRACE(option);
        TempDir dir;
        const fs::path target = dir.Write("target.txt", "precious");
        const fs::path link = dir.path() / "out.json";
        fs::create_symlink(target, link);
        std::vector<std::string> arguments = kShortRun;
        arguments.insert(arguments.end(), {"--data-dir", (dir.path() / "data").string(), "--quiet",
                                           option, link.string()});
        const auto run = RunGunnerWithin(60, arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadFile(target), "precious");
        // is_symlink looks at the link itself without following it, so this fails if the game
        // wrote through the link or left it in place.
        EXPECT_FALSE(fs::is_symlink(link));
        // "precious" has no brace, so finding one shows that the new JSON is there and not the old
        // target's text.
        EXPECT_NE(ReadFile(link).find('{'), std::string::npos);
        EXPECT_FALSE(fs::exists(dir.path() / "out.json.tmp"));
    }
}

// Saved progress that is no regular file is set aside like a damaged one: the game does not
// wait on it and plays from defaults, as the README says.
TEST(RunOutputLinks, AFifoInPlaceOfSavedProgressIsSetAsideAndTheRunGoesOn) {
    TempDir dir;
    // The folder is made by hand because the FIFO has to be in it before the game starts.
    fs::create_directories(dir.path() / "data");
    ::mkfifo((dir.path() / "data" / "prefs.json").c_str(), 0600);
    std::vector<std::string> arguments = kShortRun;
    arguments.insert(arguments.end(), {"--data-dir", (dir.path() / "data").string()});
    const auto run = RunGunnerWithin(60, arguments);
    // The same kind of file given as a script ends the run with 1; in place of saved progress it
    // must not stop the game.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("prefs.json cannot be read (it is a FIFO, not a regular file); "
                              "kept it as"),
              std::string::npos)
        << run.output;
    // The check only asks for the file's status and does not open it, so the FIFO cannot block the
    // test.
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "prefs.json.damaged-1"));
}

// A run that saves nothing, or fails before it can, leaves no data folder behind.
TEST(RunOutputLinks, ARunThatSavesNothingMakesNoDataFolder) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    // The first entry is spelled out because it gives the list its element type; the bare braces
    // after it could not. It adds no options, and the other two make the run fail early.
    for (const std::vector<std::string>& more :
         {std::vector<std::string>{}, {"--scene", "99"}, {"--input-script", "missing.json"}}) {
        std::vector<std::string> arguments = kShortRun;
        arguments.insert(arguments.end(), {"--data-dir", data.string(), "--quiet"});
        arguments.insert(arguments.end(), more.begin(), more.end());
        // The exit code is left unread, since two of the three runs are meant to fail; only the
        // folder matters here.
        RunGunnerWithin(60, arguments);
        EXPECT_FALSE(fs::exists(data)) << (more.empty() ? "a plain run" : more[0]);
    }
}

}  // namespace
