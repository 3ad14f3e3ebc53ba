#pragma once

// A message of the player rig (a damage flash, a text) delivered at once, during Send, to
// every listener registered for it. A listener belongs to an owner: it is replaced when the
// owner registers again, and dropped when the owner unregisters or is removed.

#include "platform/base/ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class EventMessage {
public:
    using Listener = std::function<void(Args...)>;

    EventMessage() = default;
    EventMessage(const EventMessage&) = delete;
    EventMessage& operator=(const EventMessage&) = delete;

    void Register(const Referable& owner, Listener listener) {
        for (Entry& e : entries_) {
            if (e.owner == &owner && Alive(e)) {
                e.listener = std::move(listener);
                return;
            }
        }
        entries_.push_back({&owner, owner.lifeline(), std::move(listener)});
    }

    void Unregister(const Referable& owner) {
        for (Entry& e : entries_) {
            if (e.owner == &owner) {
                e.listener = nullptr;
            }
        }
        Compact();
    }

    // Listeners registered while sending get the next message, not this one.
    void Send(Args... args) {
        ++sending_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].listener && Alive(entries_[i])) {
                Listener call = entries_[i].listener;  // it may unregister itself
                call(args...);
            }
        }
        --sending_;
        Compact();
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : entries_) {
            n += e.listener && Alive(e) ? 1 : 0;
        }
        return n;
    }

private:
    struct Entry {
        const Referable* owner;
        Lifeline life;
        Listener listener;
    };

    static bool Alive(const Entry& e) { return e.life.alive(); }

    void Compact() {
        if (sending_ == 0) {
            std::erase_if(entries_, [](const Entry& e) { return !e.listener || !Alive(e); });
        }
    }

    std::vector<Entry> entries_;
    int sending_ = 0;
};

}  // namespace engine
