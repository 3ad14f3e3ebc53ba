/*
 * Checks when the two ordnance droppers let go, and where the load appears, by stepping a world
 * frame by frame and counting clones by name. A test places an aircraft and, as a rule, a ship,
 * fills in the template and the chance, then calls DropTimes, which runs the frames and notes the
 * clock at each new clone. An attempt is armed first and runs a wait later, so the time windows
 * are chosen around that wait. Loops over cases empty the world first, or the last case's ship and
 * aircraft would take part in the next.
 */
#include "aircraft_fixture.h"

#include "aircraft/bomber.h"
#include "aircraft/droper_torpedo.h"

#include <cmath>
#include <vector>

using namespace testing_aircraft;
using game::Bomber;
using game::DroperTorpedo;

namespace {

class DropTest : public AircraftTest {
protected:
    // An aircraft at 100 up facing world +z, held still, and the ship somewhere.
    template <class T>
    T& AddDropper(Quat rotation = Identity()) {
        GameObject& plane = Object("plane", Vec3(0, 100, 0), rotation);
        return plane.AddComponent<T>();
    }

    // Game times at which a new clone of `name` appeared, over `seconds` of frames.
    std::vector<float> DropTimes(const std::string& name, float seconds) {
        std::vector<float> times;
        // Clones already present are left out by starting from their number. `seen` never goes
        // down, so if clones were removed during the run, new ones would go unlisted until the
        // count passed its old peak.
        int seen = CountNamed(name);
        const float until = world.clock().time() + seconds;
        while (world.clock().time() < until) {
            world.StepFrame(kDt);
            const int now = CountNamed(name);
            for (; seen < now; ++seen) {
                times.push_back(world.clock().time());
            }
        }
        return times;
    }

    Template bomb = PlainTemplate("bullet_napalm", "Bullet");
    Template torpedo = PlainTemplate("bullet_torpedo", "Bullet");
};

TEST_F(DropTest, AnAttemptIsArmedOnlyWithinRangeAndRunsAWakeIntervalLater) {
    struct Case {
        float shipAhead;
        bool drops;
    };
    // The ship is dead ahead at the same height, so the distance is the number itself: 699 is in
    // range and 700 is already out.
    for (const Case c : {Case{700, false}, Case{699, true}}) {
        world.Clear();
        DroperTorpedo& dropper = AddDropper<DroperTorpedo>();
        dropper.TorpedoPrefab = torpedo;
        // Despite its name this is a chance in percent: at 100 each attempt drops, at 0 none does.
        dropper.dropBombInterval = 100;
        Ship(Vec3(0, 100, c.shipAhead));
        // The dropper first runs in the coming frame, so the end of that frame is taken as the
        // arming time. The drop may come up to one frame after the wait is over, and 1e-4 covers
        // rounding in the summed clock.
        const float armedAt = world.clock().time() + kDt;
        const std::vector<float> drops = DropTimes("bullet_torpedo(Clone)", 1.0f);
        if (!c.drops) {
            EXPECT_TRUE(drops.empty()) << c.shipAhead;
            continue;
        }
        ASSERT_EQ(drops.size(), 1u) << c.shipAhead;
        EXPECT_GE(drops[0] - armedAt, 0.9f - 1e-4f);
        EXPECT_LT(drops[0] - armedAt, 0.9f + kDt + 1e-4f);
    }
}

TEST_F(DropTest, TheDropFallsOneUnitBelowTheAircraftTurnedAsItIs) {
    const Quat heading = Euler(0, 20, 0);
    DroperTorpedo& dropper = AddDropper<DroperTorpedo>(heading);
    dropper.TorpedoPrefab = torpedo;
    dropper.dropBombInterval = 100;
    Ship(Vec3(0, 100, 300));
    ASSERT_EQ(DropTimes("bullet_torpedo(Clone)", 0.95f).size(), 1u);
    GameObject* dropped = world.Find("bullet_torpedo(Clone)");
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->transform().position(), Vec3(0, 99, 0));
    EXPECT_NEAR(Angle(dropped->transform().rotation(), heading), 0, 1e-3f);
}

TEST_F(DropTest, TheBomberStopsOnlyForAShipBehindIt) {
    struct Case {
        Vec3 ship;
        bool drops;
    };
    // The limit sits just past abeam. At (400, -0.2) the ship is about 90.03 degrees off the nose
    // and bombs still fall; at (400, -0.4) it is about 90.06 and they stop.
    const Case cases[] = {
        {{0, 100, -500}, false},  // flying straight away from it
        {{500, 100, 0}, true},    // passing it abeam
        {{400, 100, -0.2f}, true}, {{400, 100, -0.4f}, false}, {{0, 100, 300}, true},
    };
    for (const Case& c : cases) {
        world.Clear();
        Bomber& bomber = AddDropper<Bomber>();
        bomber.BombPrefab = bomb;
        Ship(c.ship);
        // With a 99 percent chance, five attempts all coming to nothing would be a fluke.
        const std::size_t drops = DropTimes("bullet_napalm(Clone)", 5.0f).size();
        if (c.drops) {
            EXPECT_GE(drops, 3u) << c.ship.x << " " << c.ship.z;
            EXPECT_LE(drops, 6u) << c.ship.x << " " << c.ship.z;
        } else {
            EXPECT_EQ(drops, 0u) << c.ship.x << " " << c.ship.z;
        }
    }
}

