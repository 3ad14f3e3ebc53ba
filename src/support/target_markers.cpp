/*
 * Keeps a list of the aircraft in the sky and draws brackets, edge arrows, captions and a lead
 * reticle for them. Each frame Track rebuilds the list with velocities, lead points and the
 * nearest aircraft, Identify then updates the sightings, and ChooseFocus picks the aircraft
 * closest to the line of view. OnGui draws from those results without changing them. nearest_ and
 * focus_ are indices into targets_, so both must be set again whenever the list is rebuilt.
 */
#include "support/target_markers.h"

#include "support/hit_indicator.h"
#include "support/hud_pen.h"
#include "support/marker_layout.h"
#include "support/player_down.h"
#include "support/radar_system.h"
#include "support/weapon_panel.h"

#include "mission/difficulty.h"

#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/ui/widget.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace game {

using namespace engine;

namespace {

// How much of a new velocity reading is taken each frame; the rest is the old estimate, so a
// jittery step does not throw the reticle about.
constexpr float kVelocityBlend = 0.35f;
// Pixels from the centre within which the crosshair counts as lying on the reticle.
constexpr float kOnTargetPixels = 7;

// Rounds to the nearest whole number, so 349.6 reads "350 m".
std::string Metres(float distance) {
    return std::to_string(static_cast<int>(std::lround(distance))) + " m";
}

// The box of a label: the HUD's face averages 0.6 of its size a letter.
Vec2 LabelSize(const std::string& text, float fontSize, float ui) {
    // Five letters at size 10 and a ui of 1 give a box of 34 by 13 pixels, 4 of them spare width.
    return {0.6f * fontSize * ui * static_cast<float>(text.size()) + 4 * ui, 1.3f * fontSize * ui};
}

// Flips y, because the camera measures from the bottom of the screen and the GUI from the top: 700
// on a screen 900 high becomes 200. Callers must check depth before trusting the point, since a
// point behind the camera also projects somewhere.
Vec2 ScreenOf(const Camera& camera, Vec3 point, float height, float& depth) {
    const Vec3 p = camera.WorldToScreenPoint(point);
    depth = p.z;
    return {p.x, height - p.y};
}

}  // namespace

void TargetMarkers::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, enemyTag);
    GUNNER_FIELD(f, friendlyTag);
    GUNNER_FIELD(f, friendlyColor);
    GUNNER_FIELD(f, sightRadius);
    GUNNER_FIELD(f, arrowTexture);
    GUNNER_FIELD(f, leadTexture);
    GUNNER_FIELD(f, markerColor);
    GUNNER_FIELD(f, nearestColor);
    GUNNER_FIELD(f, leadColor);
    GUNNER_FIELD(f, onTargetColor);
    GUNNER_FIELD(f, markerSize);
    GUNNER_FIELD(f, nearestMarkerSize);
    GUNNER_FIELD(f, arrowSize);
    GUNNER_FIELD(f, nearestArrowSize);
    GUNNER_FIELD(f, edgeInset);
    GUNNER_FIELD(f, topInset);
    GUNNER_FIELD(f, leadSize);
    GUNNER_FIELD(f, fontSize);
    GUNNER_FIELD(f, aircraftSpan);
    GUNNER_FIELD(f, panels);
    GUNNER_FIELD(f, crosshairClear);
    GUNNER_FIELD(f, labelReach);
}

// The pointer leads into targets_, so it holds only until the next Track replaces the list. It is
// null when there is no candidate.
const TargetMarkers::Target* TargetMarkers::nearest() const {
    return nearest_ < 0 ? nullptr : &targets_[static_cast<std::size_t>(nearest_)];
}

const TargetMarkers::Target* TargetMarkers::focus() const {
    return focus_ < 0 ? nullptr : &targets_[static_cast<std::size_t>(focus_)];
}

// An empty result means either that the aircraft is not in the list or that it has no lead point,
// as when the player wields no gun.
std::optional<Vec3> TargetMarkers::LeadFor(const GameObject& aircraft) const {
    for (const Target& t : targets_) {
        if (t.aircraft.get() == &aircraft) {
            return t.lead;
        }
    }
    return std::nullopt;
}

