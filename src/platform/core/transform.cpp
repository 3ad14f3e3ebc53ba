/*
 * Holds a tree of placements and works out world placements on demand. A setter first calls
 * KeepTickStart, which saves the local values the tick began with, then stores the new value and
 * calls MarkMoved, which marks the whole subtree stale, gives it new versions and tells the
 * watchers. The world values are computed when a getter next calls Refresh, which brings the
 * parents up to date on the way. drawn() blends from the saved values to the present ones without
 * touching that cache; Snap, used by SetParent, turns the blending off for the tick.
 */
#include "platform/core/transform.h"

#include "platform/base/assertion.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// One counter for all placements, so a version number is never given to two changes of different
// placements. It starts at 1, which leaves 0 free to mean no version seen yet.
std::uint64_t nextVersion = 1;

// An axis with a divisor of nearly zero gives 0 and not infinity: {6, 4, 5} by {2, 0, 1} is {3, 0,
// 5}.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto div = [](float x, float y) { return std::abs(y) < 1e-12f ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

Transform::Transform(GameObject& owner)
    : owner_(owner), version_(nextVersion++), localVersion_(version_) {}

Transform::~Transform() {
    GUNNER_ASSERT(watches_ == 0, "a placement destroyed while it is watched");
}

Lifeline Transform::lifeline() const {
    return owner_.lifeline();
}

// Takes the number that MarkWorldMoved is about to give version_, so after a move of its own both
// versions are equal. When a parent moves, version_ alone grows past localVersion_.
void Transform::MarkMoved() {
    localVersion_ = nextVersion;
    MarkWorldMoved();
}

// Goes through the whole subtree even where it is already stale, because each version must grow
// with each move. The watcher is told before the children are marked, so a child's world placement
// read from inside OnPlacementMoved may still be the old one.
void Transform::MarkWorldMoved() {
    stale_ = true;
    version_ = nextVersion++;
    if (watcher_ && !moveNoted_) {
        moveNoted_ = watcher_->OnPlacementMoved(*this);
    }
    for (Transform* c : children_) {
        c->MarkWorldMoved();
    }
}

void Transform::AddWatch(PlacementWatcher& watcher) {
    GUNNER_ASSERT(!watcher_ || watcher_ == &watcher, "a placement watched by two watchers");
    watcher_ = &watcher;
    ++watches_;
}

// Only the last watch clears the watcher and the noted move; the noted flag is read before it is
// cleared, since the caller needs it to drop what it kept.
bool Transform::RemoveWatch() {
    GUNNER_ASSERT(watches_ > 0, "RemoveWatch of a placement nobody watches");
    if (--watches_ > 0) {
        return false;
    }
    watcher_ = nullptr;
    const bool noted = moveNoted_;
    moveNoted_ = false;
    return noted;
}

void Transform::Refresh() const {
    if (!stale_) {
        return;
    }
    // The parent's getters refresh the parent first, so a stale chain is brought up to date from
    // the root down.
    if (parent_) {
        const Mat4& p = parent_->localToWorld();
        world_.position = Vec3(p * Vec4(localPosition_, 1));
        world_.rotation = glm::normalize(parent_->rotation() * localRotation_);
        world_.scale = parent_->lossyScale() * localScale_;
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    // Translation x rotation x scale, written out: rounds and their tracers move every frame.
    const glm::mat3 turn = glm::mat3_cast(localRotation_);
    Mat4 local(1);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = Vec4(turn[axis] * localScale_[axis], 0);
    }
    local[3] = Vec4(localPosition_, 1);
    world_.matrix = parent_ ? parent_->localToWorld() * local : local;
    stale_ = false;
}

std::uint64_t Transform::CurrentTick() const {
    const World* world = owner_.world();
    return world ? world->clock().tickCount() : 0;
}

// Only the first change in a tick saves the values; later ones in the same tick find movedTick_
// equal and leave them, so a position set from 1 to 2 and then to 5 is still blended from 1. It
// must run before the local values are written.
void Transform::KeepTickStart() {
    const std::uint64_t tick = CurrentTick();
    if (tick != movedTick_) {
        tickStart_ = {localPosition_, localRotation_, localScale_};
        movedTick_ = tick;
        snapped_ = false;
    }
}

// Stamping the current tick keeps a later setter in the same tick from saving a start and clearing
// snapped_; blending begins again with the first move of a later tick.
void Transform::Snap() {
    movedTick_ = CurrentTick();
    snapped_ = true;
}

