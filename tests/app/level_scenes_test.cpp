// The shipped level scenes against their briefings: each level loads through the scene loader
// and holds the aircraft, routes, targets and islands its briefing promises; and every game
// behaviour has a place in the shipped scenes or templates.

#include "aircraft/battle_center.h"
#include "aircraft/patrol_route.h"
#include "aircraft/patrol_search.h"
#include "app/game_runner.h"
#include "combat/damage_handler.h"
#include "combat/under_water_fx.h"
#include "game_flow/briefing_texts.h"
#include "game_flow/enemy_spawner.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/flight/flight_controller.h"
#include "platform/flight/hit_point_manager.h"
#include "platform/fps/player_event_hub.h"
#include "platform/physics/collider.h"
#include "platform/render/blur_effect.h"
#include "support/ai_turret.h"
#include "support/friendly_aircraft.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace engine;
using testing_core::TempDir;

namespace {

namespace fs = std::filesystem;

// The placed and spawnable make-up of a level, by the template each aircraft was copied from.
struct MakeUp {
    std::map<std::string, int> aircraft;  // kind -> aircraft in the air at the start
    int routes = 0;
    int searchers = 0;      // aircraft on a patrol route, searching for the ship
    int targets = 0;        // island installations the bombs can wreck
    int armedBunkers = 0;   // installations with a mount that fires at aircraft
    int islandRaiders = 0;  // bombers flying around an island target instead of the ship
    int islands = 0;
};

std::string TemplateOf(const GameObject& o) {
    std::string name = o.name();
    const auto clone = name.find("(Clone)");
    return clone == std::string::npos ? name : name.substr(0, clone);
}

// The kind of a placed aircraft: its name without the number that tells it from the others of
// its group ("Wingman3" is a "Wingman").
std::string KindOf(const GameObject& o) {
    std::string name = TemplateOf(o);
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
        name.pop_back();
    }
    return name;
}

class LevelScenes : public ::testing::Test {
protected:
    void SetUp() override { game::GlobalSettingInfo::ResetForNewRun(); }
    void TearDown() override { Prefs::Instance().OpenInMemory(); }

    // Loads level `n` and steps it for `seconds` of game time.
    std::unique_ptr<app::GameRunner> Start(int n, float seconds = 0.1f) {
        app::RunOptions o;
        o.headless = true;
        o.quiet = true;
        o.seed = 1;
        o.scene = n;
        o.dataDir = dir.path().string();
        o.assetDirs = {GUNNER_SOURCE_ASSETS, GUNNER_BUILD_ASSETS};
        auto runner = std::make_unique<app::GameRunner>(o);
        EXPECT_TRUE(runner->Start());
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            runner->Step();
        }
        return runner;
    }

    static MakeUp Survey(World& world) {
        MakeUp m;
        for (GameObject* enemy : world.FindAllWithTag("Enemy")) {
            ++m.aircraft[enemy->GetComponent<FlightController>() && enemy->name() != "helicopter"
                             ? "bomber"
                             : KindOf(*enemy)];
            if (auto* search = enemy->GetComponent<game::PatrolSearch>();
                search && search->searching()) {
                ++m.searchers;
            }
            if (auto* flight = enemy->GetComponent<FlightController>();
                flight && flight->centerObject &&
                !flight->centerObject->object().GetComponent<game::BattleCenter>()) {
                ++m.islandRaiders;
            }
        }
        m.routes = static_cast<int>(world.FindObjectsOfType<game::PatrolRoute>().size());
        for (HitPointManager* target : world.FindObjectsOfType<HitPointManager>()) {
            if (!target->object().CompareTag("Enemy")) {
                ++m.targets;
                if (target->object().GetComponentInChildren<game::AITurret>()) {
                    ++m.armedBunkers;
                }
            }
        }
        for (GameObject* scenery : world.FindAllWithTag("Scene")) {
            const std::string name = scenery->name();
            m.islands += name == "Island" || name == "Islet" || name == "Reef";
        }
        return m;
    }

    TempDir dir;
};

