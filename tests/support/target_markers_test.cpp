/*
 * Checks the aircraft markers by what they draw: a small scene is stepped for some frames, then
 * the GUI's draw commands are searched by texture, colour or text and compared with positions
 * projected through the same camera. Sky holds that scene, a gun and an eye at the origin looking
 * along +z, and most tests follow its order of placing enemies, running frames and reading the
 * commands. Expected places come from the world positions, while insets, sizes and colours are
 * read from the markers component, so restyling it need not break the tests. The last test needs
 * no drawing and asks AircraftKind directly.
 */
#include "support/target_markers.h"
#include "steady_flight.h"
#include "support/radar_system.h"

#include "aircraft/ai_bomber.h"
#include "aircraft/ai_chopper.h"
#include "aircraft/ai_fligther.h"
#include "aircraft/droper_torpedo.h"
#include "support/aircraft_kind.h"

#include "combat/hitscan_bullet.h"
#include "common/fake_mission.h"

#include "platform/core/blueprint.h"
#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using namespace game;
using testing_support::SteadyFlight;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kW = 800;
constexpr float kH = 480;

std::shared_ptr<Texture> Picture(const std::string& name) {
    // Four bytes of 255 for each of the 8 x 8 pixels. The content does not matter to the tests,
    // which tell pictures apart by their address.
    return std::make_shared<Texture>(name, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
}

// A gun on a rig at the origin, its eye looking north (+z) on an 800 x 480 screen, and the
// markers over it.
struct Sky {
    // The world must stay the first member: rig and camera are created from it by their
    // initialisers, which run in order of declaration.
    World world;
    GameObject& rig = world.CreateObject("Rig");
    Camera& camera = world.CreateObject("Eye").AddComponent<Camera>();
    TargetMarkers* markers = nullptr;
    std::shared_ptr<Texture> arrow = Picture("arrow");
    std::shared_ptr<Texture> lead = Picture("lead");

    Sky() {
        // Must agree with kW and kH, which the tests use to work out edges and to flip y.
        world.screen() = {800, 480};
        rig.SetTag("Player");
        camera.object().SetTag("MainCamera");
        camera.fieldOfView = 60;
        GameObject& gun = world.CreateObject("Gun");
        gun.transform().SetParent(&rig.transform());
        auto& shooter = gun.AddComponent<Shooter>();
        shooter.muzzleSpeed = 400;
        shooter.roundTemplate = Round();
        gun.AddComponent<Weapon>();
        rig.AddComponent<Inventory>();
        markers = &world.CreateObject("Aids").AddComponent<TargetMarkers>();
        markers->arrowTexture = arrow;
        markers->leadTexture = lead;
    }

    static Template Round() {
        auto round = std::make_shared<Blueprint>("round");
        GameObject& prototype = round->AddObject("round");
        // Without gravity the round does not drop, so the lead comes from the target's motion
        // alone.
        prototype.AddComponent<PhysicsBody>().useGravity = false;
        prototype.AddComponent<SphereCollider>().radius = 0.05f;
        prototype.AddComponent<HitscanBullet>();
        return round;
    }

    GameObject& Enemy(Vec3 at, Vec3 velocity = Vec3(0)) {
        GameObject& aircraft = world.CreateObject("Aircraft");
        aircraft.SetTag("Enemy");
        aircraft.transform().SetPosition(at);
        // Even an enemy at rest gets the component, with velocity zero, so a test can change its
        // course later through GetComponent.
        aircraft.AddComponent<SteadyFlight>().velocity = velocity;
        return aircraft;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
        }
    }

    // Where a world point shows, origin top left.
    Vec2 OnScreen(Vec3 point) const {
        // The camera counts y from the bottom and the GUI from the top, so a point 430 up the
        // screen shows at 480 - 430 = 50.
        const Vec3 p = camera.WorldToScreenPoint(point);
        return {p.x, kH - p.y};
    }

    const std::vector<DrawCommand>& Drawn() { return Gui::Of(world).drawList().commands(); }
    // The pointers lead into the GUI's own command list, so fetch them again after running more
    // frames instead of keeping old ones.
    std::vector<const DrawCommand*> PicturesOf(const std::shared_ptr<Texture>& picture) {
        std::vector<const DrawCommand*> found;
        for (const DrawCommand& c : Drawn()) {
            if (c.texture == picture.get()) {
                found.push_back(&c);
            }
        }
        return found;
    }
    const DrawCommand* TextStarting(const std::string& start) {
        for (const DrawCommand& c : Drawn()) {
            // With a start position of 0, rfind can match only at the front of the text, which
            // makes this a prefix test.
            if (c.kind == DrawKind::Text && c.text.rfind(start, 0) == 0) {
                return &c;
            }
        }
        return nullptr;
    }
};

