/*
 * Gives physics tests helpers to build objects and run frames, and a record of the events they
 * cause. An EventLog on an object turns each callback into an Event, adds it to the list behind
 * Events(), and then calls its `react` if one is set. The list and the step counter are function
 * statics shared by the tests of a process, so PhysicsTest resets both when it is constructed, and
 * a test that builds its own World has to clear the list itself.
 */
#pragma once

// A small scene to test physics in: a world stepped at a fixed frame time, objects built in
// code, and a behaviour that writes down every physics event it gets.

#include "platform/core/behaviour.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/plane_collider.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_physics {

using namespace engine;

struct Event {
    std::string kind;   // "contact", "enter" or "exit"
    // Names are copied, so an event can still be compared after its objects are destroyed.
    std::string self;   // the object the behaviour sits on
    std::string other;  // the other volume's object
    Contact contact;
    int step = 0;

    // Leaves out the contact and the step, so that an expected list needs only kind and names;
    // tests that care about those two fields check them separately.
    bool operator==(const Event& e) const {
        return kind == e.kind && self == e.self && other == e.other;
    }
    friend void PrintTo(const Event& e, std::ostream* os) {
        *os << e.kind << " " << e.self << "<" << e.other << " @" << e.step;
    }
};

inline std::vector<Event>& Events() {
    static std::vector<Event> events;
    return events;
}

inline int& CurrentStep() {
    static int step = 0;
    return step;
}

// Writes down each physics event; `react` runs after, for tests that act on an event.
class EventLog : public Behaviour {
public:
    std::function<void(const Event&)> react;

    void OnContactEnter(const Contact& contact) override {
        Write({"contact", object().name(), contact.otherObject().name(), contact, CurrentStep()});
    }
    void OnTriggerEnter(Collider& other) override {
        // Trigger callbacks bring no Contact, so that field stays at its default.
        Write({"enter", object().name(), other.object().name(), {}, CurrentStep()});
    }
    void OnTriggerExit(Collider& other) override {
        Write({"exit", object().name(), other.object().name(), {}, CurrentStep()});
    }

private:
    // `e` is the caller's own object, not the element in the list, so it stays valid when `react`
    // causes further events and the list grows.
    void Write(const Event& e) {
        Events().push_back(e);
        if (react) {
            react(e);
        }
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = static_cast<float>(Clock::kTick);

    PhysicsTest() {
        Events().clear();
        CurrentStep() = 0;
    }

    PhysicsWorld& physics() { return PhysicsWorld::Of(world); }

    // Frames of exactly one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so events of the first step carry step 1.
            ++CurrentStep();
            world.StepFrame(kStep);
        }
    }
    // Leaves CurrentStep alone, because a frame of any other length may run several physics steps
    // or none; use Steps where a test reads an event's step.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            world.StepFrame(dt);
        }
    }

    GameObject& Object(const std::string& name, Vec3 position) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        return o;
    }
    GameObject& Sea() {
        GameObject& sea = Object("sea", Vec3(0));
        sea.SetTag("Water");
        sea.AddComponent<PlaneCollider>();
        return sea;
    }
    // Static because it gets no PhysicsBody; once parented to an object that has one, its volume
    // becomes part of that body.
    GameObject& StaticBox(const std::string& name, Vec3 position, Vec3 size) {
        GameObject& o = Object(name, position);
        o.AddComponent<BoxCollider>().size = size;
        return o;
    }
    PhysicsBody& Ball(const std::string& name, Vec3 position, float radius = 0.5f) {
        GameObject& o = Object(name, position);
        o.AddComponent<SphereCollider>().radius = radius;
        return o.AddComponent<PhysicsBody>();
    }
    PhysicsBody& Crate(const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
        GameObject& o = Object(name, position);
        o.AddComponent<BoxCollider>().size = size;
        return o.AddComponent<PhysicsBody>();
    }
    static EventLog& Log(GameObject& o) { return o.AddComponent<EventLog>(); }
    static EventLog& Log(Component& c) { return Log(c.object()); }

    static std::vector<Event> EventsOf(const std::string& kind) {
        std::vector<Event> found;
        for (const Event& e : Events()) {
            if (e.kind == kind) {
                found.push_back(e);
            }
        }
        return found;
    }

    World world;
};

}  // namespace testing_physics
