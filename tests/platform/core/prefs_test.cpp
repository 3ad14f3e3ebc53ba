/*
 * Checks how Prefs loads, saves and recovers its prefs.json, using real files in temporary
 * folders. A setter saves at once, going through prefs.json.tmp, and a failure is reported in
 * saveError() and the log. A file that can't be read as preferences is moved to a numbered
 * ".damaged" name and defaults are used. Prefs is a single shared instance, so tests that open a
 * folder end with OpenInMemory, before TempDir goes out of scope, and the next test does not
 * inherit that folder.
 */
#include "temp_dir.h"

#include "platform/base/log.h"
#include "platform/files/prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

using namespace engine;
using testing_core::TempDir;

namespace {

TEST(Prefs, MissingFileGivesDefaultsAndEverySetIsWrittenAtOnce) {
    TempDir dir;
    Prefs& prefs = Prefs::Instance();
    // The "data" folder is not made by the test; the first save has to create it.
    prefs.Open(dir.path() / "data");
    EXPECT_EQ(prefs.GetInt("Keldrane", 1), 1);
    prefs.SetInt("Keldrane", 4);
    prefs.SetFloat("volume", 0.5f);
    prefs.SetString("name", "gunner");

    // A fresh read of the folder sees every value, with its type.
    prefs.Open(dir.path() / "data");
    EXPECT_EQ(prefs.GetInt("Keldrane", 1), 4);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
    EXPECT_EQ(prefs.GetString("name"), "gunner");
    // Values keep their type: asking for a text as an integer gives the caller's default.
    EXPECT_EQ(prefs.GetInt("name", 7), 7);  // a text is no integer
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.json.tmp"));
    prefs.OpenInMemory();
}

TEST(Prefs, DamagedFileIsKeptAsideReportedOnceAndDefaultsAreUsed) {
    TempDir dir;
    // Cut off after the colon, so it is not valid JSON.
    dir.Write("prefs.json", "{ \"Keldrane\": ");
    LogCapture log;
    Prefs& prefs = Prefs::Instance();
    prefs.Open(dir.path());
    EXPECT_EQ(prefs.GetInt("Keldrane", 1), 1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(dir.Read("prefs.json.damaged-1"), "{ \"Keldrane\": ");

    // Progress made afterwards is saved, and a second damaged file does not overwrite the first.
    prefs.SetInt("Keldrane", 2);
    EXPECT_NE(dir.Read("prefs.json").find("Keldrane"), std::string::npos);
    // Valid JSON this time, but an array where an object is expected, which counts as damaged too.
    dir.Write("prefs.json", "[]");
    prefs.Open(dir.path());
    EXPECT_EQ(dir.Read("prefs.json.damaged-1"), "{ \"Keldrane\": ");
    // The number goes up to the next free name, so both damaged files survive.
    EXPECT_EQ(dir.Read("prefs.json.damaged-2"), "[]");
    prefs.OpenInMemory();
}

TEST(Prefs, DataDirComesFromTheOptionThenTheEnvironment) {
    EXPECT_EQ(Prefs::DefaultDataDir("given"), std::filesystem::path("given"));
    setenv("GUNNER_DATA_DIR", "from-env", 1);
    EXPECT_EQ(Prefs::DefaultDataDir(), std::filesystem::path("from-env"));
    // Has to go before the next check, or it would hide XDG_DATA_HOME.
    unsetenv("GUNNER_DATA_DIR");
    setenv("XDG_DATA_HOME", "xdg", 1);
    // The general data folder gets a subfolder for the program, while GUNNER_DATA_DIR is used
    // exactly as given.
    EXPECT_EQ(Prefs::DefaultDataDir(), std::filesystem::path("xdg/pacific-gunner"));
}

// Each case puts something in the way of saving: the save fails with the reason, in the log and in
// saveError(), and the file keeps what was saved before.
TEST(Prefs, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        const char* inTheWay;  // a folder made at this name in the data folder
        const char* reason;
    };
    const Case cases[] = {
        {"a leftover temporary folder", "prefs.json.tmp", "prefs.json.tmp is in the way"},
        {"a folder in place of the file", "prefs.json", "it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Prefs& prefs = Prefs::Instance();
        prefs.Open(dir.path());
        prefs.SetInt("Keldrane", 1);
        // Clears the name for the folder: in the second case that is the file just saved, in the
        // first there is nothing to remove, which is no error.
        std::filesystem::remove(dir.path() / c.inTheWay);
        std::filesystem::create_directory(dir.path() / c.inTheWay);
        // Capture starts after the good save, so the single line expected below comes from the
        // failing one.
        LogCapture log;
        prefs.SetInt("Keldrane", 2);
        EXPECT_NE(prefs.saveError().find(c.reason), std::string::npos) << prefs.saveError();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;

        // Once the way is clear, saving works again and the failure is forgotten.
        std::filesystem::remove(dir.path() / c.inTheWay);
        prefs.SetInt("Keldrane", 3);
        EXPECT_EQ(prefs.saveError(), "");
        // Reopening reads the value back from disk, which shows that the save reached the file.
        prefs.Open(dir.path());
        EXPECT_EQ(prefs.GetInt("Keldrane", 1), 3);
        prefs.OpenInMemory();
    }
}

TEST(Prefs, ADataFolderThatIsAFileFailsEverySaveWithTheReason) {
    TempDir dir;
    const auto file = dir.Write("plain.txt", "text");
    Prefs& prefs = Prefs::Instance();
    LogCapture log;
    prefs.Open(file);
    prefs.SetInt("Keldrane", 2);
    // The system's own error text, because a path below a plain file cannot be opened.
    EXPECT_NE(prefs.saveError().find("Not a directory"), std::string::npos) << prefs.saveError();
    EXPECT_EQ(dir.Read("plain.txt"), "text");
    prefs.OpenInMemory();
}

TEST(Prefs, ASaveNeverWritesThroughALinkAtTheTemporaryPath) {
    TempDir dir;
    dir.Write("other.txt", "not yours");
    // Opening the temporary path for writing in the ordinary way would follow this link and
    // overwrite other.txt.
    std::filesystem::create_symlink(dir.path() / "other.txt", dir.path() / "prefs.json.tmp");
    Prefs& prefs = Prefs::Instance();
    prefs.Open(dir.path());
    prefs.SetInt("Keldrane", 3);
    EXPECT_EQ(dir.Read("other.txt"), "not yours");
    // The save must succeed despite the link, not merely refuse to write.
    EXPECT_EQ(prefs.saveError(), "");
    prefs.Open(dir.path());
    EXPECT_EQ(prefs.GetInt("Keldrane", 1), 3);
    prefs.OpenInMemory();
}

TEST(Prefs, AFolderNamedLikeTheFileIsSetAsideAndSavingGoesOn) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "prefs.json");
    LogCapture log;
    Prefs& prefs = Prefs::Instance();
    prefs.Open(dir.path());
    EXPECT_EQ(prefs.GetInt("Keldrane", 1), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("is a folder; kept it as"), std::string::npos)
        << log.lines()[0].text;
    // The folder is moved aside as a folder, which frees the name prefs.json for the next save.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "prefs.json.damaged-1"));
    prefs.SetInt("Keldrane", 2);
    EXPECT_EQ(prefs.saveError(), "");
    prefs.OpenInMemory();
}