Vec2 CentreOf(const DrawCommand& c) {
    // The rect is stored unturned; taking its centre through the command's matrix gives the place
    // on screen for turned arrows as well.
    return Transform2D(c.matrix, c.rect.center());
}

// The middle of the box that holds every plain fill drawn (the brackets of the markers).
Vec2 BracketsCentre(const std::vector<DrawCommand>& drawn, Color color) {
    // The box starts inside out so that the first matching fill sets both corners. With no match
    // the two cancel and the result is (0, 0), which a caller sees as a wrong place and not as an
    // error.
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const DrawCommand& c : drawn) {
        if (c.kind == DrawKind::Fill && c.color == color) {
            const Vec2 p = CentreOf(c);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    return (lo + hi) * 0.5f;
}

// The aircraft lies sqrt(120² + 60² + 500²) = 517.7 away, so the caption must contain "518 m".
// With a 60 degree vertical view, half the height of 240 pixels matches a slope of 0.577, which
// puts the aircraft near (500, 190).
TEST(TargetMarkers, BracketsAnAircraftOnScreenWhereItShowsWithItsDistance) {
    Sky sky;
    const Vec3 at{120, 60, 500};
    sky.Enemy(at);
    sky.Run(2);
    const Vec2 expected = sky.OnScreen(at);
    EXPECT_LT(glm::distance(BracketsCentre(sky.Drawn(), sky.markers->nearestColor), expected),
              1.0f);
    const DrawCommand* caption = sky.TextStarting("Aircraft");
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(
        caption->text.find(std::to_string(static_cast<int>(std::lround(glm::length(at)))) + " m"),
        std::string::npos);
    EXPECT_NEAR(CentreOf(*caption).x, expected.x, 1.5f);
    EXPECT_GT(CentreOf(*caption).y, expected.y) << "the distance sits under the bracket";
    EXPECT_TRUE(sky.PicturesOf(sky.arrow).empty());
}

TEST(TargetMarkers, PointsAnArrowFromTheEdgeTowardAircraftOffScreenBehindToo) {
    struct Case {
        const char* name;
        Vec3 at;
        // Which edge the arrow sits on: -1 left / top, 1 right / bottom, 0 not that axis.
        int side, vertical;
    };
    // The two cases behind the eye guard against mirroring: dividing -300 by a depth of -600 gives
    // +0.5, which would send the arrow to the right edge although the aircraft is on the left.
    for (const Case c :
         {Case{"far right", {900, 0, 100}, 1, 0}, Case{"overhead", {0, 800, 50}, 0, -1},
          Case{"behind to the left", {-300, 0, -600}, -1, 0},
          Case{"straight behind, low", {0, -40, -700}, 0, 1}}) {
        SCOPED_TRACE(c.name);
        Sky sky;
        sky.Enemy(c.at);
        sky.Run(2);
        const auto arrows = sky.PicturesOf(sky.arrow);
        ASSERT_EQ(arrows.size(), 1u);
        const Vec2 p = CentreOf(*arrows[0]);
        const float inset = sky.markers->edgeInset;
        if (c.side != 0) {
            EXPECT_NEAR(p.x, c.side < 0 ? inset : kW - inset, 1.0f);
        }
        if (c.vertical != 0) {
            // The top edge has an inset of its own, unlike the other three, which share edgeInset.
            EXPECT_NEAR(p.y, c.vertical < 0 ? sky.markers->topInset : kH - inset, 1.0f);
        }
        // The arrow turns to point away from the centre, toward the aircraft.
        const Vec2 tip =
            Transform2D(arrows[0]->matrix, {arrows[0]->rect.center().x, arrows[0]->rect.y});
        // The middle of the rect's upper side counts as the arrow's tip. Once turned, it must lie
        // farther from the screen centre at (400, 240) than the arrow's middle does.
        EXPECT_GT(glm::distance(tip, Vec2(kW, kH) * 0.5f), glm::distance(p, Vec2(kW, kH) * 0.5f));
        EXPECT_NE(
            sky.TextStarting(std::to_string(static_cast<int>(std::lround(glm::length(c.at))))),
            nullptr)
            << "the nearest one's arrow tells its distance";
    }
}

TEST(TargetMarkers, EveryEdgeArrowTellsItsAircraftsDistanceNotOnlyTheNearest) {
    Sky sky;
    // The rounded distances, 906, 1315 and 1501, all differ and none begins with another, so each
    // prefix search can find only its own caption.
    const std::vector<Vec3> around{{900, 0, 100}, {-1300, 0, -200}, {0, 1500, 60}};
    for (const Vec3& at : around) {
        sky.Enemy(at);
    }
    sky.Run(2);
    EXPECT_EQ(sky.PicturesOf(sky.arrow).size(), around.size());
    for (const Vec3& at : around) {
        const std::string metres = std::to_string(static_cast<int>(std::lround(glm::length(at))));
        EXPECT_NE(sky.TextStarting(metres), nullptr) << metres << " m";
    }
}

// Aircraft off screen in nearly the same direction: their arrows would lie side by side along
// the edge, so only those that touch no other are drawn.
TEST(TargetMarkers, EdgeArrowsNeverTouchEachOther) {
    Sky sky;
    for (int k = 0; k < 5; ++k) {
        // Seen from the screen centre, the lines to these five differ in slope by at most 60 /
        // 900, which is under 27 pixels of height at the right edge.
        sky.Enemy({900, 15.0f * static_cast<float>(k), 100 + 5.0f * static_cast<float>(k)});
    }
    sky.Run(2);
    const auto arrows = sky.PicturesOf(sky.arrow);
    // Without at least one arrow the loops below would have nothing to compare and would pass.
    ASSERT_GE(arrows.size(), 1u);
    for (std::size_t a = 0; a < arrows.size(); ++a) {
        for (std::size_t b = a + 1; b < arrows.size(); ++b) {
            const float apart = glm::distance(CentreOf(*arrows[a]), CentreOf(*arrows[b]));
            // Half of each width added together treats the arrows as discs, so the limit holds
            // however they are turned.
            EXPECT_GE(apart, (arrows[a]->rect.width + arrows[b]->rect.width) * 0.5f) << a << b;
        }
    }
}

TEST(TargetMarkers, SetsTheNearestApartInColourAndSize) {
    Sky sky;
    // About 704 away against 308 for the next one. The farther aircraft is added first, so the
    // order of creation cannot pass for nearness.
    sky.Enemy({-60, 40, 700});
    GameObject& near = sky.Enemy({60, 40, 300});
    sky.Run(2);
    ASSERT_NE(sky.markers->nearest(), nullptr);
    EXPECT_EQ(sky.markers->nearest()->aircraft.get(), &near);
    EXPECT_LT(glm::distance(BracketsCentre(sky.Drawn(), sky.markers->nearestColor),
                            sky.OnScreen({60, 40, 300})),
              1.0f);
    EXPECT_LT(glm::distance(BracketsCentre(sky.Drawn(), sky.markers->markerColor),
                            sky.OnScreen({-60, 40, 700})),
              1.0f);
    int nearestFills = 0, otherFills = 0;
    float nearestSpan = 0, otherSpan = 0;
    for (const DrawCommand& c : sky.Drawn()) {
        if (c.kind != DrawKind::Fill) {
            continue;
        }
        if (c.color == sky.markers->nearestColor) {
            ++nearestFills;
            // The widest single fill stands for the marker's size, since a larger bracket has
            // longer arms.
            nearestSpan = std::max(nearestSpan, c.rect.width);
        } else if (c.color == sky.markers->markerColor) {
            ++otherFills;
            otherSpan = std::max(otherSpan, c.rect.width);
        }
    }
    EXPECT_EQ(nearestFills, 8) << "four corners of two arms";
    EXPECT_EQ(otherFills, 8);
    EXPECT_GT(nearestSpan, otherSpan);
}

TEST(TargetMarkers, ShowsTheLeadForTheGunInHandOnTheAircraftNearestTheCrosshair) {
    Sky sky;
    const Vec3 velocity{-70, 0, 0};
    // This aircraft is the nearer of the two, about 544 against 650, but shows some 166 pixels
    // left of centre. Choosing the focus by distance instead of by the crosshair would therefore
    // fail here.
    sky.Enemy({-200, 80, 500});
    GameObject& crossing = sky.Enemy({30, 20, 650}, velocity);
    // In 20 frames, a third of a second, the crossing aircraft moves 23 to the left, from x = 30
    // to about 6.7, which gives the markers motion from which to read a velocity.
    sky.Run(20);
    const TargetMarkers::Target* focus = sky.markers->focus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->aircraft.get(), &crossing);
    EXPECT_LT(glm::distance(focus->velocity, velocity), 0.5f) << "read from its motion";

    const auto lead = sky.markers->LeadFor(crossing);
    ASSERT_TRUE(lead);
    const Shooter& gun = *sky.world.FindObjectOfType<Shooter>();
    const auto expected = LeadPoint(*RoundFlightOf(gun), gun.muzzleTransform().position(),
                                    crossing.transform().position(), velocity, kDt);
    ASSERT_TRUE(expected);
    EXPECT_LT(glm::distance(*lead, *expected), 2.0f);
    // A round keeping its muzzle speed of 400 needs about 1.6 s for 650 units, while the target
    // covers more than 110 to the left. The margin of 20 thus checks the direction, and the
    // comparison above checks the amount.
    EXPECT_LT(lead->x, crossing.transform().position().x - 20) << "ahead of it, along its way";

    const auto reticles = sky.PicturesOf(sky.lead);
    ASSERT_EQ(reticles.size(), 1u);
    EXPECT_LT(glm::distance(CentreOf(*reticles[0]), sky.OnScreen(*lead)), 2.0f);
    EXPECT_EQ(reticles[0]->color, sky.markers->leadColor);
}

