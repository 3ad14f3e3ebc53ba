#include "platform/core/world.h"

#include <algorithm>

namespace engine {

// Finding objects by tag, name or path.

GameObject* World::FindWithTag(std::string_view tag) const {
    auto it = tagged_.find(std::string(tag));
    if (it == tagged_.end()) {
        return nullptr;
    }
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
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& object : objects_) {
        if (!object->inWorld_ || !object->activeInHierarchy() || object->name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object.get();
        }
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

}  // namespace engine
