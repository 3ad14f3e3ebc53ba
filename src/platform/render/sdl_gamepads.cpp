/*
 * Turns SDL's controller events into the input's single pad. The constructor starts SDL's
 * controller part, Handle opens and closes pads as they come and go, and the destructor closes
 * what is left. Events of the open pads are merged without looking at which one sent them. If the
 * start fails, ready_ stays false and Handle turns down each event.
 */
#include "platform/render/sdl_gamepads.h"

#include "platform/base/log.h"
#include "platform/input/input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Maps by name rather than by casting, so the engine's button values need not match SDL's. Buttons
// with no engine counterpart give nothing, and Handle then leaves the input alone.
std::optional<PadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DPadRight;
        default:
            return std::nullopt;
    }
}

std::optional<PadAxis> AxisOf(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::RightTrigger;
        // Covers axis numbers outside the six above.
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlGamepads::SdlGamepads() {
    // SDL counts the starts of a subsystem, so the destructor must quit it only if this one
    // succeeded.
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) {
        Log::Info(std::string("No gamepads: ") + SDL_GetError());
    }
}

SdlGamepads::~SdlGamepads() {
    // Pads have to be closed while the controller part is still running.
    for (SDL_GameController* pad : pads_) {
        SDL_GameControllerClose(pad);
    }
    if (ready_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlGamepads::Handle(const SDL_Event& event, Input& input) {
    if (!ready_) {
        return false;
    }
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, as opening needs; in the removal event it is an
            // instance id. The two are not interchangeable.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                pads_.push_back(pad);
                Log::Info(std::string("Gamepad plugged in: ") + SDL_GameControllerName(pad));
                // Set only once the pad is open, since a pad that cannot be opened sends no
                // controller events.
                input.SetPadConnected(true);
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* pad) {
                // The stored handles are matched by instance id, which stays the same for as long
                // as the pad is plugged in.
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) ==
                       event.cdevice.which;
            });
            // No match is possible, for instance when the pad could not be opened on arrival.
            if (gone != pads_.end()) {
                SDL_GameControllerClose(*gone);
                pads_.erase(gone);
                Log::Info("Gamepad unplugged");
            }
            // With two pads open, pulling one leaves the input connected.
            input.SetPadConnected(!pads_.empty());
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // An unmapped button changes nothing, yet the event still counts as handled because it
            // was a pad's.
            if (auto button = ButtonOf(event.cbutton.button)) {
                input.SetPadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = AxisOf(event.caxis.axis)) {
                // SDL's sticks run from -32768 to 32767 and its triggers from 0. So 32767 becomes
                // 1, 16384 about 0.5, and the lowest stick value lands a hair beyond -1.
                float value = static_cast<float>(event.caxis.value) / 32767.0f;
                // SDL's sticks count y downward; the game's upward.
                if (*axis == PadAxis::LeftY || *axis == PadAxis::RightY) {
                    value = -value;
                }
                input.SetPadAxis(*axis, value);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace engine
