/*
 * Ties the renderer's component classes to names in the shared registry, through which scene data
 * finds them.
 */
#include "platform/render/render_components.h"

#include "platform/core/component_type.h"
#include "platform/render/atmosphere.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/glow_effect.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/particle_system.h"
#include "platform/render/sea_surface.h"
#include "platform/render/tracer_streak.h"

namespace engine {

// The strings are independent of the class names: a class can be renamed freely, but changing a
// string cuts off scene data that uses the old one. A new component needs its own line here.
void RegisterRenderComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<Camera>("Camera");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<Light>("Light");
    registry.Add<Atmosphere>("Atmosphere");
    registry.Add<SeaSurface>("SeaSurface");
    registry.Add<ParticleEmitter>("ParticleEmitter");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<BlurEffect>("BlurEffect");
    registry.Add<GlowEffect>("GlowEffect");
    registry.Add<TracerStreak>("TracerStreak");
}

}  // namespace engine
