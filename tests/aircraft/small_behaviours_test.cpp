/*
 * Steps three small components, Spawner, deadforward and DontSpin, through a few frames and checks
 * the clone counts, positions and rotations they leave. The spawner tests share a fixture that
 * holds one template; clones are counted by name, so other objects tagged Enemy stay out of that
 * count. The other two tests build a fresh World for each row of their tables. Each case sets its
 * fields before the first frame and reads the result after the last.
 */
#include "aircraft_fixture.h"
#include "common/ticks.h"

#include "aircraft/deadforward.h"
#include "aircraft/dont_spin.h"
#include "aircraft/spawner.h"

#include "platform/render/mesh_renderer.h"

#include <cmath>
#include <set>

using namespace testing_aircraft;
using game::deadforward;
using game::DontSpin;
using game::Spawner;

namespace {

class SpawnerTest : public AircraftTest {
protected:
    SpawnerTest() {
        auto blueprint = std::make_shared<Blueprint>("zero");
        GameObject& root = blueprint->AddObject("zero");
        root.SetTag("Enemy");
        // Three different scales show where a clone's size comes from: the scatter test finds 2 in
        // y and z, not the 3 and 4 set here.
        root.transform().SetLocalScale(Vec3(2, 3, 4));
        plane = blueprint;
    }
    Spawner& AddSpawner(Vec3 position, float limit, int interval = 0, int radius = 0) {
        Spawner& spawner = Object("Spawner", position).AddComponent<Spawner>();
        spawner.Objectman = plane;
        spawner.enemyCount = limit;
        spawner.timeSpawnMax = interval;
        spawner.radiun = radius;
        return spawner;
    }
    int Spawned() const { return CountNamed("zero(Clone)"); }

    Template plane;
};

TEST_F(SpawnerTest, SpawnsEveryTimeSpawnMaxFramesOrEveryTenWhenUnset) {
    struct Case {
        int interval;
        int frames;
        int expected;
    };
    // Zero and negative intervals both fall back to ten frames, so -4 gives 2 clones in 20 frames.
    // The first clone comes after a full interval, not at the start: 9 frames at interval 0 give
    // none.
    const Case cases[] = {{0, 9, 0}, {0, 10, 1}, {0, 30, 3}, {-4, 20, 2}, {1, 7, 7}, {3, 9, 3}};
    for (const Case& c : cases) {
        world.Clear();
        AddSpawner(Vec3(0), 100, c.interval);
        Frames(c.frames);
        EXPECT_EQ(Spawned(), c.expected) << c.interval << " " << c.frames;
    }
}

TEST_F(SpawnerTest, KeepsToItsLimitAndMakesUpALossAtOnceWhenTheIntervalHasPassed) {
    for (int i = 0; i < 3; ++i) {
        Object("parked", Vec3(0)).SetTag("Enemy");
    }
    // The limit counts objects tagged Enemy, not the spawner's own clones, so the three parked
    // ones fill it.
    AddSpawner(Vec3(0), 3, 5);
    Frames(40);
    EXPECT_EQ(Spawned(), 0);
    world.Destroy(*world.FindWithTag("Enemy"));
    Frames(1);
    EXPECT_EQ(Spawned(), 0);  // the removal is served at the end of that frame
    // The interval ran out long ago while the limit was full, so the free place is filled on this
    // frame, the 42nd, and not at the next multiple of 5.
    Frames(1);
    EXPECT_EQ(Spawned(), 1);
    Frames(20);
    EXPECT_EQ(Spawned(), 1);
}

TEST_F(SpawnerTest, ClonesAreScatteredTwentyAboveAndStretchedAlongX) {
    AddSpawner(Vec3(100, 50, -100), 1000, 1, 5);
    // One clone a frame makes 300. With ten values drawn evenly, the chance of missing a given one
    // is 0.9^300, about 2 in 10^14.
    Frames(300);
    ASSERT_EQ(Spawned(), 300);
    std::set<int> xs;
    std::set<int> zs;
    std::set<int> stretches;
    for (GameObject* clone : world.FindAllWithTag("Enemy")) {
        const Vec3 offset = clone->transform().position() - Vec3(100, 50, -100);
        EXPECT_EQ(offset.y, 20);
        EXPECT_EQ(offset.x, std::round(offset.x));
        xs.insert(static_cast<int>(offset.x));
        zs.insert(static_cast<int>(offset.z));
        const Vec3 scale = clone->transform().localScale();
        EXPECT_EQ(scale.y, 2);
        EXPECT_EQ(scale.z, 2);
        stretches.insert(static_cast<int>(scale.x));
        EXPECT_EQ(scale.x, std::round(scale.x));
        EXPECT_EQ(clone->transform().rotation(), Identity());
    }
    // Radius 5 gives -5 to 4: the upper end is left out.
    EXPECT_EQ(xs, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(zs, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(*stretches.begin(), 5);
    EXPECT_EQ(*stretches.rbegin(), 19);
}

TEST_F(SpawnerTest, HidesItsMarkerAndDoesNothingWithoutATemplate) {
    GameObject& marker = Object("Spawner", Vec3(0));
    MeshRenderer& look = marker.AddComponent<MeshRenderer>();
    Spawner& spawner = marker.AddComponent<Spawner>();
    spawner.enemyCount = 5;
    Frames(30);
    EXPECT_FALSE(look.enabled());
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST(deadforward, FliesFiftyUnitsASecondWithItsTurnAppliedTwice) {
    struct Case {
        float yaw;
        Vec3 moved;
    };
    // A quarter second at 50 units gives 12.5. Yaw 45 counts as 90 and moves along +x; yaw 90
    // counts as 180 and moves along -z.
    const Case cases[] = {{0, {0, 0, 12.5f}}, {90, {0, 0, -12.5f}}, {45, {12.5f, 0, 0}}};
    for (const Case& c : cases) {
        World world;
        GameObject& wreck = world.CreateObject("wreck");
        wreck.transform().SetPositionAndRotation(Vec3(1, 2, 3), Euler(0, c.yaw, 0));
        wreck.AddComponent<deadforward>();
        testing_common::OneStepOf(world, 0.25);
        EXPECT_NEAR(glm::distance(wreck.transform().position() - Vec3(1, 2, 3), c.moved), 0, 1e-4f)
            << c.yaw;
    }
}

TEST(DontSpin, DropsTheTurnAboutZOnlyWhenThereIsOne) {
    struct Case {
        Quat start;
        Quat expected;
    };
    // Quaternions are (w, x, y, z).
    const Quat pitchOnly = AngleAxis(30, kRight);
    const Quat rollOnly = AngleAxis(40, kForward);
    const Quat mixed(0.8f, 0.2f, 0.4f, 0.4f);
    const Case cases[] = {
        {pitchOnly, pitchOnly},
        {Identity(), Identity()},
        {glm::normalize(mixed), glm::normalize(Quat(0, 0.2f, 0.4f, 0))},
        // No orientation is left without w and z: it stays as it was.
        {rollOnly, rollOnly},
    };
    for (const Case& c : cases) {
        World world;
        GameObject& plane = world.CreateObject("plane");
        plane.transform().SetRotation(c.start);
        plane.AddComponent<DontSpin>();
        world.StepFrame(kDt);
        const Quat now = plane.transform().rotation();
        // This compares components, so q and -q would differ though they are the same orientation.
        EXPECT_NEAR(glm::length(now - c.expected), 0, 1e-6f)
            << now.w << " " << now.x << " " << now.y << " " << now.z;
    }
}

}  // namespace
