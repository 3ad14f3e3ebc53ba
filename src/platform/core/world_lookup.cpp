/*
 * Answers searches by tag, name and path over the objects the world holds, giving back active ones
 * only; objects() is the exception and lists inactive ones too. Tag searches read the lists
 * TagIndex keeps, but the untagged case goes through ActiveUntagged, which walks objects_.
 */
#include "platform/core/world.h"

#include <algorithm>

namespace engine {

// Finding objects by tag, name or path.

namespace {

bool Found(const GameObject* o) {
    return o && o->activeInHierarchy();
}

}  // namespace

std::vector<GameObject*> World::ActiveUntagged() const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->inWorld_ && object->activeInHierarchy() &&
            object->tag() == TagIndex::kUntagged) {
            found.push_back(object.get());
        }
    }
    // Sorting by serial gives creation order whatever order objects_ stands in, so FindWithTag can
    // take the front as the oldest.
    std::sort(found.begin(), found.end(),
              [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); });
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    if (tag == TagIndex::kUntagged) {
        const std::vector<GameObject*> untagged = ActiveUntagged();
        return untagged.empty() ? nullptr : untagged.front();
    }
    for (GameObject* o : tags_.Of(tag)) {
        if (Found(o)) {
            return o;
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    if (tag == TagIndex::kUntagged) {
        return ActiveUntagged();
    }
    std::vector<GameObject*> found;
    for (GameObject* o : tags_.Of(tag)) {
        if (Found(o)) {
            found.push_back(o);
        }
    }
    return found;
}

int World::CountWithTag(std::string_view tag) const {
    if (tag == TagIndex::kUntagged) {
        return static_cast<int>(ActiveUntagged().size());
    }
    const std::vector<GameObject*>& tagged = tags_.Of(tag);
    return static_cast<int>(std::count_if(tagged.begin(), tagged.end(), Found));
}

GameObject* World::Find(std::string_view nameOrPath) const {
    // A path is cut at its first slash: "HUD/AmmoLabel" gives "HUD" here and leaves "AmmoLabel"
    // for Transform::Find. Without a slash, substr(0, npos) is the whole name.
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& object : objects_) {
        if (!object->inWorld_ || !object->activeInHierarchy() || object->name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object.get();
        }
        // A path starts at a root, so a nested object of that name is passed over. If the rest is
        // missing below one root, or its end is inactive, the search goes on to the next root of
        // the same name.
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
        // A removed object can still sit in objects_ until it is dropped.
        if (o->inWorld_) {
            all.push_back(o.get());
        }
    }
    return all;
}

}  // namespace engine
