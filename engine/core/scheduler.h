#pragma once
// Delayed and repeating calls, and running routines, each owned by a component.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace pe {

class Component;
struct Time;

class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(&time) {}

    // Calls `fn` once after `delaySeconds` (game time, or real time when `realtime`). A delay of 0 runs on
    // the next frame; zero-delay calls run in the order they were made.
    void Invoke(Component& owner, std::string name, double delaySeconds, std::function<void()> fn,
                bool realtime = false);
    // Calls `fn` after `firstDelaySeconds`, then every `intervalSeconds`. A first delay of 0 calls at once.
    void InvokeRepeating(Component& owner, std::string name, double firstDelaySeconds, double intervalSeconds,
                         std::function<void()> fn, bool realtime = false);
    void Cancel(const Component& owner, const std::string& name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, const std::string& name) const;
    bool IsInvoking(const Component& owner) const;

    // Starts `routine`: runs it up to its first wait now; returns an id for Stop.
    uint64_t Start(Component& owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component& owner);
    int RunningRoutines(const Component& owner) const;

    // One pass: advances every call and routine by the frame's time. Calls and routine waits made during a
    // pass first count time in the following frame.
    void Tick(const Time& time);

    // Drops everything owned by a destroyed component.
    void Forget(const Component& owner);

    ~Scheduler();

  private:
    struct Call {
        const Component* owner;
        std::weak_ptr<char> life;
        std::string name;
        double remaining;
        double interval;  // < 0: once
        bool realtime;
        std::function<void()> fn;
        int64_t createdFrame;
        bool cancelled = false;
    };
    struct Running {
        uint64_t id;
        const Component* owner;
        std::weak_ptr<char> life;
        Routine::Handle handle;
        int64_t waitStartedFrame;
        bool stopped = false;
    };
    void ResumeRoutine(Running& r);
    void Destroy(Running& r);

    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Running>> routines_;
    uint64_t nextRoutineId_ = 1;
    const Time* time_;
};

}  // namespace pe