// Writes muzzle only when there is a gun, so callers may read it only if the result holds a value.
std::optional<RoundFlight> TargetMarkers::GunFlight(Vec3& muzzle) const {
    const Weapon* weapon = inventory_ ? inventory_->wielded() : nullptr;
    const Shooter* gun = weapon ? weapon->gun() : nullptr;
    if (!gun) {
        return std::nullopt;
    }
    muzzle = gun->muzzleTransform().position();
    return RoundFlightOf(*gun);
}

void TargetMarkers::OnFrame() {
    // Repeated each frame until it succeeds, so the player may appear after the markers do.
    if (!inventory_) {
        if (GameObject* player = world().FindWithTag("Player")) {
            inventory_ = player->GetComponent<Inventory>();
        }
    }
    Track();
    const Camera* camera = Camera::Main(world());
    Identify(camera);
    if (camera) {
        ChooseFocus(*camera);
    } else {
        // Track has just replaced the list, so the old index could point at another aircraft or
        // past the end.
        focus_ = -1;
    }
}

// Sight is a circle around the middle of the screen, sized with the HUD scale. Without a camera
// the aircraft are still observed, as out of sight, so their sightings move on with time.
void TargetMarkers::Identify(const Camera* camera) {
    const float w = static_cast<float>(world().screen().width);
    const float h = static_cast<float>(world().screen().height);
    const float reach =
        sightRadius * HudPen::ScaleFor(world().screen().width, world().screen().height);
    for (Target& t : targets_) {
        bool inSight = false;
        if (camera) {
            float depth = 0;
            const Vec2 at = ScreenOf(*camera, t.position, h, depth);
            inSight = depth > camera->nearClipPlane &&
                      glm::distance(at, Vec2(w * 0.5f, h * 0.5f)) <= reach;
        }
        Identification::Observe(t.sighting, t.distance, inSight, deltaTime());
    }
}

void TargetMarkers::Track() {
    const float dt = deltaTime();
    // Last frame's entries by aircraft, so a sky full of them is matched in one pass.
    std::unordered_map<const GameObject*, const Target*> last;
    last.reserve(targets_.size());
    for (const Target& before : targets_) {
        if (const GameObject* aircraft = before.aircraft.get()) {
            last.emplace(aircraft, &before);
        }
    }
    std::vector<Target> seen;
    std::vector<GameObject*> aircraftInSky = world().FindAllWithTag(enemyTag);
    // Enemies come first in the joined list, so the index alone tells the side: with three
    // enemies, entries from 3 on are friendly.
    const std::size_t enemies = aircraftInSky.size();
    for (GameObject* friendly : world().FindAllWithTag(friendlyTag)) {
        aircraftInSky.push_back(friendly);
    }
    for (std::size_t k = 0; k < aircraftInSky.size(); ++k) {
        GameObject* aircraft = aircraftInSky[k];
        // An inactive aircraft drops out of the list, and its velocity and sighting start afresh
        // if it returns.
        if (!aircraft->activeInHierarchy()) {
            continue;
        }
        Target t;
        t.aircraft = aircraft;
        t.friendly = k >= enemies;
        t.position = aircraft->transform().position();
        if (const auto found = last.find(aircraft); found != last.end()) {
            const Target& before = *found->second;
            t.sighting = before.sighting;
            // While game time stands still there is no step to measure, so the old estimate is
            // carried over and nothing is divided by zero.
            if (dt > 0) {
                const Vec3 measured = (t.position - before.position) / dt;
                // The first reading is taken whole, as there is no earlier estimate to blend with.
                // After that, an estimate of 100 and a reading of 120 give 107.
                t.velocity =
                    before.tracked ? Lerp(before.velocity, measured, kVelocityBlend) : measured;
                t.tracked = true;
            } else {
                t.velocity = before.velocity;
                t.tracked = before.tracked;
            }
        }
        seen.push_back(t);
    }
    targets_ = std::move(seen);

    Vec3 muzzle{0};
    const std::optional<RoundFlight> flight = GunFlight(muzzle);
    const Vec3 eye = inventory_ ? inventory_->transform().position() : Vec3(0);
    nearest_ = -1;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target& t = targets_[i];
        // Measured from the muzzle when there is a gun, otherwise from the player, so ranges can
        // shift slightly when the gun changes.
        t.distance = glm::length(t.position - (flight ? muzzle : eye));
        if (flight) {
            t.lead = LeadPoint(*flight, muzzle, t.position, t.velocity, dt);
        }
        // Identify runs only after this, so the choice of the nearest rests on the identity from
        // before this frame's observation.
        if (t.identity() == Identity::Friendly) {
            continue;
        }
        if (nearest_ < 0 || t.distance < targets_[static_cast<std::size_t>(nearest_)].distance) {
            nearest_ = static_cast<int>(i);
        }
    }
}

