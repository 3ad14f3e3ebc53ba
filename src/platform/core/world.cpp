/*
 * Holds the scene's objects, runs the life-cycle steps of their components and drives systems,
 * timers and coroutines frame by frame. New trees enter through Adopt, which registers them and
 * then creates and enables what is active; start-up steps wait in pendingStarts_ for RunStarts.
 * Removal has two stages: RemoveNow and RemoveComponentNow take things out of play, and Sweep
 * frees the memory later, so raw pointers in the lists stay readable in between. Callbacks may
 * call back into the world, so flags are set before a callback runs and lists are walked by index,
 * through Refs or after being moved aside.
 */
#include "platform/core/world.h"

#include "platform/core/assertion.h"
#include "platform/core/behaviour.h"
#include "platform/core/blueprint.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"

#include <algorithm>

namespace engine {

namespace {
// Steps may add systems (the first sound adds audio, say), so the list is walked by index.
template <class Step>
void EachSystem(std::vector<std::unique_ptr<System>>& systems, Step step) {
    // The size is read again on each pass, so a system added by a step still gets that same step
    // in this walk.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        step(*systems[i]);
    }
}

// Parents come before their children in `out`, and callers run their callbacks in that order.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        CollectTree(child->object(), out);
    }
}
}  // namespace

// The state of one started coroutine. It is shared so that a record keeps its address and stays
// alive while sequences_ grows during a resume.
struct World::RunningSequence {
    Behaviour* owner = nullptr;
    std::weak_ptr<Lifeline> life;
    // Owned by this record from StartSequence on; Finish destroys the coroutine frame.
    Sequence::Handle handle = nullptr;
    WaitKind kind = WaitKind::None;
    // The game time at which a timed wait ends; a wait of kind Frame goes by `frame` instead.
    double until = 0;
    std::uint64_t frame = 0;
    // True only while the coroutine is executing. Its frame must not be destroyed then, so a stop
    // request sets `cancelled` and leaves the destruction to Resume.
    bool running = false;
    bool cancelled = false;
    bool done = false;

    // Ask this before following `owner`, which is a plain pointer and may outlive the behaviour it
    // points to.
    bool ownerAlive() const {
        auto l = life.lock();
        return l && l->alive;
    }
    // Clearing the handle makes a second call harmless, which the destructor needs because it
    // finishes finished records too.
    void Finish() {
        if (handle) {
            handle.destroy();
            handle = nullptr;
        }
        done = true;
    }
};

// Links a delayed call to its timer so that it can be cancelled or queried. The target is compared
// by address and not followed, so an entry may outlast its behaviour.
struct World::PendingInvoke {
    const Behaviour* target = nullptr;
    std::string method;
    TimerHandle handle;
};

// The scene loader receives this world before objects_ and the other lists declared after scenes_
// are constructed, so its constructor must not use them.
World::World(std::uint32_t seed)
    : random_(seed),
      timers_(clock_),
      resources_(std::make_unique<Resources>()),
      scenes_(std::make_unique<SceneLoader>(*this)) {}

// Objects go first, while the systems still exist for their removal steps to reach. Coroutine
// frames are destroyed next, including those started during Clear, and the systems go last.
World::~World() {
    Clear();
    for (auto& s : sequences_) {
        s->Finish();
    }
    sequences_.clear();
    systems_.clear();
    systemLookup_.clear();
}

// --- objects ---------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name) {
    // A single object takes the same path as a cloned tree, so it is registered, created and
    // enabled by the same rules.
    ObjectTree tree;
    tree.objects.push_back(std::make_unique<GameObject>(std::move(name), this));
    tree.roots.push_back(tree.objects.back().get());
    return *Adopt(std::move(tree));
}

GameObject* World::Clone(const Template& blueprint, Vec3 position, Quat rotation,
                         Transform* parent) {
    if (!blueprint || blueprint->roots().empty()) {
        return nullptr;
    }
    // Name, parent and placement are set before Adopt, because Adopt runs OnCreate and OnEnable
    // and these should see the final values. The parent comes before the placement, which is given
    // in world space.
    ObjectTree tree = CopyTree(blueprint->root(), this);
    GameObject& root = *tree.root();
    root.SetName(blueprint->root().name() + "(Clone)");
    if (parent) {
        root.transform().SetParent(parent, false);
    }
    root.transform().SetPositionAndRotation(position, rotation);
    return Adopt(std::move(tree));
}

