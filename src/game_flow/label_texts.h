#pragma once

// Puts one text on every label of a list (a result line shown on both result panels).

#include "platform/base/ref.h"
#include "platform/ui/label.h"

#include <string>
#include <vector>

namespace game {

inline void SetTexts(const std::vector<engine::Ref<engine::Label>>& labels,
                     const std::string& text) {
    for (const engine::Ref<engine::Label>& label : labels) {
        if (label) {
            label->text = text;
        }
    }
}

}  // namespace game