TEST(TargetMarkers, TheReticleTurnsToFireWhenTheCrosshairLiesOnIt) {
    Sky sky;
    const Vec3 velocity{0, 0, -80};
    GameObject& closing = sky.Enemy({0, 0, 600}, velocity);
    sky.Run(20);
    const auto reticles = sky.PicturesOf(sky.lead);
    ASSERT_EQ(reticles.size(), 1u);
    // The target comes straight down the gun's line, so its lead point stays on that line and the
    // reticle falls on the screen centre.
    EXPECT_EQ(reticles[0]->color, sky.markers->onTargetColor) << "head-on, the lead is on it";
    closing.GetComponent<SteadyFlight>()->velocity = {90, 0, 0};
    // Forty frames at 90 carry the aircraft 60 to the right, at a depth of about 573. That alone
    // is some 43 pixels off centre, and the lead lies farther out still.
    sky.Run(40);
    const auto after = sky.PicturesOf(sky.lead);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]->color, sky.markers->leadColor);
}

TEST(TargetMarkers, AircraftCrowdedBehindANearerOneAddNoMarkOrLabelOfTheirOwn) {
    Sky sky;
    sky.Enemy({0, 0, 300});
    // This one and the next show within about 2 pixels of the centre, right behind the nearest,
    // while the fourth stands some 148 pixels to the left and keeps its bracket.
    sky.Enemy({3, 1, 650});
    sky.Enemy({4, -2, 900});
    sky.Enemy({-250, 90, 700});
    sky.Run(2);
    int others = 0;
    std::set<std::string> labels;
    for (const DrawCommand& c : sky.Drawn()) {
        others += c.kind == DrawKind::Fill && c.color == sky.markers->markerColor ? 1 : 0;
        if (c.kind == DrawKind::Text) {
            // A set, because one label is drawn several times to make its outline; equal texts
            // fold into one entry. The four distances differ, so a second label would add an
            // entry.
            labels.insert(c.text);
        }
    }
    EXPECT_EQ(others, 8) << "only the one standing apart";
    EXPECT_EQ(labels.size(), 1u) << "the nearest one's label alone, drawn over its outline";
}

