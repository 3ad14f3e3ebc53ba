/*
 * Drops, pushes and removes bodies in small scenes and checks which contact events reach which
 * objects, and in what order. Tests attach a log to the objects of interest with Log, run physics
 * steps, and compare the shared Events() list with an expected one; objects without a log leave no
 * entry. Event equality covers kind and names alone, so volumes, normals and steps are checked
 * separately where they matter. Several tests act from inside an event through the log's `react`,
 * while other touches of that step may still be waiting to be told.
 */
#include "physics_fixture.h"

#include "platform/physics/collider_state.h"

using namespace testing_physics;

namespace {

TEST_F(PhysicsTest, ContactEnterFiresOncePerTouchOnBothSides) {
    GameObject& box = StaticBox("box", Vec3(0), Vec3(4, 1, 4));
    PhysicsBody& ball = Ball("ball", Vec3(0, 3, 0));
    Log(box);
    Log(ball);
    Steps(150);
    ASSERT_EQ(Events().size(), 2u);
    const Event& first = Events()[0];
    const Event& second = Events()[1];
    // The older volume hears first.
    EXPECT_EQ(first, (Event{"contact", "box", "ball"}));
    EXPECT_EQ(second, (Event{"contact", "ball", "box"}));
    EXPECT_EQ(first.step, second.step);
    // The normal points from the other volume towards the one being told: down for the box under
    // the ball, up for the ball.
    EXPECT_NEAR(first.contact.normal.y, -1, 1e-4f);
    EXPECT_NEAR(second.contact.normal.y, 1, 1e-4f);
    EXPECT_NEAR(first.contact.point.y, 0.5f, 0.05f);
    EXPECT_EQ(first.contact.self, box.GetComponent<Collider>());
    EXPECT_EQ(second.contact.other, box.GetComponent<Collider>());
    EXPECT_LT(second.contact.relativeVelocity.y, -4);
    EXPECT_NEAR(first.contact.relativeVelocity.y, -second.contact.relativeVelocity.y, 1e-5f);

    // Bounced off and landed again: a second touch.
    ball.SetVelocity(Vec3(0, 5, 0));
    Steps(150);
    EXPECT_EQ(Events().size(), 4u);
}

TEST_F(PhysicsTest, EventsReachTheVolumesObjectAndTheBodysObject) {
    Sea();
    GameObject& plane = Object("plane", Vec3(0, 2, 0));
    plane.AddComponent<PhysicsBody>();
    GameObject& wing = Object("wing", Vec3(0, 2, 0));
    wing.transform().SetParent(&plane.transform());
    wing.AddComponent<BoxCollider>().size = Vec3(6, 0.5f, 1);
    // The tail's underside starts at 2 - 1 = 1 above the sea and the wing's at 2 - 0.25 = 1.75, so
    // the tail lands first.
    GameObject& tail = Object("tail", Vec3(0, 2, -3));
    tail.transform().SetParent(&plane.transform());
    tail.AddComponent<BoxCollider>().size = Vec3(1, 2, 1);
    Log(plane);
    Log(wing);
    Steps(40);
    // The tail reaches the sea first; the body's object hears of both of its volumes.
    const std::vector<Event> expected = {
        {"contact", "plane", "sea"}, {"contact", "wing", "sea"}, {"contact", "plane", "sea"}};
    // The tail has no log, so its touch shows only in the plane's entry. The wing's touch is told
    // twice, to the wing's own object and then to the object with the body.
    ASSERT_EQ(Events(), expected);
    EXPECT_EQ(Events()[0].contact.self, tail.GetComponent<Collider>());
    EXPECT_EQ(Events()[1].contact.self, wing.GetComponent<Collider>());
    EXPECT_EQ(Events()[2].contact.self, wing.GetComponent<Collider>());
}

// The boxes overlap from the start and one is a trigger, so if volumes without a body were paired,
// a touch or an enter would be logged, or an exit once they are parted.
TEST_F(PhysicsTest, VolumesWithoutABodyNeverTouchEachOther) {
    GameObject& a = StaticBox("a", Vec3(0), Vec3(2));
    GameObject& b = StaticBox("b", Vec3(0.5f, 0, 0), Vec3(2));
    b.GetComponent<Collider>()->isTrigger = true;
    Log(a);
    Log(b);
    Steps(5);
    a.transform().SetPosition(Vec3(10, 0, 0));
    Steps(5);
    EXPECT_TRUE(Events().empty());
}

TEST_F(PhysicsTest, IgnoredPairAndLayersThatDoNotCollidePassThroughWithoutEvents) {
    Sea();
    GameObject& ignored = StaticBox("ignored", Vec3(-3, 2, 0), Vec3(2, 0.5f, 2));
    GameObject& layered = StaticBox("layered", Vec3(3, 2, 0), Vec3(2, 0.5f, 2));
    layered.SetLayer(9);
    PhysicsBody& first = Ball("first", Vec3(-3, 4, 0));
    PhysicsBody& second = Ball("second", Vec3(3, 4, 0));
    second.object().SetLayer(8);
    physics().IgnoreCollision(*first.GetComponent<Collider>(), *ignored.GetComponent<Collider>());
    physics().SetLayersCollide(8, 9, false);
    // The pair is asked for in the opposite order to the one it was set in, and so are the layers
    // below: the order makes no difference.
    EXPECT_TRUE(
        physics().IsIgnoring(*ignored.GetComponent<Collider>(), *first.GetComponent<Collider>()));
    EXPECT_FALSE(physics().LayersCollide(9, 8));
    Log(first);
    Log(second);
    Steps(100);
    const std::vector<Event> expected = {{"contact", "first", "sea"}, {"contact", "second", "sea"}};
    EXPECT_EQ(Events(), expected);
    EXPECT_NEAR(first.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(second.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, IgnoringAPairMidContactEndsItWithoutAnEvent) {
    GameObject& shelf = StaticBox("shelf", Vec3(0), Vec3(4, 1, 4));
    PhysicsBody& ball = Ball("ball", Vec3(0, 1, 0));
    Log(ball);
    Steps(20);
    ASSERT_EQ(Events().size(), 1u);
    physics().IgnoreCollision(*ball.GetComponent<Collider>(), *shelf.GetComponent<Collider>());
    Steps(40);
    // Nothing lies below the shelf: forty steps of free fall from 1 take the ball about 2.2 down,
    // to about -1.2.
    EXPECT_LT(ball.transform().position().y, -1);
    physics().IgnoreCollision(*ball.GetComponent<Collider>(), *shelf.GetComponent<Collider>(),
                              false);
    EXPECT_FALSE(
        physics().IsIgnoring(*ball.GetComponent<Collider>(), *shelf.GetComponent<Collider>()));
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(PhysicsTest, AnIgnoredPairEndsWhenOneOfItsVolumesLeavesTheWorld) {
    GameObject& hull = StaticBox("hull", Vec3(0), Vec3(4, 1, 4));
    Collider& hullVolume = *hull.GetComponent<Collider>();
    // However many rounds are fired past it, the hull keeps no trace of those that are gone.
    for (int i = 0; i < 20; ++i) {
        PhysicsBody& round = Ball("round", Vec3(0, 5, 0));
        physics().IgnoreCollision(*round.GetComponent<Collider>(), hullVolume);
        world.Destroy(round.object());
        // Destroyed objects go at the end of a tick, so a step has to run before the round is
        // really gone.
        Steps(1);
    }
    EXPECT_TRUE(hullVolume.state().ignored.empty());
    PhysicsBody& ball = Ball("ball", Vec3(0, 5, 0));
    Collider& ballVolume = *ball.GetComponent<Collider>();
    physics().IgnoreCollision(ballVolume, hullVolume);
    // Switching the volume off is enough to drop the pair, so it comes back without the ignoring
    // and would have to be ignored again.
    ballVolume.SetEnabled(false);
    ballVolume.SetEnabled(true);
    EXPECT_FALSE(physics().IsIgnoring(hullVolume, ballVolume));
}

TEST_F(PhysicsTest, IgnoringOnePartOfACompoundBodyLeavesItsOtherPartsTouching) {
    Sea();
    // The ledge's top is at 1.25 and the tail's underside at 1.75, a fall of 0.5 or about nineteen
    // steps. The wing ends at z = -0.5, short of the ledge's edge at -1.5, so it passes the ledge
    // and meets only the sea.
    GameObject& ledge = StaticBox("ledge", Vec3(0, 1, -3), Vec3(3, 0.5f, 3));
    GameObject& plane = Object("plane", Vec3(0, 2, 0));
    plane.AddComponent<PhysicsBody>();
    GameObject& wing = StaticBox("wing", Vec3(0, 2, 0), Vec3(6, 0.5f, 1));
    wing.transform().SetParent(&plane.transform());
    GameObject& tail = StaticBox("tail", Vec3(0, 2, -3), Vec3(1, 0.5f, 1));
    tail.transform().SetParent(&plane.transform());
    Log(ledge);
    Log(plane);
    Steps(20);
    ASSERT_EQ(Events().size(), 2u);  // the tail came down on the ledge
    physics().IgnoreCollision(*tail.GetComponent<Collider>(), *ledge.GetComponent<Collider>());
    Steps(100);
    // Through the ledge without a word; wing, then tail, on the sea.
    const std::vector<Event> expected = {{"contact", "ledge", "tail"},
                                         {"contact", "plane", "ledge"},
                                         {"contact", "plane", "sea"},
                                         {"contact", "plane", "sea"}};
    ASSERT_EQ(Events(), expected);
    EXPECT_EQ(Events()[2].contact.self, wing.GetComponent<Collider>());
    EXPECT_EQ(Events()[3].contact.self, tail.GetComponent<Collider>());
    // Lying on the sea the tail's centre is near 0.25; held by the ledge it would be near 1.5.
    EXPECT_LT(tail.transform().position().y, 0.5f);
}

TEST_F(PhysicsTest, VolumeSwitchedOffMidContactEndsItSilentlyAndTouchesAnewWhenBack) {
    StaticBox("box", Vec3(0), Vec3(4, 1, 4));
    PhysicsBody& ball = Ball("ball", Vec3(0, 1.2f, 0));
    Log(ball);
    Steps(30);
    ASSERT_EQ(Events().size(), 1u);
    Collider& volume = *ball.GetComponent<Collider>();
    volume.SetEnabled(false);
    // Without its volume nothing holds the ball up; with gravity off it stays by the box and
    // touches it again soon after the volume returns.
    ball.useGravity = false;
    Steps(10);
    EXPECT_EQ(Events().size(), 1u);
    volume.SetEnabled(true);
    Steps(2);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1], (Event{"contact", "ball", "box"}));
}

TEST_F(PhysicsTest, DeactivatedObjectGetsAndCausesNoFurtherEvents) {
    GameObject& box = StaticBox("box", Vec3(0), Vec3(8, 1, 4));
    Ball("left", Vec3(-2, 3, 0));
    Ball("right", Vec3(2, 3, 0));
    EventLog& log = Log(box);
    // The box switches itself off while its own touch is being told, so the touch with the right
    // ball, next in line, must be dropped.
    log.react = [&](const Event&) { box.SetActive(false); };
    Steps(60);
    // Both balls land in the same step; the box is gone after the first of them.
    const std::vector<Event> expected = {{"contact", "box", "left"}};
    EXPECT_EQ(Events(), expected);
}

TEST_F(PhysicsTest, BothSidesHearOfATouchWhateverTheFirstDidAndThenNothingMore) {
    // Two rounds meet head on: each bursts (removes itself) on the touch.
    Sea();
    PhysicsBody& a = Ball("a", Vec3(-2, 0.8f, 0));
    PhysicsBody& b = Ball("b", Vec3(2, 0.8f, 0));
    for (PhysicsBody* round : {&a, &b}) {
        EventLog& log = Log(*round);
        // `round` is captured by value, since the loop variable is gone when the event comes. The
        // ball is destroyed from within its own event, yet the other side must still be told.
        log.react = [this, round](const Event&) { world.Destroy(round->object()); };
    }
    // The gap between the surfaces is 4 - 1 = 3 and closes at 20 a second, so they meet after
    // about nine steps, having dropped about 0.12; the 0.3 down to the sea would take about
    // fifteen.
    a.SetVelocity(Vec3(10, 0, 0));
    b.SetVelocity(Vec3(-10, 0, 0));
    // They meet; their removals at the end of that tick leave nothing more to hear.
    Frames(20, kStep);
    const std::vector<Event> expected = {{"contact", "a", "b"}, {"contact", "b", "a"}};
    EXPECT_EQ(Events(), expected);
}

TEST_F(PhysicsTest, ABombRemovedOnItsFastImpactLeavesNoContactBehind) {
    // Fast enough for the step to predict its contact with the sea, like a dropped bomb.
    Sea();
    PhysicsBody& bomb = Ball("bomb", Vec3(0, 6, 0));
    bomb.useGravity = false;
    // At 150 a second the ball covers 2.5 in a step, more than its diameter of 1.
    bomb.SetVelocity(Vec3(0, -150, 0));
    Log(bomb).react = [this, &bomb](const Event&) { world.Destroy(bomb.object()); };
    Ball("bystander", Vec3(20, 0.5f, 0));
    Steps(10);
    const std::vector<Event> expected = {{"contact", "bomb", "sea"}};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(world.Find("bomb"), nullptr);
}

TEST_F(PhysicsTest, ABehaviourToldOfATouchMayChangeThePhysicsAndTheStepsOtherTouchesFollowIt) {
    // Three balls land on the sea in one step. The first to hear of it takes the second's
    // volume out of the world and drops a new ball: the second's touch is never told, the
    // third's is, and the new ball lands later.
    Sea();
    PhysicsBody& first = Ball("first", Vec3(-3, 0.55f, 0));
    PhysicsBody& second = Ball("second", Vec3(0, 0.55f, 0));
    PhysicsBody& third = Ball("third", Vec3(3, 0.55f, 0));
    for (PhysicsBody* ball : {&first, &second, &third}) {
        Log(*ball);
    }
    first.object().GetComponent<EventLog>()->react = [this, &second](const Event&) {
        physics().Remove(*second.object().GetComponent<Collider>());
        Log(Ball("dropped", Vec3(6, 2, 0)));
    };
    // The three need about six steps for the 0.05 down to the sea; the dropped ball then needs
    // about 33 for its 1.5, so fifty steps cover both.
    Steps(50);
    const std::vector<Event> expected = {
        {"contact", "first", "sea"}, {"contact", "third", "sea"}, {"contact", "dropped", "sea"}};
    EXPECT_EQ(Events(), expected);
}

// Five balls dropped together land in one step; each run of the scene tells it the same way.
std::vector<std::string> DropFive(std::uint32_t seed) {
    World world(seed);
    // The list outlives a world, so entries of an earlier run must go before this scene starts.
    Events().clear();
    GameObject& sea = world.CreateObject("sea");
    sea.AddComponent<PlaneCollider>();
    sea.AddComponent<EventLog>();
    for (int i = 0; i < 5; ++i) {
        GameObject& ball = world.CreateObject("ball" + std::to_string(i));
        // The seed fixes the random places, so both runs drop the balls at the same spots, while
        // the equal height makes them land together.
        ball.transform().SetPosition(
            Vec3(world.random().Range(-20.0f, 20.0f), 3, world.random().Range(-20.0f, 20.0f)));
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<PhysicsBody>();
        ball.AddComponent<EventLog>();
    }
    for (int i = 0; i < 60; ++i) {
        world.StepFrame(1 / 60.0f);
    }
    std::vector<std::string> told;
    for (const Event& e : Events()) {
        told.push_back(e.self + ">" + e.other);
    }
    return told;
}

// The expected order follows creation, not position: the sea is made first, so it is told first in
// each pair. A second run with the same seed must give the same list.
TEST(PhysicsRepeat, EventsArriveInCreationOrderOfTheirVolumesRunAfterRun) {
    const std::vector<std::string> first = DropFive(7);
    const std::vector<std::string> expected = {"sea>ball0", "ball0>sea", "sea>ball1", "ball1>sea",
                                               "sea>ball2", "ball2>sea", "sea>ball3", "ball3>sea",
                                               "sea>ball4", "ball4>sea"};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(DropFive(7), first);
}

}  // namespace
