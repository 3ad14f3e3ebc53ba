#pragma once

// What every piece of enemy ordnance carries: its burst effect, who fired it and how much
// it hurts.

#include "platform/core/behaviour.h"

#include <cstdint>

namespace game {

class DamageBase : public engine::Behaviour {
public:
    engine::Template Effect;
    float LifeTimeEffect = 3;
    engine::Ref<engine::GameObject> Owner;
    std::int32_t Damage = 20;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);
};

}  // namespace game