TEST(TargetMarkers, LabelsBracketsAndArrowsKeepOutOfTheHudsPanels) {
    Sky sky;
    // The aids hang under the HUD beside a hull panel at the top left; a radar at the bottom
    // left.
    GameObject& hud = sky.world.CreateObject("HUD");
    sky.markers->transform().SetParent(&hud.transform());
    GameObject& panelObject = sky.world.CreateObject("StatusPanel");
    panelObject.transform().SetParent(&hud.transform());
    auto& panel = panelObject.AddComponent<Sprite>();
    panel.anchor = Anchor::TopLeft;
    panel.offset = {10, 10};
    // Ten pixels in from the corner and 250 wide, the panel ends at x = 260, so the marker at x =
    // 255 straddles its right end.
    panel.size = {250, 78};
    auto& radar = sky.world.CreateObject("Radar").AddComponent<RadarSystem>();
    radar.PositionAlignment = ScreenAlignment::LeftBot;
    radar.PositionOffset = {10, -10};
    radar.Size = 164;
    // The nearest shows at the hull panel's right end, at (255, 50) on the screen; another lies
    // out of view down and to the left, its arrow's place at the edge on the radar.
    sky.Enemy({-105, 137, 300});
    // The line from the screen centre to this aircraft drops one pixel for every four it goes
    // left, reaching about y = 340 at the left edge, level with the radar.
    sky.Enemy({-600, -150, 100});
    sky.Run(2);
    const Rect hull = panel.ScreenRect();
    const Rect dish{radar.corner().x, radar.corner().y, radar.Size, radar.Size};

    const DrawCommand* caption = sky.TextStarting("Aircraft");
    ASSERT_NE(caption, nullptr);
    const Vec2 label = CentreOf(*caption);
    EXPECT_GT(label.x, hull.xMax() + 20) << "the label takes the side clear of the panel";
    // The label stands beside the marker at its own height here, instead of under it as in the
    // open sky.
    EXPECT_NEAR(label.y, 50, 2);
    int arms = 0;
    for (const DrawCommand& c : sky.Drawn()) {
        if (c.kind == DrawKind::Fill && c.color == sky.markers->nearestColor) {
            ++arms;
            EXPECT_FALSE(hull.Contains(CentreOf(c))) << "an arm crosses the panel";
        }
    }
    // No exact count is asked for, because arms that would fall on the panel are left out.
    EXPECT_GT(arms, 0) << "the arms clear of the panel still show";
    const auto arrows = sky.PicturesOf(sky.arrow);
    ASSERT_EQ(arrows.size(), 1u);
    const Vec2 arrow = CentreOf(*arrows[0]);
    const float half = sky.markers->arrowSize * 0.5f;
    // Two points of the arrow's square are probed: its upper right corner and, since subtracting
    // -half adds it, the middle of its lower side.
    EXPECT_FALSE(dish.Contains(arrow + Vec2(half, -half)) || dish.Contains(arrow - Vec2(0, -half)))
        << "the arrow sits on the radar";
    EXPECT_LT(arrow.y, dish.y) << "it moved in along its line, up and to the right";
}

