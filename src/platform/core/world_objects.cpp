/*
 * Brings objects into the world and runs the create and enable steps of their components.
 * CreateObject and the Clone overloads build a detached ObjectTree and hand it to Adopt, which
 * takes ownership, registers the objects and then calls CreateAndEnable. Later changes of
 * activation, or of a component's switch, arrive through the On... methods and end in the same
 * Enable and Disable. The flags created_ and live_ on each component keep OnCreate to one run and
 * OnEnable and OnDisable in pairs.
 */
#include "platform/core/world.h"

#include "platform/base/assertion.h"
#include "platform/core/behaviour.h"
#include "platform/core/blueprint.h"

#include <algorithm>

namespace engine {

// Objects entering the world (made, cloned or adopted) and the bookkeeping of their tags,
// activation and components.

GameObject& World::CreateObject(std::string name) {
    ObjectTree tree;
    tree.objects.push_back(std::make_unique<GameObject>(std::move(name), this));
    tree.roots.push_back(tree.objects.back().get());
    return *Adopt(std::move(tree));
}

GameObject* World::Clone(const Template& blueprint, Vec3 position, Quat rotation,
                         Transform* parent) {
    if (!blueprint || blueprint->roots().empty()) {
        return nullptr;
    }
    ObjectTree tree = CopyTree(blueprint->root(), this);
    GameObject& root = *tree.root();
    root.SetName(blueprint->root().name() + "(Clone)");
    // The parent is set before the placement, which is in world terms, and both before Adopt, so
    // OnCreate already sees the clone where it belongs.
    if (parent) {
        root.transform().SetParent(parent, false);
    }
    root.transform().SetPositionAndRotation(position, rotation);
    return Adopt(std::move(tree));
}

GameObject* World::Clone(const Template& blueprint) {
    if (!blueprint || blueprint->roots().empty()) {
        return nullptr;
    }
    const Transform& t = blueprint->root().transform();
    return Clone(blueprint, t.localPosition(), t.localRotation());
}

GameObject* World::Clone(const GameObject& original, Vec3 position, Quat rotation) {
    GUNNER_ASSERT(original.world() == this, "Clone of an object this world does not hold");
    ObjectTree tree = CopyTree(original, this);
    GameObject& root = *tree.root();
    root.SetName(original.name() + "(Clone)");
    root.transform().SetPositionAndRotation(position, rotation);
    return Adopt(std::move(tree));
}

GameObject* World::Adopt(ObjectTree tree) {
    std::vector<GameObject*> adopted;
    adopted.reserve(tree.objects.size());
    for (auto& object : tree.objects) {
        adopted.push_back(object.get());
        objects_.push_back(std::move(object));
    }
    // All objects are registered and their active state is refreshed before the first callback, so
    // an OnCreate can already find the rest of its tree by tag or name.
    for (GameObject* object : adopted) {
        Register(*object);
    }
    for (GameObject* root : tree.roots) {
        root->RefreshActiveInHierarchy();
    }
    CreateAndEnable(adopted);
    return tree.root();
}

void World::Register(GameObject& object) {
    object.world_ = this;
    // Where it was placed before it came in (a template's or a pooled clone's old place) is
    // no motion to draw.
    object.transform().Snap();
    object.serial_ = nextSerial_++;
    object.inWorld_ = true;
    tags_.Add(object);
    // Behaviours of inactive objects are listed too; Enable is what queues them for their start.
    for (const auto& c : object.components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            behaviours_.push_back(b);
        }
    }
}

// Works in two passes. With component A on a parent and B on its child, the order is A.OnCreate,
// B.OnCreate, A.OnEnable, B.OnEnable. Inactive objects are passed over and get their OnCreate when
// they are first activated.
void World::CreateAndEnable(const std::vector<GameObject*>& objects) {
    // A callback may remove objects of this list, so the walk keeps handles and tests them again
    // after each call.
    std::vector<Ref<GameObject>> handles(objects.begin(), objects.end());
    for (const auto& object : handles) {
        if (!object || !object->activeInHierarchy()) {
            continue;
        }
        // Goes by index because a callback may add components. One added during an OnCreate here
        // has already been created by OnComponentAdded, and created_ makes this loop skip it.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Component& c = *object->components()[i];
            if (!c.created_ && !c.removed_) {
                c.created_ = true;
                c.OnCreate();
            }
            if (!object) {
                break;
            }
        }
    }
    for (const auto& object : handles) {
        if (!object || !object->activeInHierarchy()) {
            continue;
        }
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Enable(*object->components()[i]);
            if (!object) {
                break;
            }
        }
    }
}

void World::Enable(Component& c) {
    // The created_ test matters when one OnCreate switches on a component whose own turn has not
    // come: it stays off until the second pass of CreateAndEnable.
    if (c.live_ || !c.enabled_ || c.removed_ || !c.created_ || !c.owner_->activeInHierarchy()) {
        return;
    }
    // Set before OnEnable, so a component that switches itself off in there still gets its
    // OnDisable.
    c.live_ = true;
    // Switching off and on again before the start step must not queue the behaviour twice, which
    // pendingStart_ prevents.
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->started_ && !b->pendingStart_) {
        b->pendingStart_ = true;
        pendingStarts_.push_back(b);
    }
    c.OnEnable();
}

void World::Disable(Component& c) {
    if (!c.live_) {
        return;
    }
    c.live_ = false;
    c.OnDisable();
}

void World::OnTagChanged(GameObject& object, const std::string& oldTag) {
    tags_.Retag(object, oldTag);
}

void World::OnActivationChanged(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    if (object.activeInHierarchy()) {
        CreateAndEnable(tree);
        return;
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Disable(*o->components()[i]);
        }
        // Only deactivation comes through here; switching off a single component calls Disable
        // alone and does not stop its sequences.
        StopSequencesOf(*o);
    }
}

void World::OnComponentAdded(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        behaviours_.push_back(b);
    }
    // On an inactive object nothing runs yet; CreateAndEnable picks the component up once the
    // object is activated.
    if (component.owner_->activeInHierarchy()) {
        if (!component.created_) {
            component.created_ = true;
            component.OnCreate();
        }
        Enable(component);
    }
}

void World::OnComponentSwitched(Component& component) {
    if (component.enabled_) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void World::CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        CollectTree(child->object(), out);
    }
}

}  // namespace engine
