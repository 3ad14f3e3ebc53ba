#pragma once

// A panel of the menus that opens over the screen it was opened from (which hides meanwhile)
// and closes back to it: its BACK button, Escape or the pad's B. The behaviour sits on an
// object that stays active; `panel` is the part that shows. While one shows, the managers leave
// Escape to it. A `PanelOpener` on a button opens one.

#include "platform/core/behaviour.h"

namespace game {

class MenuPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    // Whether a menu panel shows, or closed on this frame's Escape (so the key is spent).
    static bool AnyShowing();

    bool Showing() const;
    // Shows the panel over `from`, which hides until the panel closes.
    void Show(engine::GameObject* from);
    void OnPressed_PanelBack();

protected:
    void OnCreate() override;
    void OnFrame() override;
    // Fills the panel as it opens.
    virtual void OnShow() {}

private:
    engine::Ref<engine::GameObject> from_;
    static inline engine::Ref<MenuPanel> showing_;
    static inline std::uint64_t closedOnFrame_ = ~std::uint64_t{0};
};

}  // namespace game
