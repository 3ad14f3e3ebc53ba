#pragma once

// A world built in code for the hit, damage and wreck behaviours: frames of 1/60 s, effect
// templates made on the spot, and counts of the clones they leave.

#include "combat/damage_handler.h"
#include "common/plain_template.h"
#include "mission/global_setting_info.h"

#include "platform/core/blueprint.h"
#include "platform/core/world.h"
#include "platform/files/audio_clip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/plane_collider.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testing_combat {

using testing_common::PlainTemplate;

constexpr float kDt = 1.0f / 60.0f;

// A sound of `seconds` of quiet noise.
inline engine::AssetRef<engine::AudioClip> Clip(const std::string& name, float seconds) {
    constexpr int kRate = 8000;
    return std::make_shared<engine::AudioClip>(
        name, kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.1f));
}

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override { game::GlobalSettingInfo::ResetForNewRun(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
        }
    }
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Frames until `done` holds (true) or `seconds` of game time have passed (false).
    template <class Done>
    bool RunUntil(float seconds, Done done) {
        const float end = world.clock().time() + seconds;
        while (world.clock().time() < end) {
            world.StepFrame(kDt);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // Live clones of a template made by EmptyTemplate (or any template of that name).
    std::vector<engine::GameObject*> Clones(const std::string& templateName) const {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* o : world.objects()) {
            if (o->inWorld() && o->name() == templateName + "(Clone)") {
                found.push_back(o);
            }
        }
        return found;
    }
    int CloneCount(const std::string& templateName) const {
        return static_cast<int>(Clones(templateName).size());
    }

    // A static box the size of a small aircraft.
    engine::GameObject& Box(const std::string& name, engine::Vec3 at,
                            engine::Vec3 size = engine::Vec3(10, 3, 1)) {
        engine::GameObject& box = world.CreateObject(name);
        box.transform().SetPosition(at);
        box.AddComponent<engine::BoxCollider>().size = size;
        return box;
    }
    // A health keeper set up before it is created (creation fills its health).
    template <class Handler = game::DamageHandler>
    Handler& Health(engine::GameObject& object, float maxHealth) {
        object.SetActive(false);
        auto& handler = object.AddComponent<Handler>();
        handler.MaxHealth = maxHealth;
        object.SetActive(true);
        return handler;
    }
    // The sea surface at height `y`.
    engine::GameObject& Sea(float y) {
        engine::GameObject& sea = world.CreateObject("Sea");
        sea.SetTag("Water");
        sea.transform().SetPosition(engine::Vec3(0, y, 0));
        sea.AddComponent<engine::PlaneCollider>();
        return sea;
    }

    engine::World world;
};

}  // namespace testing_combat
