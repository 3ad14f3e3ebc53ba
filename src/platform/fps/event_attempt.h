#pragma once

// A request to the player rig (wield a weapon, load ammunition) that may be refused. The rig
// sets one handler; without a handler every attempt fails.

#include <functional>
#include <utility>

namespace engine {

template <class... Args>
class EventAttempt {
public:
    using Handler = std::function<bool(Args...)>;

    EventAttempt() = default;
    EventAttempt(const EventAttempt&) = delete;
    EventAttempt& operator=(const EventAttempt&) = delete;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    // True when the rig carried the request out.
    bool Try(Args... args) const { return handler_ ? handler_(std::move(args)...) : false; }

private:
    Handler handler_;
};

}  // namespace engine
