#pragma once

// The picture of a widget: a whole texture, or a named sprite of an atlas.

#include "platform/files/texture.h"
#include "platform/gui/draw_list.h"

#include <string>

namespace engine {

class Resources;

// Draws `texture` when set, else sprite `spriteName` of `atlas`; false when neither could be
// drawn (an unknown sprite is logged once per name).
bool DrawPicture(DrawList& list, const DrawCommand& base, const AssetRef<Texture>& texture,
                 const AssetRef<Texture>& atlas, const std::string& spriteName,
                 Resources& resources, float scale);

}  // namespace engine
