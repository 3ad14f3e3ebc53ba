/*
 * Casts rays, lines and spheres, and gathers overlaps, against volumes at known places, so that
 * the expected distances follow from simple sums. The earlier tests share two walls on the x axis,
 * with near faces at x = 9.5 and 19.5; the later ones build their own scenes. Several change a
 * layer, a trigger flag or a placement and query again with no step in between, so a query must
 * see the objects as they are now.
 */
#include "physics_fixture.h"

#include "platform/physics/capsule_collider.h"

using namespace testing_physics;

namespace {

// Two walls across the x axis: a near one on layer 4 (water), a far one on layer 0.
class QueryTest : public PhysicsTest {
protected:
    // The base fixture is built before these members, so StaticBox already works here. A size of 1
    // along x puts each wall's faces half a unit from its centre; 4 along y and z makes it span -2
    // to 2.
    QueryTest()
        : near_(StaticBox("near", Vec3(10, 0, 0), Vec3(1, 4, 4))),
          far_(StaticBox("far", Vec3(20, 0, 0), Vec3(1, 4, 4))) {
        near_.SetLayer(4);
    }

    GameObject& near_;
    GameObject& far_;
};

TEST_F(QueryTest, RayReportsTheNearestVolumeWithPointNormalAndDistance) {
    RaycastHit hit;
    // The direction has length 2, yet 9.5 is expected below: distance is in world units, not in
    // multiples of the direction, which would give 4.75.
    ASSERT_TRUE(physics().Raycast(Vec3(0, 1, 0), Vec3(2, 0, 0), hit, 100));
    EXPECT_EQ(&hit.object(), &near_);
    EXPECT_EQ(hit.collider, near_.GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    // Null because the wall has no PhysicsBody; callers must check before using it.
    EXPECT_EQ(hit.body(), nullptr);
}

TEST_F(QueryTest, RayMasksChooseTheLayersItSees) {
    struct Case {
        LayerMask mask;
        const char* expected;  // nullptr: nothing hit
    };
    const Case cases[] = {
        {kDefaultLayers, "near"},
        {kAllLayers & ~LayerBit(4), "far"},  // passes through the water to what lies beyond
        {LayerBit(0), "far"},
        {LayerBit(4), "near"},
        {LayerBit(7), nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = physics().Raycast(Vec3(0), Vec3(1, 0, 0), hit, 100, c.mask);
        ASSERT_EQ(found, c.expected != nullptr) << c.mask;
        if (found) {
            EXPECT_EQ(hit.object().name(), c.expected) << c.mask;
        }
    }
}

TEST_F(QueryTest, RayStopsAtItsLengthAndSkipsTheIgnoreRayLayerByDefault) {
    RaycastHit hit;
    // The face is at 9.5, so a ray of 9.4 ends just short and one of 9.6 just reaches it. A zero
    // direction hits nothing, whatever the length.
    EXPECT_FALSE(physics().Raycast(Vec3(0), Vec3(1, 0, 0), hit, 9.4f));
    EXPECT_TRUE(physics().Raycast(Vec3(0), Vec3(1, 0, 0), hit, 9.6f));
    EXPECT_FALSE(physics().Raycast(Vec3(0), Vec3(0), hit, 100));

    near_.SetLayer(Layers::kIgnoreRaycast);
    ASSERT_TRUE(physics().Raycast(Vec3(0), Vec3(1, 0, 0), hit, 100));
    EXPECT_EQ(&hit.object(), &far_);
    ASSERT_TRUE(physics().Raycast(Vec3(0), Vec3(1, 0, 0), hit, 100, kAllLayers));
    EXPECT_EQ(&hit.object(), &near_);
}

TEST_F(QueryTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    near_.GetComponent<Collider>()->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vec3(0), Vec3(1, 0, 0), hit, 100));
    EXPECT_EQ(&hit.object(), &near_);
    ASSERT_TRUE(
        physics().Raycast(Vec3(0), Vec3(1, 0, 0), hit, 100, kAllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(&hit.object(), &far_);
    EXPECT_TRUE(
        physics().OverlapSphere(Vec3(10, 0, 0), 1, kAllLayers, QueryTriggers::Ignore).empty());
}

TEST_F(QueryTest, LineReportsTheFirstVolumeBetweenItsEnds) {
    RaycastHit hit;
    // From x = 30 the far wall comes first, at its face x = 20.5, so the distance is 9.5 and the
    // normal points back along +x. The second line ends at 21, short of that face; the third
    // passes at y = 5, above the walls' top at 2.
    ASSERT_TRUE(physics().Linecast(Vec3(30, 0, 0), Vec3(0, 0, 0), hit));
    EXPECT_EQ(&hit.object(), &far_);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, 1, 1e-4f);
    EXPECT_FALSE(physics().Linecast(Vec3(30, 0, 0), Vec3(21, 0, 0), hit));
    EXPECT_FALSE(physics().Linecast(Vec3(0, 5, 0), Vec3(30, 5, 0), hit));
}

TEST_F(QueryTest, SphereCastTravelsUntilItsSurfaceMeetsAVolume) {
    RaycastHit hit;
    // Off the wall's centre line by more than half its height, but within the radius.
    ASSERT_TRUE(physics().SphereCast(Vec3(0, 2.5f, 0), 1, Vec3(1, 0, 0), hit, 100));
    EXPECT_EQ(&hit.object(), &near_);
    EXPECT_NEAR(hit.point.x, 9.5f, 0.05f);
    // The centre passes 0.5 above the wall's top edge, so a sphere of radius 1 touches sqrt(1 -
    // 0.25) = 0.866 before the face, at about 8.634. Distance is the travel of the centre, not the
    // way to the touched point.
    EXPECT_GT(hit.distance, 8.5f);
    EXPECT_LT(hit.distance, 9.5f);
    EXPECT_FALSE(physics().Raycast(Vec3(0, 2.5f, 0), Vec3(1, 0, 0), hit, 100));
    ASSERT_TRUE(
        physics().SphereCast(Vec3(0), 1, Vec3(1, 0, 0), hit, 100, kAllLayers & ~LayerBit(4)));
    EXPECT_EQ(&hit.object(), &far_);
    EXPECT_NEAR(hit.distance, 18.5f, 1e-2f);
}

// The cast begins inside the near wall and passes over it; finding what surrounds the start takes
// an overlap query.
TEST_F(QueryTest, SphereCastDoesNotReportWhatItStartsIn) {
    RaycastHit hit;
    ASSERT_TRUE(physics().SphereCast(Vec3(10, 0, 0), 1, Vec3(1, 0, 0), hit, 100));
    EXPECT_EQ(&hit.object(), &far_);
}

TEST_F(PhysicsTest, OverlapSphereFindsEveryVolumeWithAPartWithinTheRadius) {
    GameObject& ball = Object("ball", Vec3(0, 0, 0));
    ball.AddComponent<SphereCollider>().radius = 1;
    GameObject& box = StaticBox("box", Vec3(10, 0, 0), Vec3(2, 2, 2));
    box.transform().SetRotation(Euler(0, 45, 0));  // a corner points back at x = 10 - 1.414
    GameObject& pipe = Object("pipe", Vec3(0, 0, 10));
    auto& capsule = pipe.AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 4;
    capsule.direction = 0;  // along x: caps end at x = -2 and 2
    GameObject& sea = Object("sea", Vec3(0, -10, 0));
    sea.AddComponent<PlaneCollider>();
    sea.SetLayer(4);

    struct Case {
        Vec3 centre;
        float radius;
        std::vector<std::string> found;
    };
    // The names are compared unsorted, so their order counts too. Cases come in pairs around a
    // surface: the ball ends at x = 1, which radius 2 reaches from 2.9 (down to 0.9) but not from
    // 3.1 (down to 1.1).
    const Case cases[] = {
        {Vec3(2.9f, 0, 0), 2, {"ball"}},
        {Vec3(3.1f, 0, 0), 2, {}},
        {Vec3(7.5f, 0, 0), 1.1f, {"box"}},  // reaches the corner at 8.586
        {Vec3(7.5f, 0, 0), 1.0f, {}},
        {Vec3(2.4f, 0, 10), 0.5f, {"pipe"}},
        {Vec3(2.6f, 0, 10), 0.5f, {}},
        {Vec3(0, 1.4f, 10), 0.95f, {"pipe"}},
        {Vec3(0, 1.5f, 10), 0.95f, {}},
        {Vec3(0, -8.5f, 0), 1.6f, {"sea"}},
        {Vec3(0, -30, 0), 0.1f, {"sea"}},  // below the sea is inside it
        {Vec3(5, 0, 5), 100, {"ball", "box", "pipe", "sea"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (Collider* volume : physics().OverlapSphere(c.centre, c.radius)) {
            names.push_back(volume->object().name());
        }
        EXPECT_EQ(names, c.found) << c.centre.x << "," << c.centre.y << "," << c.centre.z;
    }
    std::vector<Collider*> dry = physics().OverlapSphere(Vec3(5, 0, 5), 100, ~LayerBit(4));
    EXPECT_EQ(dry.size(), 3u);
}

// A hit gives the part through object() and the whole through body(). The plane's own object has
// no volume, so a sphere around everything finds two colliders, not three.
TEST_F(PhysicsTest, QueriesNameThePartOfACompoundBodyThatWasHit) {
    GameObject& plane = Object("plane", Vec3(0, 0, 0));
    auto& body = plane.AddComponent<PhysicsBody>();
    body.useGravity = false;
    GameObject& wing = StaticBox("wing", Vec3(0, 0, 5), Vec3(6, 0.5f, 1));
    wing.transform().SetParent(&plane.transform());
    GameObject& tail = StaticBox("tail", Vec3(0, 0, -5), Vec3(1, 2, 1));
    tail.transform().SetParent(&plane.transform());
    tail.SetLayer(30);

    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vec3(0, 10, 5), -kUp, hit, 100));
    EXPECT_EQ(&hit.object(), &wing);
    EXPECT_EQ(hit.body(), &body);
    ASSERT_TRUE(physics().Raycast(Vec3(0, 10, -5), -kUp, hit, 100));
    EXPECT_EQ(&hit.object(), &tail);
    EXPECT_FALSE(physics().Raycast(Vec3(0, 10, -5), -kUp, hit, 100, ~LayerBit(30)));

    const std::vector<Collider*> player = physics().OverlapSphere(Vec3(0), 100, LayerBit(30));
    ASSERT_EQ(player.size(), 1u);
    EXPECT_EQ(player[0], tail.GetComponent<Collider>());
    EXPECT_EQ(physics().OverlapSphere(Vec3(0), 100).size(), 2u);
}

TEST_F(PhysicsTest, QueriesSeePlacementsAndVolumesChangedInTheSameFrame) {
    GameObject& rock = StaticBox("rock", Vec3(0, 0, 10), Vec3(1));
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100));
    rock.transform().SetPosition(Vec3(0, 0, 20));
    ASSERT_TRUE(physics().Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    rock.transform().SetLocalScale(Vec3(4));
    ASSERT_TRUE(physics().Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100));
    EXPECT_NEAR(hit.distance, 18, 1e-3f);
    rock.GetComponent<BoxCollider>()->size = Vec3(2);
    ASSERT_TRUE(physics().Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100));
    // Scale and size multiply: 4 * 2 = 8, half of it in front of the centre at z = 20, hence 20 -
    // 4 = 16.
    EXPECT_NEAR(hit.distance, 16, 1e-3f);
    rock.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(physics().Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100));
    EXPECT_TRUE(physics().OverlapSphere(Vec3(0, 0, 20), 1).empty());
}

}  // namespace
