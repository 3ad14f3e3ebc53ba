/*
 * Swaps a menu screen for a panel and back again. Show hides the calling screen and remembers it,
 * and OnPressed_PanelBack, reached from a button or from OnFrame's key check, restores it. The
 * static showing_ and closedOnFrame_ are shared by all panels, which keeps a second one from
 * opening over the first.
 */
#include "game_flow/menu_panel.h"

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace game {

using namespace engine;

void MenuPanel::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, panel);
}

void MenuPanel::DescribeMethods(MethodTable& m) {
    m.Add("OnPressed_PanelBack", &MenuPanel::OnPressed_PanelBack);
}

bool MenuPanel::AnyShowing() {
    if (showing_ && showing_->Showing()) {
        return true;
    }
    // Stays true for the rest of the frame in which the panel closed, so code that runs later in
    // that frame does not act on the same Escape press.
    return showing_ && showing_->clock().frameCount() == closedOnFrame_;
}

bool MenuPanel::Showing() const {
    return panel && panel->activeInHierarchy();
}

void MenuPanel::OnCreate() {
    if (panel) {
        panel->SetActive(false);
    }
}

void MenuPanel::Show(GameObject* from) {
    if (!panel || AnyShowing()) {
        return;
    }
    from_ = Ref<GameObject>(from);
    if (from) {
        from->SetActive(false);
    }
    panel->SetActive(true);
    showing_ = Ref<MenuPanel>(this);
    OnShow();
}

void MenuPanel::OnPressed_PanelBack() {
    if (!Showing()) {
        return;
    }
    panel->SetActive(false);
    closedOnFrame_ = clock().frameCount();
    if (from_) {
        from_->SetActive(true);
    }
    // Forgets the screen, so a later closing cannot reactivate one from an earlier opening.
    from_ = {};
}

void MenuPanel::OnFrame() {
    const Input& in = input();
    if (Showing() && (in.GetKeyDown(Key::Escape) || in.GetPadButtonDown(PadButton::B))) {
        OnPressed_PanelBack();
    }
}

}  // namespace game