void TargetMarkers::ChooseFocus(const Camera& camera) {
    focus_ = -1;
    float best = 0;
    const Vec3 eye = camera.transform().position();
    const Vec3 ahead = camera.transform().forward();
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Target& t = targets_[i];
        // Without a gun no aircraft has a lead, so there is no focus either.
        if (!t.lead || t.identity() == Identity::Friendly) {
            continue;
        }
        // The dot product of two unit vectors is the cosine of the angle between them: the 0.8
        // limit is about 37 degrees off the view's axis, and the largest value is the aircraft
        // closest to it.
        const float facing = glm::dot(Normalized(t.position - eye), ahead);
        // Only aircraft inside the view (about the diagonal half-angle of the screen).
        if (facing > 0.8f && (focus_ < 0 || facing > best)) {
            best = facing;
            focus_ = static_cast<int>(i);
        }
    }
}

// Collects the screen areas that marks and captions have to respect. The panels and the radar are
// looked up once, on the first call, so one added later is not noticed; whether each is showing is
// checked on every call.
MarkerLayout TargetMarkers::Layout(float ui) {
    if (!panelsFound_) {
        panelsFound_ = true;
        const Transform* hud = transform().parent();
        for (const std::string& name : panels) {
            const Transform* found = hud ? hud->Find(name) : nullptr;
            if (Widget* widget = found ? found->object().GetComponent<Widget>() : nullptr) {
                panels_.emplace_back(widget);
            }
        }
        radar_ = Ref<RadarSystem>(world().FindObjectOfType<RadarSystem>());
    }
    std::vector<Rect> shown;
    for (const Ref<Widget>& w : panels_) {
        if (w && w->isActiveAndEnabled()) {
            shown.push_back(w->ScreenRect());
        }
    }
    // The radar can be hidden by its Show flag or as a whole behaviour, so both are checked.
    if (radar_ && radar_->isActiveAndEnabled() && radar_->Show) {
        shown.push_back({radar_->corner().x, radar_->corner().y, radar_->Size, radar_->Size});
    }
    if (const WeaponPanel* weapons = GetComponent<WeaponPanel>()) {
        if (const std::optional<Rect> hint = weapons->hintArea()) {
            shown.push_back(*hint);
        }
    }
    const float w = static_cast<float>(world().screen().width);
    const float h = static_cast<float>(world().screen().height);
    const float side = crosshairClear * ui;
    Rect crosshair{(w - side) * 0.5f, (h - side) * 0.5f, side, side};
    if (const HitIndicator* hits = GetComponent<HitIndicator>(); hits && hits->showingKill()) {
        // The points of a kill rise above the crosshair.
        const float top = h * 0.5f - (52 + hits->killRise + hits->killFontSize) * ui;
        // Moves the top edge up and keeps the bottom where it was, so the area still covers the
        // crosshair.
        crosshair = {crosshair.x, top, side, crosshair.yMax() - top};
    }
    const float margin = 4 * ui;
    return MarkerLayout({margin, margin, w - 2 * margin, h - 2 * margin}, std::move(shown),
                        crosshair);
}

