#pragma once

// A system that has something to paint over the 3D view (the GUI). The renderer asks the
// world's overlay source once a frame, after every GUI step, to fill its canvas.

namespace engine {

class Canvas;
class World;

class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    virtual void FillOverlay(World& world, Canvas& canvas) = 0;
};

}  // namespace engine
