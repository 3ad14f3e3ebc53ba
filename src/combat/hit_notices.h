#pragma once

// What the player's rounds have done in the scene in play: the latest hits on enemy aircraft (when
// and where) and kills credited to the score, with their points, for the HUD to show; and the
// totals since the scene was loaded, for the run summary. A scene load starts them afresh. The
// rounds and the health keepers note them; readers look at the notices as young as they care for.

#include "platform/base/math.h"
#include "platform/core/game_object.h"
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

    // The world's notices for the scene in play, made on first use.
    static HitNotices& Of(engine::World& world);

    void NoteHit(float time, engine::Vec3 point, engine::GameObject* target = nullptr);
    // `aircraft`: the kill was an enemy aircraft (it counts towards aircraftDowned).
    void NoteKill(float time, engine::Vec3 position, float points, bool quick,
                  bool aircraft = true);

    const std::vector<HitNotice>& hits() const { return hits_; }
    const std::vector<KillNotice>& kills() const { return kills_; }
    // Game time of the newest hit; negative before the first.
    float lastHitTime() const { return hits_.empty() ? -1 : hits_.back().time; }

    // Totals since the scene was loaded.
    int roundsOnAircraft() const { return roundsOnAircraft_; }
    int aircraftDowned() const { return aircraftDowned_; }

private:
    std::vector<HitNotice> hits_;
    std::vector<KillNotice> kills_;
    int roundsOnAircraft_ = 0;
    int aircraftDowned_ = 0;
    int sceneLoads_ = 0;
};

}  // namespace game
