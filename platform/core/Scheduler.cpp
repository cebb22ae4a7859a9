/*
 * Runs the delayed calls and coroutines of components from the frame stages. A call is stored with
 * its due time for runDelayedCalls; a routine runs inside start up to its first wait. That wait
 * finds the scheduler through gCurrent, and suspendCurrent records on the running entry what it
 * waits for and where to resume, which later passes test with ready. Cancelling and stopping set
 * flags first, and the entries are erased once no loop or running routine depends on them.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace engine {

static Scheduler* gCurrent = nullptr;

Scheduler* Scheduler::current() { return gCurrent; }

namespace detail {
void suspendCurrentRoutine(WaitRequest request, co::coroutine_handle<> handle) {
    if (gCurrent) gCurrent->suspendCurrent(std::move(request), handle);
}
}  // namespace detail

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to sort it by type. Since it is caught again here, it
        // does not escape through resume into the frame loop.
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("routine ended by an unknown exception");
    }
}

Scheduler::~Scheduler() {
    if (gCurrent == this) gCurrent = nullptr;
}

void Scheduler::invoke(Component& owner, std::string name, float delay, float interval,
                       std::function<void()> call) {
    gCurrent = this;
    // A negative delay counts as zero. The weak handle tells whether the owner still exists, while
    // ownerKey is only compared as an address. The order number breaks ties between equal due
    // times and also identifies the entry later.
    calls_.push_back({Weak<Component>(&owner), &owner, std::move(name), time_.time + std::max(0.0f, delay), interval,
                      std::move(call), nextOrder_++});
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.ownerKey == &owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view name) const {
    for (auto& c : calls_)
        if (!c.cancelled && c.ownerKey == &owner && c.owner && (name.empty() || c.name == name)) return true;
    return false;
}

void Scheduler::runDelayedCalls() {
    gCurrent = this;
    // Calls due now, in due order; calls added while running wait for the next frame.
    std::vector<size_t> due;
    // The small slack keeps a rounding error in the summed time from pushing a call one frame
    // later.
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= time_.time + 1e-9) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
    });
    std::vector<uint64_t> orders;
    for (size_t i : due) orders.push_back(calls_[i].order);
    for (uint64_t order : orders) {
        // The entry is looked up by order number each time, because a running call may add to
        // calls_ and move its elements, and may have cancelled this one.
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
        if (it == calls_.end() || it->cancelled) continue;
        if (!it->owner) { it->cancelled = true; continue; }
        auto call = it->call;  // the vector may grow while the call runs
        if (it->interval >= 0) {
            // Counts from the due time rather than from now, so repeats do not drift: due at 1.0
            // with interval 0.5 and run at 1.02, it is next due at 1.5. The minimum step keeps a
            // zero interval moving forward.
            it->due += std::max(it->interval, 1e-4f);
        } else {
            // Flagged before the call runs, so isInvoking already answers false inside it, and a
            // call that schedules itself again adds a separate entry.
            it->cancelled = true;
        }
        call();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

uint64_t Scheduler::start(Component& owner, Routine routine) {
    gCurrent = this;
    // Ids start at 1, so 0 can stand for a routine that was not started.
    if (!routine.valid()) return 0;
    auto r = std::make_unique<Running>();
    r->id = nextId_++;
    r->owner.reset(&owner);
    r->ownerKey = &owner;
    r->resumeAt = routine.handle();
    r->top = std::move(routine);
    Running* raw = r.get();
    routines_.push_back(std::move(r));
    resume(*raw);
    // The id is read before sweep, which frees the entry if the routine already ended in its first
    // step.
    uint64_t id = raw->id;
    sweep();
    return id;
}

void Scheduler::resume(Running& r) {
    // Resumes can nest when a routine starts another one. Restoring the outer entry afterwards
    // lets the outer routine's next wait land on its own record.
    Running* outer = resuming_;
    Scheduler* outerScheduler = gCurrent;
    resuming_ = &r;
    gCurrent = this;
    r.wait = {};
    // The handle is copied out and the fields are cleared before resuming, because suspendCurrent
    // fills them again during h.resume(); clearing them afterwards would wipe the new wait.
    auto h = r.resumeAt;
    r.resumeAt = {};
    h.resume();
    resuming_ = outer;
    gCurrent = outerScheduler ? outerScheduler : this;
    if (r.top.done()) r.stopped = true;
}

void Scheduler::suspendCurrent(WaitRequest request, co::coroutine_handle<> handle) {
    if (!resuming_) {
        Log::error("a routine waited outside the scheduler; start it with startRoutine");
        return;
    }
    resuming_->wait = std::move(request);
    resuming_->resumeAt = handle;
    resuming_->waitFrame = time_.frameCount;
}

// A wait requested in frame 10 is first tested in frame 11, even for zero seconds, while an
// end-of-frame wait requested during runRoutines is ready in the same frame's runEndOfFrame.
bool Scheduler::ready(const Running& r, bool endOfFramePass) const {
    if (r.stopped || !r.resumeAt) return false;
    switch (r.wait.kind) {
        case WaitKind::EndOfFrame: return endOfFramePass;
        case WaitKind::NextFrame: return !endOfFramePass && time_.frameCount > r.waitFrame;
        case WaitKind::Seconds:
            return !endOfFramePass && time_.frameCount > r.waitFrame && time_.time + 1e-9 >= r.wait.until;
        case WaitKind::Realtime:
            return !endOfFramePass && time_.frameCount > r.waitFrame && time_.unscaledTime + 1e-9 >= r.wait.until;
        case WaitKind::Until:
            return !endOfFramePass && time_.frameCount > r.waitFrame && (!r.wait.condition || r.wait.condition());
        case WaitKind::None: return !endOfFramePass;
    }
    return false;
}

void Scheduler::runRoutines() { resumeReady(false); }

void Scheduler::runEndOfFrame() { resumeReady(true); }

void Scheduler::resumeReady(bool endOfFramePass) {
    gCurrent = this;
    // Routines started while this pass runs wait for the next one.
    std::vector<uint64_t> ids;
    for (auto& r : routines_) ids.push_back(r->id);
    for (uint64_t id : ids) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r->id == id; });
        if (it == routines_.end()) continue;
        Running& r = **it;
        if (!r.owner) { r.stopped = true; continue; }
        if (ready(r, endOfFramePass)) resume(r);
    }
    sweep();
}

// An entry stopped from inside a routine stays until the outermost resume has returned; the caller
// of that resume then sweeps again.
void Scheduler::sweep() {
    if (resuming_) return;  // a routine is running: its frame must stay alive
    std::erase_if(routines_, [](auto& r) { return r->stopped || !r->owner; });
}

void Scheduler::stop(uint64_t id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
    sweep();
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& r : routines_)
        if (r->ownerKey == &owner) r->stopped = true;
    sweep();
}

bool Scheduler::running(uint64_t id) const {
    for (auto& r : routines_)
        if (r->id == id) return !r->stopped && r->owner;
    return false;
}

size_t Scheduler::routineCount() const {
    size_t n = 0;
    for (auto& r : routines_) n += (!r->stopped && r->owner) ? 1 : 0;
    return n;
}

}  // namespace engine
