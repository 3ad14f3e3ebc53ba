/*
 * Builds a world's systems by asking for each in a fixed order, then reports whether the world can
 * be shown as requested.
 */
#include "app/world_setup.h"

#include "combat/hit_notices.h"

#include "platform/audio/audio_system.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics_world.h"
#include "platform/render/draw_detail.h"
#include "platform/render/presentation.h"

namespace app {

bool SetUpWorld(engine::World& world, const WorldSetup& setup) {
    // The result is dropped because the call is made to bring the system into being at this place
    // in the order.
    engine::PhysicsWorld::Of(world);
    ApplyProjectSettings(world);
    engine::Gui::Of(world);
    engine::PresentationOptions presentation;
    presentation.headless = setup.headless;
    presentation.width = setup.width;
    presentation.height = setup.height;
    // The install call stands left of the `||`, so it runs for headless worlds too; headless then
    // counts as success.
    const bool presented = engine::InstallPresentation(world, presentation) || setup.headless;
    engine::DrawDetail::Of(world);
    engine::InstallAudio(world, setup.headless || !presented);
    game::HitNotices::Of(world);
    return presented;
}

void ApplyProjectSettings(engine::World& world) {
    // The player's rounds fly on their own layer and never touch each other.
    engine::PhysicsWorld::Of(world).SetLayersCollide(engine::Layers::kPlayerRound,
                                                     engine::Layers::kPlayerRound, false);
}

}  // namespace app