GameObject* World::Clone(const Template& blueprint) {
    if (!blueprint || blueprint->roots().empty()) {
        return nullptr;
    }
    // The clone gets no parent here, so the template root's local placement serves as its world
    // placement.
    const Transform& t = blueprint->root().transform();
    return Clone(blueprint, t.localPosition(), t.localRotation());
}

GameObject* World::Clone(const GameObject& original, Vec3 position, Quat rotation) {
    ObjectTree tree = CopyTree(original, this);
    GameObject& root = *tree.root();
    root.SetName(original.name() + "(Clone)");
    root.transform().SetPositionAndRotation(position, rotation);
    return Adopt(std::move(tree));
}

// Works in separate passes: every object is stored and registered before the first callback, so an
// OnCreate can already find the rest of its tree by tag. Moving the unique_ptrs leaves the objects
// where they are, so the raw pointers in `adopted` and the tree's roots remain good.
GameObject* World::Adopt(ObjectTree tree) {
    std::vector<GameObject*> adopted;
    adopted.reserve(tree.objects.size());
    for (auto& object : tree.objects) {
        adopted.push_back(object.get());
        objects_.push_back(std::move(object));
    }
    for (GameObject* object : adopted) {
        Register(*object);
    }
    for (GameObject* root : tree.roots) {
        root->RefreshActiveInHierarchy();
    }
    CreateAndEnable(adopted);
    return tree.root();
}

void World::Register(GameObject& object) {
    object.world_ = this;
    // Serials only rise, so appending to the tag's list keeps it sorted by serial, which the
    // binary search in OnTagChanged relies on.
    object.serial_ = nextSerial_++;
    object.inWorld_ = true;
    tagged_[object.tag()].push_back(&object);
    for (const auto& c : object.components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            behaviours_.push_back(b);
        }
    }
}

// Two passes, so that all OnCreate steps of the active objects come before the first OnEnable.
// Inactive objects are skipped and get both steps when OnActivationChanged brings them here again.
// The handles notice an object that an earlier callback removed.
void World::CreateAndEnable(const std::vector<GameObject*>& objects) {
    std::vector<Ref<GameObject>> handles(objects.begin(), objects.end());
    for (const auto& object : handles) {
        if (!object || !object->activeInHierarchy()) {
            continue;
        }
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Component& c = *object->components()[i];
            if (!c.created_ && !c.removed_) {
                // Set before the call, so that OnCreate can switch its object off and on without
                // being run a second time.
                c.created_ = true;
                c.OnCreate();
            }
            // The callback may have removed its own object; the loop condition must not read the
            // components after that.
            if (!object) {
                break;
            }
        }
    }
    for (const auto& object : handles) {
        if (!object || !object->activeInHierarchy()) {
            continue;
        }
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Enable(*object->components()[i]);
            if (!object) {
                break;
            }
        }
    }
}

// `live_` records that OnEnable has run without a matching OnDisable, which keeps the two paired
// however often this is called. A component goes live only if it is created, switched on, not
// removed and on an active object.
void World::Enable(Component& c) {
    if (c.live_ || !c.enabled_ || c.removed_ || !c.created_ || !c.owner_->activeInHierarchy()) {
        return;
    }
    c.live_ = true;
    // pendingStart_ keeps the queue free of duplicates: a behaviour enabled, disabled and enabled
    // again before RunStarts has one entry.
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->started_ && !b->pendingStart_) {
        b->pendingStart_ = true;
        pendingStarts_.push_back(b);
    }
    c.OnEnable();
}

// A queued start is left in place; RunStarts drops it if the behaviour is still disabled by then.
void World::Disable(Component& c) {
    if (!c.live_) {
        return;
    }
    c.live_ = false;
    c.OnDisable();
}

void World::OnTagChanged(GameObject& object, const std::string& oldTag) {
    // The object must carry its new tag already, as the old one is passed in only to find the list
    // to leave.
    auto it = tagged_.find(oldTag);
    if (it != tagged_.end()) {
        std::erase(it->second, &object);
    }
    // Keep creation order within the tag so searches are repeatable.
    auto& list = tagged_[object.tag()];
    // With serials 2, 5 and 9 in the list, an object with serial 7 goes in before 9.
    auto at = std::lower_bound(list.begin(), list.end(), &object, [](GameObject* a, GameObject* b) {
        return a->serial() < b->serial();
    });
    list.insert(at, &object);
}

