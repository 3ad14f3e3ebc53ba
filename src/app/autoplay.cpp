#include "app/autoplay.h"

#include "platform/core/world.h"
#include "platform/fps/rig_camera.h"
#include "platform/ui/button.h"

#include <cmath>
#include <limits>

namespace app {

using namespace engine;

namespace {
constexpr float kFireRange = 900;
constexpr float kAimSlack = 1.0f;   // degrees either way before the aim keys move
constexpr float kFireCone = 4.0f;   // degrees off the target within which it fires
constexpr float kRoundSpeed = 450;  // for leading a target
constexpr float kButtonDelay = 1.5f;
}  // namespace

const std::vector<std::string>& Autoplay::ButtonsToPress() {
    static const std::vector<std::string> names = {
        "NextLevelButton",  // the result of a clear: on to the next briefing
        "StartButton",      // a briefing: start its level
        "ReplayButton",     // the result of a failure: try again
        "PlayStoryButton",  // the main menu: to the level select
        "Level5Button",    "Level4Button", "Level3Button", "Level2Button", "Level1Button",
    };
    return names;
}

void Autoplay::Feed(World& world) {
    Aim(world);
    PressButtons(world);
}

void Autoplay::Aim(World& world) {
    Input& input = world.input();
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
    bool fire = false;
    auto apply = [&] {
        input.SetKey(Key::Right, right);
        input.SetKey(Key::Left, left);
        input.SetKey(Key::Up, up);
        input.SetKey(Key::Down, down);
        input.SetKey(Key::LeftControl, fire);
    };
    GameObject* rig = world.FindWithTag("Player");
    RigCamera* camera = rig ? rig->GetComponentInChildren<RigCamera>() : nullptr;
    if (!camera || world.clock().timeScale() == 0) {
        apply();
        return;
    }
    const Vec3 eye = camera->transform().position();
    const float dt = std::max(world.clock().deltaTime(), 1e-4f);

    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    std::unordered_map<std::uint64_t, Track> seen;
    for (GameObject* enemy : world.FindAllWithTag("Enemy")) {
        const Vec3 at = enemy->transform().position();
        Track track{at, Vec3(0)};
        if (auto it = tracks_.find(enemy->serial()); it != tracks_.end()) {
            track.velocity = (at - it->second.position) / dt;
        }
        seen[enemy->serial()] = track;
        const float distance = glm::length(at - eye);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = enemy;
        }
    }
    tracks_ = std::move(seen);
    if (!best) {
        apply();
        return;
    }
    const Track& track = tracks_[best->serial()];
    const Vec3 aimPoint = track.position + track.velocity * (bestDistance / kRoundSpeed);
    const Vec3 local = glm::inverse(camera->transform().rotation()) * (aimPoint - eye);
    const float yawError = glm::degrees(std::atan2(local.x, local.z));
    const float pitchError =
        glm::degrees(std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)));
    right = yawError > kAimSlack;
    left = yawError < -kAimSlack;
    up = pitchError > kAimSlack;
    down = pitchError < -kAimSlack;
    const bool onTarget = std::abs(yawError) < kFireCone && std::abs(pitchError) < kFireCone;
    fire = onTarget && bestDistance < kFireRange;
    apply();
}

void Autoplay::PressButtons(World& world) {
    const float now = world.clock().realtime();
    for (const std::string& name : ButtonsToPress()) {
        GameObject* button = world.Find(name);
        const Button* widget = button ? button->GetComponent<Button>() : nullptr;
        // A locked level's button shows Disabled; pressing it would do nothing.
        if (!button || (widget && widget->state() == ButtonState::Disabled)) {
            continue;
        }
        if (waitingFor_ != name) {
            waitingFor_ = name;
            seenSince_ = now;
        }
        if (now - seenSince_ >= kButtonDelay) {
            for (const auto& c : button->components()) {
                if (auto* clickable = dynamic_cast<Clickable*>(c.get())) {
                    clickable->Click();
                    break;
                }
            }
            waitingFor_.clear();
        }
        return;
    }
    waitingFor_.clear();
}

}  // namespace app
