#pragma once

// A spawn template (or a scene file) parsed once: a tree of detached prototype objects with
// their components and field values. Cloning builds fresh objects from it; handles inside the
// tree point at the clone's own objects, handles elsewhere are kept.

#include "platform/base/asset.h"
#include "platform/core/game_object.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Freshly built object trees, not yet placed in any world, listed parents before children.
struct ObjectTree {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    GameObject* root() const { return roots.empty() ? nullptr : roots.front(); }
};

// Where each copied object and component came from.
class ObjectMap {
public:
    GameObject* Map(GameObject* source) const;
    Component* Map(Component* source) const;

    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

class Blueprint : public Asset {
public:
    static constexpr std::string_view kKind = "template";

    explicit Blueprint(std::string name) : Asset(std::move(name)) {}

    // The top objects in order; a template has exactly one.
    const std::vector<GameObject*>& roots() const { return roots_; }
    GameObject& root() const { return *roots_.front(); }

    // Building: a new detached object under `parent` (or a new root).
    GameObject& AddObject(std::string name, GameObject* parent = nullptr);
    // Building: takes detached trees made elsewhere (a copy of another template, say) and
    // hangs their roots under `parent` (or makes them roots). Returns the first root.
    GameObject* Adopt(ObjectTree tree, GameObject* parent);

private:
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

// Copies the trees under `sources` into new objects bound to `world` (none for another
// prototype). Scene-set fields are copied; handles that point into the copied trees are
// pointed at the matching new objects and components, others are kept.
ObjectTree CopyTrees(const std::vector<GameObject*>& sources, World* world);
ObjectTree CopyTree(const GameObject& source, World* world);

// Gives `made` what a copy takes from its source object besides its name, parent and
// components: tag, layer, active flag and local placement.
void CopyObjectSettings(const GameObject& source, GameObject& made);

// Copies the scene-set fields of `from` into `to` (same class), mapping handles through `map`.
void CopyFields(Component& from, Component& to, const ObjectMap* map);

}  // namespace engine
