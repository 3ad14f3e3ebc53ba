#include "physics_fixture.h"

using namespace testing_physics;

namespace {

class TriggerTest : public PhysicsTest {
protected:
    // A trigger box at the origin and a ball flying through it along x, gravity off.
    TriggerTest()
        : gate(StaticBox("gate", Vec3(0), Vec3(2, 4, 4))), ball(Ball("ball", Vec3(-5, 0, 0))) {
        gate.GetComponent<Collider>()->isTrigger = true;
        ball.useGravity = false;
        ball.SetVelocity(Vec3(5, 0, 0));
        Log(gate);
        Log(ball);
    }

    GameObject& gate;
    PhysicsBody& ball;
};

TEST_F(TriggerTest, SphereMovingThroughABoxEntersOnceAndLeavesOnceOnBothSides) {
    Steps(150);
    const std::vector<Event> expected = {{"enter", "gate", "ball"},
                                         {"enter", "ball", "gate"},
                                         {"exit", "gate", "ball"},
                                         {"exit", "ball", "gate"}};
    ASSERT_EQ(Events(), expected);
    // A step tells what touched as it began: in the step that starts with the ball's surface on
    // the near face (x = -1 when the centre is at -1.5), out in the first that starts with it
    // clear of the far face (beyond x = 1 by more than the contact slack).
    EXPECT_EQ(Events()[0].step, 43);
    EXPECT_EQ(Events()[2].step, 80);
}

TEST_F(TriggerTest, TriggerNeverPushes) {
    Steps(150);
    EXPECT_NEAR(ball.velocity().x, 5, 1e-5f);
    EXPECT_NEAR(ball.velocity().y, 0, 1e-5f);
    EXPECT_NEAR(ball.transform().position().x, -5 + 150 * kStep * 5, 1e-3f);
}

TEST_F(TriggerTest, TriggerCarriedByABodyReportsStaticVolumesItCrosses) {
    // The gate turns solid and static; the ball turns into a trigger on its body.
    gate.GetComponent<Collider>()->isTrigger = false;
    ball.GetComponent<Collider>()->isTrigger = true;
    Steps(150);
    ASSERT_EQ(EventsOf("enter").size(), 2u);
    ASSERT_EQ(EventsOf("exit").size(), 2u);
    EXPECT_NEAR(ball.velocity().x, 5, 1e-5f);
}

TEST_F(TriggerTest, KinematicBodyMovedByCodeEntersAndLeaves) {
    ball.isKinematic = true;
    for (int i = 0; i <= 100; ++i) {
        ball.transform().SetPosition(Vec3(-5 + 0.1f * i, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(EventsOf("enter").size(), 2u);
    EXPECT_EQ(EventsOf("exit").size(), 2u);
}

TEST_F(TriggerTest, SwitchingTheTriggerOffInsideEndsTheOverlapWithoutAnExit) {
    Steps(60);  // inside
    ASSERT_EQ(EventsOf("enter").size(), 2u);
    Collider& volume = *gate.GetComponent<Collider>();
    volume.SetEnabled(false);
    Steps(1);
    volume.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(EventsOf("enter").size(), 4u);
    EXPECT_TRUE(EventsOf("exit").empty());

    ball.object().SetActive(false);
    Steps(100);
    EXPECT_TRUE(EventsOf("exit").empty());
}

TEST_F(TriggerTest, RemovedObjectSendsNoExit) {
    Steps(60);
    world.Destroy(ball.object());
    Steps(100);
    EXPECT_EQ(EventsOf("enter").size(), 2u);
    EXPECT_TRUE(EventsOf("exit").empty());
}

TEST_F(PhysicsTest, TriggerWithoutABodyIgnoresStaticVolumes) {
    GameObject& water = StaticBox("water", Vec3(0, -5, 0), Vec3(100, 10, 100));
    water.GetComponent<Collider>()->isTrigger = true;
    Log(water);
    StaticBox("rock", Vec3(0, -2, 0), Vec3(1));
    Steps(5);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
