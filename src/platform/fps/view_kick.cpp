/*
 * Turns changes in the guns' shot counters and in the hub's health into kicks of one shared
 * offset, then shrinks that offset and writes it as the object's local rotation. OnStart takes the
 * first readings, so shots and damage from before it cause no kick. Each shooter and its last seen
 * count share an index in two parallel vectors.
 */
#include "platform/fps/view_kick.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/shooter.h"

#include <cmath>

namespace engine {

void ViewKick::OnStart() {
    hub_ = object().GetComponentInParent<PlayerEventHub>(true);
    if (PlayerEventHub* hub = hub_.get()) {
        healthSeen_ = hub->Health.Get();
        for (Shooter* s : hub->object().GetComponentsInChildren<Shooter>(true)) {
            shooters_.emplace_back(s);
            shotsSeen_.push_back(s->shotsFired());
        }
    }
}

void ViewKick::Kick(float degrees) {
    if (reduced) {
        return;
    }
    offset_.x += degrees;
    // The jolt sideways swings the other way each time.
    side_ = -side_;
    // The first kick of 1 degree swings 0.33 to the left, because side_ starts at 1 and flips
    // before use.
    offset_.y += degrees * 0.33f * side_;
    const float size = glm::length(offset_);
    if (size > maxKick) {
        // Scaling both parts keeps the direction of the kick while its length drops to maxKick.
        offset_ *= maxKick / size;
    }
}

void ViewKick::OnFrame() {
    const float dt = deltaTime();
    if (dt <= 0) {
        return;
    }
    for (std::size_t i = 0; i < shooters_.size(); ++i) {
        if (const Shooter* s = shooters_[i].get()) {
            const int fired = s->shotsFired();
            if (fired > shotsSeen_[i]) {
                // Several rounds since the last look make one kick: 3 rounds at 0.1 give 0.3
                // degrees and a single sideways flip.
                Kick(fireKick * static_cast<float>(fired - shotsSeen_[i]));
            }
            shotsSeen_[i] = fired;
        }
    }
    if (const PlayerEventHub* hub = hub_.get()) {
        const float health = hub->Health.Get();
        if (health < healthSeen_) {
            Kick(hitKick * (healthSeen_ - health) / 10);
        }
        // Stored after healing as well, so the next loss is measured from the healed value.
        healthSeen_ = health;
    }
    // A power of dt makes the decay independent of the frame rate: at 0.9995, half a second leaves
    // about 2.2% of the offset, in however many frames.
    offset_ *= reduced ? 0.0f : std::pow(1 - recovery, dt);
    Apply();
}

void ViewKick::Apply() {
    // A negative turn about x raises the view.
    transform().SetLocalRotation(Euler(-offset_.x, offset_.y, 0));
}

void ViewKick::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, fireKick);
    GUNNER_FIELD(f, hitKick);
    GUNNER_FIELD(f, maxKick);
    GUNNER_FIELD(f, recovery);
    GUNNER_FIELD(f, reduced);
}

}  // namespace engine
