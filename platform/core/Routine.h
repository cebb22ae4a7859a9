#pragma once
// Routines are C++20 coroutines owned by a component:
//
//   Routine Toast::MakeToast() {
//       while (alpha < 1) { alpha += 0.05f; co_await waitRealtime(0.01f); }
//   }
//   startRoutine(MakeToast());
//
// Awaitables: wait(seconds) in scaled game time, waitRealtime(seconds), nextFrame(), endOfFrame(),
// waitUntil(condition), and another Routine (runs it to its end, like a nested step sequence).
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace engine {

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0;  // Seconds / Realtime: the clock value to reach
    std::function<bool()> condition;
};

namespace detail {
// Tells the scheduler what the currently running routine waits for and which frame to resume.
void suspendCurrentRoutine(WaitRequest request, co::coroutine_handle<> handle);
double scaledNow();
double realNow();
}  // namespace detail

class Routine {
public:
    struct promise_type {
        co::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : co::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(co::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    co::coroutine_handle<promise_type> handle() const { return handle_; }

    // Awaiting a routine runs it inside the caller and resumes the caller when it ends.
    bool await_ready() const noexcept { return done(); }
    co::coroutine_handle<> await_suspend(co::coroutine_handle<> caller) noexcept {
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    co::coroutine_handle<promise_type> handle_;
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<> h) { detail::suspendCurrentRoutine(std::move(request), h); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) { return {{WaitKind::Seconds, detail::scaledNow() + seconds, {}}}; }
inline WaitAwaiter waitRealtime(float seconds) { return {{WaitKind::Realtime, detail::realNow() + seconds, {}}}; }
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
inline WaitAwaiter waitUntil(std::function<bool()> condition) { return {{WaitKind::Until, 0, std::move(condition)}}; }

}  // namespace engine
