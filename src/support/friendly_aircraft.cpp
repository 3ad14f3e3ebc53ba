/*
 * Turns damage messages into charges against the score shared through GlobalSettingInfo, and
 * reports each charge to the player's hub when there is one.
 */
#include "support/friendly_aircraft.h"

#include "mission/global_setting_info.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"

#include <algorithm>

namespace game {

using namespace engine;

void FriendlyAircraft::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, penalty);
    GUNNER_FIELD(f, burstSeconds);
    GUNNER_FIELD(f, warning);
}

void FriendlyAircraft::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("Damage", &FriendlyAircraft::Damage);
}

void FriendlyAircraft::Damage(float /*amount*/) {
    const float now = gameTime();
    // The window runs from the last charged hit, not the last hit: with 0.75 s, hits at 0, 0.5 and
    // 0.8 s are charged at 0 and 0.8.
    if (now - lastCharge_ < burstSeconds) {
        return;
    }
    lastCharge_ = now;
    // The score never goes below nothing.
    const float cost = std::min(penalty, std::max(GlobalSettingInfo::points, 0.0f));
    // With 30 points left and a penalty of 50, 30 are taken and the HUD shows -30.
    GlobalSettingInfo::points -= cost;
    charged_ += cost;
    if (GameObject* player = world().FindWithTag("Player")) {
        if (auto* hub = player->GetComponent<PlayerEventHub>()) {
            hub->HUDText.Send(warning + "  -" + std::to_string(static_cast<int>(cost)));
        }
    }
}

}  // namespace game
