#pragma once

// Every system of a game world, made in one place when the world is set up. They take their
// part in each frame step in this order (each step is served by one of them today, but the
// order is fixed here, not by whichever is first asked for):
//   1. physics (PhysicsWorld): the fixed steps, then the project's layer matrix;
//   2. GUI (Gui): collects the GUI steps' drawing, resets tint and matrix before each step;
//   3. presentation (a window, or none headless): reads input first in each frame, paints the
//      frame, with the GUI's overlay, once every GUI step has run;
//   4. draw detail (DrawDetail): how much of the view is drawn, as the options set it;
//   5. audio (AudioSystem, on the sound device, or silent headless): voices move on at the end
//      of each frame;
//   6. the hit notices (game::HitNotices): the player's latest hits and kills, for the HUD, and
//      what the player's guns have done in all, for the summary.

namespace engine {
class World;
}

namespace app {

struct WorldSetup {
    bool headless = true;
    int width = 800;
    int height = 480;
};

// Adds the systems above to a world that has none yet. False when a window was asked for and
// none could be opened: the world then presents nothing and plays silent, as headless.
bool SetUpWorld(engine::World& world, const WorldSetup& setup);

// Project-wide settings of a new world (the physics layer matrix).
void ApplyProjectSettings(engine::World& world);

}  // namespace app
