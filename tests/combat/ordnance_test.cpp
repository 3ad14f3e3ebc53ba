/*
 * Checks how bombs and torpedoes fall, aim and, for torpedoes, start to run once they meet the
 * sea. Dropped objects have no physics body unless a test adds one, so their motion comes from
 * their scripts. Contacts do not come from physics either: Touch hands the torpedo a contact with
 * a chosen volume. Tests usually run one frame before they measure, which keeps the script's start
 * out of the result, and then compare positions or directions with values worked out from the
 * ship's place.
 */
#include "combat_fixture.h"

#include "combat/bomb_script.h"
#include "combat/torpedo_script.h"

#include "platform/core/blueprint.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace testing_combat;
using game::BombScript;
using game::TorpedoScript;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class DropTest : public CombatTest {
protected:
    void SetUp() override {
        GameObject& ship = world.CreateObject("Ship");
        ship.SetTag("Player");
        // The height of 12 separates aiming level from aiming at the ship itself.
        ship.transform().SetPosition(Vec3(0, 12, 400));
        // The local reference hides the member of the same name, hence the explicit this.
        this->ship = &ship.transform();
        GameObject& sea = world.CreateObject("Sea");
        sea.SetTag("Water");
        // The sea and the deck differ in their tags, and those are what a torpedo's contact is
        // meant to be judged by.
        seaVolume = &sea.AddComponent<BoxCollider>();
        GameObject& deck = world.CreateObject("Deck");
        deck.SetTag("Scene");
        deckVolume = &deck.AddComponent<BoxCollider>();
    }

    // Fields such as velocity keep their defaults unless the caller sets them before the next
    // frame.
    template <class Script>
    Script& Drop(const std::string& name, Vec3 at, Quat facing) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPositionAndRotation(at, facing);
        o.AddComponent<BoxCollider>();
        return o.AddComponent<Script>();
    }

    void Touch(TorpedoScript& torpedo, Collider& other) {
        Contact contact;
        contact.self = torpedo.GetComponent<Collider>();
        contact.other = &other;
        torpedo.OnContactEnter(contact);
    }

    Transform* ship = nullptr;
    Collider* seaVolume = nullptr;
    Collider* deckVolume = nullptr;
};

TEST_F(DropTest, FallingOrdnanceDriftsAlongWorldZAndSinksWhateverWayItFaces) {
    struct Case {
        bool torpedo;
        float velocity;
        Vec3 perSecond;
    };
    // Both parts grow in proportion to velocity: a torpedo sinks 16 units a second at 1 and 8 at
    // 0.5, while its drift halves from 1 to 0.5.
    const Case cases[] = {
        {false, 1, Vec3(0, -8, 1)},
        {false, 2, Vec3(0, -16, 2)},
        {true, 1, Vec3(0, -16, 1)},
        {true, 0.5f, Vec3(0, -8, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.torpedo ? "torpedo" : "bomb") + " at velocity " +
                     std::to_string(c.velocity));
        const Vec3 start(100, 300, -50);
        // Facing sideways and down, and turning on the way: the drift does not care.
        const Quat facing = Euler(40, 90, 0);
        Transform* dropped = nullptr;
        if (c.torpedo) {
            auto& t = Drop<TorpedoScript>("torpedo", start, facing);
            t.velocity = c.velocity;
            dropped = &t.transform();
        } else {
            auto& b = Drop<BombScript>("bomb", start, facing);
            b.velocity = c.velocity;
            dropped = &b.transform();
        }
        world.StepFrame(kDt);
        const Vec3 from = dropped->position();
        // Sixty frames make one second, so the change in position can be compared with the rates
        // directly.
        Run(60);
        ExpectNear(dropped->position() - from, c.perSecond);
        world.Destroy(dropped->object());
        // A frame for the removal to go through before the next case drops its own object.
        world.StepFrame(kDt);
    }
}

TEST_F(DropTest, ABombSpeedsUpAlongItsNoseOnTopOfItsPhysicsFromRestWhenAsked) {
    for (bool doBomb : {true, false}) {
        SCOPED_TRACE(doBomb ? "doBomb" : "keeps its release speed");
        // Aimed at the ship already, so its nose stays put.
        auto& bomb = Drop<BombScript>("bomb", Vec3(0, 300, 0), LookRotation(ship->position()));
        bomb.doBomb = doBomb;
        auto& body = bomb.object().AddComponent<PhysicsBody>();
        body.useGravity = false;
        body.SetVelocity(Vec3(30, 0, 0));
        world.StepFrame(kDt);
        Run(119);
        const Vec3 nose = Normalized(ship->position());
        // With doBomb the sideways 30 is wiped out at the start; otherwise it is kept. In both
        // cases 120 frames, or 2 s, add 2 units a second along the nose.
        const Vec3 release = doBomb ? Vec3(0) : Vec3(30, 0, 0);
        ExpectNear(body.velocity(), release + nose * 2.0f, 0.02f);
        world.Destroy(bomb.object());
        world.StepFrame(kDt);
    }
}

