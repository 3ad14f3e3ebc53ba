/*
 * Turns the hits and kills recorded in HitNotices into sound and drawing. OnFrame plays the hit
 * sound and keeps its own record of the last hit heard. OnGui draws impact flashes, then kill
 * points, then the hit marker, working out their fades from the age of each notice, so nothing is
 * animated between frames. ClearOfBanners decides where the kill points may go, or that they stay
 * hidden for that frame.
 */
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

// Stays at 1 until the last 40% of the lifetime, then falls evenly to 0. For 1.6 s the fade takes
// 0.64 s, so at age 1.28 the result is 0.32 / 0.64 = 0.5. Callers rule out ages past the lifetime
// first, which also keeps the divisor above zero.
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
    GUNNER_FIELD(f, banners);
}

bool HitIndicator::showingHit() const {
    // A negative time stands for no hit yet.
    const float last = HitNotices::Of(world()).lastHitTime();
    return last >= 0 && gameTime() - last < hitMarkerTime;
}

void HitIndicator::OnFrame() {
    const float last = HitNotices::Of(world()).lastHitTime();
    if (last < 0 || last <= heardHit_ || !hitSound) {
        return;
    }
    // heardHit_ is left alone here, so the gap runs from the last hit that sounded: hits at 0,
    // 0.04 and 0.08 s sound at 0 and 0.08. A skipped hit is not played late.
    if (heardHit_ >= 0 && last - heardHit_ < hitSoundGap) {
        return;
    }
    heardHit_ = last;
    if (auto* emitter = GetComponent<AudioEmitter>()) {
        emitter->PlayOneShot(hitSound, hitVolume);
    }
}

bool HitIndicator::showingKill() const {
    // Relies on the newest kill being last in the list.
    const auto& kills = HitNotices::Of(world()).kills();
    return !kills.empty() && gameTime() - kills.back().time < killTime;
}

std::optional<float> HitIndicator::ClearOfBanners(float top, float bottom, float width, float ui) {
    // The paths are looked up once, on the first call. One that finds no widget then is left out
    // for good, so the banners must exist before the first kill is drawn.
    if (!bannersFound_) {
        bannersFound_ = true;
        const Transform* hud = transform().parent();
        const Transform* around = hud && hud->parent() ? hud->parent() : hud;
        for (const std::string& path : banners) {
            const Transform* found = around ? around->Find(path) : nullptr;
            if (Widget* widget = found ? found->object().GetComponent<Widget>() : nullptr) {
                bannerWidgets_.emplace_back(widget);
            }
        }
    }
    const float w = static_cast<float>(world().screen().width);
    const float h = static_cast<float>(world().screen().height);
    const float left = (w - width) * 0.5f;
    const float margin = 6 * ui;
    float shift = 0;
    // Moving clear of one banner may bring the stack onto another: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        bool moved = false;
        for (const Ref<Widget>& banner : bannerWidgets_) {
            if (!banner || !banner->isActiveAndEnabled()) {
                continue;
            }
            const Rect r = banner->ScreenRect();
            const bool overlaps = top + shift < r.yMax() && bottom + shift > r.y &&
                                  left < r.xMax() && left + width > r.x;
            if (!overlaps) {
                continue;
            }
            // Both shifts are measured from the unshifted stack and replace the current shift
            // instead of adding to it. For a stack from 100 to 160, a banner from 120 to 200 and a
            // margin of 6, up is 120 - 6 - 160 = -46, which leaves the stack at 54 to 114. Up is
            // preferred while the top stays on the screen.
            const float up = r.y - margin - bottom;
            const float down = r.yMax() + margin - top;
            if (top + up >= margin) {
                shift = up;
            } else if (bottom + down <= h - margin) {
                shift = down;
            } else {
                return std::nullopt;
            }
            moved = true;
        }
        // A full pass without a move proves the stack clear of the banners shown. If the fourth
        // pass still moves it, the search gives up and the points stay hidden.
        if (!moved) {
            return shift;
        }
    }
    return std::nullopt;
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
            // The walk goes from newest to oldest, so the first expired hit ends it; this needs
            // the hits kept in order of time.
            if (age >= impactTime) {
                break;
            }
            const Vec3 p = camera->WorldToScreenPoint(hit->WhereNow());
            // A point at or behind the near plane has no usable place on the screen.
            if (age < 0 || p.z <= camera->nearClipPlane) {
                continue;
            }
            Color color = impactColor;
            color.a *= 1 - age / impactTime;
            // Screen points count y upward and the GUI downward, hence the flip. The flash shrinks
            // to 60% of its size as it fades.
            pen.Picture(*impactTexture, {p.x, static_cast<float>(screen.height) - p.y},
                        impactSize * (1 - 0.4f * age / impactTime), 0, color);
        }
    }

    bool killedLately = false;
    struct Shown {
        const KillNotice* kill;
        Vec2 at;
        Color color;
    };
    std::vector<Shown> stack;
    const float ui = pen.scale();
    // Newest first, so the newest kill sits lowest and older ones stack above it.
    for (auto kill = notices.kills().rbegin(); kill != notices.kills().rend(); ++kill) {
        const float age = now - kill->time;
        if (age < 0 || age >= killTime) {
            continue;
        }
        // A kill this recent also gives the hit marker its colour below.
        killedLately = killedLately || age < hitMarkerTime;
        Color color = killColor;
        color.a *= FadeAt(age, killTime);
        // With the defaults, a second entry aged 0.8 s rises 24 * 0.5 + 26 = 38, so it stands 52 +
        // 38 = 90 layout pixels above the centre.
        const float rise =
            killRise * age / killTime + static_cast<float>(stack.size()) * killFontSize;
        stack.push_back({&*kill, centre - Vec2(0, (52 + rise) * ui), color});
    }
    if (!stack.empty()) {
        // From the top of the newest (highest) points to the foot of the oldest's caption.
        const float top = stack.back().at.y - killFontSize * 0.7f * ui;
        const float bottom = stack.front().at.y + killFontSize * 1.25f * ui;
        const std::optional<float> shift =
            ClearOfBanners(top, bottom, killFontSize * 0.45f * 0.6f * 11 * ui, ui);
        for (const Shown& s : stack) {
            // Without a free place nothing is drawn, but the notices go on ageing, so the points
            // can still appear if the banner leaves in time.
            if (!shift) {
                break;
            }
            const Vec2 at = s.at + Vec2(0, *shift);
            pen.Text("+" + std::to_string(static_cast<int>(s.kill->points)), at, killFontSize,
                     s.color);
            pen.Text(s.kill->quick ? "QUICK KILL" : "SHOT DOWN",
                     at + Vec2(0, killFontSize * 0.85f * ui), killFontSize * 0.45f, s.color);
        }
    }

    const float last = notices.lastHitTime();
    const float age = now - last;
    if (!hitTexture || last < 0 || age < 0 || age >= hitMarkerTime) {
        return;
    }
    Color color = killedLately ? killColor : hitColor;
    color.a *= FadeAt(age, hitMarkerTime);
    // Starts 30% larger and settles to its plain size: 72.8 down to 56 with the default.
    const float pop = 1 + 0.3f * (1 - age / hitMarkerTime);
    pen.Picture(*hitTexture, centre, hitMarkerSize * pop, 0, color);
}

}  // namespace game
