/*
 * Lists the fields and methods common to ordnance; subclasses call these two functions first, then
 * add their own.
 */
#include "combat/damage_base.h"

#include "platform/core/blueprint.h"

namespace game {

using namespace engine;

void DamageBase::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, Effect);
    GUNNER_FIELD(f, LifeTimeEffect);
    GUNNER_FIELD(f, Owner);
    GUNNER_FIELD(f, Damage);
}

void DamageBase::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
}

}  // namespace game
