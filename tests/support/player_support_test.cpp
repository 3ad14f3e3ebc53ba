/*
 * Checks two helpers that set up other components: one resizes GUI pictures and texts to the
 * screen, the other registers an aircraft's cockpit cameras with the camera that follows it. Each
 * test builds the objects first, adds the helper after them, and steps one frame before reading
 * the changed fields. The cases also cover what must stay untouched or be skipped, such as
 * inactive texts, missing cameras and an aircraft without an indicator.
 */
#include "support/gui_scale.h"
#include "support/player_manager.h"

#include "platform/core/world.h"
#include "platform/flight/follow_camera.h"
#include "platform/flight/indicator.h"
#include "platform/flight/player_controller.h"
#include "platform/gui/gui_text.h"
#include "platform/gui/gui_texture.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <vector>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(GuiScale, ScalesPicturesAndTextsLaidOutFor480By800ToTheScreen) {
    struct Case {
        int width, height;
        Rect inset;
        Vec2 offset;
        int fontSize;
    };
    // Widths and x scale by width / 480, heights and y by height / 800. For 1920 x 1080 that is 4
    // and 1.35, so the inset 10, 20, 32, 16 becomes 40, 27, 128, 21.6. The font size follows the
    // width alone: 14 x 4 = 56. At 500 wide, 15 becomes 15.625 and is cut to 15, not rounded to
    // 16.
    const Case cases[] = {
        {960, 1600, {20, 40, 64, 32}, {20, 20}, 28},
        {1920, 1080, {40, 27, 128, 21.6f}, {40, 13.5f}, 56},
        {500, 800, {10.41667f, 20, 33.33333f, 16}, {10.41667f, 10}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        World world;
        world.screen() = {c.width, c.height};
        GameObject& hud = world.CreateObject("Hud");
        hud.AddComponent<GuiTexture>().pixelInset = {10, 20, 32, 16};
        GameObject& caption = world.CreateObject("Caption");
        // The text sits on a child object while GuiScale is on the parent, so the scaling has to
        // reach down the hierarchy.
        caption.transform().SetParent(&hud.transform(), false);
        auto& text = caption.AddComponent<GuiText>();
        text.pixelOffset = {10, 10};
        text.fontSize = c.width == 500 ? 15 : 14;
        // Added once the picture and the text are in place, so both exist when the scaling runs.
        auto& scale = hud.AddComponent<GuiScale>();
        scale.hlineFont = std::make_shared<Font>("headline", "headline.ttf");

        world.StepFrame(kDt);
        const Rect inset = hud.GetComponent<GuiTexture>()->pixelInset;
        EXPECT_NEAR(inset.x, c.inset.x, 1e-3f);
        EXPECT_NEAR(inset.y, c.inset.y, 1e-3f);
        EXPECT_NEAR(inset.width, c.inset.width, 1e-3f);
        EXPECT_NEAR(inset.height, c.inset.height, 1e-3f);
        EXPECT_NEAR(text.pixelOffset.x, c.offset.x, 1e-3f);
        EXPECT_NEAR(text.pixelOffset.y, c.offset.y, 1e-3f);
        EXPECT_EQ(text.fontSize, c.fontSize);
        EXPECT_EQ(text.font, scale.hlineFont);
    }
}

TEST(GuiScale, AFontSizeThatWouldGrowPastAWholeNumberStopsAtItsLimit) {
    // At 960 wide the sizes would double, far outside the range of an int, and converting such a
    // number back would be undefined. Both ends must therefore stay at their limit.
    for (const int size : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        World world;
        world.screen() = {960, 1600};
        GameObject& hud = world.CreateObject("Hud");
        auto& text = hud.AddComponent<GuiText>();
        text.fontSize = size;
        hud.AddComponent<GuiScale>();
        world.StepFrame(kDt);
        EXPECT_EQ(text.fontSize, size);
    }
}

TEST(GuiScale, LeavesInactiveElementsAndGivesAnEmptyFontToo) {
    World world;
    world.screen() = {960, 1600};
    GameObject& hud = world.CreateObject("Hud");
    auto& shown = hud.AddComponent<GuiText>();
    shown.fontSize = 14;
    // Starts with a real font, so that the null expected below shows that the unset headline font
    // was really handed over.
    shown.font = std::make_shared<Font>("old", "old.ttf");
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.transform().SetParent(&hud.transform(), false);
    auto& hiddenText = hidden.AddComponent<GuiText>();
    hiddenText.fontSize = 14;
    // Switched off before GuiScale is added, so it is already inactive when the scaling runs and
    // keeps its size of 14.
    hidden.SetActive(false);
    hud.AddComponent<GuiScale>();
    world.StepFrame(kDt);
    EXPECT_EQ(shown.fontSize, 28);
    EXPECT_EQ(shown.font, nullptr);
    EXPECT_EQ(hiddenText.fontSize, 14);
}

TEST(PlayerManager, AddsTheIndicatorsCockpitCamerasAfterTheFollowCamerasOwn) {
    World world;
    GameObject& chase = world.CreateObject("ChaseCamera");
    auto& follow = chase.AddComponent<FollowCamera>();
    // The follow camera's own entry; the cockpit cameras must be appended behind it without
    // replacing it.
    follow.Cameras.emplace_back(&chase);

    GameObject& aircraft = world.CreateObject("PlayerAircraft");
    GameObject& first = world.CreateObject("CockpitFront");
    GameObject& third = world.CreateObject("CockpitRear");
    auto& indicator = aircraft.AddComponent<Indicator>();
    // The empty middle entry must be skipped: three slots lead to two added cameras, in their
    // given order.
    indicator.CockpitCamera = {Ref<GameObject>(&first), nullptr, Ref<GameObject>(&third)};
    auto& controller = aircraft.AddComponent<PlayerController>();
    auto& manager = aircraft.AddComponent<PlayerManager>();
    // Read before a frame is stepped: the manager finds its neighbours as it is added, so the
    // indicator and the controller have to be on the aircraft before it.
    EXPECT_EQ(manager.Indicate.get(), &indicator);
    EXPECT_EQ(manager.PlayerControl.get(), &controller);

    world.StepFrame(kDt);
    // Unwraps the references to plain pointers, so that the whole list can be compared at once,
    // order included.
    std::vector<GameObject*> cameras;
    for (const Ref<GameObject>& camera : follow.Cameras) {
        cameras.push_back(camera.get());
    }
    EXPECT_EQ(cameras, (std::vector<GameObject*>{&chase, &first, &third}));
    EXPECT_EQ(follow.target.get(), &aircraft.transform()) << "the marked aircraft is followed";
}

TEST(PlayerManager, AnAircraftWithoutAnIndicatorRegistersNothing) {
    World world;
    GameObject& chase = world.CreateObject("ChaseCamera");
    auto& follow = chase.AddComponent<FollowCamera>();
    follow.Cameras.emplace_back(&chase);
    // With no indicator to find, the manager's reference stays null. The frame must still pass
    // without trouble and leave the list with its single camera.
    auto& manager = world.CreateObject("PlayerAircraft").AddComponent<PlayerManager>();
    world.StepFrame(kDt);
    EXPECT_EQ(manager.Indicate.get(), nullptr);
    EXPECT_EQ(follow.Cameras.size(), 1u);
}

}  // namespace
