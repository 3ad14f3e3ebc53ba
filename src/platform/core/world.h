#pragma once

// The running game: every scene object, the services behaviours use (clock, input, random
// numbers, timers, resources, scenes) and the frame loop.
//
// One drawn frame (StepFrame), in order:
//   1. the window's events are read (systems' BeginFrame), then the frame's input feeder (a
//      recorded session's events, which the window gave at that point);
//   2. as many ticks as the clock owes (Clock: at most 4, each kTick of game time x the time
//      scale), each in order:
//      a. start-up steps of behaviours made since the last tick, then the tick's input feeder
//         (autoplay, input scripts); no click or contact reaches an unstarted behaviour; then
//         the tick's time is taken (a pause clicked in a's input holds this tick already);
//      b. one physics step of the tick's dt (systems' FixedStep), none while time stands still;
//      c. one-shot timers and delayed calls that are due;
//      d. start-up steps of behaviours not yet started, then every enabled behaviour's frame
//         step (OnFrame, once a tick);
//      e. timed sequences whose wait is over resume; systems' EndTick (sound);
//      f. removal requests are served, then a requested scene load;
//   3. rendering between the last two ticks (systems' Render), GUI steps, then the GUI is
//      painted (systems' Present);
//   4. removals and a scene load the GUI steps asked for are served.
// The simulation lives in the ticks alone, so a run is the same at every frame length; the
// GUI steps read it and leave it as it is.
// Steps 1, 2a to 2e and 3 hold the world locked (stepping()): the lists they walk must not
// change under them, so Load, Clear and ServeRemovals are refused there. Assertion builds stop
// at such a call; other builds queue it for step f or 4 (a load as a request, a clear as the
// removal of every root, removals as they are). Destroy and Request are the ways to ask.

#include "platform/base/random.h"
#include "platform/core/blueprint.h"
#include "platform/core/game_object.h"
#include "platform/core/tag_index.h"
#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/time/clock.h"
#include "platform/time/sequence.h"
#include "platform/time/timers.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Resources;
class SceneLoader;
class World;

// Engine parts that take part in every frame (physics, rendering, audio, windows).
class System {
public:
    virtual ~System() = default;
    // Once a drawn frame, before its ticks.
    virtual void BeginFrame(World& world) { (void)world; }
    // Once a tick: its start, its physics step (game seconds, never 0) and its end.
    virtual void BeginTick(World& world) { (void)world; }
    virtual void FixedStep(World& world, float step) { (void)world, (void)step; }
    virtual void EndTick(World& world) { (void)world; }
    // Once a drawn frame, after its ticks.
    virtual void Render(World& world) { (void)world; }
    // Before each behaviour's GUI step, so what one step sets (a tint, say) is not inherited by
    // the next.
    virtual void BeginGuiStep(World& world) { (void)world; }
    virtual void Present(World& world) { (void)world; }
    virtual void EndFrame(World& world) { (void)world; }
};

// Something an input script or a pointer can click by name (a UI button, for instance).
class Clickable {
public:
    virtual ~Clickable() = default;
    virtual void Click() = 0;
    // Whether a press at this point (pixels, origin bottom left) would be the widget's, so no
    // gameplay control takes it.
    virtual bool TakesPressAt(Vec2 point) const {
        (void)point;
        return false;
    }
};

struct Screen {
    int width = 800;
    int height = 480;
};

