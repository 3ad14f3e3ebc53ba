#pragma once

namespace engine {

// Makes the audio classes known to scene files: "AudioEmitter" and "AudioListener".
void RegisterAudioComponents();

}  // namespace engine
