#include "platform/path/path_components.h"

#include "platform/core/component_type.h"
#include "platform/path/path_mover.h"
#include "platform/path/touch_controller.h"

namespace engine {

void RegisterPathComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Add<PathMover>("PathMover");
    r.Add<TouchController>("TouchController");
}

}  // namespace engine
