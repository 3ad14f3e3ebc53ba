#pragma once

// A chase view of the player's aircraft. Its own object eases toward a point behind the target
// (`offset` in the target's space) and looks at it. `Cameras` are the camera objects it can
// switch between (only the current one active); the player's cockpit cameras join with
// AddCamera. Without a target it takes the object that carries a PlayerMarker.

#include "platform/core/behaviour.h"

#include <vector>

namespace engine {

class FollowCamera : public Behaviour {
public:
    std::vector<Ref<GameObject>> Cameras;
    Ref<Transform> target;
    Vec3 offset{0, 5, -20};
    float followRate = 5;  // share of the remaining gap closed per second
    int currentCamera = 0;

    // Appends one camera object to `Cameras`.
    void AddCamera(GameObject* camera);
    // Makes the next camera of the list the only active one.
    void SwitchCamera();

    void Describe(Fields& f) override;
    static void DescribeMethods(MethodTable& m);

protected:
    void OnFrame() override;

private:
    void FindTarget();
};

}  // namespace engine
