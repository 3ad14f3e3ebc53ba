/*
 * Drives the game frame by frame and runs the sequences (coroutines) and delayed calls that
 * behaviours start. StepFrame takes the input, runs as many ticks as the clock asks for, then
 * draws. In a tick the order is starts, input, clock, physics, timers, OnFrame and sequences, all
 * under a StepLock; removals and scene loads are served after the lock is released. Lists that
 * callbacks may add to are walked by index, mostly up to a count taken beforehand, so newcomers
 * wait for a later pass.
 */
#include "platform/core/world.h"

#include "platform/base/log.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"

#include <algorithm>

namespace engine {

namespace {
// Steps may add systems (the first sound adds audio, say), so the list is walked by index.
template <class Step>
void EachSystem(std::vector<std::unique_ptr<System>>& systems, Step step) {
    // The size is read again each round, so a system added by a step still gets that step in this
    // pass. The list holds pointers, so growing it does not move the system that is running.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        step(*systems[i]);
    }
}
}  // namespace

// One started sequence. It owns the coroutine handle until Finish destroys it; owner is a plain
// pointer and may be followed only while life says the owner is alive.
struct World::RunningSequence {
    Behaviour* owner = nullptr;
    Lifeline life;
    Sequence::Handle handle = nullptr;
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::uint64_t frame = 0;
    bool running = false;
    bool cancelled = false;
    bool done = false;

    bool ownerAlive() const { return life.alive(); }
    // May be called twice: the handle is cleared once destroyed. The record stays in the list,
    // marked done, until ResumeSequences sweeps it.
    void Finish() {
        if (handle) {
            handle.destroy();
            handle = nullptr;
        }
        done = true;
    }
};

struct World::PendingInvoke {
    const Behaviour* target = nullptr;
    std::string method;
    TimerHandle handle;
};

World::World(std::uint32_t seed)
    : random_(seed),
      timers_(clock_),
      resources_(std::make_unique<Resources>()),
      scenes_(std::make_unique<SceneLoader>(*this)) {}

World::~World() {
    Clear();
    // Sequences end before the systems are destroyed, so whatever a coroutine's locals do as they
    // are destroyed can still reach a system.
    for (auto& s : sequences_) {
        s->Finish();
    }
    sequences_.clear();
    systems_.clear();
    systemLookup_.clear();
}

// --- sequences and delayed calls --------------------------------------------------------------

void World::StartSequence(Behaviour& owner, Sequence sequence) {
    Sequence::Handle handle = sequence.Release();
    if (!handle) {
        return;
    }
    if (!owner.object().activeInHierarchy() || owner.removed_) {
        Log::Warning("Sequence not started: " + owner.object().name() + " is inactive");
        // Release gave up the sequence's ownership, so the coroutine must be destroyed here or it
        // would leak.
        handle.destroy();
        return;
    }
    auto running = std::make_shared<RunningSequence>();
    running->owner = &owner;
    running->life = owner.lifeline();
    running->handle = handle;
    sequences_.push_back(running);
    // The first part, up to the first wait, runs before StartSequence returns.
    Resume(*running);
}

// Runs the coroutine to its next wait or its end. The running flag keeps StopSequences from
// destroying a coroutine that is executing, as when a sequence stops its own behaviour; such a
// stop sets cancelled, and the coroutine is destroyed here once it has come back.
void World::Resume(RunningSequence& running) {
    running.running = true;
    running.handle.resume();
    running.running = false;
    auto& promise = running.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("A sequence failed: ") + e.what());
        } catch (...) {
            Log::Error("A sequence failed");
        }
        running.Finish();
        return;
    }
    if (running.cancelled || running.handle.done()) {
        running.Finish();
        return;
    }
    running.kind = promise.wait.kind;
    running.until = clock_.preciseTime() + promise.wait.seconds;
    running.frame = clock_.tickCount();
}

