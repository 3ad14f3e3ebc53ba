#pragma once

// Keeps everything fed into a world's input, frame by frame, as the events of an input script
// (input_script.h), with the frame time of every frame and every change of the screen's size.
// Played back, the events reach the input on the same frames and in the same order.

#include "platform/input/input.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {

class World;

class InputRecorder : public InputObserver {
public:
    // Starts listening to the world's input.
    explicit InputRecorder(World& world);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Before each frame: the real seconds it is given.
    void NoteFrameTime(float seconds);
    // Once a frame, after the input is fed: notes a change of the screen's size.
    void NoteScreen();

    // { "frames": N, "dt": s or "frameTimes": [...], "events": [...] }: "dt" when every frame
    // had the same time.
    nlohmann::json Script() const;

    void OnKey(Key key, bool down) override;
    void OnMouseButton(int button, bool down) override;
    void OnPointer(Vec2 position) override;
    void OnTouch(int id, Vec2 position, bool down) override;
    void OnPadButton(PadButton button, bool down) override;
    void OnPadAxis(PadAxis axis, float value) override;
    void OnPadConnected(bool connected) override;
    void OnFocus(bool focused) override;
    void OnUiClick(std::string_view objectName) override;

private:
    void Add(nlohmann::json event);

    World& world_;
    std::vector<float> frameTimes_;
    nlohmann::json events_ = nlohmann::json::array();
    int screenWidth_;
    int screenHeight_;
};

}  // namespace engine
