#pragma once

// Effects made in code, and how many clones of one stand in a world.

#include "platform/core/blueprint.h"
#include "platform/core/world.h"

#include <memory>
#include <string>

namespace testing_ordnance {

constexpr float kDt = 1.0f / 60.0f;

// A template of one empty object; its clones are named "<name>(Clone)".
inline engine::Template NamedTemplate(const std::string& name) {
    auto blueprint = std::make_shared<engine::Blueprint>(name);
    blueprint->AddObject(name);
    return blueprint;
}

inline int CountNamed(const engine::World& world, const std::string& name) {
    int count = 0;
    for (const engine::GameObject* o : world.objects()) {
        count += o->name() == name ? 1 : 0;
    }
    return count;
}

}  // namespace testing_ordnance
