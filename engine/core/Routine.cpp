/*
 * Runs coroutines as routines driven by the frame loop: starting one runs it at once up to its
 * first wait, and a tick resumes those whose wait is over. Routines live in a table of reused
 * slots, and a handle pairs a slot with a generation so that an old handle does not match a later
 * routine. A routine stopped while it is executing is only marked, and Resume finishes it once
 * control returns. Finish destroys the coroutine, whose frame then goes back to a pool. The pool
 * and tables have no locks, so use them from one thread.
 */
#include "engine/core/Routine.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tf {
namespace {
RoutineScheduler* g_current = nullptr;

// Freed coroutine frames by size class (multiples of kFrameGrain), each list linked through
// the frames themselves. A plain global with no destructor: frames freed during static
// destruction still have somewhere to go, and what is pooled at exit stays reachable.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 16;  // frames up to 1 KiB are pooled
// The link is written into the freed frame's own first bytes, so the lists need no extra memory.
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* g_freeFrames[kFrameClasses] = {};

std::size_t FrameClass(std::size_t size) {
    // Rounds up to whole grains and counts from zero: 64 bytes give class 0, 65 give 1, 1024 give
    // 15, and 1025 give 16, which is not pooled.
    return (size + kFrameGrain - 1) / kFrameGrain - 1;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        return ::operator new(size);
    }
    if (FreeFrame* f = g_freeFrames[c]) {
        g_freeFrames[c] = f->next;
        return f;
    }
    // Allocates the full class size, since the block may later serve a larger frame of that class:
    // a request for 70 bytes gets 128.
    return ::operator new((c + 1) * kFrameGrain);
}

// The size must give the same class as at allocation, or a block could be handed out for a frame
// it cannot hold.
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = g_freeFrames[c];
    g_freeFrames[c] = f;
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = {};
    wait.kind = RoutineWait::Kind::ScaledSeconds;
    // Stores a deadline, not a countdown: a wait of 2 seconds begun at time 10 stores 12, which
    // Ready compares with the tick's time.
    wait.until = Time::time() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {};
    wait.kind = RoutineWait::Kind::RealtimeSeconds;
    // The unscaled clock keeps running at a time scale of zero, so this wait also ends while the
    // game is paused that way.
    wait.until = Time::unscaledTime() + w.seconds;
    return {};
}

struct RoutineScheduler::Entry {
    std::coroutine_handle<Routine::promise_type> coroutine;
    const Component* owner = nullptr;
    std::string name;
    // Starts at 1 because IsRunning treats generation 0 as no routine.
    std::uint32_t generation = 1;
    bool running = false;
    bool resuming = false;  // guards against a routine stopping itself mid-resume
    bool stopRequested = false;
};

struct RoutineScheduler::Impl {
    std::vector<Entry> entries;
    std::vector<std::uint32_t> free;
    std::vector<std::uint32_t> order;  // running slots in start order
    std::vector<RoutineHandle> pass;   // reused snapshot of `order` for one tick
};

RoutineScheduler::RoutineScheduler() : impl_(std::make_unique<Impl>()) {
    // The first scheduler stays current until it is destroyed; one made meanwhile does not replace
    // it.
    if (g_current == nullptr) {
        g_current = this;
    }
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    if (g_current == this) {
        g_current = nullptr;
    }
}

