/*
 * Moves a wreck by hand each frame until something sets off Detonate: the timer started in
 * OnStart, or a contact with an object tagged "Water" or "Player". The contact handler decides
 * what goes with the blast, such as spray or hidden meshes, while Detonate does what is common to
 * all three cases and may bring the object's removal forward.
 */
#include "combat/fall_down.h"

#include "platform/audio/audio_emitter.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/particle_system.h"

namespace game {

using namespace engine;

namespace {

constexpr float kDetonateTime = 7;
constexpr float kLifeTime = 7.5f;
constexpr float kExplosionLifeTime = 1;
constexpr float kChopperDrift = 5;
constexpr float kRollRate = 330;
constexpr float kSideSpeed = 10;

}  // namespace

void FallDown::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, m_TypeOfPlane);
    GUNNER_FIELD(f, explosion);
    GUNNER_FIELD(f, waterParticle);
    GUNNER_FIELD(f, brokenParticleEffect);
    GUNNER_FIELD(f, m_ExplosionSoundFx);
}

void FallDown::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("Detonate", &FallDown::Detonate);
    m.Add("EffectWaterParticle", &FallDown::EffectWaterParticle);
}

void FallDown::OnStart() {
    // The name must match the one added in DescribeMethods.
    Invoke("Detonate", kDetonateTime);
    Destroy(object(), kLifeTime);
}

void FallDown::OnFrame() {
    const float dt = deltaTime();
    Transform& t = transform();
    if (m_TypeOfPlane == TypeOfPlane::Chopper) {
        t.Rotate(kUp, 2 * rotationSpeed * dt, Space::World);
        // The drift is 5 along x and 5 along z, so about 7 units a second on the diagonal,
        // whatever way the wreck faces.
        t.Translate(Vec3(1, 0, 1) * kChopperDrift * dt, Space::World);
        return;
    }
    t.Rotate(Vec3(-dt, dt, 0), Space::World);
    t.Rotate(t.forward() * kRollRate * dt, Space::World);
    // The roll turns right() as well, so the sideways 10 keeps changing direction and the wreck
    // corkscrews around its forward path of 100 a second.
    t.Translate(t.forward() * speed * dt + t.right() * kSideSpeed * dt, Space::World);
}

void FallDown::OnContactEnter(const Contact& contact) {
    const GameObject& other = contact.otherObject();
    // explosed limits the blast and spray to the first touch of the water. Only a Flighter
    // vanishes there; other kinds stay visible as they sink, whereas on the ship every kind is
    // hidden.
    if (other.CompareTag("Water") && !explosed) {
        Detonate();
        EffectWaterParticle();
        explosed = true;
        if (m_TypeOfPlane == TypeOfPlane::Flighter) {
            HideMeshes();
        }
    } else if (other.CompareTag("Player")) {
        HideMeshes();
        Detonate();
        explosed = true;
    }
}

void FallDown::Detonate() {
    // Brings the helicopter spin almost to a halt: with a frame of 0.02 s, 150 is clamped to 0.02.
    rotationSpeed = Clamp(rotationSpeed, 0, deltaTime());
    for (Collider* volume : object().GetComponentsInChildren<Collider>(true)) {
        volume->SetEnabled(false);
    }
    if (explosion) {
        if (GameObject* blast = Clone(explosion, transform().position(), transform().rotation())) {
            Destroy(*blast, kExplosionLifeTime);
        }
    }
    if (brokenParticleEffect) {
        // The particles already in the air fade where they are.
        for (ParticleEmitter* emitter :
             brokenParticleEffect->GetComponentsInChildren<ParticleEmitter>(true)) {
            emitter->emit = false;
            // Unparented so that the smoke is not destroyed along with the wreck.
            emitter->transform().SetParent(nullptr);
        }
        for (ParticleSystem* system :
             brokenParticleEffect->GetComponentsInChildren<ParticleSystem>(true)) {
            system->Stop();
            system->transform().SetParent(nullptr);
        }
    }
    if (m_ExplosionSoundFx) {
        if (auto* audio = GetComponent<AudioEmitter>()) {
            audio->SetClip(m_ExplosionSoundFx);
            audio->SetRolloff(AudioRolloff::Linear);
            audio->SetPlayOnCreate(true);
            audio->SetLoop(false);
            audio->Play();
        }
        // The wreck stays until its sound ends, but the removal set in OnStart still holds: a 2 s
        // clip started at 3 s ends it at 5 s, one started at 7 s is cut at 7.5 s. Without a clip
        // only the OnStart removal applies.
        Destroy(object(), m_ExplosionSoundFx->length());
    }
}

void FallDown::EffectWaterParticle() {
    if (waterParticle) {
        Clone(waterParticle, transform().position(), Identity());
    }
}

void FallDown::HideMeshes() {
    for (MeshRenderer* mesh : object().GetComponentsInChildren<MeshRenderer>(true)) {
        mesh->SetEnabled(false);
    }
}

}  // namespace game
