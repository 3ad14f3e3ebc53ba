#pragma once

// What the player's rounds have lately done, kept per world for the HUD to show: every hit on
// an enemy aircraft (when and where) and every kill credited to the score, with its points.
// The rounds and the health keepers note them; readers look at the notices as young as they
// care for.

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

#include <vector>

namespace game {

struct HitNotice {
    float time = 0;
    engine::Vec3 point{0};
    // What was hit, and the point in its own frame, so a mark can ride along with it.
    engine::Ref<engine::GameObject> target;
    engine::Vec3 localPoint{0};

    // Where the point is now: on the target while it is there, else where it was struck.
    engine::Vec3 WhereNow() const;
};

struct KillNotice {
    float time = 0;
    engine::Vec3 position{0};
    float points = 0;
    bool quick = false;
};

class HitNotices : public engine::System {
public:
    // Notices older than this are dropped as new ones come in.
    static constexpr float kKeptFor = 5;

    // The world's notices, made on first use.
    static HitNotices& Of(engine::World& world);

    void NoteHit(float time, engine::Vec3 point, engine::GameObject* target = nullptr);
    void NoteKill(float time, engine::Vec3 position, float points, bool quick);

    const std::vector<HitNotice>& hits() const { return hits_; }
    const std::vector<KillNotice>& kills() const { return kills_; }
    // Game time of the newest hit; negative before the first.
    float lastHitTime() const { return hits_.empty() ? -1 : hits_.back().time; }

private:
    std::vector<HitNotice> hits_;
    std::vector<KillNotice> kills_;
};

}  // namespace game
