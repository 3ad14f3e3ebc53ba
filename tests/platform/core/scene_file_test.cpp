/*
 * Writes small scene and template files into a temporary asset folder, loads them through a World,
 * and checks the objects that come out or the error that comes back. SetUp lays down two numbered
 * scenes and one template; tests load those by number or write their own text through LoadText.
 * The Recorder component's fields show what the loader filled in. A load reports through its
 * LoadResult, a template lookup through a null pointer and lastError(). Tests of refusals also
 * compare the wording, so a changed loader message has to be changed here too.
 */
#include "recorder.h"
#include "temp_dir.h"

#include "platform/base/log.h"
#include "platform/core/layers.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_core::Recorder;
using testing_core::TempDir;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class SceneFiles : public ::testing::Test {
protected:
    // Runs before each test, so every test starts with its own folder and world. The Recorder type
    // has to be registered before a scene that names it is loaded.
    void SetUp() override {
        testing_core::RegisterTestComponents();
        world.resources().AddAssetDir(dir.path());
        // The order of this list gives the scene numbers: menu.json is 0 and level1.json is 1.
        dir.Write("scenes/build.json", R"({ "scenes": ["menu.json", "level1.json"] })");
        dir.Write("scenes/menu.json", R"({ "objects": [
            { "name": "Menu", "components": [ { "type": "Recorder", "label": "menu" } ] } ] })");
        // Manager refers to "ship" before that id is declared, so references can be settled only
        // once the later objects are known. "ship/Hull" is an id followed by the path to a child.
        dir.Write("scenes/level1.json", R"({ "objects": [
            { "name": "Manager", "id": "manager",
              "components": [ { "type": "Recorder", "label": "manager", "buddy": "ship",
                                "partner": "ship/Hull" } ] },
            { "name": "Ship", "id": "ship", "tag": "Player", "layer": "LocalPlayer",
              "children": [ { "name": "Hull",
                              "components": [ { "type": "Recorder", "hits": 3 } ] } ] },
            { "template": "plane", "name": "Escort", "position": [5, 0, 0],
              "overrides": [ { "component": "Recorder", "fields": { "damage": 9 } } ] } ] })");
        // Escort in level1.json overrides the damage of 1 with 9 and leaves the label alone, so a
        // test can tell an overridden field from a copied one.
        dir.Write("templates/plane.json", R"({ "name": "plane", "tag": "Enemy",
            "components": [ { "type": "Recorder", "label": "plane", "damage": 1 } ] })");
    }

    // test.json is not listed in build.json, so it is loaded by its path and not by a number.
    LoadResult LoadText(const std::string& text) {
        return world.scenes().LoadFile(dir.Write("scenes/test.json", text));
    }

    // Declared before the world, so the folder is destroyed after the world that reads from it.
    TempDir dir;
    World world;
};

TEST_F(SceneFiles, LoadsObjectsHandlesAndTemplateCopiesByNumber) {
    ASSERT_TRUE(world.scenes().Load(1).ok);
    GameObject* manager = world.Find("Manager");
    ASSERT_NE(manager, nullptr);
    auto* r = manager->GetComponent<Recorder>();
    EXPECT_EQ(r->buddy.get(), world.FindWithTag("Player"));
    // Stops the test here if the reference is empty, since the next line dereferences it.
    ASSERT_TRUE(r->partner);
    EXPECT_EQ(r->partner->hits, 3);
    GameObject* escort = world.Find("Escort");
    ASSERT_NE(escort, nullptr);
    EXPECT_EQ(escort->tag(), "Enemy");
    EXPECT_EQ(escort->GetComponent<Recorder>()->damage, 9);
    EXPECT_EQ(escort->GetComponent<Recorder>()->label, "plane");
    EXPECT_NEAR(escort->transform().position().x, 5, 1e-6);
    // A layer is not passed down: Ship is on LocalPlayer, but its child Hull names no layer and
    // gets 0.
    EXPECT_EQ(world.Find("Ship/Hull")->layer(), 0);
}

TEST_F(SceneFiles, RequestedLoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
    ASSERT_TRUE(world.scenes().Load(1).ok);
    // A Ref turns false once its object is destroyed; a plain pointer would dangle and could not
    // be tested after the swap.
    Ref<GameObject> ship = world.Find("Ship");
    world.clock().SetTimeScale(0.5f);
    EXPECT_TRUE(world.scenes().Request(0));
    // The request alone destroys nothing; the old scene lives until StepFrame carries out the
    // swap.
    EXPECT_TRUE(ship);
    world.StepFrame(kDt);
    EXPECT_FALSE(ship);
    EXPECT_NE(world.Find("Menu"), nullptr);
    EXPECT_EQ(world.objectCount(), 1u);
    EXPECT_EQ(world.scenes().currentIndex(), 0);
    EXPECT_EQ(world.clock().timeScale(), 0.5f);  // engine state outlives the scene
}

