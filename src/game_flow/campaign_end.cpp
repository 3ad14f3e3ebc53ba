/*
 * Swaps the result panel for the campaign panel when Show is called, and fills in the score and
 * kills that GlobalSettingInfo holds at that moment.
 */
#include "game_flow/campaign_end.h"

#include "mission/global_setting_info.h"

#include "platform/base/fields.h"
#include "platform/base/math.h"
#include "platform/core/game_object.h"
#include "platform/core/method_table.h"
#include "platform/ui/label.h"

namespace game {

using namespace engine;

void CampaignEnd::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, resultPanel);
    GUNNER_FIELD(f, campaignPanel);
    GUNNER_FIELD(f, scoreLabel);
    GUNNER_FIELD(f, killLabel);
}

void CampaignEnd::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    // Callers that go by name depend on this string, not on the C++ name of the method.
    m.Add("Show", &CampaignEnd::Show);
}

void CampaignEnd::Show() {
    // Each reference is tested by itself, so one left unset does not stop the others.
    if (resultPanel) {
        resultPanel->SetActive(false);
    }
    if (campaignPanel) {
        campaignPanel->SetActive(true);
    }
    if (scoreLabel) {
        scoreLabel->text = "Score: " + FormatGeneral(GlobalSettingInfo::points);
    }
    if (killLabel) {
        killLabel->text = "Kills: " + std::to_string(GlobalSettingInfo::kills);
    }
}

}  // namespace game
