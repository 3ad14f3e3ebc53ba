/*
 * Reuses the objects of removed clones for later clones of the same template. ClonePooled marks
 * the root it hands out with pooledFrom_; when that root is removed, ReturnToPool checks its shape
 * and notes its objects in poolReturns_, and TakeBackPooled later moves their ownership from
 * objects_ into the pool. The next ClonePooled takes a waiting tree, resets it with Renew, copies
 * the template's fields in and passes it to Adopt like any new clone.
 */
#include "platform/core/world.h"

namespace engine {

// Clones that go back to their template's pool when removed, and come out again as new.

namespace {

// The components a clone of `source` gets, in order: those of classes that can be made.
template <class Visit>
void ForEachMadeComponent(const GameObject& source, const Visit& visit) {
    for (const auto& component : source.components()) {
        if (component->type().creatable()) {
            visit(*component);
        }
    }
}

}  // namespace

GameObject* World::ClonePooled(const Template& blueprint, Vec3 position, Quat rotation) {
    if (!blueprint || blueprint->roots().empty()) {
        return nullptr;
    }
    // Pools are keyed by the blueprint's address. The Template stored in the pool keeps that
    // blueprint alive, so the key stays valid and ReturnToPool can compare against its root.
    ClonePool& pool = pools_[blueprint.get()];
    if (!pool.blueprint) {
        pool.blueprint = blueprint;
    }
    if (pool.free.empty()) {
        GameObject* made = Clone(blueprint, position, rotation);
        if (made) {
            made->pooledFrom_ = blueprint.get();
        }
        return made;
    }
    // The tree leaves the pool before Adopt runs any callback, so an OnCreate that clones the same
    // template cannot be given this tree again.
    ObjectTree tree = std::move(pool.free.back());
    pool.free.pop_back();
    ObjectMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    Renew(*tree.root(), blueprint->root(), map, pairs);
    // Fields are copied only after the whole tree is renewed, so the map already covers objects
    // and components that come later in the tree than the one being filled.
    for (auto& [from, to] : pairs) {
        CopyFields(*from, *to, &map);
    }
    GameObject& root = *tree.root();
    root.SetName(blueprint->root().name() + "(Clone)");
    root.transform().SetPositionAndRotation(position, rotation);
    // Renew cleared this mark; without it the clone could not go back to the pool a second time.
    root.pooledFrom_ = blueprint.get();
    return Adopt(std::move(tree));
}

std::size_t World::pooledCount(const Template& blueprint) const {
    const auto found = pools_.find(blueprint.get());
    return found == pools_.end() ? 0 : found->second.free.size();
}

// Compares component types by position, then the children in the same way. If the template makes 3
// components and the clone has 4, the types match but the counts differ, so it is refused; with
// only 2, the third visit fails the size test before indexing. Names and field values are not
// compared, since reuse sets them again.
bool World::KeepsItsShape(GameObject& clone, const GameObject& source,
                          std::vector<GameObject*>& objects) {
    std::size_t count = 0;
    bool same = true;
    ForEachMadeComponent(source, [&](Component& component) {
        same = same && count < clone.components_.size() &&
               &clone.components_[count]->type() == &component.type();
        ++count;
    });
    const auto& children = clone.transform().children();
    const auto& sourceChildren = source.transform().children();
    if (!same || count != clone.components_.size() || children.size() != sourceChildren.size()) {
        return false;
    }
    objects.push_back(&clone);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!KeepsItsShape(children[i]->object(), sourceChildren[i]->object(), objects)) {
            return false;
        }
    }
    return true;
}

void World::ReturnToPool(GameObject& root) {
    const auto pool = pools_.find(root.pooledFrom_);
    std::vector<GameObject*> objects;
    // A root without a pool, or with a changed shape, is left unmarked and is dropped like any
    // other removed object.
    if (pool == pools_.end() || !KeepsItsShape(root, pool->second.blueprint->root(), objects)) {
        return;
    }
    for (GameObject* object : objects) {
        object->toPool_ = true;
    }
    poolReturns_.push_back({root.pooledFrom_, std::move(objects)});
}

// Before the removed objects are dropped: those on their way to a pool move there.
void World::TakeBackPooled() {
    if (poolReturns_.empty()) {
        return;
    }
    // Released slots stay in objects_ as null pointers. They must be erased before the next walk
    // over objects_, as those walks dereference each entry.
    for (auto& object : objects_) {
        if (!object->inWorld_ && object->toPool_) {
            (void)object.release();  // owned again just below, by its tree in the pool
        }
    }
    for (PoolReturn& back : poolReturns_) {
        ObjectTree tree;
        // Each object listed here must have been released above, or it would have two owners.
        for (GameObject* object : back.objects) {
            tree.objects.emplace_back(object);
        }
        // KeepsItsShape lists a parent before its children, so the front is the root.
        tree.roots.push_back(back.objects.front());
        pools_[back.blueprint].free.push_back(std::move(tree));
    }
    poolReturns_.clear();
}

// The same steps as copying `source` into a new object, on an object that was one before.
void World::Renew(GameObject& made, const GameObject& source, ObjectMap& map,
                  std::vector<std::pair<Component*, Component*>>& pairs) {
    // The reused object gets new handles, so one held to the earlier clone does not come to mean
    // this one.
    made.RenewLifeline();
    made.inWorld_ = false;
    made.removalPending_ = false;
    made.toPool_ = false;
    made.pooledFrom_ = nullptr;
    map.objects[&source] = &made;
    made.SetName(source.name());
    CopyObjectSettings(source, made);
    std::size_t index = 0;
    ForEachMadeComponent(source, [&](Component& component) {
        // The slot lets go before Rebuild, so the reset below finds it empty and deletes nothing.
        // Indexing is in range because KeepsItsShape matched the component count before the tree
        // was pooled.
        std::unique_ptr<Component>& slot = made.components_[index++];
        Component* fresh = component.type().Rebuild(*slot.release());
        slot.reset(fresh);
        fresh->owner_ = &made;
        map.components[&component] = fresh;
        pairs.emplace_back(&component, fresh);
    });
    const auto& children = made.transform().children();
    const auto& sourceChildren = source.transform().children();
    // The same check matched the number of children, so both lists can be walked with one index.
    for (std::size_t i = 0; i < children.size(); ++i) {
        Renew(children[i]->object(), sourceChildren[i]->object(), map, pairs);
    }
}

}  // namespace engine
