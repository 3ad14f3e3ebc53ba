/*
 * Logs the lifecycle steps and method calls of a behaviour as label.step, such as smoke.create, so
 * that tests can compare the order of events with a list. The fields cover text, numbers, handles
 * and a template, so scene files can fill each of these kinds. RegisterTestComponents has to run
 * before a file that names Recorder is loaded. The journal outlives a test, so a test that
 * compares it must start from a cleared one.
 */
#pragma once

// Test behaviours that write every step they get into a shared journal.

#include "platform/core/behaviour.h"
#include "platform/core/world.h"

#include <string>
#include <vector>

namespace testing_core {

// A static inside an inline function is one object for the whole program, so test files that
// include this header share it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    explicit Recorder(std::string name) : label(std::move(name)) {}

    std::string label = "r";
    float damage = 0;
    int hits = 0;
    engine::Ref<engine::GameObject> buddy;
    engine::Ref<Recorder> partner;
    engine::Template spawn;

    // The names given here are the keys that scene files use.
    void Describe(engine::Fields& f) override {
        Behaviour::Describe(f);
        f("label", label);
        f("damage", damage);
        f("hits", hits);
        f("buddy", buddy);
        f("partner", partner);
        f("spawn", spawn);
    }
    static void DescribeMethods(engine::MethodTable& m) {
        Behaviour::DescribeMethods(m);
        m.Add("Damage", &Recorder::Damage);
        m.Add("Hit", &Recorder::Hit);
        m.Add("Note", &Recorder::Note);
    }

    void Damage(float amount) {
        damage += amount;
        Log("Damage");
    }
    void Hit() {
        ++hits;
        Log("Hit");
    }
    void Note(const std::string& text) { Log("Note " + text); }

    void Log(const std::string& step) { Journal().push_back(label + "." + step); }

protected:
    void OnCreate() override { Log("create"); }
    void OnEnable() override { Log("enable"); }
    void OnDisable() override { Log("disable"); }
    void OnStart() override { Log("start"); }
    void OnFrame() override { Log("frame"); }
    void OnGui() override { Log("gui"); }
    void OnRemove() override { Log("remove"); }
};

inline void RegisterTestComponents() {
    engine::ComponentRegistry::Instance().Add<Recorder>("Recorder");
}

}  // namespace testing_core
