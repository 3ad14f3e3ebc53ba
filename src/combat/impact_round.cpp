/*
 * Holds the strike steps that HitscanBullet and RaycastBullet call in the same order: effects,
 * sound, damage. Each subclass must first place the round at the point of impact and fill m_Audio,
 * since the sound is skipped without it.
 */
#include "combat/impact_round.h"

#include "combat/hit_notices.h"

#include "platform/audio/audio_emitter.h"
#include "platform/core/world.h"

namespace game {

using namespace engine;

void ImpactRound::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, Damage);
    GUNNER_FIELD(f, DamageMethodName);
    GUNNER_FIELD(f, m_SparkFactor);
    GUNNER_FIELD(f, m_ImpactPrefab);
    GUNNER_FIELD(f, m_DustPrefab);
    GUNNER_FIELD(f, m_SparkPrefab);
    GUNNER_FIELD(f, m_DebrisPrefab);
    GUNNER_FIELD(f, m_WaterSplashPrefab);
    GUNNER_FIELD(f, m_ImpactSounds);
    GUNNER_FIELD(f, SoundImpactPitch);
}

void ImpactRound::SpawnImpactEffects(Vec3 position, Quat rotation, const GameObject& hit) const {
    if (m_ImpactPrefab) {
        Clone(m_ImpactPrefab, position, rotation);
    }
    if (m_DustPrefab) {
        Clone(m_DustPrefab, position, rotation);
    }
    // A factor of 0.5 gives a spark on about half of the strikes.
    if (m_SparkPrefab && random().Value() < m_SparkFactor) {
        Clone(m_SparkPrefab, position, rotation);
    }
    if (m_DebrisPrefab) {
        Clone(m_DebrisPrefab, position, rotation);
    }
    if (m_WaterSplashPrefab && hit.CompareTag("Water")) {
        Clone(m_WaterSplashPrefab, position, rotation);
    }
}

void ImpactRound::PlayImpactSound() {
    if (m_ImpactSounds.empty() || !m_Audio) {
        return;
    }
    // At half time scale the default range of 1 to 1.5 becomes 0.5 to 0.75.
    m_Audio->SetPitch(random().Range(SoundImpactPitch.x, SoundImpactPitch.y) * clock().timeScale());
    // Relies on the integer Range leaving out its upper end: three clips give 0, 1 or 2.
    const int index = random().Range(0, static_cast<int>(m_ImpactSounds.size()));
    m_Audio->PlayOneShot(m_ImpactSounds[static_cast<std::size_t>(index)]);
}

void ImpactRound::SendDamage(GameObject& hit) const {
    // Enemy guns fire rounds tagged "Bullet"; only the player's count.
    if (hit.CompareTag("Enemy") && !object().CompareTag("Bullet")) {
        // The round's own position is taken as the point struck, so it must already be there when
        // this is called.
        HitNotices::Of(world()).NoteHit(gameTime(), transform().position(), &hit);
    }
    hit.SendMessage(DamageMethodName, Damage);
}

}  // namespace game
