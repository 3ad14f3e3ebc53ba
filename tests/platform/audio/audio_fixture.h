#pragma once

// A world, clips of exact lengths, and a view of what the silent back end has heard.

#include "platform/audio/audio_emitter.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_back_end.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_audio {

constexpr float kFrame = 1.0f / 60.0f;

// A clip of exactly `seconds` (at 1000 samples a second) of a quiet square wave.
inline engine::AssetRef<engine::AudioClip> Tone(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 1000.0f + 0.5f));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = (i / 4) % 2 ? 0.25f : -0.25f;
    }
    return std::make_shared<engine::AudioClip>(name, 1000, std::move(samples));
}

class AudioTest : public ::testing::Test {
protected:
    engine::AudioEmitter& MakeEmitter(engine::AssetRef<engine::AudioClip> clip,
                                      engine::Vec3 position = {}) {
        engine::GameObject& object = world.CreateObject("Speaker");
        object.transform().SetPosition(position);
        auto& emitter = object.AddComponent<engine::AudioEmitter>();
        emitter.SetClip(std::move(clip));
        return emitter;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.StepFrame(kFrame);
        }
    }

    engine::NullAudioBackEnd& heard() {
        auto* silent =
            dynamic_cast<engine::NullAudioBackEnd*>(&engine::AudioSystem::Of(world).backEnd());
        EXPECT_NE(silent, nullptr);
        return *silent;
    }

    engine::World world;
};

}  // namespace testing_audio