// A damaged file that cannot be moved aside (here its new name would be too long a path) is left
// as it is: the log says why, and no save in that run writes over it.
TEST(Prefs, ADamagedFileThatCannotBeMovedAsideIsLeftAloneAndNothingIsSavedOverIt) {
    TempDir dir;
    std::filesystem::path folder = dir.path();
    // PATH_MAX counts the closing zero byte, hence the 1. With a PATH_MAX of 4096 the folder may
    // have 4095 - 11 = 4084 characters: "/prefs.json" then just fits, and a longer ".damaged-1"
    // name does not.
    const std::size_t longest = PATH_MAX - 1 - std::string("/prefs.json").size();
    while (folder.string().size() + 1 < longest) {
        // Each pass adds a slash and a name, kept short because single names have a limit of their
        // own. With 202 left, 150 letters and a slash leave 51, and the last pass adds 50 letters
        // and a slash to land exactly on the length.
        const std::size_t remaining = longest - folder.string().size();
        folder /= std::string(remaining > 201 ? 150 : remaining - 1, 'd');
    }
    // One character less or more would test something else, so an inexact length stops the test
    // here.
    ASSERT_EQ(folder.string().size(), longest);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "prefs.json") << "[1]";
    LogCapture log;
    Prefs& prefs = Prefs::Instance();
    prefs.Open(folder);
    EXPECT_EQ(prefs.GetInt("Keldrane", 1), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& said = log.lines()[0].text;
    EXPECT_NE(said.find("could not be moved aside (File name too long)"), std::string::npos)
        << said;
    EXPECT_EQ(said.find("kept it as"), std::string::npos) << said;
    prefs.SetInt("Keldrane", 2);
    // The refusal outlasts loading: a later save reports the same reason, and the damaged content
    // is still on disk.
    EXPECT_NE(prefs.saveError().find("could not be moved aside"), std::string::npos);
    std::ifstream in(folder / "prefs.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[1]");
    prefs.OpenInMemory();
}

TEST(Prefs, AWholeNumberBeyondAnIntMakesTheFileDamaged) {
    TempDir dir;
    // One more than the largest 32-bit int, 2147483647. Narrowed without a check, it would
    // typically turn into a negative number instead of being reported.
    dir.Write("prefs.json", R"({ "Keldrane": { "type": "int", "value": 2147483648 } })");
    LogCapture log;
    Prefs& prefs = Prefs::Instance();
    prefs.Open(dir.path());
    EXPECT_EQ(prefs.GetInt("Keldrane", 1), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("out of range"), std::string::npos) << log.lines()[0].text;
    prefs.OpenInMemory();
}

}  // namespace
