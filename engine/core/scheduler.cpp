/*
 * Keeps delayed calls and coroutines for components and advances them once per Tick, calls before
 * routines. Other methods append entries or set flags, and erasing is left to Tick, so a callback
 * can use the scheduler while Tick is looping. Each entry holds a weak life token of its owner and
 * is dropped once that expires. Entries also carry a frame number, which keeps Tick from counting
 * time for them in the frame they were made.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace pe {

namespace {
// Absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1.4e-16, which would otherwise
// delay a call by a frame.
constexpr double kEpsilon = 1e-6;
}

// A coroutine handle does not free its frame by itself, so the remaining ones are destroyed by
// hand.
Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

void Scheduler::Invoke(Component& owner, std::string name, double delaySeconds, std::function<void()> fn,
                       bool realtime) {
    calls_.push_back(Call{&owner, owner.LifeToken(), std::move(name), std::max(0.0, delaySeconds), -1.0,
                          realtime, std::move(fn), time_->frameCount});
}

void Scheduler::InvokeRepeating(Component& owner, std::string name, double firstDelaySeconds,
                                double intervalSeconds, std::function<void()> fn, bool realtime) {
    // Tick reads a negative interval as a one-shot call, so the lower bound also keeps a repeating
    // call repeating.
    double interval = std::max(intervalSeconds, 1e-4);
    // The call is queued before fn runs, so fn can already cancel its own repetition by name. The
    // first shot happens here, which is why the queued entry waits a full interval.
    if (firstDelaySeconds <= 0) {
        calls_.push_back(Call{&owner, owner.LifeToken(), std::move(name), interval, interval, realtime, fn,
                              time_->frameCount});
        fn();
        return;
    }
    calls_.push_back(Call{&owner, owner.LifeToken(), std::move(name), firstDelaySeconds, interval, realtime,
                          std::move(fn), time_->frameCount});
}

void Scheduler::Cancel(const Component& owner, const std::string& name) {
    // Only marked, because Tick may be walking calls_ by index right now.
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void Scheduler::CancelAll(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && c.name == name && !c.life.expired();
    });
}

bool Scheduler::IsInvoking(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && !c.life.expired(); });
}

uint64_t Scheduler::Start(Component& owner, Routine routine) {
    // Ids count up from 1, so 0 tells the caller that nothing was started.
    if (!routine.Valid()) return 0;
    auto running = std::make_unique<Running>();
    running->id = nextRoutineId_++;
    running->owner = &owner;
    running->life = owner.LifeToken();
    running->handle = routine.Release();
    running->waitStartedFrame = time_->frameCount;
    uint64_t id = running->id;
    // The entry lives on the heap, so this pointer survives if the routine starts others and
    // routines_ reallocates.
    Running* r = running.get();
    routines_.push_back(std::move(running));
    r->handle.resume();
    return id;
}

void Scheduler::Stop(uint64_t id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner) r->stopped = true;
}

int Scheduler::RunningRoutines(const Component& owner) const {
    int n = 0;
    for (const auto& r : routines_)
        if (r->owner == &owner && !r->stopped && r->handle && !r->handle.done()) ++n;
    return n;
}

void Scheduler::Forget(const Component& owner) {
    CancelAll(owner);
    StopAll(owner);
}

void Scheduler::ResumeRoutine(Running& r) {
    r.handle.resume();
    r.waitStartedFrame = time_->frameCount;
}

// The null handle left here is what lets Tick erase the entry.
void Scheduler::Destroy(Running& r) {
    if (r.handle) r.handle.destroy();
    r.handle = {};
    r.stopped = true;
}

void Scheduler::Tick(const Time& time) {
    const int64_t frame = time.frameCount;

    // Calls. The vector may grow while a call runs, so hold indices, not references.
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled) continue;
        if (calls_[i].life.expired()) {
            calls_[i].cancelled = true;
            continue;
        }
        if (calls_[i].createdFrame == frame) continue;
        calls_[i].remaining -= calls_[i].realtime ? time.unscaledDeltaTime : time.deltaTime;
        if (calls_[i].remaining > kEpsilon) continue;
        // Copied because fn may add calls, and a reallocation would move the entry while its
        // function runs.
        std::function<void()> fn = calls_[i].fn;
        // The overshoot carries over: at interval 1.0, a remaining time of -0.2 becomes 0.8. After
        // a long frame, -1.5 would become -0.5 and is raised to 0, so at most one shot falls in
        // each Tick.
        if (calls_[i].interval >= 0)
            calls_[i].remaining = std::max(calls_[i].remaining + calls_[i].interval, 0.0);
        else
            calls_[i].cancelled = true;
        fn();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });

    // Routines.
    const std::size_t routineCount = routines_.size();
    for (std::size_t i = 0; i < routineCount; ++i) {
        Running& r = *routines_[i];
        if (r.stopped || !r.handle) continue;
        if (r.life.expired() || r.handle.done()) {
            Destroy(r);
            continue;
        }
        if (r.waitStartedFrame == frame) continue;
        RoutineWait& w = r.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame:
                ready = true;
                break;
            case RoutineWait::Kind::GameSeconds:
                w.remaining -= time.deltaTime;
                ready = w.remaining <= kEpsilon;
                break;
            case RoutineWait::Kind::RealSeconds:
                w.remaining -= time.unscaledDeltaTime;
                ready = w.remaining <= kEpsilon;
                break;
            case RoutineWait::Kind::Until:
                ready = !w.until || w.until();
                break;
        }
        if (!ready) continue;
        // Cleared before resuming, because the routine writes its next wait here when it suspends
        // again.
        w = RoutineWait{};
        ResumeRoutine(*routines_[i]);
        if (routines_[i]->handle.done()) Destroy(*routines_[i]);
    }
    // A routine stopped during the pass, perhaps by its own body, is destroyed only here, when it
    // is no longer executing.
    for (auto& r : routines_)
        if (r->stopped && r->handle) Destroy(*r);
    std::erase_if(routines_, [](const std::unique_ptr<Running>& r) { return !r->handle; });
}

}  // namespace pe
