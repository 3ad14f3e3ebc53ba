#pragma once

// Keeps bullet holes in the scene, at most `maxDecals` of them: adding one more removes the
// oldest still there. Holes removed by other means (with the object they stuck to) no longer
// count.

#include "platform/core/behaviour.h"

#include <deque>

namespace engine {

class DecalKeeper : public Behaviour {
public:
    int maxDecals = 100;

    void Add(GameObject& decal);
    // Holes kept now.
    int count();

    void Describe(Fields& f) override;

private:
    void ForgetRemoved();

    std::deque<Ref<GameObject>> decals_;
};

}  // namespace engine
