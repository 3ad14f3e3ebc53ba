#pragma once

// Aim aids over the battle: a bracket with its distance on every aircraft on screen, an
// arrow with its distance at the screen's edge toward every one off screen (behind the gun
// too), the nearest one
// set apart in colour and size, and a lead reticle on the aircraft nearest the crosshair:
// where to aim the gun in hand so that its rounds, at their real speed, meet it. Aircraft
// velocities are read from their motion over the last frames. Labels and arrows keep out of
// the HUD's panels (the radar, the empty gun's hint and the `panels` beside the aids, while
// shown), labels off the crosshair and off each other; brackets lose the arms that would
// cross a panel. An aircraft is named "Unknown" until it is identified (identification.h),
// then by its type, or "Friendly" in the friendly colour; a friendly aircraft, once known, is
// always labelled, never the nearest target, and gets no lead reticle.

#include "support/identification.h"
#include "support/lead_solver.h"

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Inventory;
class Widget;
}  // namespace engine

namespace game {

class MarkerLayout;
class RadarSystem;

class TargetMarkers : public engine::Behaviour {
public:
    std::string enemyTag = "Enemy";
    std::string friendlyTag = "Friendly";
    // Pictures drawn white and tinted: the arrow points up, the reticle is centred.
    engine::AssetRef<engine::Texture> arrowTexture;
    engine::AssetRef<engine::Texture> leadTexture;
    engine::Color markerColor{0.92f, 0.96f, 1.0f, 0.85f};
    engine::Color nearestColor{1.0f, 0.6f, 0.12f, 1};
    engine::Color friendlyColor{0.35f, 0.85f, 1.0f, 0.95f};
    // Layout pixels from the crosshair within which an aircraft is held in the sight (the
    // sight's magnification shows in the screen, so this holds with it too).
    float sightRadius = 60;
    engine::Color leadColor{0.4f, 1.0f, 0.5f, 0.95f};
    // Colour of the reticle while the crosshair lies on it: fire now.
    engine::Color onTargetColor{1.0f, 0.25f, 0.2f, 1};
    // Layout pixels at 800 x 480; brackets grow with the aircraft's own size on screen.
    float markerSize = 18;
    float nearestMarkerSize = 30;
    float arrowSize = 26;
    float nearestArrowSize = 34;
    float edgeInset = 24;
    // Arrows toward aircraft overhead keep below the HUD's top row (status, score, pause).
    float topInset = 100;
    float leadSize = 30;
    float fontSize = 12;
    // Wingspan taken for an aircraft, in world units, to size its bracket.
    float aircraftSpan = 14;
    // Objects beside the aids (under the same parent) whose widgets the marks keep clear of.
    std::vector<std::string> panels{"StatusPanel", "ScoreLabel", "EnemiesLabel", "PauseButton",
                                    "SoundButton", "Tip",        "TipClose"};
    // Side of the square kept clear around the crosshair, for its hit marks.
    float crosshairClear = 76;
    // How far a label may slide past what covers its place.
    float labelReach = 80;

    struct Target {
        engine::Ref<engine::GameObject> aircraft;
        engine::Vec3 position{0};
        engine::Vec3 velocity{0};
        float distance = 0;
        // Where to aim the gun in hand; none out of its reach.
        std::optional<engine::Vec3> lead;
        bool tracked = false;
        bool friendly = false;
        Sighting sighting;
        Identity identity() const { return Identification::Of(sighting, friendly); }
    };

    // The aircraft of the last frame step, enemy and friendly.
    const std::vector<Target>& targets() const { return targets_; }
    const Target* nearest() const;
    // The aircraft in front of the gun closest to the crosshair, whose lead reticle shows.
    const Target* focus() const;
    // Where to aim the gun in hand at `aircraft`; none when it is not marked or out of reach.
    std::optional<engine::Vec3> LeadFor(const engine::GameObject& aircraft) const;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;
    void OnGui() override;

private:
    void Track();
    std::optional<RoundFlight> GunFlight(engine::Vec3& muzzle) const;
    void ChooseFocus(const engine::Camera& camera);
    // Who is held in the sight, and what can be told of each.
    void Identify(const engine::Camera* camera);
    // The HUD's panels and crosshair as they show now.
    MarkerLayout Layout(float ui);

    engine::Ref<engine::Inventory> inventory_;
    std::vector<engine::Ref<engine::Widget>> panels_;
    engine::Ref<RadarSystem> radar_;
    bool panelsFound_ = false;
    std::vector<Target> targets_;
    int nearest_ = -1;
    int focus_ = -1;
};

}  // namespace game
