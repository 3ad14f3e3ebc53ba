/*
 * Builds emitters from JSON scene text and checks that the fields arrive and the sounds start. The
 * component types have to be registered before parsing, which looks them up by name and yields a
 * template. Only clones of that template live in the world and make sound. Clip names are resolved
 * during parsing, so a wrong name fails there and not at play time.
 */
#include "audio_fixture.h"

#include "platform/audio/audio_components.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene_file.h"

#include <nlohmann/json.hpp>

using namespace engine;
using testing_audio::AudioTest;

namespace {

class AudioSceneData : public AudioTest {
protected:
    // Runs before each test, so registering the same components repeatedly must do no harm.
    // Installing the silent output keeps the cast in heard() valid.
    void SetUp() override {
        RegisterAudioComponents();
        InstallAudio(world, true);
    }

    // Reports a parse error but still returns, since a fatal assertion cannot be used in a
    // function with a result. Callers therefore check the template for null.
    Template Parse(const char* text) {
        ParseResult r = ParseScene(nlohmann::json::parse(text), "splash", "splash.json",
                                   world.resources(), true);
        EXPECT_EQ(r.error, "");
        return r.blueprint;
    }
};

TEST_F(AudioSceneData, AClonedSplashPlaysItsNamedSoundAtCreation) {
    Template splash = Parse(R"({
        "name": "splash",
        "components": [ { "type": "AudioEmitter", "clip": "splash", "volume": 0.7,
                          "pitch": 1.1, "playOnCreate": true, "rolloff": 1,
                          "minDistance": 5, "maxDistance": 300 } ] })");
    ASSERT_NE(splash, nullptr);
    GameObject* clone = world.Clone(splash, {0, 0, 0}, Identity());
    ASSERT_NE(clone, nullptr);
    auto* emitter = clone->GetComponent<AudioEmitter>();
    ASSERT_NE(emitter, nullptr);
    ASSERT_NE(emitter->clip, nullptr);
    EXPECT_EQ(emitter->clip->name(), "splash");
    // The scene text gives the rolloff as a number; 1 stands for Linear.
    EXPECT_EQ(emitter->rolloff, AudioRolloff::Linear);
    EXPECT_FLOAT_EQ(emitter->minDistance, 5);
    EXPECT_FLOAT_EQ(emitter->maxDistance, 300);
    // No frame has run since the clone was made, so playOnCreate acts within Clone itself.
    EXPECT_TRUE(emitter->isPlaying());
    const PlayRecord* record = heard().Latest("splash");
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->pitch, 1.1f);
    EXPECT_FLOAT_EQ(record->volume, 0.7f);
}

TEST_F(AudioSceneData, TheTemplateItselfMakesNoSound) {
    Template engineLoop = Parse(R"({
        "name": "plane",
        "components": [ { "type": "AudioEmitter", "clip": "engine", "loop": true,
                          "playOnCreate": true } ] })");
    ASSERT_NE(engineLoop, nullptr);
    // playOnCreate must not fire for the template; each clone below then starts its own looping
    // voice.
    EXPECT_EQ(heard().startedCount(), 0);
    world.Clone(engineLoop, {}, Identity());
    world.Clone(engineLoop, {}, Identity());
    EXPECT_EQ(heard().sounding().size(), 2u);
}

TEST_F(AudioSceneData, AnUnknownClipNameIsAnError) {
    // Calls ParseScene directly because Parse expects there to be no error. The message has to
    // name the missing clip.
    ParseResult r = ParseScene(nlohmann::json::parse(R"({
        "name": "x", "components": [ { "type": "AudioEmitter", "clip": "kazoo" } ] })"),
                               "x", "x.json", world.resources(), true);
    EXPECT_EQ(r.blueprint, nullptr);
    EXPECT_NE(r.error.find("kazoo"), std::string::npos) << r.error;
}

TEST_F(AudioSceneData, EmitterAndListenerAreKnownByName) {
    for (const char* name : {"AudioEmitter", "AudioListener"}) {
        const ComponentType* type = ComponentRegistry::Instance().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->creatable());
    }
    // Play must be registered by name as well, not just the component type.
    EXPECT_NE(ComponentRegistry::Instance().Find("AudioEmitter")->FindMethod("Play"), nullptr);
}

}  // namespace
