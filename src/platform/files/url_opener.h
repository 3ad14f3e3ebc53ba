#pragma once

// Opening a web address with the system's opener (xdg-open), the address passed as one
// argument and never through a shell. Headless runs and tests replace the opener.

#include <functional>
#include <string>

namespace engine {

class UrlOpener {
public:
    using Handler = std::function<void(const std::string& url)>;

    // Opens `url` (only http and https addresses; anything else is refused with a log line).
    static void Open(const std::string& url);
    // Replaces what Open does (none restores the system opener).
    static void SetHandler(Handler handler);
};

}  // namespace engine
