/*
 * Finds the touched object through its volume, so other must be set.
 */
#include "platform/physics/contact.h"

#include "platform/physics/collider.h"

namespace engine {

GameObject& Contact::otherObject() const {
    return other->object();
}

}  // namespace engine
