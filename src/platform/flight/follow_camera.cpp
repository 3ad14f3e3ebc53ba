/*
 * Once a frame the object is moved and then aimed, in that order, so that it looks at the target
 * from its new place. Switching cameras is separate from this and only changes which listed
 * objects are active.
 */
#include "platform/flight/follow_camera.h"

#include "platform/core/world.h"
#include "platform/flight/player_marker.h"

namespace engine {

void FollowCamera::AddCamera(GameObject* camera) {
    Cameras.emplace_back(camera);
}

void FollowCamera::SwitchCamera() {
    if (Cameras.empty()) {
        return;
    }
    currentCamera = (currentCamera + 1) % static_cast<int>(Cameras.size());
    for (int i = 0; i < static_cast<int>(Cameras.size()); ++i) {
        // This object may be in the list but is never switched off here. An empty entry still
        // takes its turn, which leaves the other listed cameras inactive.
        if (GameObject* camera = Cameras[i].get(); camera && camera != &object()) {
            camera->SetActive(i == currentCamera);
        }
    }
}

void FollowCamera::FindTarget() {
    if (auto* marker = world().FindObjectOfType<PlayerMarker>()) {
        if (auto* component = dynamic_cast<Component*>(marker)) {
            target = &component->transform();
        }
    }
}

void FollowCamera::OnFrame() {
    if (!target) {
        FindTarget();
        if (!target) {
            return;
        }
    }
    Transform& own = transform();
    const Vec3 wanted = target->TransformPoint(offset);
    // At followRate 5 and a frame of 0.02 seconds, a tenth of the gap is closed.
    own.SetPosition(Lerp(own.position(), wanted, followRate * deltaTime()));
    own.LookAt(target->position(), target->up());
}

void FollowCamera::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, Cameras);
    GUNNER_FIELD(f, target);
    GUNNER_FIELD(f, offset);
    GUNNER_FIELD(f, followRate);
    GUNNER_FIELD(f, currentCamera);
}

void FollowCamera::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("SwitchCamera", &FollowCamera::SwitchCamera);
}

}  // namespace engine
