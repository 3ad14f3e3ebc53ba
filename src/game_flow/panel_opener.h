#pragma once

// On a button that opens a menu panel: its click (OnPressed_OpenPanel) shows `screen`'s panel
// over the panel the button sits on, which comes back when that panel closes.

#include "platform/core/behaviour.h"

namespace game {

class MenuPanel;

class PanelOpener : public engine::Behaviour {
public:
    engine::Ref<MenuPanel> screen;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void OnPressed_OpenPanel();
};

}  // namespace game
