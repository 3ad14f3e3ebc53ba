/*
 * A click passes the button's parent object to the shared options screen, or null for a button
 * without a parent; with no options screen it does nothing.
 */
#include "game_flow/options_opener.h"

#include "game_flow/options_screen.h"

#include "platform/core/world.h"

namespace game {

void OptionsOpener::DescribeMethods(engine::MethodTable& m) {
    m.Add("OnPressed_Options", &OptionsOpener::OnPressed_Options);
}

void OptionsOpener::OnPressed_Options() {
    if (!OptionsScreen::instance) {
        return;
    }
    engine::Transform* panel = transform().parent();
    OptionsScreen::instance->Show(panel ? &panel->object() : nullptr);
}

}  // namespace game
