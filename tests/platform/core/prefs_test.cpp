#include "temp_dir.h"

#include "platform/core/log.h"
#include "platform/core/prefs.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_core::TempDir;

namespace {

TEST(Prefs, MissingFileGivesDefaultsAndEverySetIsWrittenAtOnce) {
    TempDir dir;
    Prefs& prefs = Prefs::Instance();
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
    EXPECT_EQ(prefs.GetInt("name", 7), 7);  // a text is no integer
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.json.tmp"));
    prefs.OpenInMemory();
}

TEST(Prefs, DamagedFileIsKeptAsideReportedOnceAndDefaultsAreUsed) {
    TempDir dir;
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
    dir.Write("prefs.json", "[]");
    prefs.Open(dir.path());
    EXPECT_EQ(dir.Read("prefs.json.damaged-1"), "{ \"Keldrane\": ");
    EXPECT_EQ(dir.Read("prefs.json.damaged-2"), "[]");
    prefs.OpenInMemory();
}

TEST(Prefs, DataDirComesFromTheOptionThenTheEnvironment) {
    EXPECT_EQ(Prefs::DefaultDataDir("given"), std::filesystem::path("given"));
    setenv("GUNNER_DATA_DIR", "from-env", 1);
    EXPECT_EQ(Prefs::DefaultDataDir(), std::filesystem::path("from-env"));
    unsetenv("GUNNER_DATA_DIR");
    setenv("XDG_DATA_HOME", "xdg", 1);
    EXPECT_EQ(Prefs::DefaultDataDir(), std::filesystem::path("xdg/pacific-gunner"));
}

}  // namespace