TEST_F(LevelScenes, EachLevelHoldsWhatItsBriefingPromises) {
    struct Case {
        int level;
        const char* promise;  // the briefing's words for what comes
        int sent;             // aircraft the level sends in all
        std::map<std::string, int> aircraft;
        int routes, searchers, targets, armedBunkers, islandRaiders, minIslands;
    };
    const Case cases[] = {
        // One fighter, approaching low.
        {1,
         "One fighter is approaching with low altitude",
         1,
         {{"LowFighter", 1}},
         0,
         0,
         0,
         0,
         0,
         0},
        // Two torpedo fighters looking for the ship along their routes.
        {2,
         "Now 2 fighters are looking for you. They have torpedoes.",
         2,
         {{"SearcherEast", 1}, {"SearcherWest", 1}},
         2,
         2,
         0,
         0,
         0,
         0},
        // Islands around, and four bombers breaking out of them at once.
        {3, "Shoot down 4 bombers.", 4, {{"bomber", 4}}, 0, 0, 0, 0, 0, 3},
        // Eight bombers, all on the bunkers and the water tower of the island.
        {4, "8 bombers are attacking the island.", 8, {{"bomber", 8}}, 0, 0, 4, 3, 8, 1},
        // Twenty fighters: the first wave in the air, three more held back on their routes.
        {5, "20 fighters are coming.", 20, {}, 3, 15, 0, 0, 0, 0},
    };
    const std::vector<std::string> briefings = game::BriefingTexts();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_NE(briefings[c.level - 1].find(c.promise), std::string::npos);
        auto runner = Start(c.level);
        World& world = runner->world();
        ASSERT_TRUE(world.scenes().lastError().empty()) << world.scenes().lastError();
        // Every aircraft is in the air from the start: the spawner has nothing left to add.
        ASSERT_TRUE(game::EnemySpawner::instance);
        EXPECT_FALSE(game::EnemySpawner::instance->Enabled);
        EXPECT_EQ(world.CountWithTag("Enemy"), c.sent);
        const MakeUp m = Survey(world);
        if (!c.aircraft.empty()) {
            EXPECT_EQ(m.aircraft, c.aircraft);
        }
        EXPECT_EQ(m.routes, c.routes);
        EXPECT_EQ(m.searchers, c.searchers);
        EXPECT_EQ(m.targets, c.targets);
        EXPECT_EQ(m.armedBunkers, c.armedBunkers);
        EXPECT_EQ(m.islandRaiders, c.islandRaiders);
        EXPECT_GE(m.islands, c.minIslands);
    }
}

TEST_F(LevelScenes, LevelsOneAndFourCarryOneFriendlyAircraftThatNoCountOfEnemiesSees) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto runner = Start(level);
        World& world = runner->world();
        const auto friendlies = world.FindAllWithTag("Friendly");
        const bool carries = level == 1 || level == 4;
        ASSERT_EQ(friendlies.size(), carries ? 1u : 0u);
        if (!carries) {
            continue;
        }
        GameObject& patrol = *friendlies.front();
        EXPECT_TRUE(patrol.GetComponent<game::FriendlyAircraft>());
        EXPECT_TRUE(patrol.GetComponent<Collider>()) << "our rounds can strike it";
        EXPECT_FALSE(patrol.GetComponent<game::DamageHandler>()) << "it is not an enemy to kill";
        EXPECT_FALSE(patrol.CompareTag("Enemy"));
    }
}

