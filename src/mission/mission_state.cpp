/*
 * Records a manager as the scene's, and for a level also as the level's.
 */
#include "mission/mission_state.h"

namespace game {

void MissionState::Publish(Scene scene) {
    scene_ = this;
    if (scene == Scene::Level) {
        level_ = this;
    }
}

}  // namespace game
