#include "support/hit_indicator.h"

#include "support/hud_pen.h"
#include "support/player_down.h"

#include "combat/hit_notices.h"

#include "platform/audio/audio_emitter.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/widget.h"

#include <string>

namespace game {

using namespace engine;

namespace {

// Share of its time over which a notice fades out at the end.
constexpr float kFadeShare = 0.4f;

float FadeAt(float age, float lifetime) {
    const float left = (lifetime - age) / (lifetime * kFadeShare);
    return Clamp01(left);
}

}  // namespace

void HitIndicator::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, hitTexture);
    GUNNER_FIELD(f, impactTexture);
    GUNNER_FIELD(f, impactColor);
    GUNNER_FIELD(f, impactTime);
    GUNNER_FIELD(f, impactSize);
    GUNNER_FIELD(f, hitColor);
    GUNNER_FIELD(f, killColor);
    GUNNER_FIELD(f, hitMarkerTime);
    GUNNER_FIELD(f, killTime);
    GUNNER_FIELD(f, hitMarkerSize);
    GUNNER_FIELD(f, killFontSize);
    GUNNER_FIELD(f, killRise);
    GUNNER_FIELD(f, hitSound);
    GUNNER_FIELD(f, hitVolume);
    GUNNER_FIELD(f, hitSoundGap);
}

bool HitIndicator::showingHit() const {
    const float last = HitNotices::Of(world()).lastHitTime();
    return last >= 0 && gameTime() - last < hitMarkerTime;
}

void HitIndicator::OnFrame() {
    const float last = HitNotices::Of(world()).lastHitTime();
    if (last < 0 || last <= heardHit_ || !hitSound) {
        return;
    }
    if (heardHit_ >= 0 && last - heardHit_ < hitSoundGap) {
        return;
    }
    heardHit_ = last;
    if (auto* emitter = GetComponent<AudioEmitter>()) {
        emitter->PlayOneShot(hitSound, hitVolume);
    }
}

bool HitIndicator::showingKill() const {
    const auto& kills = HitNotices::Of(world()).kills();
    return !kills.empty() && gameTime() - kills.back().time < killTime;
}

void HitIndicator::OnGui() {
    if (PlayerIsDown()) {
        return;
    }
    const HitNotices& notices = HitNotices::Of(world());
    const float now = gameTime();
    const Screen& screen = world().screen();
    HudPen pen(Gui::Of(world()), HudPen::ScaleFor(screen.width, screen.height));
    const Vec2 centre{static_cast<float>(screen.width) * 0.5f,
                      static_cast<float>(screen.height) * 0.5f};

    const Camera* camera = Camera::Main(world());
    if (impactTexture && camera) {
        for (auto hit = notices.hits().rbegin(); hit != notices.hits().rend(); ++hit) {
            const float age = now - hit->time;
            if (age >= impactTime) {
                break;
            }
            const Vec3 p = camera->WorldToScreenPoint(hit->WhereNow());
            if (age < 0 || p.z <= camera->nearClipPlane) {
                continue;
            }
            Color color = impactColor;
            color.a *= 1 - age / impactTime;
            pen.Picture(*impactTexture, {p.x, static_cast<float>(screen.height) - p.y},
                        impactSize * (1 - 0.4f * age / impactTime), 0, color);
        }
    }

    bool killedLately = false;
    int shown = 0;
    for (auto kill = notices.kills().rbegin(); kill != notices.kills().rend(); ++kill) {
        const float age = now - kill->time;
        if (age < 0 || age >= killTime) {
            continue;
        }
        killedLately = killedLately || age < hitMarkerTime;
        Color color = killColor;
        color.a *= FadeAt(age, killTime);
        const float rise = killRise * age / killTime + static_cast<float>(shown) * killFontSize;
        const Vec2 at = centre - Vec2(0, (52 + rise) * pen.scale());
        pen.Text("+" + std::to_string(static_cast<int>(kill->points)), at, killFontSize, color);
        pen.Text(kill->quick ? "QUICK KILL" : "SHOT DOWN",
                 at + Vec2(0, killFontSize * 0.85f * pen.scale()), killFontSize * 0.45f, color);
        ++shown;
    }

    const float last = notices.lastHitTime();
    const float age = now - last;
    if (!hitTexture || last < 0 || age < 0 || age >= hitMarkerTime) {
        return;
    }
    Color color = killedLately ? killColor : hitColor;
    color.a *= FadeAt(age, hitMarkerTime);
    const float pop = 1 + 0.3f * (1 - age / hitMarkerTime);
    pen.Picture(*hitTexture, centre, hitMarkerSize * pop, 0, color);
}

}  // namespace game
