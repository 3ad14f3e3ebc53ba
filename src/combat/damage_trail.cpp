/*
 * Compares health with its maximum each frame and switches two particle emitters to match, keeping
 * no state of its own between frames.
 */
#include "combat/damage_trail.h"

#include "combat/damage_handler.h"
#include "platform/render/particle_emitter.h"

namespace game {

using namespace engine;

void DamageTrail::OnStart() {
    health_ = GetComponent<DamageHandler>();
}

void DamageTrail::OnFrame() {
    const DamageHandler* health = health_.get();
    // A maximum of 0 would make the division below meaningless, so the emitters are left as they
    // are.
    if (!health || health->MaxHealth <= 0) {
        return;
    }
    const float share = health->m_CurrentHealth / health->MaxHealth;
    if (ParticleEmitter* s = smoke.get()) {
        // With the default limits, a share of 0.4 gives smoke alone, 0.2 gives both, and exactly
        // 0.5 gives neither.
        s->emit = share < smokeBelow;
    }
    if (ParticleEmitter* f = fire.get()) {
        f->emit = share < fireBelow;
    }
}

// `health_` is not listed because OnStart looks it up.
void DamageTrail::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, smoke);
    GUNNER_FIELD(f, fire);
    GUNNER_FIELD(f, smokeBelow);
    GUNNER_FIELD(f, fireBelow);
}

}  // namespace game
