// Counts and times that scene and template files may set only within bounds (spawner sizes and
// intervals, particle emission and live particles): a value past a bound fails the load with
// the file, the field's place and the range; a value at a bound loads.

#include "app/game_components.h"
#include "game_flow/enemy_spawner.h"

#include "../platform/core/temp_dir.h"

#include "platform/base/log.h"
#include "platform/core/blueprint.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/render/render_components.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using testing_core::TempDir;

namespace {

// The values are kept as text because they are pasted unquoted into the JSON, which lets one table
// hold whole numbers, fractions and forms such as 1e30.
struct Bound {
    const char* component;
    const char* field;
    const char* range;  // as the error states it
    const char* low;    // the lowest and highest values a file may give
    const char* high;
    const char* below;  // values just past them
    const char* above;
};

const Bound kBounds[] = {
    {"EnemySpawner", "enemyCount", "from 0 to 500", "0", "500", "-1", "501"},
    {"EnemySpawner", "timeSpawn", "from 0 to 3600", "0", "3600", "-0.5", "3600.5"},
    {"EnemySpawner", "radius", "from 0 to 100000", "0", "100000", "-2147483648", "100001"},
    {"Spawner", "enemyCount", "from 0 to 500", "0", "500", "-0.5", "500.5"},
    {"Spawner", "radiun", "from 0 to 100000", "0", "100000", "-2147483648", "100001"},
    {"Spawner", "timeSpawnMax", "from 0 to 216000", "0", "216000", "-1", "216001"},
    {"ParticleEmitter", "minEmission", "from 0 to 10000", "0", "10000", "-1", "10000.5"},
    {"ParticleEmitter", "maxEmission", "from 0 to 10000", "0", "10000", "-1", "2147483647"},
    {"ParticleSystem", "emissionRate", "from 0 to 10000", "0", "10000", "-1", "1e30"},
    {"ParticleSystem", "maxParticles", "from 0 to 20000", "0", "20000", "-1", "2147483647"},
};

class FileBounds : public ::testing::Test {
protected:
    // Types must be registered before a file naming them is loaded. The temporary folder becomes
    // an asset folder so that templates written under "templates/" can be found by name.
    void SetUp() override {
        RegisterRenderComponents();
        game::RegisterGameComponents();
        world.resources().AddAssetDir(dir.path());
    }

    // For the first row and the value 501 this gives { "type": "EnemySpawner", "enemyCount": 501
    // }.
    static std::string Component(const Bound& b, const char* value) {
        return std::string(R"({ "type": ")") + b.component + R"(", ")" + b.field + R"(": )" +
               value + " }";
    }

    // Every call writes over the same bounds.json and loads it, so a test holds one scene at a
    // time, and that file name is the one to expect in errors.
    LoadResult LoadScene(const std::string& objects) {
        return world.scenes().LoadFile(
            dir.Write("scenes/bounds.json", R"({ "objects": [ )" + objects + " ] }"));
    }

    // One object with one component, which is why the errors point at /objects/0/components/0/.
    LoadResult LoadObject(const Bound& b, const char* value) {
        return LoadScene(R"({ "name": "A", "components": [ )" + Component(b, value) + " ] }");
    }

    // Declared before world so that the folder is destroyed after the world that loads from it.
    TempDir dir;
    World world;
};

TEST_F(FileBounds, ValuesPastABoundFailNamingFileFieldAndRange) {
    for (const Bound& b : kBounds) {
        for (const char* value : {b.below, b.above}) {
            LogCapture log;
            const LoadResult result = LoadObject(b, value);
            EXPECT_FALSE(result.ok) << b.component << "." << b.field << " " << value;
            // For the first row the error has to contain "bounds.json:
            // /objects/0/components/0/enemyCount: must be from 0 to 500".
            EXPECT_NE(result.error.find(std::string("bounds.json: /objects/0/components/0/") +
                                        b.field + ": must be " + b.range),
                      std::string::npos)
                << result.error;
        }
    }
}

TEST_F(FileBounds, ValuesAtTheBoundsLoad) {
    for (const Bound& b : kBounds) {
        for (const char* value : {b.low, b.high}) {
            const LoadResult result = LoadObject(b, value);
            EXPECT_TRUE(result.ok)
                << b.component << "." << b.field << " " << value << ": " << result.error;
        }
    }
    // The loop has left the scene of the last row loaded, so the first is loaded again. Reading
    // the field shows that a value at the bound is stored as given and not merely accepted.
    ASSERT_TRUE(LoadObject(kBounds[0], "500").ok);
    EXPECT_EQ(world.Find("A")->GetComponent<game::EnemySpawner>()->enemyCount, 500);
}

TEST_F(FileBounds, TemplatesAndTheOverridesOfTheirCopiesAreHeldToTheSameBounds) {
    for (const Bound& b : kBounds) {
        // Each row has its own template name, and the second loop uses another prefix, so no
        // lookup can be answered by a template from an earlier pass.
        const std::string name = std::string("t_") + b.component + "_" + b.field;
        dir.Write(
            "templates/" + name + ".json",
            R"({ "name": ")" + name + R"(", "components": [ )" + Component(b, b.above) + " ] }");
        LogCapture log;
        EXPECT_FALSE(world.resources().Find<Blueprint>(name)) << name;
        const std::string& error = world.resources().lastError();
        EXPECT_NE(error.find(name + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("/components/0/") + b.field + ": must be " + b.range),
                  std::string::npos)
            << error;
    }

    for (const Bound& b : kBounds) {
        const std::string name = std::string("u_") + b.component + "_" + b.field;
        dir.Write(
            "templates/" + name + ".json",
            R"({ "name": ")" + name + R"(", "components": [ )" + Component(b, b.high) + " ] }");
        // The template itself is valid here, at the upper bound, so the failure that follows can
        // only come from the override in the scene.
        ASSERT_TRUE(world.resources().Find<Blueprint>(name)) << world.resources().lastError();
        LogCapture log;
        const LoadResult result = LoadScene(
            R"({ "template": ")" + name + R"(", "overrides": [ { "component": ")" + b.component +
            R"(", "fields": { ")" + b.field + R"(": )" + b.above + " } } ] }");
        EXPECT_FALSE(result.ok) << name;
        // An override's error names the scene file and the object, not the template. The field and
        // its range are searched for separately, so the path between them is left open.
        EXPECT_NE(result.error.find("bounds.json: /objects/0/"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(std::string(b.field) + ": must be " + b.range),
                  std::string::npos)
            << result.error;
    }
}

}  // namespace
