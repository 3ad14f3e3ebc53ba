#include "platform/files/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kChunk = 65536;

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a folder";
    }
    if (S_ISFIFO(mode)) {
        return "it is a FIFO, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket, not a regular file";
    }
    return "it is not a regular file";
}

std::string TooLarge() {
    return "it is larger than " + std::to_string(kMaxOutsideFileBytes >> 20) +
           " MB, the most a file may hold";
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

std::optional<std::string> ReadOutsideFile(const std::filesystem::path& file, std::string& error) {
    const auto fail = [&error](const std::string& why) {
        error = "cannot be read (" + why + ")";
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a FIFO waits for a writer: the game would hang before it
    // could look at what the file is.
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (in.fd < 0) {
        return fail(std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(in.fd, &status) != 0) {
        return fail(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return fail(KindOf(status.st_mode));
    }
    if (status.st_size > static_cast<off_t>(kMaxOutsideFileBytes)) {
        return fail(TooLarge());
    }
    // The size is a hint only (files under /proc say 0): the read goes on to the end, or to
    // one byte past the limit.
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size) + kChunk);
    std::size_t filled = 0;
    for (;;) {
        // Read straight into the text, a chunk at a time (no large buffer on the stack, which
        // is small in the browser).
        text.resize(filled + kChunk);
        const ssize_t n = ::read(in.fd, text.data() + filled, kChunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n < 0) {
            return fail(std::strerror(errno));
        }
        if (n == 0) {
            text.resize(filled);
            return text;
        }
        filled += static_cast<std::size_t>(n);
        if (filled > kMaxOutsideFileBytes) {
            return fail(TooLarge());
        }
    }
}

}  // namespace engine
