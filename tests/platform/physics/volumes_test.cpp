/*
 * Follows colliders through changes made while they are in the physics world: joining a body,
 * losing it, being moved, resized or switched to another layer. Most scenes let something fall and
 * settle, then compare its height with the sum of the half heights involved. The last two cover
 * parts carried by a body that code moves, where a part must keep its local place while the body's
 * own placement changes.
 */
#include "physics_fixture.h"
#include "platform/physics/capsule_collider.h"

#include <functional>

using namespace testing_physics;

namespace {

TEST_F(PhysicsTest, VolumesOnAnObjectAndItsChildrenMoveAsOneBody) {
    Sea();
    GameObject& hull = Object("hull", Vec3(0, 6, 0));
    hull.AddComponent<BoxCollider>().size = Vec3(2, 1, 6);
    auto& body = hull.AddComponent<PhysicsBody>();
    GameObject& mast = Object("mast", Vec3(0, 8, 0));
    mast.transform().SetParent(&hull.transform());
    auto& pole = mast.AddComponent<CapsuleCollider>();
    pole.radius = 0.2f;
    pole.height = 3;
    // Parenting keeps the world placement, so the mast stays 2 above the hull and the flag 3 above
    // it. The hull, 1 high, settles at 0.5, which gives 2.5 and 3.5 below. The flag finds its body
    // two levels up, through the mast.
    GameObject& flag = Object("flag", Vec3(0.5f, 9, 0));
    flag.transform().SetParent(&mast.transform());
    flag.AddComponent<SphereCollider>().radius = 0.3f;
    Steps(150);
    EXPECT_NEAR(hull.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(mast.transform().position().y, 2.5f, 0.02f);
    EXPECT_NEAR(flag.transform().position().y, 3.5f, 0.02f);
    EXPECT_EQ(pole.attachedBody(), &body);
    EXPECT_EQ(flag.GetComponent<Collider>()->attachedBody(), &body);
}

TEST_F(PhysicsTest, StaticVolumeFollowsItsPlacementWhenCodeMovesIt) {
    GameObject& ledge = StaticBox("ledge", Vec3(0, 0, 0), Vec3(2, 1, 2));
    PhysicsBody& ball = Ball("ball", Vec3(6, 3, 0));
    Log(ball);
    Steps(5);
    // The ledge was already in the physics world at its old place for five steps. Its top is at
    // 0.5, so the ball of radius 0.5 rests at 1; a ledge left behind at x = 0 would let it fall
    // past.
    ledge.transform().SetPosition(Vec3(6, 0, 0));
    Steps(80);
    EXPECT_NEAR(ball.transform().position().y, 1, 0.02f);
    EXPECT_EQ(Events(), (std::vector<Event>{{"contact", "ball", "ledge"}}));
}

TEST_F(PhysicsTest, RemovingTheBodyLeavesItsVolumesStaticWhereTheyAre) {
    GameObject& crate = Crate("crate", Vec3(0, 5, 0)).object();
    Steps(10);
    world.Destroy(*crate.GetComponent<PhysicsBody>());
    Steps(1);
    // Read after the step that follows the removal, since the crate was falling until then. The
    // exact comparison below shows that neither gravity nor the landing ball moves it any more.
    const Vec3 held = crate.transform().position();
    PhysicsBody& ball = Ball("ball", held + Vec3(0, 3, 0));
    Steps(100);
    EXPECT_EQ(crate.transform().position(), held);
    EXPECT_NEAR(ball.transform().position().y, held.y + 1, 0.02f);
}

// A ball resting on a floor, then one field of a volume in the world changed by code; nothing
// moves it, so only the field can tell the physics world.
struct FieldChange {
    const char* name;
    std::function<void(GameObject& floor, PhysicsBody& ball)> change;
    float restsAt;  // the ball's height afterwards; below the floor when it falls through

    // GoogleTest finds this by argument lookup and prints the case's name; without it a failure
    // would show the raw bytes of the struct.
    friend void PrintTo(const FieldChange& c, std::ostream* os) { *os << c.name; }
};

class LiveFieldTest : public PhysicsTest, public ::testing::WithParamInterface<FieldChange> {};

TEST_P(LiveFieldTest, AFieldChangedOnAVolumeInTheWorldReachesTheNextStep) {
    // Matters to the case that moves the floor to layer 7. Set beforehand, so that the layer
    // change is the one thing that happens after the ball has settled.
    physics().SetLayersCollide(0, 7, false);
    GameObject& floor = StaticBox("floor", Vec3(0), Vec3(4, 1, 4));
    PhysicsBody& ball = Ball("ball", Vec3(0, 1, 0));
    Steps(30);
    ASSERT_NEAR(ball.transform().position().y, 1, 0.02f);
    GetParam().change(floor, ball);
    Steps(40);
    // A negative height marks a case where the ball falls through, so the check is that it has
    // sunk past the floor's underside at -0.5, not that it rests anywhere.
    if (GetParam().restsAt < 0) {
        EXPECT_LT(ball.transform().position().y, -0.5f);
    } else {
        EXPECT_NEAR(ball.transform().position().y, GetParam().restsAt, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LiveFieldTest,
    ::testing::Values(FieldChange{"FloorTurnedIntoATrigger",
                                  [](GameObject& f, PhysicsBody&) {
                                      f.GetComponent<Collider>()->isTrigger = true;
                                  },
                                  -1},
                      FieldChange{"FloorPutOnALayerTheBallPassesThrough",
                                  [](GameObject& f, PhysicsBody&) { f.SetLayer(7); }, -1},
                      FieldChange{"FloorCentredAway",
                                  [](GameObject& f, PhysicsBody&) {
                                      f.GetComponent<Collider>()->center = Vec3(10, 0, 0);
                                  },
                                  -1},
                      FieldChange{"FloorMadeThicker",
                                  [](GameObject& f, PhysicsBody&) {
                                      // The top rises from 0.5 to 0.7, and the ball's radius of
                                      // 0.5 on it gives 1.2.
                                      f.GetComponent<BoxCollider>()->size = Vec3(4, 1.4f, 4);
                                  },
                                  1.2f},
                      FieldChange{"BallGrown",
                                  [](GameObject&, PhysicsBody& b) {
                                      // The floor's top stays at 0.5, so the larger ball rests at
                                      // 0.5 + 0.8 = 1.3.
                                      b.GetComponent<SphereCollider>()->radius = 0.8f;
                                  },
                                  1.3f},
                      FieldChange{"BallFreedOfGravityAsTheFloorGoes",
                                  [](GameObject& f, PhysicsBody& b) {
                                      // Both changes have to arrive together: with gravity still
                                      // on, the ball would drop once its floor is gone.
                                      b.useGravity = false;
                                      f.transform().SetPosition(Vec3(0, -10, 0));
                                  },
                                  1}),
    [](const ::testing::TestParamInfo<FieldChange>& change) { return change.param.name; });

constexpr float kRoundRadius = 0.05f;

// The round of a gun: stops on the first touch and stays with what it hit.
class StickyRound : public Behaviour {
public:
    void OnContactEnter(const Contact& contact) override {
        GetComponent<PhysicsBody>()->SetVelocity(Vec3(0));
        // A hit part of a compound leads to the body that carries it; a static volume has no body,
        // so its own transform becomes the parent.
        PhysicsBody* hitBody = contact.other->attachedBody();
        Transform& hit = hitBody ? hitBody->transform() : contact.other->transform();
        transform().SetParent(&hit);
        stuck = true;
    }
    bool stuck = false;
};

TEST_F(PhysicsTest, RoundParentedToTheAircraftItHitStaysPut) {
    PhysicsBody& aircraft = Crate("aircraft", Vec3(0, 20, 30), Vec3(10, 3, 1));
    aircraft.useGravity = false;
    aircraft.mass = 2000;
    PhysicsBody& round = Ball("round", Vec3(1, 20.5f, 0), kRoundRadius);
    round.useGravity = false;
    round.mass = 0.02f;
    auto& sticky = round.object().AddComponent<StickyRound>();
    // At 1500 a second the round covers 25 units per frame, while the aircraft is 1 deep, so
    // checking just the end of each frame's path would miss it.
    round.SetVelocity(Vec3(0, 0, 1500));
    for (int i = 0; i < 10 && !sticky.stuck; ++i) {
        world.StepFrame(1 / 60.0f);
    }
    ASSERT_TRUE(sticky.stuck);
    const Vec3 local = round.transform().localPosition();
    // The near face is 0.5 before the aircraft's centre and the round's centre one radius before
    // that: -0.5 - 0.05.
    EXPECT_NEAR(local.z, -0.55f, 0.01f);
    // The aircraft flies on, moved by code; the round goes with it (give or take what the
    // aircraft drifts between frames from the push of the hit).
    for (int i = 1; i <= 60; ++i) {
        aircraft.transform().SetPosition(Vec3(0.5f * i, 20 + 0.1f * i, 30));
        aircraft.transform().SetRotation(Euler(0, static_cast<float>(i), 0));
        world.StepFrame(1 / 60.0f);
        // The aircraft moves 0.5 sideways per frame, ten times this limit, so a round lagging by
        // even one frame would fail.
        ASSERT_LT(glm::length(round.transform().localPosition() - local), kRoundRadius) << i;
    }
}

TEST_F(PhysicsTest, PartMovedByCodeWithinItsBodyIsWhereItWasPutAsTheBodyFliesOn) {
    PhysicsBody& hull = Crate("hull", Vec3(0, 10, 0), Vec3(2, 1, 2));
    hull.useGravity = false;
    GameObject& arm = Object("arm", Vec3(0, 10, 0));  // no volume of its own
    arm.transform().SetParent(&hull.transform());
    GameObject& tip = StaticBox("tip", Vec3(0, 12, 0), Vec3(1));
    tip.transform().SetParent(&arm.transform());
    Steps(1);

    // Returns the name and height of the topmost volume in a vertical column. The check inside is
    // an EXPECT because ASSERT returns without a value, which a lambda returning a pair can't do.
    auto topAt = [&](Vec3 column) {
        RaycastHit hit;
        EXPECT_TRUE(physics().Raycast(column + Vec3(0, 100, 0), -kUp, hit, 200));
        return std::pair{hit.collider ? hit.object().name() : "", hit.point.y};
    };
    // Moved by the part between: its child part goes with it.
    arm.transform().SetLocalPosition(Vec3(4, 0, 0));
    Steps(1);
    EXPECT_EQ(topAt(Vec3(4, 0, 0)).first, "tip");
    EXPECT_NEAR(topAt(Vec3(4, 0, 0)).second, 12.5f, 1e-3f);
    // The body flies on by code: both keep their places on it.
    hull.transform().SetPosition(Vec3(30, 20, 0));
    Steps(1);
    EXPECT_EQ(topAt(Vec3(34, 0, 0)).first, "tip");
    EXPECT_NEAR(topAt(Vec3(34, 0, 0)).second, 22.5f, 1e-3f);
    EXPECT_NEAR(topAt(Vec3(30, 0, 0)).second, 20.5f, 1e-3f);
}

}  // namespace
