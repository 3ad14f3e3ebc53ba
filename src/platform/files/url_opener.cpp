#include "platform/files/url_opener.h"

#include "platform/base/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;
#endif

namespace engine {

namespace {

UrlOpener::Handler& CurrentHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

#ifdef __EMSCRIPTEN__
// The page stays; the link opens next to it.
void OpenOutsideTheGame(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
}
#else
void OpenOutsideTheGame(const std::string& url) {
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
#endif

}  // namespace

void UrlOpener::Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("Refusing to open '" + url + "': not a web address");
        return;
    }
    if (CurrentHandler()) {
        CurrentHandler()(url);
    } else {
        OpenOutsideTheGame(url);
    }
}

void UrlOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

}  // namespace engine
