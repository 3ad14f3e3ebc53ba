#pragma once

// Rescales, once at start-up, the legacy screen pictures and texts under its object from the
// 480 x 800 screen they were laid out on to the actual screen, and gives every text one font.
// Font sizes follow the width only.

#include "platform/core/behaviour.h"
#include "platform/files/font.h"

namespace game {

class GuiScale : public engine::Behaviour {
public:
    engine::AssetRef<engine::Font> hlineFont;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;

private:
    int fsize = 0;
};

}  // namespace game
