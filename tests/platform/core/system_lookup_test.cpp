// Systems are found by their class, a base class or an interface they have; the answers follow
// systems as they come and go.

#include "platform/core/world.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Painter {
public:
    virtual ~Painter() = default;
};

class Physics : public System {};
class Screen : public System, public Painter {};
class WideScreen : public Screen {};

TEST(SystemLookup, FindsByClassBaseAndInterfaceAndFollowsAddsAndRemovals) {
    World world;
    EXPECT_EQ(world.FindSystem<Physics>(), nullptr);  // a miss before the system comes
    Physics& physics = world.AddSystem<Physics>();
    EXPECT_EQ(world.FindSystem<Physics>(), &physics);

    WideScreen& screen = world.AddSystem<WideScreen>();
    EXPECT_EQ(world.FindSystem<WideScreen>(), &screen);
    EXPECT_EQ(world.FindSystem<Screen>(), &screen);
    EXPECT_EQ(world.FindSystem<Painter>(), static_cast<Painter*>(&screen));
    EXPECT_EQ(world.FindSystem<System>(), &physics);  // the first added

    world.RemoveSystem(screen);
    EXPECT_EQ(world.FindSystem<Screen>(), nullptr);
    EXPECT_EQ(world.FindSystem<Painter>(), nullptr);
    EXPECT_EQ(world.FindSystem<Physics>(), &physics);
    world.RemoveSystem(physics);
    EXPECT_EQ(world.FindSystem<System>(), nullptr);
    EXPECT_EQ(world.systemCount(), 0u);
}

}  // namespace
