/*
 * Enters the widgets and the pad navigator in the shared component registry. Scene files refer to
 * them by these strings, so this has to run before such a scene loads, and renaming one breaks the
 * scenes using it.
 */
#include "platform/ui/ui_components.h"

#include "platform/core/component_type.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/pad_navigator.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"

namespace engine {

void RegisterUiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<Label>("Label");
    registry.Add<Button>("Button");
    registry.Add<PadNavigator>("PadNavigator");
    registry.Add<Sprite>("Sprite");
    registry.Add<Slider>("Slider");
    registry.Add<TextureWidget>("TextureWidget");
}

}  // namespace engine
