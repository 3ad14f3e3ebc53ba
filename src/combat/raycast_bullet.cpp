/*
 * Does the whole shot in OnStart: trail, ray, placing the hole, push, effects, sound and damage,
 * then the choice of who removes the object. The order matters, as the shared strike steps use the
 * round's position after it has been moved to the surface. TryDestroy and TryDestroyLater then
 * call each other until the sound is over.
 */
#include "combat/raycast_bullet.h"

#include "platform/audio/audio_emitter.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/fps/decal_keeper.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_renderer.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kRetryDelay = 1;

}  // namespace

void RaycastBullet::Describe(Fields& f) {
    ImpactRound::Describe(f);
    GUNNER_FIELD(f, IgnoreLocalPlayer);
    GUNNER_FIELD(f, Range);
    GUNNER_FIELD(f, Force);
    GUNNER_FIELD(f, NoDecalOnTheseLayers);
    GUNNER_FIELD(f, m_BulletTrail);
}

void RaycastBullet::DescribeMethods(MethodTable& m) {
    ImpactRound::DescribeMethods(m);
    m.Add("TryDestroy", &RaycastBullet::TryDestroy);
}

void RaycastBullet::OnStart() {
    Transform& t = transform();
    m_Audio = GetComponent<AudioEmitter>();
    const Vec3 origin = t.position();
    const Vec3 direction = t.forward();

    if (m_BulletTrail) {
        Clone(m_BulletTrail, t.position(), t.rotation());
    }

    // The ray passes through these layers, so volumes on them neither stop the round nor take
    // damage.
    LayerMask mask = kAllLayers & ~(LayerBit(Layers::kIgnoreRaycast) | LayerBit(Layers::kWater) |
                                    LayerBit(Layers::kPickup) | LayerBit(Layers::kTrigger) |
                                    LayerBit(Layers::kDebris));
    if (IgnoreLocalPlayer) {
        mask &= ~LayerBit(Layers::kLocalPlayer);
    }
    RaycastHit hit;
    if (!PhysicsWorld::Of(world()).Raycast(origin, direction, hit, Range, mask)) {
        Destroy(object());
        return;
    }

    GameObject& volumeObject = hit.collider->object();
    PhysicsBody* hitBody = hit.collider->attachedBody();
    // The hole sticks to the body that owns the volume, so it moves with the whole object, while
    // effects and damage go to the volume's own object.
    Transform& hitTransform = hitBody ? hitBody->transform() : volumeObject.transform();

    const Vec3 scale = t.localScale();
    t.SetParent(&hitTransform);
    t.SetLocalPosition(hitTransform.InverseTransformPoint(hit.point));
    t.SetRotation(LookRotation(hit.normal));
    if (hitTransform.lossyScale() == Vec3(1, 1, 1)) {
        t.Rotate(Vec3(0, 0, static_cast<float>(random().Range(0, 360))), Space::Self);
    } else {
        // Under a scaled parent the hole would be stretched. It is detached, given back the scale
        // saved before the first SetParent, and attached again; only holes on unscaled parents get
        // the random turn.
        t.SetParent(nullptr);
        t.SetLocalScale(scale);
        t.SetParent(&hitTransform);
    }

    // Nothing is pushed while the game stands still: the push grows as time slows down.
    const float timeScale = clock().timeScale();
    if (hitBody && !hitBody->isKinematic && timeScale > 0) {
        // direction was copied before the round was turned to the surface normal, so the push
        // still follows the shot. A Force of 100 at half time scale becomes 200.
        hitBody->AddForceAtPosition(direction * Force / timeScale, hit.point);
    }

    SpawnImpactEffects(t.position(), t.rotation(), volumeObject);
    PlayImpactSound();
    SendDamage(volumeObject);

    const int hitLayer = hitTransform.object().layer();
    if (std::find(NoDecalOnTheseLayers.begin(), NoDecalOnTheseLayers.end(), hitLayer) !=
        NoDecalOnTheseLayers.end()) {
        TryDestroy();
        return;
    }
    DecalKeeper* keeper = world().FindObjectOfType<DecalKeeper>();
    // Without a mesh there is no hole to keep, so the object only waits for its sound.
    if (GetComponent<MeshRenderer>() && keeper) {
        keeper->Add(object());
    } else {
        TryDestroyLater();
    }
}

void RaycastBullet::TryDestroy() {
    if (!m_Audio || !m_Audio->isPlaying()) {
        Destroy(object());
        return;
    }
    // A 2.5 s sound checked at 0, 1 and 2 s is still playing; the check at 3 s removes the round.
    TryDestroyLater();
}

void RaycastBullet::TryDestroyLater() {
    world().timers().In(kRetryDelay, *this, [this] { TryDestroy(); });
}

}  // namespace game