void World::ResumeSequences() {
    // Sequences started during this pass have already run their first part and are left for the
    // next one.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A shared copy, because a resumed sequence may start another and make the vector move its
        // elements.
        std::shared_ptr<RunningSequence> running = sequences_[i];
        if (running->done) {
            continue;
        }
        if (!running->ownerAlive()) {
            running->Finish();
            continue;
        }
        // A frame wait begun in tick 10 is due in tick 11 at the earliest, however often it is
        // looked at in tick 10. Other waits go by time, with a little slack for rounding: a wait
        // of 0.5 s begun at 2.0 is also due at 2.4999999995.
        const bool due = running->kind == WaitKind::Frame
                             ? clock_.tickCount() > running->frame
                             : clock_.preciseTime() >= running->until - 1e-9;
        if (due) {
            Resume(*running);
        }
    }
    std::erase_if(sequences_, [](const auto& s) { return s->done; });
}

void World::StopSequences(const Behaviour& owner) {
    for (auto& s : sequences_) {
        if (s->owner == &owner && !s->done) {
            s->cancelled = true;
            if (!s->running) {
                s->Finish();
            }
        }
    }
}

void World::StopSequencesOf(const GameObject& object) {
    for (auto& s : sequences_) {
        // ownerAlive must be tested before owner is followed. A sequence whose owner is gone is
        // left for ResumeSequences to finish.
        if (!s->done && s->ownerAlive() && &s->owner->object() == &object) {
            s->cancelled = true;
            if (!s->running) {
                s->Finish();
            }
        }
    }
}

std::size_t World::runningSequences() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                                  [](const auto& s) { return !s->done; }));
}

void World::Invoke(Behaviour& target, std::string_view method, float delay) {
    // A call that has fired does not remove its own entry, so spent entries are swept here and in
    // CancelInvoke.
    std::erase_if(invokes_, [](const PendingInvoke& p) { return !p.handle.Active(); });
    // Checked now so that a wrong name is logged at the call and the lambda can use the lookup
    // without testing it.
    if (!target.type().FindMethod(method)) {
        Log::Error("No method " + std::string(method) + " on " + target.type().name() +
                   " to call later");
        return;
    }
    PendingInvoke& pending = invokes_.emplace_back();
    pending.target = &target;
    pending.method = std::string(method);
    // The timer may outlive the target, so the lambda holds a Ref and tests it, and keeps its own
    // copy of the name because the view may be gone by then.
    Ref<Behaviour> handle(target);
    timers_.In(
        delay, target,
        [handle, name = pending.method] {
            if (handle) {
                handle->type().FindMethod(name)->Invoke(*handle, {});
            }
        },
        &pending.handle);
}

void World::CancelInvoke(const Behaviour& target, std::string_view method) {
    for (PendingInvoke& p : invokes_) {
        // An empty method name matches every pending call of the target, here and in IsInvoking.
        if (p.target == &target && (method.empty() || p.method == method)) {
            p.handle.Cancel();
        }
    }
    std::erase_if(invokes_, [](const PendingInvoke& p) { return !p.handle.Active(); });
}

bool World::IsInvoking(const Behaviour& target, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
        return p.target == &target && (method.empty() || p.method == method) && p.handle.Active();
    });
}

// --- frames ----------------------------------------------------------------------------------

void World::RunStarts() {
    // The list is taken away first, so a behaviour made inside an OnStart lands in a fresh list
    // and starts at the next RunStarts.
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (Behaviour* b : pending) {
        if (b->removed_ || b->started_) {
            b->pendingStart_ = false;
            continue;
        }
        if (!b->isActiveAndEnabled()) {
            // Starts when it is next enabled on an active object.
            b->pendingStart_ = false;
            continue;
        }
        b->pendingStart_ = false;
        // Set before the call, so that a behaviour queued again from inside its own OnStart is
        // dropped by the check above.
        b->started_ = true;
        b->OnStart();
    }
}

void World::RunFrames() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && !b->removed_ && b->live_) {
            b->OnFrame();
        }
    }
}

