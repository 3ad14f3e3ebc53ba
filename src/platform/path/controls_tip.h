#pragma once

// Keeps a label telling the controls of the input the player uses: `touchText` while they play
// by touch, `desktopText` with mouse and keys, `padText` with a gamepad. It follows the rig's
// input; without a rig the label keeps the desktop text. With `showFor` above 0 its object puts
// itself away after that many seconds of play (game time, so a pause keeps it up), counted
// again whenever the text changes.

#include "platform/core/behaviour.h"

#include <string>

namespace engine {

class Label;
class RigInput;

class ControlsTip : public Behaviour {
public:
    std::string desktopText;
    std::string touchText;
    std::string padText;
    Ref<Label> label;   // none: the label on the same object
    float showFor = 0;  // 0: until the game closes it

    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    RigInput* Bind();

    Ref<RigInput> rigInput_;
    std::uint64_t nextSearchTick_ = 0;
    float shownFor_ = 0;
};

}  // namespace engine