void World::OnActivationChanged(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    if (object.activeInHierarchy()) {
        CreateAndEnable(tree);
        return;
    }
    // Deactivation ends the sequences for good; activating the object again does not bring them
    // back.
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Disable(*o->components()[i]);
        }
        StopSequencesOf(*o);
    }
}

// On an inactive object neither step runs yet; CreateAndEnable makes up for it on activation.
// OnCreate may switch the component off, so Enable checks the flags afresh.
void World::OnComponentAdded(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        behaviours_.push_back(b);
    }
    if (component.owner_->activeInHierarchy()) {
        if (!component.created_) {
            component.created_ = true;
            component.OnCreate();
        }
        Enable(component);
    }
}

// Switching a component off leaves its sequences running, unlike deactivating its object.
void World::OnComponentSwitched(Component& component) {
    if (component.enabled_) {
        Enable(component);
    } else {
        Disable(component);
    }
}

// --- removal ---------------------------------------------------------------------------------

void World::Destroy(GameObject& object, float delay) {
    GUNNER_ASSERT(object.world_ == this, "Destroy of an object this world does not hold");
    if (object.world_ != this) {
        return;
    }
    // The timer calls back without a delay, so the object joins the removal queue then and leaves
    // when that is next served. A delay of zero or less queues it right away.
    if (delay > 0) {
        Ref<GameObject> target(object);
        timers_.In(delay, object, [this, target] {
            if (target) {
                Destroy(*target);
            }
        });
        return;
    }
    if (!object.removalPending_) {
        object.removalPending_ = true;
        removals_.emplace_back(object);
    }
}

void World::Destroy(Component& component) {
    GUNNER_ASSERT(component.object().world() == this,
                  "Destroy of a component this world does not hold");
    // Several requests for one component may be queued before it is removed; serving the first
    // cuts its lifeline, and the test in ServeRemovals passes over the others.
    if (!component.removed_) {
        componentRemovals_.emplace_back(component);
    }
}

void World::ServeRemovals() {
    // Removal steps may ask for further removals, so this repeats until both queues are empty.
    // Each queue is moved aside first, because a new request would otherwise grow the vector being
    // walked.
    while (!removals_.empty() || !componentRemovals_.empty()) {
        auto objects = std::move(removals_);
        removals_.clear();
        for (const auto& object : objects) {
            if (object) {
                RemoveNow(*object);
            }
        }
        auto components = std::move(componentRemovals_);
        componentRemovals_.clear();
        for (const auto& component : components) {
            if (component) {
                RemoveComponentNow(*component);
            }
        }
    }
    // Memory is freed only after the last round, so a removal step can still touch objects removed
    // earlier in the same call.
    Sweep();
}

// Disables the whole tree, then runs its removal steps, and only then cuts it off, so a callback
// still finds its parents and children in the world. The objects stay allocated until Sweep.
void World::RemoveNow(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Disable(*o->components()[i]);
        }
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            // OnRemove is the counterpart of OnCreate, so a component never created, such as one
            // on an object that was never active, is only marked as removed.
            if (c.created_ && !c.removed_) {
                c.OnRemove();
            }
            c.removed_ = true;
        }
        // Must come before the lifelines are cut, since StopSequencesOf passes over sequences
        // whose owner is no longer alive.
        StopSequencesOf(*o);
    }
    for (GameObject* o : tree) {
        o->inWorld_ = false;
        o->removalPending_ = true;
        auto it = tagged_.find(o->tag());
        if (it != tagged_.end()) {
            // The tag searches do not check inWorld_, so the object has to leave its list here and
            // not in Sweep.
            std::erase(it->second, o);
        }
        for (auto& c : o->components_) {
            c->CutLifeline();
        }
        o->CutLifeline();
    }
    // Takes the root out of its parent's children; the parent may stay in the world and must not
    // point to an object about to be freed.
    object.transform().SetParent(nullptr, true);
    needsSweep_ = true;
}

void World::RemoveComponentNow(Component& component) {
    Disable(component);
    if (component.created_ && !component.removed_) {
        component.OnRemove();
    }
    component.removed_ = true;
    component.CutLifeline();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        // StopSequences matches by the owner's address, so unlike StopSequencesOf it still works
        // after the lifeline is cut.
        StopSequences(*b);
    }
    needsSweep_ = true;
}