void World::RunGui() {
    const std::size_t count = behaviours_.size();
    // Every GUI step begins from a fresh GUI state; after a left-out step the pass still ends
    // in the state that step would have begun.
    bool leftOutLast = false;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && !b->removed_ && b->live_) {
            if (b->drawsNoGui_) {
                leftOutLast = true;
                continue;
            }
            EachSystem(systems_, [&](System& s) { s.BeginGuiStep(*this); });
            b->OnGui();
            leftOutLast = false;
        }
    }
    // If A draws and B after it does not, A gets its fresh state and this gives the one B would
    // have begun with. If B comes first and A last, nothing is added.
    if (leftOutLast) {
        EachSystem(systems_, [&](System& s) { s.BeginGuiStep(*this); });
    }
}

// Counts the steps in progress. The destructor lowers the count on every way out of the scope,
// exceptions included.
class World::StepLock {
public:
    explicit StepLock(World& world) : world_(world) { ++world_.locks_; }
    ~StepLock() { --world_.locks_; }
    StepLock(const StepLock&) = delete;
    StepLock& operator=(const StepLock&) = delete;

private:
    World& world_;
};

void World::StepFrame(double realDelta, int maxTicks) {
    const int ticks = clock_.BeginFrame(realDelta, maxTicks);
    {
        const StepLock lock(*this);
        input_.BeginFrame();
        EachSystem(systems_, [&](System& s) { s.BeginFrame(*this); });
        if (frameInputFeeder_) {
            frameInputFeeder_(*this);
        }
    }
    // A quit request stops the remaining ticks, but the frame is still drawn and ended.
    for (int i = 0; i < ticks && !quitRequested_; ++i) {
        StepTick();
    }
    {
        const StepLock lock(*this);
        EachSystem(systems_, [&](System& s) { s.Render(*this); });
        RunGui();
        EachSystem(systems_, [&](System& s) { s.Present(*this); });
    }
    // What the GUI steps asked for (a button's removal or scene load) is served before the
    // next tick too.
    ServeRemovals();
    scenes_->ServeRequest();
    EachSystem(systems_, [&](System& s) { s.EndFrame(*this); });
}

// The watcher comes last, so it sees the world after removals and any scene load of this tick.
void World::StepTick() {
    StepLockedPartOfTick();
    ServeRemovals();
    scenes_->ServeRequest();
    input_.EndTick();
    if (tickWatcher_) {
        tickWatcher_(*this);
    }
}

void World::StepLockedPartOfTick() {
    const StepLock lock(*this);
    input_.BeginTick();
    EachSystem(systems_, [&](System& s) { s.BeginTick(*this); });
    // Behaviours made late in the last tick start before scripted input and the physics can
    // reach them, so no click or contact finds a behaviour that has not started.
    RunStarts();
    // Input comes as the tick begins, before its time is taken: a click that pauses or resumes
    // holds or moves this very tick, wherever the click came from.
    if (inputFeeder_) {
        inputFeeder_(*this);
    }
    clock_.BeginTick();
    // While no time passes the physics is left out, but timers, OnFrame and sequences below still
    // run.
    if (clock_.deltaTime() > 0) {
        RunStarts();  // those the input made
        EachSystem(systems_, [&](System& s) { s.FixedStep(*this, clock_.deltaTime()); });
    }
    timers_.Service();
    // Behaviours made by the physics or a timer start here, in time for their first OnFrame in
    // this same tick.
    RunStarts();
    RunFrames();
    // Comes after OnFrame, so a wait of zero seconds begun there already ends in this tick.
    ResumeSequences();
    EachSystem(systems_, [&](System& s) { s.EndTick(*this); });
}

// Destroys the system, since the list owns it, so it must not be called from one of that system's
// own steps. The lookup is emptied whole so that no entry leads to the destroyed system.
void World::RemoveSystem(System& system) {
    std::erase_if(systems_, [&](const std::unique_ptr<System>& s) { return s.get() == &system; });
    systemLookup_.clear();
}

}  // namespace engine