TEST_F(DropTest, TheTorpedoDropperNeedsTheShipWithinThirtyDegreesOfItsNose) {
    for (const float degrees : {31.0f, 30.0f, -30.0f, 0.0f}) {
        world.Clear();
        GameObject& ship = Ship(Vec3(0, 100, 400));
        DroperTorpedo& dropper = AddDropper<DroperTorpedo>();
        dropper.TorpedoPrefab = torpedo;
        dropper.dropBombInterval = 100;
        // The dropper is turned away from the ship; at 30 degrees float rounding may measure a
        // hair more, so the turn is eased by the least amount that measures 30 at most.
        float yaw = degrees;
        // Both signs work because nextafter steps towards zero, shrinking 30 and -30 alike. The
        // turn is set before it is measured, so the loop leaves with the accepted turn in place;
        // 31 and 0 leave on the first pass.
        for (int i = 0; i < 64; ++i) {
            dropper.transform().SetRotation(Euler(0, yaw, 0));
            const Vec3 toShip = ship.transform().position() - dropper.transform().position();
            if (std::abs(degrees) != 30 || Angle(dropper.transform().forward(), toShip) <= 30) {
                break;
            }
            yaw = std::nextafter(yaw, 0.0f);
        }
        const bool drops = !DropTimes("bullet_torpedo(Clone)", 1.0f).empty();
        EXPECT_EQ(drops, std::abs(degrees) <= 30) << degrees;
    }
}

TEST_F(DropTest, TheChanceDecidesEachAttemptAndOnlyOneIsArmedAtATime) {
    for (const float chance : {0.0f, 100.0f}) {
        world.Clear();
        DroperTorpedo& dropper = AddDropper<DroperTorpedo>();
        dropper.TorpedoPrefab = torpedo;
        dropper.dropBombInterval = chance;
        Ship(Vec3(0, 100, 300));
        const std::vector<float> drops = DropTimes("bullet_torpedo(Clone)", 10.0f);
        if (chance == 0) {
            EXPECT_TRUE(drops.empty());
            continue;
        }
        // The next attempt is armed as soon as the last has run: one every 0.9 seconds, to the
        // frame.
        ASSERT_GE(drops.size(), 10u);
        // At most 11 fit, as 11 * 0.9 = 9.9 seconds. Rounding each attempt up to a frame can push
        // the eleventh out of the window, hence the lower bound of 10.
        ASSERT_LE(drops.size(), 11u);
        for (std::size_t i = 1; i < drops.size(); ++i) {
            EXPECT_GE(drops[i] - drops[i - 1], 0.9f - 1e-4f) << i;
            EXPECT_LE(drops[i] - drops[i - 1], 0.9f + 2 * kDt + 1e-4f) << i;
        }
    }
}

TEST_F(DropTest, AnAttemptArmedByARemovedAircraftNeverRuns) {
    DroperTorpedo& dropper = AddDropper<DroperTorpedo>();
    dropper.TorpedoPrefab = torpedo;
    dropper.dropBombInterval = 100;
    Ship(Vec3(0, 100, 300));
    // The attempt is armed by now but still waiting when the aircraft goes. The 2 second window
    // below runs well past the 0.9 at which it would have dropped.
    Frames(2);
    world.Destroy(dropper.object());
    EXPECT_TRUE(DropTimes("bullet_torpedo(Clone)", 2.0f).empty());
}

TEST_F(DropTest, WithoutShipOrTemplateNothingIsDropped) {
    Bomber& bomber = AddDropper<Bomber>();
    bomber.BombPrefab = bomb;
    DroperTorpedo& unarmed = AddDropper<DroperTorpedo>();
    unarmed.dropBombInterval = 100;
    EXPECT_TRUE(DropTimes("bullet_napalm(Clone)", 2.0f).empty());
    EXPECT_FALSE(bomber.m_Target);

    // The ship turns up later: the bomber finds it; the dropper without a template drops nothing.
    GameObject& ship = Ship(Vec3(0, 100, 300));
    EXPECT_FALSE(DropTimes("bullet_napalm(Clone)", 5.0f).empty());
    EXPECT_EQ(bomber.m_Target.get(), &ship.transform());
    // The second aircraft has a ship ahead and a certain chance, so only its empty template holds
    // it back: the objects tagged Bullet are all the bomber's.
    EXPECT_EQ(world.CountWithTag("Bullet"), CountNamed("bullet_napalm(Clone)"));
}

}  // namespace
