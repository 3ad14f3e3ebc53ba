#pragma once

namespace engine {

// Makes the renderer's components known to scene files: Camera, MeshRenderer, Light,
// Atmosphere, SeaSurface, ParticleEmitter, ParticleSystem, BlurEffect, GlowEffect.
void RegisterRenderComponents();

}  // namespace engine
