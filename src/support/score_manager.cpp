/*
 * Adds awarded points straight to the shared GlobalSettingInfo::points and copies that total back
 * for display, so the run's score lives outside this object.
 */
#include "support/score_manager.h"

#include "mission/global_setting_info.h"

#include "platform/ui/label.h"

namespace game {

using namespace engine;

void ScoreManager::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, currentPoints);
    GUNNER_FIELD(f, m_ScoreLabel);
}

void ScoreManager::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("AddPoints", &ScoreManager::AddPoints);
    m.Add("AddBonusPoints", &ScoreManager::AddBonusPoints);
}

void ScoreManager::OnCreate() {
    instance = this;
}

void ScoreManager::AddPoints(float score) {
    GlobalSettingInfo::points += score;
}

void ScoreManager::AddBonusPoints(float bonus) {
    GlobalSettingInfo::points += bonus;
}

// Overwrites currentPoints each frame, so a score written to that field is lost; award points
// through the two Add methods.
void ScoreManager::OnFrame() {
    currentPoints = GlobalSettingInfo::points;
    if (m_ScoreLabel) {
        if (auto* label = m_ScoreLabel->GetComponent<Label>()) {
            label->text = "Score: " + FormatGeneral(currentPoints);
        }
    }
}

}  // namespace game
