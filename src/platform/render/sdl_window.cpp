/*
 * Owns the SDL window, its OpenGL context and the gamepads, and feeds their events to a world.
 * Open builds them in order and the destructor takes them down in reverse. PumpEvents empties
 * SDL's queue through Handle, which converts positions to the engine's bottom-left origin using
 * the window height kept here. Events Handle does not know itself go on to the gamepads.
 */
#include "platform/render/sdl_window.h"

#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/render/sdl_keys.h"

#include <SDL2/SDL.h>
#include "platform/render/gl/gl_api.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           bool vsync, std::string& error) {
    // Touches are touches: no mouse clicks made up from them, so a tap is not counted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Makes Android's back button arrive as a key event instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl::kContextVersion.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl::kContextVersion.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl::kContextVersion.es
                                                         ? SDL_GL_CONTEXT_PROFILE_ES
                                                         : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Created as soon as video has started, so the early returns below clean up through the
    // destructor, which copes with a missing window or context.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string(gl::kContextVersion.es ? "no OpenGL ES " : "no OpenGL ") +
                std::to_string(gl::kContextVersion.major) + "." +
                std::to_string(gl::kContextVersion.minor) + " context: " + SDL_GetError();
        return nullptr;
    }
    // The swap interval applies to the current context, so this comes first.
    SDL_GL_MakeCurrent(window->window_, window->context_);
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    // The system may not grant the requested size, so the real one is read back.
    SDL_GetWindowSize(window->window_, &window->width_, &window->height_);
    window->gamepads_ = std::make_unique<SdlGamepads>();
    return window;
}

SdlWindow::~SdlWindow() {
    // Members are destroyed after this body, so without the reset the pads would be closed after
    // SDL_Quit.
    gamepads_.reset();  // before SDL goes
    // The context goes before the window it was made for.
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Nothing else of the game uses SDL; this also lets it release the system bus.
    SDL_Quit();
}

void SdlWindow::PumpEvents(World& world) {
    SDL_Event event;
    // Drains the whole queue, so one call takes in everything that has happened since the last.
    while (SDL_PollEvent(&event)) {
        Handle(event, world);
    }
}

void SdlWindow::Handle(const SDL_Event& event, World& world) {
    // In a window 480 high, a y of 100 from the top becomes 380.
    Input& input = world.input();
    // SDL counts pixels from the top; the engine from the bottom.
    const auto fromTop = [&](float x, float y) { return Vec2(x, static_cast<float>(height_) - y); };
    switch (event.type) {
        case SDL_QUIT:
            world.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this for changes by the user and by the program alike, so going full
            // screen passes here too. height_ must stay current, as fromTop flips later positions
            // with it.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                width_ = event.window.data1;
                height_ = event.window.data2;
                world.screen() = {width_, height_};
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                       event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                input.SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system repeats a held key; skipping the repeats keeps it one press until its
            // release.
            if (!event.key.repeat) {
                const Key key = KeyFromSdl(event.key.keysym.sym);
                if (key != Key::Unknown) {
                    input.SetKey(key, event.type == SDL_KEYDOWN);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            input.MovePointer(
                fromTop(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The pointer moves first, so the button changes at the place of the click even if no
            // motion event came before.
            input.MovePointer(
                fromTop(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            // SDL numbers the middle button 2 and the right one 3; the input takes right as 1 and
            // middle as 2. Other buttons only move the pointer.
            const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                               : event.button.button == SDL_BUTTON_RIGHT  ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            if (button >= 0) {
                input.SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touches as fractions of the window. In 800 by 480, a touch at 0.5, 0.25 is
            // 400, 120 from the top, so 400, 360 here.
            const Vec2 at = fromTop(event.tfinger.x * static_cast<float>(width_),
                                    event.tfinger.y * static_cast<float>(height_));
            // The finger's id keeps several touches apart; lifting the finger reports its last
            // place with the touch ended.
            input.SetTouch(static_cast<int>(event.tfinger.fingerId), at,
                           event.type != SDL_FINGERUP);
            break;
        }
        default:
            gamepads_->Handle(event, input);
            break;
    }
}

bool SdlWindow::SetFullscreen(bool on) {
    // The desktop kind keeps the desktop's resolution instead of switching the display mode; 0
    // goes back to a window.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("No full screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlWindow::Swap() {
    // Shows the finished back buffer; with vsync on, this may wait for the display.
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
