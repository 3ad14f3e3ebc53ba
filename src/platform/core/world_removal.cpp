/*
 * Takes objects and components out of a world in stages. Destroy only queues a reference;
 * ServeRemovals empties the queues, running the removal steps and marking what went; Sweep then
 * drops the marked entries from the world's lists. Because the lists are trimmed last, the steps
 * can still reach what is being removed. Clear runs the same steps over whatever is left in the
 * world. Neither ServeRemovals nor Clear removes anything itself while the world steps.
 */
#include "platform/core/world.h"

#include "platform/base/assertion.h"
#include "platform/core/behaviour.h"

namespace engine {

// Removal: requests, served at the end of a frame, and the unloading of everything.

void World::Destroy(GameObject& object, float delay) {
    GUNNER_ASSERT(object.world_ == this, "Destroy of an object this world does not hold");
    if (object.world_ != this) {
        return;
    }
    if (delay > 0) {
        // The timer holds a Ref and tests it, since the object may be gone before the delay is
        // over.
        Ref<GameObject> target(object);
        timers_.In(delay, object, [this, target] {
            if (target) {
                Destroy(*target);
            }
        });
        return;
    }
    // The flag keeps an object from being queued twice. Components have no such flag: one asked
    // for twice is queued twice, and removed_ keeps its OnRemove from running again.
    if (!object.removalPending_) {
        object.removalPending_ = true;
        removals_.emplace_back(object);
    }
}

void World::Destroy(Component& component) {
    GUNNER_ASSERT(component.object().world() == this,
                  "Destroy of a component this world does not hold");
    if (!component.removed_) {
        componentRemovals_.emplace_back(component);
    }
}

void World::ServeRemovals() {
    GUNNER_ASSERT(!stepping(), "ServeRemovals while the world steps; Destroy asks for a removal");
    if (stepping()) {
        return;  // the tick's step f serves them
    }
    // OnRemove may ask for more removals. Each pass moves a queue into a local first, so new
    // requests land in the emptied member and not in the list being walked, and the loop runs
    // until both stay empty.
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
    Sweep();
}

// Works in three passes over the object and its children, so every OnRemove runs with the whole
// tree disabled but still marked as in the world. The component loops go by index and read the
// size anew each time, so a callback that adds a component does not break them.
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
            // A component that was never created gets no OnRemove, and one removed earlier on its
            // own gets no second one.
            if (c.created_ && !c.removed_) {
                c.OnRemove();
            }
            c.removed_ = true;
        }
        StopSequencesOf(*o);
    }
    for (GameObject* o : tree) {
        o->inWorld_ = false;
        // Also set for children nobody asked to destroy, so a later Destroy of them queues
        // nothing.
        o->removalPending_ = true;
        tags_.Remove(*o);
        for (auto& c : o->components_) {
            c->CutLifeline();
        }
        o->CutLifeline();
    }
    // Only the root is detached, from a parent that may stay; the children remain attached to it.
    object.transform().SetParent(nullptr, true);
    if (object.pooledFrom_) {
        ReturnToPool(object);
    }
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
        StopSequences(*b);
    }
    needsSweep_ = true;
    // Tells Sweep to look inside objects that stay, which it otherwise skips.
    componentsRemoved_ = true;
}

void World::Sweep() {
    if (!needsSweep_) {
        return;
    }
    needsSweep_ = false;
    // These lists hold plain pointers and the test reads through them, so they must be trimmed
    // before the objects and components they point to are destroyed.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->removed_; });
    std::erase_if(pendingStarts_, [](Behaviour* b) { return b->removed_; });
    TakeBackPooled();
    std::erase_if(objects_,
                  [](const std::unique_ptr<GameObject>& o) { return !o || !o->inWorld_; });
    // Objects that went took their components along; only components removed on their own
    // leave gaps in objects that stay.
    if (!componentsRemoved_) {
        return;
    }
    componentsRemoved_ = false;
    for (auto& object : objects_) {
        std::erase_if(object->components_,
                      [](const std::unique_ptr<Component>& c) { return c->removed_; });
    }
}

void World::Clear() {
    GUNNER_ASSERT(!stepping(), "Clear while the world steps; Request a scene instead");
    if (stepping()) {
        // Only roots are queued: RemoveNow collects the children with them.
        for (const auto& object : objects_) {
            if (object->inWorld_ && !object->transform().parent()) {
                Destroy(*object);
            }
        }
        return;
    }
    // Removal steps may make new objects; those go too, until nothing is left.
    for (;;) {
        // The roots are gathered as Refs before the first removal, because callbacks may change
        // objects_ and removing one root may take another along.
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
    removals_.clear();
    componentRemovals_.clear();
    // Both flags are forced so that Sweep does its full work even if no root was found.
    needsSweep_ = true;
    componentsRemoved_ = true;
    Sweep();
    // Emptied last, since Sweep still calls TakeBackPooled.
    pools_.clear();
}

}  // namespace engine