TEST_F(DropTest, ABombTurnsSlowlyTowardTheShipsPositionSeenFromTheWorldsOrigin) {
    // Far behind and above the ship: looking at the ship itself would mean nosing down.
    auto& bomb = Drop<BombScript>("bomb", Vec3(0, 500, -2000), Euler(0, 90, 0));
    world.StepFrame(kDt);
    const float before = Angle(bomb.transform().forward(), ship->position());
    world.StepFrame(kDt);
    const float turned = before - Angle(bomb.transform().forward(), ship->position());
    // Each frame closes 1/120 of the angle that is left, so about 90 degrees shrink by roughly
    // 0.75 in one frame.
    EXPECT_NEAR(turned, before * kDt * 0.5f, 0.05f);
    // After 15 s a share of about e to the power of -7.5 is left, some 0.05 degrees. The true
    // direction from the starting point to the ship is about 11 degrees downward and would fail
    // the check below.
    Run(900);
    EXPECT_LT(Angle(bomb.transform().forward(), ship->position()), 0.5f);
}

TEST_F(DropTest, ATorpedoMeetingTheSeaTurnsLevelTowardTheShipThenFacesItFullyAndRuns) {
    auto& torpedo = Drop<TorpedoScript>("torpedo", Vec3(60, 0, 0), Euler(30, -45, 0));
    torpedo.waterParticle = PlainTemplate("splash");
    torpedo.waterSplash = PlainTemplate("wake");
    world.StepFrame(kDt);
    EXPECT_EQ(torpedo.target.get(), ship);  // found by its tag

    Touch(torpedo, *seaVolume);
    // The ship minus the torpedo with the height left out. The torpedo was dropped nose down and
    // turned away, so this direction must come from the contact.
    const Vec3 level = Normalized(Vec3(-60, 0, 400));
    ExpectNear(torpedo.transform().forward(), level, 1e-4f);
    EXPECT_EQ(CloneCount("splash"), 1);

    // Running: 100 units a second along its nose, then the nose goes to the ship,
    // height and all, leaving a wake splash every frame.
    const Vec3 from = torpedo.transform().position();
    world.StepFrame(kDt);
    // The move of about 1.67 units still follows the level nose, which shows that the torpedo
    // moves before it turns.
    ExpectNear(torpedo.transform().position() - from, level * 100.0f * kDt);
    const Vec3 toShip = Normalized(ship->position() - torpedo.transform().position());
    ExpectNear(torpedo.transform().forward(), toShip, 1e-4f);
    // Twelve units up over about 400 give some 0.03, whereas a level aim would give 0.
    EXPECT_GT(torpedo.transform().forward().y, 0.02f);
    EXPECT_EQ(CloneCount("wake"), 1);
    Run(9);
    EXPECT_EQ(CloneCount("wake"), 10);

    // The sea a second time changes nothing: no level turn, no splash.
    const Quat facing = torpedo.transform().rotation();
    Touch(torpedo, *seaVolume);
    EXPECT_EQ(torpedo.transform().rotation(), facing);
    EXPECT_EQ(CloneCount("splash"), 1);
}

TEST_F(DropTest, ATorpedoTouchingAnythingButTheSeaKeepsFalling) {
    auto& torpedo = Drop<TorpedoScript>("torpedo", Vec3(0, 100, 0), Identity());
    torpedo.waterParticle = PlainTemplate("splash");
    world.StepFrame(kDt);
    Touch(torpedo, *deckVolume);
    const float height = torpedo.transform().position().y;
    Run(60);
    EXPECT_NEAR(height - torpedo.transform().position().y, 16, 1e-3f);
    EXPECT_EQ(CloneCount("splash"), 0);
}

TEST_F(DropTest, OrdnanceWithoutAShipToAimAtStillFalls) {
    // The ship member points to a destroyed object from here on and must not be used.
    world.Destroy(ship->object());
    world.StepFrame(kDt);
    auto& bomb = Drop<BombScript>("bomb", Vec3(0, 100, 0), Identity());
    auto& torpedo = Drop<TorpedoScript>("torpedo", Vec3(10, 100, 0), Identity());
    Run(61);
    // 61 frames at 8 units a second sink it by about 8.13, which the tolerance covers.
    EXPECT_NEAR(bomb.transform().position().y, 92, 0.2f);
    EXPECT_EQ(bomb.transform().rotation(), Identity());
    Touch(torpedo, *seaVolume);
    const float z = torpedo.transform().position().z;
    world.StepFrame(kDt);
    // With nothing to aim at, the torpedo still starts to run on touching the sea, along the nose
    // it already has.
    EXPECT_NEAR(torpedo.transform().position().z - z, 100 * kDt, 1e-3f);
}

}  // namespace