Transform::Drawn Transform::drawn(std::uint64_t tick, float fraction) const {
    const bool moved = movedTick_ == tick && !snapped_;
    Drawn above;
    if (parent_) {
        above = parent_->drawn(tick, fraction);
    }
    // With no motion of its own and none above, the cached matrix serves. If only a parent moved,
    // the local values are used unblended under the parent's blended matrix.
    if (!moved && !above.between) {
        return {localToWorld(), rotation(), false};
    }
    Vec3 position = localPosition_;
    Quat turn = localRotation_;
    Vec3 scale = localScale_;
    // A position that went from 2 to 4 in the tick is drawn at 2.5 for a fraction of 0.25.
    if (moved) {
        position = glm::mix(tickStart_.position, position, fraction);
        turn = glm::slerp(tickStart_.rotation, turn, fraction);
        scale = glm::mix(tickStart_.scale, scale, fraction);
    }
    const glm::mat3 axes = glm::mat3_cast(turn);
    Mat4 local(1);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = Vec4(axes[axis] * scale[axis], 0);
    }
    local[3] = Vec4(position, 1);
    if (!parent_) {
        return {local, turn, true};
    }
    return {above.matrix * local, glm::normalize(above.rotation * turn), true};
}

void Transform::SetLocalPosition(Vec3 position) {
    KeepTickStart();
    localPosition_ = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    KeepTickStart();
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    KeepTickStart();
    localScale_ = scale;
    MarkMoved();
}

Vec3 Transform::position() const {
    if (!parent_) {
        return localPosition_;
    }
    Refresh();
    return world_.position;
}

Quat Transform::rotation() const {
    if (!parent_) {
        return localRotation_;
    }
    Refresh();
    return world_.rotation;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) {
        return localScale_;
    }
    Refresh();
    return world_.scale;
}

const Mat4& Transform::localToWorld() const {
    Refresh();
    return world_.matrix;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// World rotation is the parent's times the local one, so the parent's inverse goes on the left to
// get the local one back.
void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

// Writes both values before one MarkMoved, so the subtree is walked once and no watcher sees the
// new position with the old rotation.
void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    KeepTickStart();
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * rotation);
    } else {
        localPosition_ = position;
        localRotation_ = glm::normalize(rotation);
    }
    MarkMoved();
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
    const Quat turn = Euler(eulerDegrees);
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
    const Quat turn = AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
    const Vec3 direction = worldPoint - position();
    // A point at the placement itself gives no direction to look in, so the rotation stays as it
    // is.
    if (glm::length(direction) > 1e-6f) {
        SetRotation(LookRotation(direction, worldUp));
    }
}

Vec3 Transform::TransformVector(Vec3 vector) const {
    return rotation() * (lossyScale() * vector);
}

Vec3 Transform::TransformPoint(Vec3 point) const {
    return Vec3(localToWorld() * Vec4(point, 1));
}

Vec3 Transform::InverseTransformDirection(Vec3 direction) const {
    return glm::inverse(rotation()) * direction;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    // Undo translation, rotation and scale separately so a zero scale does not poison it.
    return SafeDivide(glm::inverse(rotation()) * (point - position()), lossyScale());
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    GUNNER_ASSERT(!parent || parent->object().world() == object().world(),
                  "SetParent to an object of another world");
    // A parent from its own subtree would close a ring, and the walks up and down the tree would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // Read while the old parent is still linked, since the getters go through parent_.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    // The fields are set directly, so that watchers and the owner hear of the change once, when
    // both links and placement are complete. Without keepWorld the local values stay and the
    // object jumps to wherever they lead under the new parent.
    if (keepWorld) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
            localScale_ = SafeDivide(worldScale, parent_->lossyScale());
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // Its placement as the tick began was under the old parent: nothing to draw between.
    Snap();
    MarkMoved();
    owner_.OnParentChanged();
}

// An empty path gives this placement itself. The first child with a matching name is taken and
// there is no going back: if two children are called "arm" and only the second has a "hand",
// "arm/hand" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_) {
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// SetParent takes the child out of children_, so the loop works on what is left and does not
// iterate over a list that changes under it.
void Transform::DetachChildren() {
    while (!children_.empty()) {
        children_.back()->SetParent(nullptr, true);
    }
}

// The walk begins at this placement, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_) {
        at = at->parent_;
    }
    return *at;
}

int Transform::siblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace engine
