/*
 * Fires two guns on one rig and counts which reports are still sounding. Each shot goes through
 * Shooter, the GunSound below that gun plays its clip, and the null back end keeps the records
 * that the test reads. A frame is stepped between a shot and its count.
 */
#include "support/gun_sound.h"

#include "platform/audio/audio_emitter.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_back_end.h"
#include "platform/core/blueprint.h"
#include "platform/core/world.h"
#include "platform/fps/shooter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The clip must still be sounding seven frames after it starts, or the burst could not be heard as
// two.
AssetRef<AudioClip> Report(const std::string& name) {
    return std::make_shared<AudioClip>(name, 1000, std::vector<float>(400, 0.2f));
}

// Two guns on one rig, each with its report.
struct Rig {
    // Members are set up in the order they stand: Gun uses the world and the rig, so both come
    // before the guns.
    World world;
    GameObject& rig = world.CreateObject("Rig");
    Shooter& machinegun = Gun("Machinegun", "bang");
    Shooter& gatling = Gun("Gatling", "brrt");

    Shooter& Gun(const std::string& name, const std::string& clip) {
        GameObject& gun = world.CreateObject(name);
        gun.transform().SetParent(&rig.transform());
        auto& shooter = gun.AddComponent<Shooter>();
        auto round = std::make_shared<Blueprint>("round");
        round->AddObject("round");
        shooter.roundTemplate = round;
        shooter.roundLifetime = 0.1f;
        shooter.fireInterval = 0.1f;
        GameObject& report = world.CreateObject("Report");
        report.transform().SetParent(&gun.transform());
        report.AddComponent<AudioEmitter>().spatial = false;
        auto& sound = report.AddComponent<GunSound>();
        sound.sound = Report(clip);
        sound.volume = 0.5f;
        return shooter;
    }
    NullAudioBackEnd& heard() {
        // The cast throws if the world's audio runs on another back end, so a wrong set-up fails
        // here and not in a count.
        return dynamic_cast<NullAudioBackEnd&>(AudioSystem::Of(world).backEnd());
    }
    int Sounding(const std::string& clip) {
        int n = 0;
        for (const PlayRecord& r : heard().sounding()) {
            n += r.clip == clip;
        }
        return n;
    }
};

TEST(GunSound, EveryRoundIsHeardAndASwitchedToGunCutsTheOthersReport) {
    Rig r;
    r.world.StepFrame(kDt);
    EXPECT_TRUE(r.machinegun.TryFire());
    r.world.StepFrame(kDt);
    EXPECT_EQ(r.Sounding("bang"), 1);
    EXPECT_FLOAT_EQ(r.heard().Latest("bang")->volume, 0.5f);
    // With the step above these make 7 / 60 = 0.117 s, past the fireInterval of 0.1 s, so the gun
    // can fire again.
    for (int i = 0; i < 6; ++i) {
        r.world.StepFrame(kDt);
    }
    EXPECT_TRUE(r.machinegun.TryFire());
    r.world.StepFrame(kDt);
    EXPECT_EQ(r.Sounding("bang"), 2) << "a burst: each round's report rings on";

    EXPECT_TRUE(r.gatling.TryFire());
    r.world.StepFrame(kDt);
    EXPECT_EQ(r.Sounding("brrt"), 1);
    EXPECT_EQ(r.Sounding("bang"), 0) << "the other gun's reports end";
}

}  // namespace