TEST_F(LevelScenes, TheAmbushBreaksOutFromBehindTheIslandsAndTheLastLevelHoldsItsWavesBack) {
    auto ambush = Start(3);
    World& islands = ambush->world();
    const Vec3 ship = islands.FindWithTag("Player")->transform().position();
    std::vector<Vec3> cover;
    for (GameObject* scenery : islands.FindAllWithTag("Scene")) {
        const std::string name = scenery->name();
        if (name == "Island" || name == "Islet" || name == "Reef") {
            cover.push_back(scenery->transform().position());
        }
    }
    int bombers = 0;
    for (GameObject* enemy : islands.FindAllWithTag("Enemy")) {
        SCOPED_TRACE(enemy->name());
        bombers += enemy->GetComponent<FlightController>() != nullptr;
        // Low, close to an island and farther from the ship than it: hidden behind it.
        const Vec3 at = enemy->transform().position();
        EXPECT_LT(at.y, 40.0f);
        bool behind = false;
        for (const Vec3& island : cover) {
            const Vec3 flat{at.x - island.x, 0, at.z - island.z};
            behind |=
                glm::length(flat) < 150.0f && glm::length(at - ship) > glm::length(island - ship);
        }
        EXPECT_TRUE(behind);
    }
    EXPECT_EQ(bombers, 4);

    auto battle = Start(5, 0.5f);
    World& world = battle->world();
    int fighters = 0;
    for (GameObject* enemy : world.FindAllWithTag("Enemy")) {
        fighters += TemplateOf(*enemy).find("Fighter") != std::string::npos &&
                    enemy->GetComponent<FlightController>() == nullptr;
    }
    EXPECT_EQ(fighters, 20);
    // The waves are held back: every searcher is far beyond gun range at the start.
    const Vec3 ship5 = world.FindWithTag("Player")->transform().position();
    for (game::PatrolSearch* wave : world.FindObjectsOfType<game::PatrolSearch>()) {
        EXPECT_GT(glm::length(wave->transform().position() - ship5), 1000.0f)
            << wave->object().name();
        EXPECT_GT(wave->releaseTime, 0.0f);
    }
}

TEST_F(LevelScenes, ALostLevelSinksTheShipAndTheViewGoesUnderwaterOnlyBelowTheSurface) {
    auto runner = Start(1, 1.0f);
    World& world = runner->world();
    GameObject* eye = world.Find("Level/Ship/PlayerRig/View/Eye");
    ASSERT_NE(eye, nullptr);
    auto* view = eye->GetComponent<game::UnderWaterFX>();
    auto* blur = eye->GetComponent<BlurEffect>();
    ASSERT_TRUE(view && blur);
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(blur->enabled());

    world.FindWithTag("Player")->GetComponent<PlayerEventHub>()->Health.Set(0);
    bool blurredAbove = false;
    for (int frame = 0; frame < 60 * 6 && eye->transform().position().y > -3; ++frame) {
        runner->Step();
        blurredAbove |= blur->enabled() && eye->transform().position().y > 1.0f;
    }
    EXPECT_FALSE(blurredAbove);
    EXPECT_LT(eye->transform().position().y, -3.0f);
    for (int frame = 0; frame < 3; ++frame) {
        runner->Step();
    }
    EXPECT_TRUE(blur->enabled());
}

// Every "type" named in the components of a scene or template file.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        if (auto it = node.find("components"); it != node.end() && it->is_array()) {
            for (const auto& c : *it) {
                if (c.is_object() && c.contains("type") && c["type"].is_string()) {
                    types.insert(c["type"].get<std::string>());
                }
            }
        }
        for (const auto& [key, value] : node.items()) {
            CollectTypes(value, types);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            CollectTypes(value, types);
        }
    }
}

TEST(ShippedContent, EveryGameBehaviourHasAPlaceInAShippedSceneOrTemplate) {
    app::RegisterAllComponents();
    std::set<std::string> used;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& file : fs::directory_iterator(fs::path(GUNNER_SOURCE_ASSETS) / folder)) {
            if (file.path().extension() == ".json") {
                std::ifstream in(file.path());
                CollectTypes(nlohmann::json::parse(in), used);
            }
        }
    }
    std::vector<std::string> missing;
    int gameBehaviours = 0;
    for (const std::string& name : ComponentRegistry::Instance().names()) {
        const ComponentType* type = ComponentRegistry::Instance().Find(name);
        if (!type->creatable()) {
            continue;
        }
        const auto made = type->Create();
        const Component& component = *made;
        // A class of the game's namespace has a mangled name that starts with "N4game".
        if (std::string(typeid(component).name()).rfind("N4game", 0) != 0) {
            continue;  // the engine's own components
        }
        ++gameBehaviours;
        if (!used.contains(name)) {
            missing.push_back(name);
        }
    }
    EXPECT_GT(gameBehaviours, 0);
    EXPECT_TRUE(missing.empty()) << "in no shipped scene or template: "
                                 << testing::PrintToString(missing);
}

}  // namespace
