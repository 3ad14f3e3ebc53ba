#pragma once

// One-shot calls after a delay of game time, each bound to an owner: a call never runs once
// its owner has been removed. A handle shows whether its call is still pending and can pause
// it (a paused call's remaining time does not run down).

#include "platform/base/ref.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Clock;

class TimerHandle {
public:
    TimerHandle() = default;

    // Scheduled, not yet run, not cancelled, and its owner still exists.
    bool Active() const;
    bool Paused() const;
    void SetPaused(bool paused);
    void Cancel();

private:
    friend class Timers;
    struct State;
    std::shared_ptr<State> state_;
};

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    // Runs `action` once, `delay` seconds of game time from now, unless `owner` is removed
    // first. A handle given here is rebound to this call (its earlier call is cancelled).
    void In(float delay, const Referable& owner, std::function<void()> action,
            TimerHandle* handle = nullptr);

    // Engine use: runs every call that is due, earliest first, then in scheduling order.
    // Calls scheduled while serving wait for the next service.
    void Service();
    std::size_t pending() const;

private:
    const Clock& clock_;
    std::vector<std::shared_ptr<TimerHandle::State>> calls_;
    std::uint64_t nextOrder_ = 0;
    // No call is due before this (resuming a paused call only moves it later), so a service
    // before it has nothing to run and leaves the list alone.
    double earliestDue_ = std::numeric_limits<double>::infinity();
};

struct TimerHandle::State {
    Lifeline owner;
    std::function<void()> action;
    double due = 0;
    double pausedAt = 0;
    std::uint64_t order = 0;
    const Clock* clock = nullptr;
    bool pending = true;
    bool paused = false;

    bool ownerAlive() const { return owner.alive(); }
};

}  // namespace engine