TEST(TargetMarkers, StepAsideOnceTheShipIsDown) {
    Sky sky;
    auto& mission = sky.world.CreateObject("Mission").AddComponent<testing_common::FakeMission>();
    mission.PublishAsLevel();
    sky.Enemy({0, 50, 400});
    // Directly behind, so that an edge arrow as well as the bracket of the first enemy has to
    // vanish.
    sky.Enemy({0, 0, -400});
    sky.Run(2);
    EXPECT_FALSE(sky.Drawn().empty());
    mission.playerIsDead = true;
    sky.Run(1);
    EXPECT_TRUE(sky.Drawn().empty());
}

TEST(TargetMarkers, NoMarksWithoutAircraftOrForThoseShotDown) {
    Sky sky;
    GameObject& aircraft = sky.Enemy({0, 50, 400});
    sky.Run(2);
    EXPECT_FALSE(sky.Drawn().empty());
    // The aircraft is only switched off, not destroyed, so its object still exists; one frame
    // later it must be gone from the drawing and from nearest() and focus().
    aircraft.SetActive(false);
    sky.Run(1);
    EXPECT_TRUE(sky.Drawn().empty());
    EXPECT_EQ(sky.markers->nearest(), nullptr);
    EXPECT_EQ(sky.markers->focus(), nullptr);
}

// The label under a marker calls each aircraft what the briefings call it, told by its pilot; a
// torpedo fighter carries a fighter's pilot as well as its torpedo.
TEST(TargetMarkers, CallEachAircraftWhatTheBriefingsCallIt) {
    World world;
    struct Case {
        const char* expected;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*equip)(GameObject&);
    };
    // The first case shows that the torpedo has to outweigh the fighter's pilot. The last adds no
    // pilot and gets the general word, which is also the caption that the enemies in Sky carry.
    const Case cases[] = {
        {"Torpedo fighter",
         [](GameObject& o) {
             o.AddComponent<AI_Fligther>();
             o.AddComponent<DroperTorpedo>();
         }},
        {"Fighter", [](GameObject& o) { o.AddComponent<AI_Fligther>(); }},
        {"Bomber", [](GameObject& o) { o.AddComponent<AIBomber>(); }},
        {"Helicopter", [](GameObject& o) { o.AddComponent<AI_Chopper>(); }},
        {"Aircraft", [](GameObject&) {}},
    };
    for (const Case& c : cases) {
        GameObject& aircraft = world.CreateObject("Aircraft");
        aircraft.SetActive(false);  // only its make-up matters
        c.equip(aircraft);
        EXPECT_EQ(AircraftKind(aircraft), c.expected);
    }
}

}  // namespace
