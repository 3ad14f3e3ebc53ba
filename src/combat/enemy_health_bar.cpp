/*
 * Decides each frame whether the bar may show and where, then paints it in the GUI pass. OnFrame
 * tests pause, mission, distance and facing and leaves its answer in flag and screenPosition;
 * OnGui reads these and adds the aim test. Health is pulled from the DamageHandler after those
 * tests.
 */
#include "combat/enemy_health_bar.h"

#include "combat/damage_handler.h"
#include "mission/mission_state.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"

#include <glm/geometric.hpp>

namespace game {

using namespace engine;

namespace {

constexpr float kShowDistance = 400;
constexpr float kMinAhead = 0.8f;
constexpr int kFirstTestedFrame = 3;
constexpr float kLayoutWidth = 800;
constexpr float kLayoutHeight = 480;
constexpr float kBarWidth = 30;
constexpr float kBarHeight = 3;
constexpr float kBarLift = 15;

}  // namespace

void enemyHealthBar::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("RecvHealthVal", &enemyHealthBar::RecvHealthVal);
    m.Add("InitHealth", &enemyHealthBar::InitHealth);
}

void enemyHealthBar::OnCreate() {
    myTransform = &transform();
    myCamera = Camera::Main(world());
    health = 100;
    maxHealth = 100;
    width = world().screen().width;
    height = world().screen().height;
    m_EnemyDamageHandler = GetComponent<DamageHandler>();
}

void enemyHealthBar::OnStart() {
    if (const MissionState* mission = MissionState::InScene()) {
        hat = mission->HealthBarCap();
        bg = mission->HealthBarBackground();
    }
    // The bar is sized for an 800 by 480 layout; at 1600 by 960 both factors are 2 and it becomes
    // 60 by 6.
    fxscale = static_cast<float>(world().screen().width) / kLayoutWidth;
    fyscale = static_cast<float>(world().screen().height) / kLayoutHeight;
}

void enemyHealthBar::OnFrame() {
    if (clock().timeScale() == 0) {
        flag = false;
        return;
    }
    if (!myCamera) {
        myCamera = Camera::Main(world());
        if (!myCamera) {
            return;
        }
    }
    const MissionState* mission = MissionState::InScene();
    if (!mission || mission->PlayerIsDead()) {
        flag = false;
        return;
    }
    // The first two running frames are left untested, so the bar stays hidden through them.
    interval += 1;
    if (interval >= kFirstTestedFrame) {
        const Transform& eye = myCamera->transform();
        if (glm::distance(myTransform->position(), eye.position()) > kShowDistance) {
            flag = false;
        } else {
            worldPosition = myTransform->position();
            // The dot product is the distance ahead along the view axis, negative for a target
            // behind the camera.
            if (glm::dot(eye.forward(), worldPosition - eye.position()) < kMinAhead) {
                flag = false;
            } else {
                screenPosition = myCamera->WorldToScreenPoint(worldPosition);
                flag = true;
            }
        }
    }
    GetCurrentHealth();
}

void enemyHealthBar::OnGui() {
    if (!myCamera || !flag) {
        return;
    }
    const int w = width;
    const int h = height;
    // At 800 by 480 this spans x 374 to 427 and y 216 to 264. It sits about the screen's centre,
    // so the upward y of screenPosition needs no flip here.
    const Rect aimBox{static_cast<float>(w / 2 - w / 30), static_cast<float>(h / 2 - h / 20),
                      static_cast<float>(w / 15), static_cast<float>(h / 10)};
    if (!aimBox.Contains({screenPosition.x, screenPosition.y})) {
        return;
    }
    const float x0 = screenPosition.x - fxscale * static_cast<float>(healthBarLeft / 2);
    // GUI y runs downward, hence h minus y: at 480 high, a point at y 240 puts the bar at 480 -
    // 240 - 1 - 15 = 224.
    const float y0 =
        static_cast<float>(h) - screenPosition.y - static_cast<float>(barTop) - kBarLift * fyscale;
    Gui& gui = Gui::Of(world());
    gui.DrawTexture({x0, y0, kBarWidth * fxscale, kBarHeight * fyscale}, bg);
    // Drawn second so that it covers the background from the left; 50 of 200 health fills a
    // quarter.
    gui.DrawTexture({x0, y0, kBarWidth * fxscale * health / maxHealth, kBarHeight * fyscale}, hat);
}

void enemyHealthBar::GetCurrentHealth() {
    if (!m_EnemyDamageHandler) {
        return;
    }
    maxHealth = m_EnemyDamageHandler->MaxHealth;
    health = m_EnemyDamageHandler->m_CurrentHealth;
}

// With a DamageHandler present, the next GetCurrentHealth overwrites what this and InitHealth
// store.
void enemyHealthBar::RecvHealthVal(float hVal) {
    health = hVal > 0 ? hVal : 0;
}

void enemyHealthBar::InitHealth(float maxVal) {
    health = maxVal;
    maxHealth = maxVal;
}

}  // namespace game
