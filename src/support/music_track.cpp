/*
 * Sets up the emitter beside it and starts the clip once, on the second frame.
 */
#include "support/music_track.h"

#include "platform/audio/audio_emitter.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"

namespace game {

using namespace engine;

void MusicTrack::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, theme);
    GUNNER_FIELD(f, volume);
}

void MusicTrack::OnFrame() {
    // The count runs on past 2, so the setup is not repeated, and an emitter added after that
    // frame is not picked up.
    if (++frames_ != 2) {
        return;
    }
    auto* emitter = GetComponent<AudioEmitter>();
    if (!emitter) {
        return;
    }
    emitter->music = true;
    emitter->SetSpatial(false);
    emitter->SetLoop(true);
    emitter->SetVolume(volume);
    emitter->SetClip(world().resources().Find<AudioClip>(theme));
    emitter->Play();
}

}  // namespace game
