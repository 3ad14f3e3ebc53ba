#pragma once

// Timed sequences: member coroutines of a behaviour that wait on game time or for a frame.
//
//   Sequence OnGameManager::OneWaveClear() {
//       waveClearedTime = gameTime();
//       co_await Wait(1.0f);       // one second of game time
//       co_await NextFrame();      // the next frame
//   }
//   ...
//   StartSequence(OneWaveClear());
//
// A sequence runs at once up to its first wait; the world resumes it once that wait is over.

#include "platform/time/coroutine.h"

#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, GameTime, Frame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};

class Sequence {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // Hands the coroutine over to its new owner (the world's scheduler).
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }
    Handle handle_ = nullptr;
};

// co_await Wait(s): resume once s seconds of game time have passed.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept {
        handle.promise().wait = {WaitKind::GameTime, seconds};
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept {
        handle.promise().wait = {WaitKind::Frame, 0};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
