/*
 * Keeps one-shot calls as shared records, held by both the list and the handles. A handle only
 * changes its record; Service later drops dead calls from the list, takes out the due ones, sorts
 * them and runs them. No action runs during the scan, so actions may schedule new calls without
 * disturbing it.
 */
#include "platform/time/timers.h"

#include "platform/time/clock.h"

#include <algorithm>

namespace engine {

bool TimerHandle::Active() const {
    return state_ && state_->pending && state_->ownerAlive();
}

bool TimerHandle::Paused() const {
    return state_ && state_->paused;
}

void TimerHandle::SetPaused(bool paused) {
    // Pausing twice must not move pausedAt, or the time between the two would be lost.
    if (!state_ || !state_->pending || state_->paused == paused) {
        return;
    }
    const double now = state_->clock->preciseTime();
    if (paused) {
        state_->pausedAt = now;
    } else {
        // A call due at 10, paused at 7 and resumed at 12 becomes due at 15, with its 3 seconds
        // still left.
        state_->due += now - state_->pausedAt;
    }
    state_->paused = paused;
}

void TimerHandle::Cancel() {
    if (state_) {
        state_->pending = false;
        // Frees what the action captured now; the record itself can stay in the list until a later
        // scan.
        state_->action = nullptr;
        state_.reset();
    }
}

void Timers::In(float delay, const Referable& owner, std::function<void()> action,
                TimerHandle* handle) {
    auto state = std::make_shared<TimerHandle::State>();
    state->owner = owner.lifeline();
    state->action = std::move(action);
    state->due = clock_.preciseTime() + std::max(delay, 0.0f);
    state->order = nextOrder_++;
    state->clock = &clock_;
    if (handle) {
        handle->Cancel();
        handle->state_ = state;
    }
    earliestDue_ = std::min(earliestDue_, state->due);
    calls_.push_back(std::move(state));
}

void Timers::Service() {
    const double now = clock_.preciseTime();
    if (now < earliestDue_) {
        return;
    }
    const std::uint64_t scheduledBefore = nextOrder_;
    std::vector<std::shared_ptr<TimerHandle::State>> due;
    // Rebuilt from the calls that stay. This comes before the actions run, so In can lower it
    // again for calls they schedule.
    earliestDue_ = std::numeric_limits<double>::infinity();
    std::erase_if(calls_, [&](const std::shared_ptr<TimerHandle::State>& call) {
        if (!call->pending || !call->ownerAlive()) {
            call->pending = false;
            return true;
        }
        if (!call->paused && call->due <= now && call->order < scheduledBefore) {
            due.push_back(call);
            return true;
        }
        earliestDue_ = std::min(earliestDue_, call->due);
        return false;
    });
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (const auto& call : due) {
        // An earlier call of this service may have removed the owner or cancelled this one.
        if (!call->pending || !call->ownerAlive()) {
            continue;
        }
        // Cleared first, so the handle already reads as inactive inside the action.
        call->pending = false;
        // Moved out because an action may cancel or rebind its own handle, which clears the stored
        // function while it is running.
        auto action = std::move(call->action);
        if (action) {
            action();
        }
    }
}

std::size_t Timers::pending() const {
    // Cancelled calls linger in the list until a scan, so its size would count too many.
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [](const auto& c) { return c->pending && c->ownerAlive(); }));
}

}  // namespace engine
