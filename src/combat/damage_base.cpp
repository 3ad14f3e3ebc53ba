/*
 * Lists the shared ordnance fields after the behaviour's own; a subclass calls this before adding
 * its own fields.
 */
#include "combat/damage_base.h"

#include "platform/core/blueprint.h"

namespace game {

using namespace engine;

void DamageBase::Describe(Fields& f) {
    Behaviour::Describe(f);
    f("Effect", Effect);
    f("LifeTimeEffect", LifeTimeEffect);
    f("Owner", Owner);
    f("Damage", Damage);
}

void DamageBase::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
}

}  // namespace game
