#include "game_flow/run_summary.h"

#include "game_flow/global_setting_info.h"
#include "game_flow/on_game_manager.h"

#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/ui/label.h"

#include <sstream>

namespace game {

using namespace engine;

namespace {

std::string FirstText(const std::vector<Ref<Label>>& labels) {
    return !labels.empty() && labels.front() ? labels.front()->text : std::string();
}

void ResultLine(std::ostringstream& out, const char* title, const OnGameManager& m) {
    out << title << ": " << FirstText(m.ammoLabels) << ", " << FirstText(m.scoreLabels) << ", "
        << FirstText(m.killLabels) << ", " << FirstText(m.timeLabels) << ", "
        << FirstText(m.levelLabels) << "\n";
}

}  // namespace

std::string RunSummary(World& world) {
    std::ostringstream out;
    out << "Scene " << world.scenes().currentIndex() << " (" << world.scenes().currentName()
        << ") after " << FormatGeneral(world.clock().time()) << " s of game time\n";
    out << "Score: " << FormatGeneral(GlobalSettingInfo::points) << "\n";
    out << "Saved level: " << GlobalSettingInfo::Level() << "\n";
    if (GameObject* rig = world.FindWithTag("Player")) {
        if (auto* hub = rig->GetComponent<PlayerEventHub>()) {
            out << "Health: " << FormatGeneral(hub->Health.Get())
                << ", ammunition: " << hub->CurrentWeaponAmmoCount.Get() << "\n";
        }
    }
    out << "Aircraft alive: " << world.CountWithTag("Enemy") << "\n";
    if (const OnGameManager* m = OnGameManager::instance.get()) {
        if (m->m_NextPanel && m->m_NextPanel->activeInHierarchy()) {
            ResultLine(out, "Level cleared", *m);
        }
        if (m->m_ReplayPanel && m->m_ReplayPanel->activeInHierarchy()) {
            ResultLine(out, "Level failed", *m);
        }
        if (m->m_NextPanel2 && m->m_NextPanel2->activeInHierarchy()) {
            out << "Showing the briefing of level " << m->currentWave << "\n";
        }
    }
    return out.str();
}

}  // namespace game
