// The one reader of outside files and the one writer of outputs, at their edges: the size limit,
// files that only look like files, links and leftovers.

#include "platform/files/atomic_file.h"
#include "platform/files/outside_file.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <string>

using namespace engine;
using testing_core::TempDir;

namespace {

namespace fs = std::filesystem;

TEST(OutsideFile, ReadsUpToTheLimitAndRefusesOneByteMore) {
    TempDir dir;
    const fs::path file = dir.Write("at_limit.json", "");
    // Growing the file fills it with zero bytes, so the test needs no 8 MB text of its own.
    fs::resize_file(file, kMaxOutsideFileBytes);
    std::string error;
    const auto whole = ReadOutsideFile(file, error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->size(), kMaxOutsideFileBytes);
    fs::resize_file(file, kMaxOutsideFileBytes + 1);
    // The same error string serves both reads, so the refusal must write its own message into it.
    EXPECT_FALSE(ReadOutsideFile(file, error));
    EXPECT_EQ(error, "cannot be read (it is larger than 8 MB, the most a file may hold)");
}

TEST(OutsideFile, ReadsFilesThatGiveNoSizeAndRefusesWhatIsNoRegularFile) {
    std::string error;
    // The system says 0 bytes for this one; it is read to its end all the same.
    const auto status = ReadOutsideFile("/proc/self/status", error);
    ASSERT_TRUE(status) << error;
    // Finding this field shows that real content came back, not an empty text based on the
    // reported size.
    EXPECT_NE(status->find("Pid:"), std::string::npos);

    TempDir dir;
    const fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each of these would harm a plain open-and-read loop in its own way: a FIFO with no writer
    // blocks the open, and /dev/zero never ends. The messages differ, so a text left over from the
    // previous case fails the comparison.
    const struct {
        fs::path file;
        const char* error;
    } refused[] = {
        {fifo, "cannot be read (it is a FIFO, not a regular file)"},
        {"/dev/zero", "cannot be read (it is a device, not a regular file)"},
        {dir.path(), "cannot be read (it is a folder)"},
        {dir.path() / "missing.json", "cannot be read (No such file or directory)"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(ReadOutsideFile(c.file, error)) << c.file;
        EXPECT_EQ(error, c.error) << c.file;
    }
}

TEST(AtomicFile, WritesANewFileOrReplacesTheOldOneWhole) {
    TempDir dir;
    const fs::path file = dir.path() / "out.json";
    std::string why;
    ASSERT_TRUE(WriteFileAtomically(file, "first", why)) << why;
    ASSERT_TRUE(WriteFileAtomically(file, "second", why)) << why;
    EXPECT_EQ(dir.Read("out.json"), "second");
    // The temporary name beside the output must be gone once the write has succeeded.
    EXPECT_FALSE(fs::exists(dir.path() / "out.json.tmp"));
}

TEST(AtomicFile, ReplacesLinksWithoutFollowingThemAndRefusesWhatIsNoFile) {
    TempDir dir;
    const fs::path target = dir.Write("target.txt", "kept");
    const fs::path file = dir.path() / "out.json";
    // A link at the output's place and one left where the temporary file goes.
    fs::create_symlink(target, file);
    fs::create_symlink(target, dir.path() / "out.json.tmp");
    std::string why;
    ASSERT_TRUE(WriteFileAtomically(file, "new", why)) << why;
    // Both links lead to this file, so writing through either of them would have changed its text.
    EXPECT_EQ(dir.Read("target.txt"), "kept");
    // is_symlink looks at the entry itself, so this shows the link was replaced by a file of its
    // own.
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(dir.Read("out.json"), "new");

    const struct {
        fs::path file;
        const char* why;
    } refused[] = {
        {"/dev/full", "it is a device, not a regular file"},
        {dir.path(), "it is a folder"},
        {dir.path() / "none" / "out.json", "No such file or directory"},
        {"", "no file name"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(WriteFileAtomically(c.file, "x", why)) << c.file;
        EXPECT_EQ(why, c.why) << c.file;
    }
    // A missing parent folder is reported and not created along the way.
    EXPECT_FALSE(fs::exists(dir.path() / "none"));
}

}  // namespace
