#include "platform/core/url_opener.h"

#include "platform/core/log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

namespace {

UrlOpener::Handler& CurrentHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

void SpawnOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("Could not start xdg-open to open " + url);
        return;
    }
    // xdg-open may keep running until the browser closes; reap it on the side so the game
    // neither waits for it nor leaves a zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("Refusing to open '" + url + "': not a web address");
        return;
    }
    if (CurrentHandler()) {
        CurrentHandler()(url);
    } else {
        SpawnOpener(url);
    }
}

void UrlOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

}  // namespace engine
