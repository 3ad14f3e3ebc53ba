/*
 * Turns a button's click into MenuPanel::Show, handing over the button's parent object, or null
 * for a button without a parent; with no `screen` set the click does nothing.
 */
#include "game_flow/panel_opener.h"

#include "game_flow/menu_panel.h"

namespace game {

void PanelOpener::Describe(engine::Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, screen);
}

void PanelOpener::DescribeMethods(engine::MethodTable& m) {
    m.Add("OnPressed_OpenPanel", &PanelOpener::OnPressed_OpenPanel);
}

void PanelOpener::OnPressed_OpenPanel() {
    if (!screen) {
        return;
    }
    engine::Transform* parent = transform().parent();
    screen->Show(parent ? &parent->object() : nullptr);
}

}  // namespace game
