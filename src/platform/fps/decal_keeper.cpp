/*
 * Holds references in order of arrival, oldest in front, and drops the entries of removed objects
 * before each count or addition.
 */
#include "platform/fps/decal_keeper.h"

#include "platform/core/world.h"

#include <algorithm>

namespace engine {

void DecalKeeper::Add(GameObject& decal) {
    ForgetRemoved();
    // A decal added again keeps its old place in the order.
    if (std::find(decals_.begin(), decals_.end(), &decal) == decals_.end()) {
        decals_.emplace_back(decal);
    }
    // A limit of 0 or less removes even the decal just added.
    while (static_cast<int>(decals_.size()) > std::max(maxDecals, 0)) {
        if (GameObject* oldest = decals_.front().get()) {
            world().Destroy(*oldest);
        }
        decals_.pop_front();
    }
}

int DecalKeeper::count() {
    ForgetRemoved();
    return static_cast<int>(decals_.size());
}

void DecalKeeper::ForgetRemoved() {
    std::erase_if(decals_, [](const Ref<GameObject>& d) { return !d || d->removalPending(); });
}

void DecalKeeper::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, maxDecals);
}

}  // namespace engine
