#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace tf {

class Component;

// Identifies a started routine; stays valid (and reports done) after the routine ends.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: never started
    bool operator==(const RoutineHandle&) const = default;
};

// What a routine waits for between two resumptions.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealtimeSeconds, Routine, Until };
    Kind kind = Kind::NextFrame;
    double until = 0.0;  // the time to reach (scaled or unscaled game time)
    RoutineHandle other;
    std::function<bool()> predicate;
};

struct NextFrame {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};

// A cooperative multi-frame routine, written as a C++20 coroutine:
//   tf::Routine Fade() { for (...) { ...; co_await tf::NextFrame{}; } }
// It runs on the main thread: started by a component (which owns it) and resumed once per
// frame after Update, until it returns, is stopped, or its owner is destroyed or deactivated.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        // Frames come from a pool of freed frames (routines start every frame in a busy
        // world: a delayed recycle, a flight, a fade), so a started routine costs no
        // allocation once warm. Main thread only, like the routines themselves.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) {
            wait = {};
            return {};
        }
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(RoutineHandle other) {
            wait = {};
            wait.kind = RoutineWait::Kind::Routine;
            wait.other = other;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = {};
            wait.kind = RoutineWait::Kind::Until;
            wait.predicate = std::move(w.predicate);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Release(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool valid() const { return static_cast<bool>(handle_); }
    std::coroutine_handle<promise_type> Take() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Release() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    std::coroutine_handle<promise_type> handle_;
};

// Runs every started routine once per frame. One per engine.
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler* Current();

    // Runs the routine at once up to its first wait (as a game engine does), then each frame.
    RoutineHandle Start(Component* owner, Routine routine, std::string name);
    void Stop(RoutineHandle handle);
    void Stop(const Component* owner, std::string_view name);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    // Resumes every routine whose wait is over. `scaledTime` and `unscaledTime` are game times.
    void Tick(double scaledTime, double unscaledTime);
    void StopEverything();

  private:
    struct Entry;
    bool Ready(Entry& e, double scaledTime, double unscaledTime) const;
    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tf
