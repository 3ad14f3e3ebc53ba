/*
 * Enters the audio component types in the shared registry, which must happen before loading scenes
 * that name them.
 */
#include "platform/audio/audio_components.h"

#include "platform/audio/audio_emitter.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/component_type.h"

namespace engine {

void RegisterAudioComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Add<AudioEmitter>("AudioEmitter");
    r.Add<AudioListener>("AudioListener");
}

}  // namespace engine
