#pragma once

// The ear, on the camera object: positioned sounds are heard from its placement. When several
// are enabled, the one enabled last listens. The master volume belongs to the world and
// scales every sound, listener or not.

#include "platform/core/component.h"

namespace engine {

class World;

class AudioListener : public Component {
public:
    // Clamped to [0, 1]; 0 mutes without stopping anything, so sounds still end on time.
    static void SetMasterVolume(World& world, float volume);
    // 1 until set.
    static float MasterVolume(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
