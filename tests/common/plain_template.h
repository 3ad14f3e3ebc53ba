#pragma once

// A template of one bare object: the smallest thing a test can clone or hand to a spawner,
// a shooter or a launcher.

#include "platform/core/blueprint.h"

#include <memory>
#include <string>

namespace testing_common {

inline engine::Template PlainTemplate(const std::string& name,
                                      const std::string& tag = "Untagged") {
    auto blueprint = std::make_shared<engine::Blueprint>(name);
    blueprint->AddObject(name).SetTag(tag);
    return blueprint;
}

}  // namespace testing_common