TEST_F(SceneFiles, RequestForAMissingSceneIsRefusedWithALogLine) {
    LogCapture log;
    // build.json lists two scenes, so only 0 and 1 can be requested.
    EXPECT_FALSE(world.scenes().Request(6));
    EXPECT_TRUE(log.Contains("There is no scene 6 to load"));
    // A refused request leaves nothing pending for the end of the frame.
    EXPECT_FALSE(world.scenes().hasRequest());
}

TEST_F(SceneFiles, BadFilesNameTheFileThePathAndTheProblemAndLoadNothing) {
    ASSERT_TRUE(world.scenes().Load(0).ok);
    // Each pair holds a scene and the text its error must contain: the path of keys and array
    // indexes down to the bad value, then the problem. The number cases sit past different limits:
    // 1e300 does not fit an int, and 1e39 is a valid double but above the largest float, about
    // 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
         "/objects/0/components/0/type: unknown component 'Nope'"},
        {R"({ "objects": [ { "components": [ { "type": "Recorder", "speed": 1 } ] } ] })",
         "/objects/0/components/0/speed: unknown field of Recorder"},
        {R"({ "objects": [ { "components": [ { "type": "Recorder", "hits": "many" } ] } ] })",
         "/objects/0/components/0/hits: expected a whole number"},
        {R"({ "objects": [ { "components": [ { "type": "Recorder", "hits": 1e300 } ] } ] })",
         "/objects/0/components/0/hits: expected a whole number from -2147483648 to 2147483647"},
        {R"({ "objects": [ { "components": [ { "type": "Recorder", "damage": 1e39 } ] } ] })",
         "/objects/0/components/0/damage: a number beyond the range of a float"},
        {R"({ "objects": [ { "components": [ { "type": "Recorder", "buddy": "ghost" } ] } ] })",
         "/objects/0/components/0/buddy: dangling reference 'ghost'"},
        {R"({ "objects": [ { "name": "A", "children": [ { "name": "B",
              "components": [ { "type": "Recorder", "spawn": "missing" } ] } ] } ] })",
         "/objects/0/children/0/components/0/spawn: unknown template 'missing'"},
        {R"({ "objects": [ { "name": "A", "layer": 40 } ] })",
         "/objects/0/layer: a layer is a name of the layer table or 0 to 31"},
        {R"({ "objects": [ { "name": "A", "layer": "Watr" } ] })",
         "/objects/0/layer: a layer is a name of the layer table or 0 to 31"},
        {R"({ "objects": [ { "nmae": "A" } ] })", "/objects/0/nmae: unknown key"},
        {R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder",
              "partner": "B" } ] }, { "name": "B" } ] })",
         "/objects/0/components/0/partner: 'B' has no Recorder"},
    };
    for (const auto& [text, problem] : cases) {
        // A new capture for each case, so the count below covers this one load: one bad file gives
        // one log line.
        LogCapture log;
        LoadResult result = LoadText(text);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("test.json: "), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(problem), std::string::npos) << result.error;
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_NE(world.Find("Menu"), nullptr) << "the old scene stays";
    }
    // Text that does not parse has no keys to point at, so only the general message is checked.
    LoadResult broken = LoadText("{ not json");
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.find("not valid JSON"), std::string::npos);
}

TEST_F(SceneFiles, ALayerIsReadByItsNameInTheTableOrByItsNumber) {
    ASSERT_TRUE(LoadText(R"({ "objects": [ { "name": "Ship", "layer": "LocalPlayer" },
        { "name": "Sea", "layer": "Water" }, { "name": "Round", "layer": 8 },
        { "name": "Odd", "layer": 13 } ] })")
                    .ok);
    EXPECT_EQ(world.Find("Ship")->layer(), Layers::kLocalPlayer);
    EXPECT_EQ(world.Find("Sea")->layer(), Layers::kWater);
    EXPECT_EQ(world.Find("Round")->layer(), Layers::kPlayerRound);
    // A number without a name in the table is still a valid layer.
    EXPECT_EQ(world.Find("Odd")->layer(), 13);
    EXPECT_EQ(Layers::NameOf(Layers::kPlayerRound), "PlayerRound");
    EXPECT_EQ(Layers::NameOf(13), "");
    // Checks the table both ways: a name must lead back to the number it came from, so two layers
    // sharing one name would fail. Unnamed layers are skipped.
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        const std::string_view name = Layers::NameOf(layer);
        if (!name.empty()) {
            EXPECT_EQ(Layers::Named(name), layer) << name;
        }
    }
}

TEST_F(SceneFiles, TemplatesThatContainThemselvesAreRefused) {
    dir.Write("templates/loop.json",
              R"({ "name": "loop", "children": [ { "template": "loop" } ] })");
    // Resources hand back null for a template they refuse; the reason is read from lastError().
    EXPECT_EQ(world.resources().Find<Blueprint>("loop"), nullptr);
    EXPECT_NE(world.resources().lastError().find("contains itself"), std::string::npos);
}

