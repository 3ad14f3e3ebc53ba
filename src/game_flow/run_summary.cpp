/*
 * Gathers the state of the running game into a short text and works out how the level stands.
 * RunSummary goes from scene to score, save state, rig, aircraft and level, leaving out the parts
 * whose rig, hub or manager is absent. CurrentOutcome judges by which result panel is up.
 * ResultNotes relies on CurrentOutcome and RoundsFired too, so the summary and the records count
 * alike.
 */
#include "game_flow/run_summary.h"

#include "combat/hit_notices.h"
#include "game_flow/on_game_manager.h"
#include "mission/global_setting_info.h"

#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/inventory.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"
#include "platform/ui/label.h"

#include <sstream>

namespace game {

using namespace engine;

namespace {

// An empty list or an unset first label gives an empty string, so a result line keeps its commas
// even when a part is missing.
std::string FirstText(const std::vector<Ref<Label>>& labels) {
    return !labels.empty() && labels.front() ? labels.front()->text : std::string();
}

void ResultLine(std::ostringstream& out, const char* title, const OnGameManager& m) {
    out << title << ": " << FirstText(m.ammoLabels) << ", " << FirstText(m.scoreLabels) << ", "
        << FirstText(m.killLabels) << ", " << FirstText(m.timeLabels) << ", "
        << FirstText(m.levelLabels) << "\n";
}

}  // namespace

// Sums the shot counters over the inventory's weapons; an empty slot, or a weapon without a gun,
// adds nothing. With no inventory under the rig the answer is 0.
int RoundsFired(const GameObject& rig) {
    int shots = 0;
    if (const auto* inventory = rig.GetComponentInChildren<Inventory>()) {
        for (const Ref<Weapon>& weapon : inventory->weapons) {
            if (const Shooter* gun = weapon ? weapon->gun() : nullptr) {
                shots += gun->shotsFired();
            }
        }
    }
    return shots;
}

LevelOutcome CurrentOutcome() {
    const OnGameManager* m = OnGameManager::instance.get();
    if (!m) {
        return LevelOutcome::Playing;
    }
    // The panel must be active in the hierarchy, so one hidden through its parent does not count.
    // The clear is tested first and wins if both panels are up.
    if (m->m_NextPanel && m->m_NextPanel->activeInHierarchy()) {
        return LevelOutcome::Cleared;
    }
    if (m->m_ReplayPanel && m->m_ReplayPanel->activeInHierarchy()) {
        return LevelOutcome::Failed;
    }
    return LevelOutcome::Playing;
}

std::string RunSummary(World& world) {
    std::ostringstream out;
    out << "Scene " << world.scenes().currentIndex() << " (" << world.scenes().currentName()
        << ") after " << FormatGeneral(world.clock().time()) << " s of game time\n";
    out << "Score: " << FormatGeneral(GlobalSettingInfo::points) << "\n";
    // A level that could not be saved is not claimed as saved.
    if (const std::string& failed = engine::Prefs::Instance().saveError(); failed.empty()) {
        out << "Saved level: " << GlobalSettingInfo::Level() << "\n";
    } else {
        out << "Saving failed: " << failed << " (the file keeps what was saved before; level "
            << GlobalSettingInfo::Level() << " is open only until the game ends)\n";
    }
    if (GameObject* rig = world.FindWithTag("Player")) {
        if (auto* hub = rig->GetComponent<PlayerEventHub>()) {
            out << "Health: " << FormatGeneral(hub->Health.Get())
                << ", ammunition: " << hub->CurrentWeaponAmmoCount.Get() << "\n";
        }
        const HitNotices& tally = HitNotices::Of(world);
        out << "Gunnery: " << RoundsFired(*rig) << " shots, " << tally.roundsOnAircraft()
            << " hits on aircraft, " << tally.aircraftDowned() << " aircraft downed\n";
    }
    out << "Aircraft alive: " << world.CountWithTag("Enemy") << "\n";
    if (const OnGameManager* m = OnGameManager::instance.get()) {
        // elapsedTime is read only once a result is up. Until then the time runs from the wave's
        // start: a clock at 95 s and a start at 20 s give 75 s.
        const float levelTime = CurrentOutcome() == LevelOutcome::Playing
                                    ? world.clock().time() - m->currentWaveStartTime
                                    : m->elapsedTime;
        out << "Level time: " << FormatGeneral(levelTime) << " s\n";
        switch (CurrentOutcome()) {
            case LevelOutcome::Cleared:
                ResultLine(out, "Level cleared", *m);
                break;
            case LevelOutcome::Failed:
                ResultLine(out, "Level failed", *m);
                break;
            case LevelOutcome::Playing:
                break;
        }
        // Tested apart from the outcome, since CurrentOutcome does not look at this panel.
        if (m->m_NextPanel2 && m->m_NextPanel2->activeInHierarchy()) {
            out << "Showing the briefing of level " << m->currentWave << "\n";
        }
    }
    return out.str();
}

}  // namespace game