void World::Sweep() {
    if (!needsSweep_) {
        return;
    }
    needsSweep_ = false;
    // The behaviour lists hold plain pointers and are filtered by reading removed_, so this must
    // happen before the objects and components are freed below.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->removed_; });
    std::erase_if(pendingStarts_, [](Behaviour* b) { return b->removed_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->inWorld_; });
    for (auto& object : objects_) {
        std::erase_if(object->components_,
                      [](const std::unique_ptr<Component>& c) { return c->removed_; });
    }
}

void World::Clear() {
    // Removal steps may make new objects; those go too, until nothing is left.
    for (;;) {
        // Roots are collected first because RemoveNow runs callbacks that may add to objects_.
        // Children need no entry, as they go with their root.
        std::vector<Ref<GameObject>> roots;
        for (const auto& object : objects_) {
            if (object->inWorld_ && !object->transform().parent()) {
                roots.emplace_back(*object);
            }
        }
        if (roots.empty()) {
            break;
        }
        for (const Ref<GameObject>& root : roots) {
            if (root && root->inWorld_) {
                RemoveNow(*root);
            }
        }
    }
    // Requests still queued refer to objects that are gone now, so they are dropped unserved.
    removals_.clear();
    componentRemovals_.clear();
    needsSweep_ = true;
    Sweep();
}

// --- finding ---------------------------------------------------------------------------------

GameObject* World::FindWithTag(std::string_view tag) const {
    auto it = tagged_.find(std::string(tag));
    if (it == tagged_.end()) {
        return nullptr;
    }
    // The list is in creation order, so this returns the oldest active object with the tag.
    for (GameObject* o : it->second) {
        if (o->activeInHierarchy()) {
            return o;
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    auto it = tagged_.find(std::string(tag));
    if (it != tagged_.end()) {
        for (GameObject* o : it->second) {
            if (o->activeInHierarchy()) {
                found.push_back(o);
            }
        }
    }
    return found;
}

int World::CountWithTag(std::string_view tag) const {
    auto it = tagged_.find(std::string(tag));
    if (it == tagged_.end()) {
        return 0;
    }
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](GameObject* o) { return o->activeInHierarchy(); }));
}

GameObject* World::Find(std::string_view nameOrPath) const {
    // "HUD/AmmoLabel" splits at 3 into "HUD" and "AmmoLabel". Without a slash the position is npos
    // and `first` is the whole text.
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& object : objects_) {
        if (!object->inWorld_ || !object->activeInHierarchy() || object->name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object.get();
        }
        // A plain name matches at any depth, but a path must begin at a root. If one root of that
        // name lacks the rest of the path, the search goes on to the next.
        if (object->transform().parent()) {
            continue;
        }
        Transform* found = object->transform().Find(nameOrPath.substr(slash + 1));
        if (found && found->object().activeInHierarchy()) {
            return &found->object();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_) {
        if (o->inWorld_) {
            all.push_back(o.get());
        }
    }
    return all;
}

// --- sequences and delayed calls --------------------------------------------------------------

void World::StartSequence(Behaviour& owner, Sequence sequence) {
    // From here on the handle belongs to this function, so each way out must destroy it or pass it
    // to a record.
    Sequence::Handle handle = sequence.Release();
    if (!handle) {
        return;
    }
    if (!owner.object().activeInHierarchy() || owner.removed_) {
        Log::Warning("Sequence not started: " + owner.object().name() + " is inactive");
        handle.destroy();
        return;
    }
    auto running = std::make_shared<RunningSequence>();
    running->owner = &owner;
    running->life = owner.lifeline();
    running->handle = handle;
    // Stored before the first run, so that the sequence can be stopped from within it. Resume then
    // runs it up to its first wait inside this call.
    sequences_.push_back(running);
    Resume(*running);
}

void World::Resume(RunningSequence& running) {
    running.running = true;
    running.handle.resume();
    running.running = false;
    auto& promise = running.handle.promise();
    // An exception that escaped the coroutine is kept in its promise. It is logged here and ends
    // this sequence only; the frame goes on.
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
    // A stop requested while the coroutine ran takes effect here, now that it is suspended and may
    // be destroyed.
    if (running.cancelled || running.handle.done()) {
        running.Finish();
        return;
    }
    running.kind = promise.wait.kind;
    // The wait counts from the moment of suspension: 1.5 seconds asked for at game time 12 end at
    // 13.5.
    running.until = clock_.preciseTime() + promise.wait.seconds;
    running.frame = clock_.frameCount();
}

