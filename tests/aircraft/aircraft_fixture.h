/*
 * Gives aircraft tests a world that moves only when they step it, with helpers to place, tag and
 * count objects. The global settings are shared by all tests in the process, so they are reset
 * before and after each one; a test that leaves the pause on cannot freeze the next. The world
 * belongs to the base fixture, so derived fixtures can create objects while they are being built.
 */
#pragma once

// A small sky to test aircraft in: a world stepped at a fixed frame time, objects built in code.

#include "common/plain_template.h"
#include "mission/global_setting_info.h"

#include "platform/core/blueprint.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_aircraft {

using testing_common::PlainTemplate;

using namespace engine;

constexpr float kDt = 1.0f / 60.0f;

class AircraftTest : public ::testing::Test {
protected:
    AircraftTest() { game::GlobalSettingInfo::ResetForNewRun(); }
    ~AircraftTest() override { game::GlobalSettingInfo::ResetForNewRun(); }

    void Frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i) {
            world.StepFrame(dt);
        }
    }
    // Frames until `seconds` of game time have passed.
    void RunFor(float seconds) {
        const float until = world.clock().time() + seconds;
        // Stops at the first frame on or past the mark, so it may overrun by up to one frame.
        while (world.clock().time() < until) {
            world.StepFrame(kDt);
        }
    }

    GameObject& Object(const std::string& name, Vec3 position, Quat rotation = Identity()) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPositionAndRotation(position, rotation);
        return o;
    }
    GameObject& Ship(Vec3 position = Vec3(0)) {
        GameObject& ship = Object("Ship", position);
        ship.SetTag("Player");
        return ship;
    }
    int CountNamed(const std::string& name) const {
        int count = 0;
        for (GameObject* o : world.objects()) {
            // The list can still hold objects on their way out; these do not count.
            if (o->inWorld() && !o->removalPending() && o->name() == name) {
                ++count;
            }
        }
        return count;
    }

    World world;
};

}  // namespace testing_aircraft
