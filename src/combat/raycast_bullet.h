#pragma once

// A round that hits at once: at creation it casts a ray along its forward axis; on a hit it
// becomes a bullet hole stuck to the surface, leaves impact effects, pushes the body hit and
// sends its damage. The hole is handed to the scene's decal keeper, or removed once its
// impact sound is over.

#include "combat/impact_round.h"

namespace game {

class RaycastBullet : public ImpactRound {
public:
    bool IgnoreLocalPlayer = true;
    float Range = 100;
    float Force = 100;
    std::vector<int> NoDecalOnTheseLayers;
    engine::Template m_BulletTrail;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    // Removes the round once its impact sound has finished, looking again every second.
    void TryDestroy();

protected:
    void OnStart() override;

private:
    void TryDestroyLater();
};

}  // namespace game
