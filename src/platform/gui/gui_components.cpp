/*
 * Enters the legacy screen element classes in the shared component registry, each under its own
 * class name.
 */
#include "platform/gui/gui_components.h"

#include "platform/core/component_type.h"
#include "platform/gui/gui_text.h"
#include "platform/gui/gui_texture.h"

namespace engine {

void RegisterGuiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<GuiText>("GuiText");
    registry.Add<GuiTexture>("GuiTexture");
}

}  // namespace engine
