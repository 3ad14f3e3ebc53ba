#pragma once

// The placement of a scene object: local position, rotation and scale under an optional
// parent, with the world placement derived from the chain of parents. For drawing between two
// ticks it also keeps its local placement as the current tick found it, so what is drawn can
// be placed part of the way from there (drawn()); the simulation never reads that.

#include "platform/base/math.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Lifeline;

// Told when a placement it watches may have moved in the world (its own move, or a parent's).
class PlacementWatcher {
public:
    // True when the watcher keeps the move in mind: the placement then tells it of no further
    // move until Transform::ForgetMove.
    virtual bool OnPlacementMoved(Transform& placement) = 0;

protected:
    virtual ~PlacementWatcher() = default;
};

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& object() const { return owner_; }
    // A placement lives exactly as long as its object; handles to it share the object's.
    Lifeline lifeline() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    // World scale as the product of the local scales up the chain (shear ignored).
    Vec3 lossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;

    // Self: the offset is turned by the own rotation first (scale is not applied).
    void Translate(Vec3 offset, Space space = Space::Self);
    // Euler angles (z, x, y) applied after the current rotation (Self) or before it (World).
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void LookAt(Vec3 worldPoint, Vec3 worldUp = kUp);

    Vec3 TransformDirection(Vec3 direction) const { return rotation() * direction; }
    Vec3 TransformVector(Vec3 vector) const;
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 InverseTransformDirection(Vec3 direction) const;
    Vec3 InverseTransformPoint(Vec3 point) const;

    Transform* parent() const { return parent_; }
    // keepWorld: the world placement stays as it was and the local one is recomputed.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return children_.at(index); }
    // A descendant by a path of child names separated by '/'.
    Transform* Find(std::string_view path) const;
    // Every child is unparented, keeping its world placement.
    void DetachChildren();
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();
    int siblingIndex() const;

    // Grows whenever the world placement may have changed (own, or any parent's).
    std::uint64_t version() const { return version_; }
    // Grows whenever its own local placement or its parent is set (not when a parent moves);
    // drawn from the same counter as version().
    std::uint64_t localVersion() const { return localVersion_; }

    // Where to draw it: the world placement `fraction` (0 to 1) of the way from where the
    // placements up its chain were as tick `tick` began to where they are now. A placement
    // that did not move in that tick, or jumped (Snap), is drawn where it is.
    struct Drawn {
        Mat4 matrix{1};
        Quat rotation = Identity();
        bool between = false;  // somewhere between two ticks, not where it is now

        Vec3 position() const { return Vec3(matrix[3]); }
    };
    Drawn drawn(std::uint64_t tick, float fraction) const;
    // What it was moved through so far this tick is no motion to draw: it has come into the
    // world, or jumped.
    void Snap();

    // A placement has at most one watcher, which may watch it several times over (once for
    // each thing it keeps of it); moves are told while any watch remains.
    void AddWatch(PlacementWatcher& watcher);
    // Ends one watch. True when that was the last one and a move was still kept in mind: the
    // watcher should forget it.
    bool RemoveWatch();
    // The watcher has dealt with the move it kept in mind; the next move is told again.
    void ForgetMove() { moveNoted_ = false; }
    bool moveNoted() const { return moveNoted_; }

private:
    void MarkMoved();
    void MarkWorldMoved();
    void Refresh() const;
    // Before its local placement changes: keeps it as the tick found it.
    void KeepTickStart();
    std::uint64_t CurrentTick() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vec3 localPosition_{0};
    Quat localRotation_ = Identity();
    Vec3 localScale_{1};

    // The local placement as tick movedTick_ began; snapped_: nothing of it to draw.
    struct TickStart {
        Vec3 position{0};
        Quat rotation = Identity();
        Vec3 scale{1};
    };
    TickStart tickStart_;
    std::uint64_t movedTick_ = 0;
    bool snapped_ = true;

    struct WorldCache {
        Vec3 position{0};
        Quat rotation = Identity();
        Vec3 scale{1};
        Mat4 matrix{1};
    };
    mutable WorldCache world_;
    mutable bool stale_ = false;
    std::uint64_t version_ = 0;
    std::uint64_t localVersion_ = 0;
    PlacementWatcher* watcher_ = nullptr;
    int watches_ = 0;
    bool moveNoted_ = false;
};

}  // namespace engine
