/*
 * Checks how a Transform reports moves to a watcher that keeps them. After a report the transform
 * stays marked as moved and is silent until ForgetMove, so a watcher hears of a series of moves
 * once. Watches are counted, and have to be ended before the watcher goes away.
 */
#include "platform/core/game_object.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps each move it is told of until it is dealt with, as the physics world does.
class MoveList : public PlacementWatcher {
public:
    // Returning true says the move is kept, which leaves the transform marked until ForgetMove.
    bool OnPlacementMoved(Transform& placement) override {
        told.push_back(placement.object().name());
        return true;
    }
    std::vector<std::string> told;
};

TEST(PlacementWatch, AMoveIsToldOnceUntilForgottenAndAParentsMoveReachesWatchedChildren) {
    World world;
    Transform& parent = world.CreateObject("parent").transform();
    Transform& middle = world.CreateObject("middle").transform();
    Transform& child = world.CreateObject("child").transform();
    middle.SetParent(&parent);
    child.SetParent(&middle);
    MoveList watcher;
    parent.AddWatch(watcher);
    child.AddWatch(watcher);

    parent.SetPosition(Vec3(1, 0, 0));
    parent.SetRotation(Euler(0, 90, 0));
    child.SetLocalScale(Vec3(2));
    middle.SetPosition(Vec3(0, 1, 0));  // not watched itself, but carries the child
    // Four changes, two reports: the first already marked both parent and child.
    EXPECT_EQ(watcher.told, (std::vector<std::string>{"parent", "child"}));
    EXPECT_TRUE(parent.moveNoted());

    watcher.told.clear();
    child.ForgetMove();
    middle.SetPosition(Vec3(0, 2, 0));
    parent.ForgetMove();
    // The child is still marked from middle's move, so just the parent reports.
    parent.Translate(Vec3(1, 0, 0));
    EXPECT_EQ(watcher.told, (std::vector<std::string>{"child", "parent"}));
    parent.RemoveWatch();
    child.RemoveWatch();
}

TEST(PlacementWatch, OnlyTheLastWatchToEndReportsAMoveStillKept) {
    World world;
    Transform& placement = world.CreateObject("body").transform();
    MoveList watcher;
    placement.AddWatch(watcher);
    placement.AddWatch(watcher);
    placement.SetPosition(Vec3(3));
    // One of two watches remains, so nothing is reported yet.
    EXPECT_FALSE(placement.RemoveWatch());
    EXPECT_TRUE(placement.RemoveWatch());
    EXPECT_FALSE(placement.moveNoted());
    placement.SetPosition(Vec3(4));
    EXPECT_EQ(watcher.told.size(), 1u);
}

}  // namespace
