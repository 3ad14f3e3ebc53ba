#pragma once

// On a button that opens the options screen: its click (OnPressed_Options) shows the screen
// over the panel the button sits on, which comes back when the options close.

#include "platform/core/behaviour.h"

namespace game {

class OptionsOpener : public engine::Behaviour {
public:
    static void DescribeMethods(engine::MethodTable& m);

    void OnPressed_Options();
};

}  // namespace game