class World {
public:
    explicit World(std::uint32_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    // The player's keys for aim, fire, the guns and pause.
    KeyBindings& keyBindings() { return keyBindings_; }
    const KeyBindings& keyBindings() const { return keyBindings_; }
    Random& random() { return random_; }
    Timers& timers() { return timers_; }
    Resources& resources() { return *resources_; }
    SceneLoader& scenes() { return *scenes_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // --- objects -------------------------------------------------------------------------

    // A new active root object, created at once.
    GameObject& CreateObject(std::string name = "GameObject");
    // A clone of a template at a world placement, named "<template>(Clone)", created and
    // enabled at once (if the template's root is active). None for an empty template.
    GameObject* Clone(const Template& blueprint, Vec3 position, Quat rotation,
                      Transform* parent = nullptr);
    // A clone at the template's own placement.
    GameObject* Clone(const Template& blueprint);
    // A clone of an object of this world (its name gets "(Clone)" too).
    GameObject* Clone(const GameObject& original, Vec3 position, Quat rotation);
    // Clone, for objects made and removed many times a second (rounds). Once such a clone is
    // removed whole and as it came out (no object or component added or taken away), its
    // objects go back to the template's pool, and a later ClonePooled of the template takes
    // them from there instead of building new ones. What comes out is a new clone all the
    // same: named "<template>(Clone)", with new handles, every component built anew with the
    // template's fields, and the whole lifecycle from OnCreate. Unloading empties the pools.
    GameObject* ClonePooled(const Template& blueprint, Vec3 position, Quat rotation);
    // Clones of `blueprint` waiting in its pool.
    std::size_t pooledCount(const Template& blueprint) const;
    // Places a detached tree in this world and runs its creation and enable steps; returns
    // its first root.
    GameObject* Adopt(ObjectTree tree);

    // Removal at the end of this tick, or after `delay` seconds of game time; removing an
    // object removes its children and ends its sequences, delayed calls and timers.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component);
    // Serves removal requests now (each tick does this in its step f).
    void ServeRemovals();
    // Removes every object at once (scene unload).
    void Clear();
    // Whether the world is inside the locked steps of a tick or frame (see above).
    bool stepping() const { return locks_ > 0; }

    // The first active object with the tag; all of them in creation order; their number.
    // The cost follows the number of objects carrying the tag, not the scene's size (but for
    // "Untagged", which no list keeps: those searches look at every object).
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    int CountWithTag(std::string_view tag) const;
    // An active object by name, or by a path of names from a root ("HUD/AmmoLabel").
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every object in creation order (inactive ones too).
    std::vector<GameObject*> objects() const;
    std::size_t objectCount() const { return objects_.size(); }

    // --- calls -------------------------------------------------------------------------------

    void StartSequence(Behaviour& owner, Sequence sequence);
    void StopSequences(const Behaviour& owner);
    std::size_t runningSequences() const;
    void Invoke(Behaviour& target, std::string_view method, float delay);
    void CancelInvoke(const Behaviour& target, std::string_view method = {});
    bool IsInvoking(const Behaviour& target, std::string_view method = {}) const;

    // --- frames ------------------------------------------------------------------------------

    // Runs one drawn frame that took `realDelta` seconds of real time, with the ticks it owes
    // (at most `maxTicks`, so a run can end on an exact tick).
    void StepFrame(double realDelta, int maxTicks = Clock::kMaxTicksPerFrame);
    // Asks the program to end after this frame; the frame runs no further tick.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Runs in every tick before its physics step.
    void SetInputFeeder(std::function<void(World&)> feeder) { inputFeeder_ = std::move(feeder); }
    // Runs after every tick, for what watches a run as it goes (its summary, when to end it).
    void SetTickWatcher(std::function<void(World&)> watcher) { tickWatcher_ = std::move(watcher); }
    // Runs once a drawn frame, after the window's events and before the ticks.
    void SetFrameInputFeeder(std::function<void(World&)> feeder) {
        frameInputFeeder_ = std::move(feeder);
    }

    // --- systems -----------------------------------------------------------------------------

    // Systems take their part in each frame step in the order they were added. The game adds
    // all of its own when it sets a world up (app/world_setup.h); a world made without that
    // (in a test, say) gets each when first asked for (PhysicsWorld::Of, Gui::Of, ...).
    template <class S, class... Args>
    S& AddSystem(Args&&... args);
    // The first system that is an S (its class, a base or an interface it has), or none; after
    // the first lookup of each S, one hash probe.
    template <class S>
    S* FindSystem() const;
    void RemoveSystem(System& system);
    std::size_t systemCount() const { return systems_.size(); }

    // Engine use: bookkeeping of objects and components.
    void OnTagChanged(GameObject& object, const std::string& oldTag);
    void OnActivationChanged(GameObject& object);
    void OnComponentAdded(Component& component);
    void OnComponentSwitched(Component& component);

private:
    struct RunningSequence;
    struct PendingInvoke;
    struct ClonePool {
        Template blueprint;  // kept alive while its clones wait
        std::vector<ObjectTree> free;
    };
    struct PoolReturn {
        const Blueprint* blueprint;
        std::vector<GameObject*> objects;  // the tree, each object before its children
    };

    // Whether a removed pooled clone is still shaped as its template made it; lists its
    // objects in the order they were made.
    static bool KeepsItsShape(GameObject& clone, const GameObject& source,
                              std::vector<GameObject*>& objects);
    static void Renew(GameObject& made, const GameObject& source, ObjectMap& map,
                      std::vector<std::pair<Component*, Component*>>& pairs);
    void ReturnToPool(GameObject& root);
    void TakeBackPooled();

    void Register(GameObject& object);
    void CreateAndEnable(const std::vector<GameObject*>& objects);
    // The object and all below it, each before its children.
    static void CollectTree(GameObject& object, std::vector<GameObject*>& out);
    void Enable(Component& component);
    void Disable(Component& component);
    void RemoveNow(GameObject& object);
    void RemoveComponentNow(Component& component);
    void Sweep();
    void StepTick();
    // Steps a to e of a tick.
    void StepLockedPartOfTick();
    // Holds the world locked while it lives.
    class StepLock;
    void RunStarts();
    void RunFrames();
    void RunGui();
    void ResumeSequences();
    void Resume(RunningSequence& running);
    void StopSequencesOf(const GameObject& object);
    // The active objects without a tag, in creation order.
    std::vector<GameObject*> ActiveUntagged() const;

    Clock clock_;
    Input input_;
    KeyBindings keyBindings_;
    Random random_;
    Timers timers_;
    Screen screen_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SceneLoader> scenes_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    TagIndex tags_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingStarts_;
    std::vector<Ref<GameObject>> removals_;
    std::vector<Ref<Component>> componentRemovals_;
    std::vector<std::shared_ptr<RunningSequence>> sequences_;
    std::vector<PendingInvoke> invokes_;
    std::unordered_map<const Blueprint*, ClonePool> pools_;
    std::vector<PoolReturn> poolReturns_;
    std::vector<std::unique_ptr<System>> systems_;
    // FindSystem's answers by the type asked for, emptied whenever systems come or go.
    mutable std::unordered_map<std::type_index, void*> systemLookup_;
    std::function<void(World&)> inputFeeder_;
    std::function<void(World&)> frameInputFeeder_;
    std::function<void(World&)> tickWatcher_;
    std::uint64_t nextSerial_ = 1;
    bool quitRequested_ = false;
    int locks_ = 0;
    bool needsSweep_ = false;
    bool componentsRemoved_ = false;  // one by one, from objects that stay
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (!object->inWorld() || (!includeInactive && !object->activeInHierarchy())) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (!object->inWorld() || (!includeInactive && !object->activeInHierarchy())) {
            continue;
        }
        for (T* c : object->GetComponents<T>()) {
            found.push_back(c);
        }
    }
    return found;
}

template <class S, class... Args>
S& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<S>(std::forward<Args>(args)...);
    S& added = *system;
    systems_.push_back(std::move(system));
    systemLookup_.clear();
    return added;
}

template <class S>
S* World::FindSystem() const {
    const std::type_index key(typeid(S));
    if (auto it = systemLookup_.find(key); it != systemLookup_.end()) {
        return static_cast<S*>(it->second);
    }
    S* found = nullptr;
    for (const auto& s : systems_) {
        if ((found = dynamic_cast<S*>(s.get()))) {
            break;
        }
    }
    systemLookup_.emplace(key, found);
    return found;
}

}  // namespace engine
