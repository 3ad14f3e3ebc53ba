/*
 * Copies the display name of the wielded weapon into the caption's label every frame, and in the
 * GUI pass draws a pulsing line under the crosshair while that weapon has no rounds. OnFrame looks
 * up the inventory and the label until it has them; until the inventory is found, both the name
 * and the hint come out empty. OnGui and hintArea build on the same emptyHint and HintCentre, so a
 * change to when or where the hint shows must go into both.
 */
#include "support/weapon_panel.h"

#include "support/hud_pen.h"
#include "support/player_down.h"

#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/weapon.h"
#include "platform/gui/gui.h"
#include "platform/ui/label.h"

#include <cctype>
#include <cmath>

namespace game {

using namespace engine;

void WeaponPanel::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, caption);
    GUNNER_FIELD(f, weaponNames);
    GUNNER_FIELD(f, shownNames);
    GUNNER_FIELD(f, hintColor);
    GUNNER_FIELD(f, hintFontSize);
}

std::string WeaponPanel::Shown(const std::string& weaponName) const {
    // The double bound lets the lists differ in length: a name without a partner falls through to
    // the weapon's own.
    for (std::size_t i = 0; i < weaponNames.size() && i < shownNames.size(); ++i) {
        if (weaponNames[i] == weaponName) {
            return shownNames[i];
        }
    }
    return weaponName;
}

std::string WeaponPanel::gunInHand() const {
    const Weapon* weapon = inventory_ ? inventory_->wielded() : nullptr;
    return weapon ? Shown(weapon->Name()) : std::string();
}

std::string WeaponPanel::emptyHint() const {
    const Weapon* inHand = inventory_ ? inventory_->wielded() : nullptr;
    if (!inHand || inHand->Ammo() > 0) {
        return {};
    }
    const std::string empty = Shown(inHand->Name()) + " empty";
    // Keys 1, 2, ... take the rig's weapons in their order.
    for (std::size_t i = 0; i < inventory_->weapons.size(); ++i) {
        // A null slot is passed over but still counted, so the key stays index plus one: a loaded
        // gun at index 1 gives "press 2".
        const Weapon* other = inventory_->weapons[i].get();
        if (other && other != inHand && other->Ammo() > 0) {
            std::string takeUp = Shown(other->Name());
            if (!takeUp.empty()) {
                // tolower is undefined for negative values, hence the cast to unsigned char.
                takeUp[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(takeUp[0])));
            }
            return empty + ": press " + std::to_string(i + 1) + " for the " + takeUp;
        }
    }
    return empty + ", and no other gun has rounds";
}

void WeaponPanel::OnFrame() {
    if (!inventory_) {
        if (GameObject* player = world().FindWithTag("Player")) {
            inventory_ = player->GetComponent<Inventory>();
        }
    }
    if (!label_ && caption) {
        label_ = caption->GetComponent<Label>();
    }
    if (label_) {
        const std::string name = gunInHand();
        // With no gun in hand the label keeps its last text.
        if (!name.empty()) {
            label_->text = name;
        }
    }
}

void WeaponPanel::OnGui() {
    if (PlayerIsDown()) {
        return;
    }
    const std::string hint = emptyHint();
    if (hint.empty()) {
        return;
    }
    const Screen& screen = world().screen();
    HudPen pen(Gui::Of(world()), HudPen::ScaleFor(screen.width, screen.height));
    // It pulses to draw the eye.
    Color color = hintColor;
    // The factor swings between 0.5 and 1, so the hint never fades out fully.
    color.a *= 0.75f + 0.25f * std::sin(clock().realtime() * 6);
    pen.Text(hint, HintCentre(pen.scale()), hintFontSize, color);
}

Vec2 WeaponPanel::HintCentre(float uiScale) const {
    // Below the crosshair, clear of the kill notices above it.
    const Screen& screen = world().screen();
    return {static_cast<float>(screen.width) * 0.5f,
            static_cast<float>(screen.height) * 0.5f + 70 * uiScale};
}

std::optional<Rect> WeaponPanel::hintArea() const {
    const std::string hint = emptyHint();
    // Callers may ask at any time, so the conditions for drawing are tested here too.
    if (hint.empty() || !isActiveAndEnabled() || PlayerIsDown()) {
        return std::nullopt;
    }
    const Screen& screen = world().screen();
    const float ui = HudPen::ScaleFor(screen.width, screen.height);
    // The width of an average letter of the HUD's face, about 0.6 of its size.
    const Vec2 size{0.6f * hintFontSize * ui * static_cast<float>(hint.size()),
                    1.4f * hintFontSize * ui};
    const Vec2 c = HintCentre(ui);
    return Rect{c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace game
