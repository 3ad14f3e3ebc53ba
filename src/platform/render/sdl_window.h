#pragma once

// A resizable SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 in the browser). Its
// events go into a world: keys, mouse and touches into the input (pointer origin at the bottom
// left; the phone's back key as Escape), size changes into the screen size, and a close request
// into a quit request.

#include "platform/render/sdl_gamepads.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class World;

class SdlWindow {
public:
    // None, with `error` set, when there is no display or no suitable OpenGL.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           bool vsync, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PumpEvents(World& world);
    void Swap();
    // False, with a log line, when the system refuses.
    bool SetFullscreen(bool on);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SdlWindow() = default;
    void Handle(const SDL_Event& event, World& world);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<SdlGamepads> gamepads_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
