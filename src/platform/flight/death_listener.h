#pragma once

// Told by the hit-point manager on the same object when its hit points run out.

namespace engine {

class GameObject;

class DeathListener {
public:
    virtual ~DeathListener() = default;
    // `killer` is the attacker of the last hit, or none.
    virtual void OnDead(GameObject* killer) = 0;
};

}  // namespace engine
