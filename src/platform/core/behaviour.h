#pragma once

// A component with steps of its own. In one frame (see World::StepFrame for the full order):
//   contact and trigger steps   as the physics step reports them
//   OnStart                     once, before the first frame step
//   OnFrame                     every frame while enabled on an active object
//   OnGui                       every GUI pass while enabled on an active object
// A disabled behaviour gets neither frame nor GUI steps; its sequences and delayed calls go on.
// Sequences end when the object is deactivated or removed.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/time/sequence.h"

#include <string_view>

namespace engine {

class Collider;
struct Contact;
class Clock;
class Input;
class Random;

class Behaviour : public Component {
public:
    // Physics events, called by the physics system.
    virtual void OnContactEnter(const Contact& contact) { (void)contact; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    bool started() const { return started_; }

protected:
    virtual void OnStart() {}
    virtual void OnFrame() {}
    // A behaviour that keeps this one draws nothing; the GUI pass leaves it out from then on.
    virtual void OnGui() { drawsNoGui_ = true; }

    // Starts a timed sequence owned by this behaviour. It runs at once up to its first wait.
    void StartSequence(Sequence sequence);
    void StopAllSequences();
    // Calls the named method (from the method table) after `delay` seconds of game time.
    void Invoke(std::string_view method, float delay);
    // Cancels pending delayed calls of that name, or all of them when no name is given.
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method = {}) const;

    // Shorthands for the services of the world this behaviour lives in.
    Clock& clock() const;
    Input& input() const;
    Random& random() const;
    float deltaTime() const;
    float gameTime() const;
    GameObject* Clone(const Template& blueprint, Vec3 position, Quat rotation) const;
    void Destroy(GameObject& target, float delay = 0) const;

private:
    friend class World;
    bool started_ = false;
    bool pendingStart_ = false;
    bool drawsNoGui_ = false;
};

}  // namespace engine
