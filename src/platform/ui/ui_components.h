#pragma once

namespace engine {

// Makes the widgets known to scene files: Label, Button, Sprite, Slider, TextureWidget.
void RegisterUiComponents();

}  // namespace engine
