#include "support/support_components.h"

#include "support/radar_system.h"
#include "support/score_manager.h"

#include "platform/core/component_type.h"

namespace game {

void RegisterSupportComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<RadarSystem>("RadarSystem");
    registry.Add<ScoreManager>("ScoreManager");
}

}  // namespace game