void World::ResumeSequences() {
    // Sequences started during this walk have already run to their first wait, so they are left
    // for the next frame.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The pointer is copied because Resume may append to sequences_ and move its storage.
        std::shared_ptr<RunningSequence> running = sequences_[i];
        if (running->done) {
            continue;
        }
        if (!running->ownerAlive()) {
            running->Finish();
            continue;
        }
        // A frame wait that began in frame 40 is due in frame 41 at the earliest. The small margin
        // lets a timed wait end on the intended frame when rounding leaves the clock a hair short.
        const bool due = running->kind == WaitKind::Frame
                             ? clock_.frameCount() > running->frame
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
            // A sequence that stops itself runs on to its next suspension, where Resume destroys
            // it.
            s->cancelled = true;
            if (!s->running) {
                s->Finish();
            }
        }
    }
}

void World::StopSequencesOf(const GameObject& object) {
    for (auto& s : sequences_) {
        // The life check must stay ahead of the owner access, because the owner may already be
        // freed.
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
    // Entries whose timer is no longer active are cleared here, which keeps the list from growing
    // with each call.
    std::erase_if(invokes_, [](const PendingInvoke& p) { return !p.handle.Active(); });
    // An unknown name is reported now, so the timer's callback can use the result of FindMethod
    // without testing it.
    if (!target.type().FindMethod(method)) {
        Log::Error("No method " + std::string(method) + " on " + target.type().name() +
                   " to call later");
        return;
    }
    PendingInvoke& pending = invokes_.emplace_back();
    pending.target = &target;
    pending.method = std::string(method);
    // The callback holds its own handle and copy of the name, as the entry in invokes_ may move or
    // be erased before the timer fires.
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
        // Without a method name, every delayed call of the target is cancelled.
        if (p.target == &target && (method.empty() || p.method == method)) {
            p.handle.Cancel();
        }
    }
    std::erase_if(invokes_, [](const PendingInvoke& p) { return !p.handle.Active(); });
}

bool World::IsInvoking(const Behaviour& target, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
        // Inactive entries may linger until the next Invoke or CancelInvoke, so the timer itself
        // is asked as well.
        return p.target == &target && (method.empty() || p.method == method) && p.handle.Active();
    });
}

// --- frames ----------------------------------------------------------------------------------

void World::RunStarts() {
    // Behaviours enabled by an OnStart below go into the emptied list and wait for the next
    // RunStarts.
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
        // Set before the call, so that disabling and enabling within OnStart does not queue a
        // second start.
        b->started_ = true;
        b->OnStart();
    }
}

void World::RunFrames() {
    // Behaviours added during the walk wait until the next frame. The flags are read just before
    // each call, so one disabled or removed by an earlier behaviour is skipped.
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
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && !b->removed_ && b->live_) {
            EachSystem(systems_, [&](System& s) { s.BeginGuiStep(*this); });
            b->OnGui();
        }
    }
}

void World::StepFrame(float realDelta) {
    // The clock moves first, so that everything below sees this frame's time and number.
    clock_.BeginFrame(realDelta);
    input_.BeginFrame();
    EachSystem(systems_, [&](System& s) { s.BeginFrame(*this); });
    // Behaviours made late in the last frame start before scripted input and the physics can
    // reach them, so no click or contact finds a behaviour that has not started.
    RunStarts();
    if (inputFeeder_) {
        inputFeeder_(*this);
    }
    while (clock_.TakeFixedStep()) {
        RunStarts();  // those made by the contacts of the step before
        EachSystem(systems_, [&](System& s) { s.FixedStep(*this, Clock::kFixedStep); });
    }
    timers_.Service();
    // Catches behaviours made by the last physics step or by a timer, so they get their OnFrame in
    // this same frame.
    RunStarts();
    RunFrames();
    ResumeSequences();
    EachSystem(systems_, [&](System& s) { s.Render(*this); });
    RunGui();
    EachSystem(systems_, [&](System& s) { s.Present(*this); });
    // Removal waits until the frame has been presented, so an object destroyed during the frame is
    // still in the world while it is drawn. The scene request follows, once the pending removals
    // are done.
    ServeRemovals();
    scenes_->ServeRequest();
    EachSystem(systems_, [&](System& s) { s.EndFrame(*this); });
}

void World::RemoveSystem(System& system) {
    std::erase_if(systems_, [&](const std::unique_ptr<System>& s) { return s.get() == &system; });
    // The lookup holds plain pointers to systems, so it must be emptied when one is freed;
    // FindSystem fills it again on demand.
    systemLookup_.clear();
}

}  // namespace engine
