/*
 * Checks that a DecalKeeper holds at most maxDecals holes and forgets those removed by others.
 * Holes are plain objects handed to Add, and removals show only after ServeRemovals, so each check
 * follows that call.
 */
#include "platform/fps/decal_keeper.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

TEST(DecalKeeper, KeepsItsLimitRemovingTheOldestHoleFirst) {
    World world;
    auto& keeper = world.CreateObject("Rig").AddComponent<DecalKeeper>();
    keeper.maxDecals = 3;
    std::vector<Ref<GameObject>> holes;
    // Five holes against a limit of 3 push out the first two, hole0 and hole1.
    for (int i = 0; i < 5; ++i) {
        GameObject& hole = world.CreateObject("hole" + std::to_string(i));
        holes.emplace_back(hole);
        keeper.Add(hole);
    }
    world.ServeRemovals();
    EXPECT_FALSE(holes[0]);
    EXPECT_FALSE(holes[1]);
    EXPECT_TRUE(holes[2] && holes[3] && holes[4]);
    EXPECT_EQ(keeper.count(), 3);
}

TEST(DecalKeeper, HolesRemovedWithWhatTheyStuckToNoLongerCount) {
    World world;
    auto& keeper = world.CreateObject("Rig").AddComponent<DecalKeeper>();
    keeper.maxDecals = 2;
    GameObject& plane = world.CreateObject("Plane");
    GameObject& onPlane = world.CreateObject("hole0");
    onPlane.transform().SetParent(&plane.transform());
    GameObject& onDeck = world.CreateObject("hole1");
    keeper.Add(onPlane);
    keeper.Add(onDeck);
    keeper.Add(onDeck);  // the same hole twice is one hole
    // Destroying the plane takes its child hole0 along, which leaves only hole1 in the count.
    world.Destroy(plane);
    world.ServeRemovals();
    EXPECT_EQ(keeper.count(), 1);

    GameObject& next = world.CreateObject("hole2");
    // hole1 and hole2 just fill the limit of 2. Had the repeated Add made a second entry for
    // hole1, this one would have pushed it out.
    keeper.Add(next);
    world.ServeRemovals();
    EXPECT_TRUE(onDeck.inWorld());
    EXPECT_EQ(keeper.count(), 2);
}

}  // namespace