// Templates that bring in the next one, as a copy or by reference, far more files deep than the
// reader allows: refused with one short message, never by running out of stack.
TEST_F(SceneFiles, ALongChainOfTemplatesIsRefusedWithOneShortMessage) {
    // One chain of template files. The prefix keeps the file names of the cases apart, length is
    // the number of files, and '#' in the link is replaced by the name of the next template.
    struct Case {
        const char* prefix;
        const char* link;  // how a template brings in the next, around its name
        std::size_t length;
        bool loads;
    };
    // The two long chains cover both ways to bring in a template. The last case has exactly
    // kMaxTemplateChain files and must load, so the limit itself is still allowed.
    const Case cases[] = {
        {"copy", R"("children": [ { "template": "#" } ])", 1000, false},
        {"ref", R"("components": [ { "type": "Recorder", "spawn": "#" } ])", 1000, false},
        {"short", R"("components": [ { "type": "Recorder", "spawn": "#" } ])", kMaxTemplateChain,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        for (std::size_t i = 0; i < c.length; ++i) {
            const std::string name = c.prefix + std::to_string(i);
            std::string link;
            // The last file gets no link, which ends the chain. For "copy" and i = 0 the text
            // becomes { "name": "copy0", "children": [ { "template": "copy1" } ] }.
            if (i + 1 < c.length) {
                link = c.link;
                link.replace(link.find('#'), 1, c.prefix + std::to_string(i + 1));
                link = ", " + link;
            }
            dir.Write("templates/" + name + ".json", R"({ "name": ")" + name + "\"" + link + " }");
        }
        // Asking for the first template is enough to pull in the rest of the chain.
        const bool loaded =
            world.resources().Find<Blueprint>(c.prefix + std::string("0")) != nullptr;
        EXPECT_EQ(loaded, c.loads) << world.resources().lastError();
        if (!c.loads) {
            const std::string& error = world.resources().lastError();
            EXPECT_NE(error.find("templates bring in templates more than 64 deep"),
                      std::string::npos)
                << error.substr(0, 300);
            // The bound keeps the message from growing with the chain, as it would if it named
            // each of the 1000 templates.
            EXPECT_LT(error.size(), 400u) << error.substr(0, 300);
        }
    }
}

TEST_F(SceneFiles, AssetNamesCannotLeaveTheAssetFolders) {
    // The file does exist one level above the templates folder, so the null below cannot come from
    // a missing file.
    dir.Write("secret.json", R"({ "name": "secret" })");
    EXPECT_EQ(world.resources().Find<Blueprint>("../secret"), nullptr);
}

}  // namespace

namespace {

TEST_F(SceneFiles, TemplateCopiesTakeExtraPartsAnywhereInside) {
    dir.Write("templates/turret.json", R"({ "name": "turret", "children": [
        { "name": "Barrel", "children": [ { "name": "Muzzle" } ] } ] })");
    // Flash names a "parent" path inside the copy and lands under Muzzle; Plate names none and
    // lands under the copy's root. The root's partner points at Flash, a child that the template
    // itself lacks, so references are settled after the extra parts are in place.
    LoadResult result = LoadText(R"({ "objects": [ { "template": "turret", "id": "t",
        "components": [ { "type": "Recorder", "label": "root", "partner": "t/Barrel/Muzzle/Flash" } ],
        "children": [ { "name": "Flash", "parent": "Barrel/Muzzle",
                        "components": [ { "type": "Recorder", "label": "flash" } ] },
                      { "name": "Plate" } ] } ] })");
    ASSERT_TRUE(result.ok) << result.error;
    GameObject* flash = world.Find("turret/Barrel/Muzzle/Flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(world.Find("turret")->GetComponent<Recorder>()->partner->label, "flash");
    EXPECT_NE(world.Find("turret/Plate"), nullptr);

    // An override can also add whole components to an object inside the copy, here a Recorder on
    // Barrel, which has none in the template.
    LoadResult added = LoadText(R"({ "objects": [ { "template": "turret", "id": "t",
        "overrides": [ { "object": "Barrel", "components": [
            { "type": "Recorder", "label": "barrel", "buddy": "t/Barrel/Muzzle" } ] } ] } ] })");
    ASSERT_TRUE(added.ok) << added.error;
    auto* barrel = world.Find("turret/Barrel")->GetComponent<Recorder>();
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->buddy->name(), "Muzzle");

    // A parent path that leads nowhere fails the load, and the error points at the "parent" key
    // itself.
    LoadResult bad = LoadText(R"({ "objects": [ { "template": "turret",
        "children": [ { "name": "X", "parent": "Nope" } ] } ] })");
    EXPECT_NE(bad.error.find("/objects/0/children/0/parent: no child 'Nope' in 'turret'"),
              std::string::npos)
        << bad.error;
}

}  // namespace
