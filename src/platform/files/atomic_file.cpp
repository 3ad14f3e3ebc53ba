#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(int code) {
    return std::strerror(code);
}

// Writes all of `bytes` to a new file at `path`, made here (never an existing file, never
// through a link), and puts it on the disk.
bool WriteNewFile(const fs::path& path, std::string_view bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = Reason(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            why = Reason(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        why = Reason(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        why = Reason(errno);
        return false;
    }
    return true;
}

// Puts a rename in `dir` on the disk, so a power loss cannot bring the old file back.
void SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// What stands at `file` when it is neither missing, nor a regular file, nor a link; empty
// when the place can be written.
std::string InTheWay(const fs::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) {
        return {};
    }
    if (S_ISDIR(status.st_mode)) {
        return "it is a folder";
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return "it is a device, not a regular file";
    }
    if (S_ISFIFO(status.st_mode)) {
        return "it is a FIFO, not a regular file";
    }
    return "it is not a regular file";
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, std::string& why) {
    if (file.empty() || !file.has_filename()) {
        why = "no file name";
        return false;
    }
    why = InTheWay(file);
    if (!why.empty()) {
        return false;
    }
    fs::path temporary = file;
    temporary += ".tmp";
    // A leftover from an interrupted write is removed first (a link itself, never its target);
    // anything else in the way stops the write.
    std::error_code error;
    if (fs::is_symlink(temporary, error) || fs::is_regular_file(temporary, error)) {
        fs::remove(temporary, error);
    }
    if (!WriteNewFile(temporary, bytes, why)) {
        if (why == Reason(EEXIST)) {
            why = temporary.filename().string() + " is in the way";
        } else {
            fs::remove(temporary, error);
        }
        return false;
    }
    fs::rename(temporary, file, error);
    if (error) {
        why = error.message();
        fs::remove(temporary, error);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace engine
