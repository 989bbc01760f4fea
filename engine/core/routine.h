#pragma once
// Multi-frame routines as C++20 coroutines:
//   Routine Blink() { while (true) { lamp.SetActive(!lamp.activeSelf()); co_await Wait(0.5); } }
// A routine runs at once up to its first wait when started, then resumes from the world's routine pass.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pe {

class AsyncOperation;

struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::None;
    double remaining = 0;
    std::function<bool()> until;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after `seconds` of game time (stands still at time scale 0).
inline detail::WaitAwaiter Wait(double seconds) {
    return {RoutineWait{RoutineWait::Kind::GameSeconds, seconds, {}}};
}
// Resumes after `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter WaitRealtime(double seconds) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
// Resumes in the next frame's routine pass.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }
// Resumes in the first routine pass, from the next frame on, in which `predicate` is true.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(predicate)}};
}
// Resumes once the operation has completed.
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> op);

// An operation that completes on a later frame (a background scene load, releasing unused resources).
class AsyncOperation {
  public:
    float progress = 0;  // 0..1
    bool isDone = false;
    // A scene load stops at 0.9 until this is true; then the scene is activated and progress reaches 1.
    bool allowSceneActivation = true;
};

inline detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> op) {
    return WaitUntil([op] { return op->isDone; });
}

}  // namespace pe