void TargetMarkers::OnGui() {
    if (PlayerIsDown()) {
        return;
    }
    const Camera* camera = Camera::Main(world());
    if (!camera || targets_.empty()) {
        return;
    }
    const float w = static_cast<float>(world().screen().width);
    const float h = static_cast<float>(world().screen().height);
    HudPen pen(Gui::Of(world()), HudPen::ScaleFor(world().screen().width, world().screen().height));
    const float ui = pen.scale();
    const Vec2 centre{w * 0.5f, h * 0.5f};
    // Screen pixels per world unit at one unit of depth.
    const float focal = h * 0.5f / std::tan(glm::radians(camera->fieldOfView * 0.5f));
    MarkerLayout layout = Layout(ui);

    // Nearest first, so where aircraft crowd together the nearer ones keep their marks and the
    // ones hidden behind them add none; only the nearest and the one in the crosshair are
    // labelled.
    std::vector<std::size_t> order(targets_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Indices are sorted instead of the targets themselves, because nearest_ and focus_ refer
        // to positions in targets_.
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return targets_[a].distance < targets_[b].distance;
    });
    std::vector<Vec3> marked;  // x, y and half the side of each mark drawn
    // A bracket gives way only to a mark over its middle; an edge arrow to any mark it touches,
    // as arrows side by side along an edge read as one smudge.
    const auto crowded = [&marked](Vec2 at, float half, bool touching = false) {
        for (const Vec3& m : marked) {
            // For a new mark of half size 10 placed 25 pixels from one of half size 20, a bracket
            // is still drawn (25 is over 20), but an arrow is not (25 is under 30).
            if (glm::distance(at, Vec2(m)) < (touching ? half + m.z : std::max(half, m.z))) {
                return true;
            }
        }
        return false;
    };

    for (const std::size_t i : order) {
        const Target& t = targets_[i];
        const bool isNearest = static_cast<int>(i) == nearest_;
        // Labelled aircraft skip the crowding test for brackets, so they keep their mark even
        // behind a nearer one.
        const bool labelled =
            isNearest || static_cast<int>(i) == focus_ || t.identity() == Identity::Friendly;
        const Identity identity = t.identity();
        const Color color = identity == Identity::Friendly ? friendlyColor
                            : isNearest                    ? nearestColor
                                                           : markerColor;
        float depth = 0;
        const Vec2 at = ScreenOf(*camera, t.position, h, depth);
        const float margin = 4 * ui;
        // The depth test also keeps the division by depth below away from zero.
        const bool onScreen = depth > camera->nearClipPlane && at.x >= margin &&
                              at.x <= w - margin && at.y >= margin && at.y <= h - margin;
        if (onScreen) {
            // On a screen 900 high with a 60 degree field of view, focal is about 779, so a span
            // of 20 units at depth 779 covers 20 pixels, or 26 with the extra 1.3. The result is
            // divided by ui because the pen takes unscaled sizes.
            const float span = aircraftSpan * focal / depth * 1.3f;
            const float size = std::max(isNearest ? nearestMarkerSize : markerSize, span / ui);
            if (!labelled && crowded(at, size * ui * 0.5f)) {
                continue;
            }
            marked.emplace_back(at, size * ui * 0.5f);
            pen.Brackets(at, size, isNearest ? 2.5f : 1.5f, color, layout.panels());
            if (!labelled) {
                continue;
            }
            std::string caption = Metres(t.distance);
            if (t.aircraft) {
                caption = Identification::Name(identity, *t.aircraft) + "  " + caption;
            }
            const float font = isNearest ? fontSize + 1 : fontSize;
            // A caption that finds no place is dropped here, unlike the distance beside an edge
            // arrow.
            if (const auto place =
                    layout.PlaceLabel(at, size * ui * 0.5f, LabelSize(caption, font, ui),
                                      fontSize * 0.25f * ui, labelReach * ui)) {
                pen.Text(caption, place->center(), font, color);
            }
            continue;
        }
        // Off screen: the arrow sits where the line from the centre toward the aircraft meets a
        // frame inside the screen's edge. Behind the gun the projection mirrors, so the view's
        // own axes tell the side.
        Vec2 toward = at - centre;
        if (depth <= camera->nearClipPlane) {
            const Vec3 local = glm::inverse(camera->transform().rotation()) *
                               (t.position - camera->transform().position());
            // The camera's y points up and the screen's down, hence the sign. An aircraft straight
            // behind has no sideways direction, so its arrow goes to the bottom edge.
            toward = {local.x, -local.y};
            if (glm::length(toward) < 1e-3f) {
                toward = {0, 1};
            }
        }
        const float inset = edgeInset * ui;
        const float vertical = (toward.y < 0 ? std::max(topInset, edgeInset) : edgeInset) * ui;
        // Finds how far toward can be stretched before it meets the frame, the nearer side
        // deciding. With the centre at (800, 450), insets of 40 and a direction of (380, 100), the
        // sides allow 2 and 4.1, so the arrow aims for (1560, 650). The small floors avoid
        // dividing by zero.
        const float reach = std::min((centre.x - inset) / std::max(std::abs(toward.x), 1e-4f),
                                     (centre.y - vertical) / std::max(std::abs(toward.y), 1e-4f));
        // Difficulty switches off only the arrows; brackets were dealt with above.
        if (!DifficultyInPlay::Tuning().edgeArrows) {
            continue;
        }
        const float arrowHalf = (isNearest ? nearestArrowSize : arrowSize) * ui * 0.5f;
        const std::optional<Vec2> placed =
            layout.PlaceArrow(centre, centre + toward * reach, arrowHalf);
        // The nearest aircraft's arrow may touch other marks, but it too is left out if the layout
        // finds no place.
        if (!placed || (!isNearest && crowded(*placed, arrowHalf, true))) {
            continue;
        }
        const Vec2 edge = *placed;
        marked.emplace_back(edge, arrowHalf);
        layout.Take({edge.x - arrowHalf, edge.y - arrowHalf, arrowHalf * 2, arrowHalf * 2});
        // Zero degrees is up and 90 is to the right, as y grows downward on the screen.
        const float degrees = glm::degrees(std::atan2(toward.x, -toward.y));
        if (arrowTexture) {
            pen.Picture(*arrowTexture, edge, isNearest ? nearestArrowSize : arrowSize, degrees,
                        color);
        }
        // Every arrow tells how far its aircraft is; where no free place is near, the
        // distance sits inward of the arrow all the same.
        const float font = isNearest ? fontSize + 1 : fontSize;
        const std::string caption = Metres(t.distance);
        // toward has a length here: a point in front at the very centre counts as on screen, and
        // one straight behind was given a direction.
        const Vec2 inward = -glm::normalize(toward);
        const Vec2 size = LabelSize(caption, font, ui);
        if (const auto place = layout.PlaceLabel(edge, arrowHalf, size, fontSize * 0.5f * ui,
                                                 labelReach * ui, inward)) {
            pen.Text(caption, place->center(), font, color);
        } else {
            // Half the diagonal of the caption is added, so its box clears the arrow in whichever
            // direction it lies.
            const Vec2 beside = edge + inward * (arrowHalf + 0.5f * glm::length(size));
            pen.Text(caption, beside, font, color);
        }
    }

    const Target* aimed = focus();
    const DifficultyTuning& aids = DifficultyInPlay::Tuning();
    if (!aimed || !aimed->lead || !leadTexture || !aids.leadReticle) {
        return;
    }
    const float reticle = leadSize * aids.leadSize;
    float depth = 0;
    const Vec2 lead = ScreenOf(*camera, *aimed->lead, h, depth);
    if (depth <= camera->nearClipPlane) {
        return;
    }
    float targetDepth = 0;
    const Vec2 target = ScreenOf(*camera, aimed->position, h, targetDepth);
    // The gun is taken to point at the middle of the screen, so the test compares the lead point
    // with the centre, not with the aircraft.
    const bool onTarget = glm::length(lead - centre) <= kOnTargetPixels * ui;
    const Color color = onTarget ? onTargetColor : leadColor;
    // With a reticle of 40 and a ui of 1, the line appears once lead and aircraft are over 24
    // pixels apart and stops 20 short of the lead point, at the reticle's rim. The same test keeps
    // normalize from getting a zero vector.
    if (glm::length(lead - target) > reticle * ui * 0.6f) {
        Color faint = color;
        faint.a *= 0.45f;
        pen.Line(target, lead + glm::normalize(target - lead) * reticle * ui * 0.5f, 1, faint);
    }
    pen.Picture(*leadTexture, lead, onTarget ? reticle * 1.25f : reticle, 0, color);
}

}  // namespace game