RoutineScheduler* RoutineScheduler::Current() {
    return g_current;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.valid()) {
        return {};
    }
    std::uint32_t slot;
    if (impl_->free.empty()) {
        slot = static_cast<std::uint32_t>(impl_->entries.size());
        impl_->entries.emplace_back();
    } else {
        slot = impl_->free.back();
        impl_->free.pop_back();
    }
    Entry& e = impl_->entries[slot];
    // The entry owns the coroutine from here on, and Finish destroys it.
    e.coroutine = routine.Take();
    e.owner = owner;
    e.name = std::move(name);
    e.running = true;
    e.stopRequested = false;
    impl_->order.push_back(slot);
    // Taken before Resume, which may finish the routine and raise the generation, or grow the
    // table and leave `e` dangling. The handle of a routine that ended in its first step then
    // reads as not running.
    const RoutineHandle handle{slot, e.generation};
    Resume(slot);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    Entry* e = &impl_->entries[slot];
    e->resuming = true;
    e->coroutine.resume();
    e = &impl_->entries[slot];  // the routine may have started others and grown the table
    e->resuming = false;
    // An exception ends just this routine: it is logged here and does not reach the caller of
    // Start or Tick.
    if (e->coroutine.promise().failure) {
        try {
            std::rethrow_exception(e->coroutine.promise().failure);
        } catch (const std::exception& ex) {
            LogError(fmt::format("routine '{}' failed: {}", e->name, ex.what()));
        } catch (...) {
            LogError(fmt::format("routine '{}' failed", e->name));
        }
        Finish(slot);
        return;
    }
    if (e->coroutine.done() || e->stopRequested) {
        Finish(slot);
    }
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    Entry& e = impl_->entries[slot];
    if (!e.running) {
        return;
    }
    // Cleared before the destroy, so a destructor in the routine's frame that stops this same
    // routine finds it no longer running.
    e.running = false;
    e.coroutine.destroy();
    e.coroutine = {};
    e.owner = nullptr;
    e.name.clear();
    // Raised before the slot is offered for reuse, so handles to the finished routine stop
    // matching.
    ++e.generation;
    impl_->free.push_back(slot);
    auto& order = impl_->order;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == slot) {
            // Erasing in place, not swapping with the last, keeps the remaining routines in start
            // order.
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Entry& e = impl_->entries[handle.slot];
    if (e.resuming) {
        e.stopRequested = true;  // finished when control returns from the routine
    } else {
        Finish(handle.slot);
    }
}

// Names need not be unique: every running routine with this owner and name is stopped.
void RoutineScheduler::Stop(const Component* owner, std::string_view name) {
    for (std::uint32_t slot = 0; slot < impl_->entries.size(); ++slot) {
        Entry& e = impl_->entries[slot];
        if (e.running && e.owner == owner && e.name == name) {
            Stop({slot, e.generation});
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (std::uint32_t slot = 0; slot < impl_->entries.size(); ++slot) {
        Entry& e = impl_->entries[slot];
        if (e.running && e.owner == owner) {
            Stop({slot, e.generation});
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // The slot's bounds are checked before the table is indexed.
    return handle.generation != 0 && handle.slot < impl_->entries.size() &&
           impl_->entries[handle.slot].generation == handle.generation &&
           impl_->entries[handle.slot].running;
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(impl_->order.size());
}

bool RoutineScheduler::Ready(Entry& e, double scaledTime, double unscaledTime) const {
    const RoutineWait& w = e.coroutine.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledSeconds:
            return scaledTime >= w.until;
        case RoutineWait::Kind::RealtimeSeconds:
            return unscaledTime >= w.until;
        case RoutineWait::Kind::Routine:
            // A routine that was stopped or failed also counts as over, so its waiter goes on.
            return !IsRunning(w.other);
        case RoutineWait::Kind::Until:
            // An empty predicate counts as met, so the routine resumes on the next tick.
            return !w.predicate || w.predicate();
    }
    return true;
}

void RoutineScheduler::Tick(double scaledTime, double unscaledTime) {
    // Routines started during this pass ran their first step already; they resume next frame.
    auto& pass = impl_->pass;
    pass.clear();
    // Works from a snapshot because resuming can start or finish routines and so change `order`
    // during the loop.
    for (std::uint32_t slot : impl_->order) {
        pass.push_back({slot, impl_->entries[slot].generation});
    }
    // Start order matters for waits on other routines: if the awaited one was started earlier and
    // ends in this pass, its waiter resumes in the same tick; if it was started later, the waiter
    // resumes a tick later.
    for (const RoutineHandle h : pass) {
        if (!IsRunning(h) || impl_->entries[h.slot].resuming) {
            continue;  // stopped, or its slot reused by a routine started during this pass
        }
        if (Ready(impl_->entries[h.slot], scaledTime, unscaledTime)) {
            Resume(h.slot);
        }
    }
}

void RoutineScheduler::StopEverything() {
    // Finish removes the slot from `order`, which moves the loop on; the newest routine goes
    // first.
    while (!impl_->order.empty()) {
        Finish(impl_->order.back());
    }
}

}  // namespace tf
