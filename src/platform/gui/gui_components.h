#pragma once

namespace engine {

// Makes the legacy screen elements known to scene files: GuiText, GuiTexture.
void RegisterGuiComponents();

}  // namespace engine
