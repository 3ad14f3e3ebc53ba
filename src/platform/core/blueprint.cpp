/*
 * Builds prototype trees and copies object trees, either into a world or into another prototype. A
 * copy runs in two passes: the first makes every object and component and notes which source each
 * came from, the second copies the fields and redirects handles through those notes. Fields travel
 * by position: a Recorder visits the source component and lists its values, then an Applier visits
 * the new component and takes them back in the same order.
 */
#include "platform/core/blueprint.h"

#include <string>
#include <variant>

namespace engine {

// A source outside the copied trees is not in the table and comes back unchanged, and so does
// null. That is how handles to other objects are kept.
GameObject* ObjectMap::Map(GameObject* source) const {
    auto it = objects.find(source);
    return it == objects.end() ? source : it->second;
}

Component* ObjectMap::Map(Component* source) const {
    auto it = components.find(source);
    return it == components.end() ? source : it->second;
}

GameObject& Blueprint::AddObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name), nullptr);
    // The reference stays good after the move below, since only the owning pointer moves and not
    // the object.
    GameObject& added = *object;
    objects_.push_back(std::move(object));
    if (parent) {
        added.transform().SetParent(&parent->transform(), false);
    } else {
        roots_.push_back(&added);
    }
    return added;
}

GameObject* Blueprint::Adopt(ObjectTree tree, GameObject* parent) {
    for (GameObject* root : tree.roots) {
        if (parent) {
            root->transform().SetParent(&parent->transform(), false);
        } else {
            roots_.push_back(root);
        }
    }
    // Only ownership moves here. The objects stay at their addresses, so the root pointers handed
    // out above, and the one returned below, remain valid; an empty tree returns null.
    for (auto& object : tree.objects) {
        objects_.push_back(std::move(object));
    }
    return tree.root();
}

namespace {

// One recorded field value of the source component, in visiting order. Plain values are
// copied: an enum or a named enum reaches the visitor as a temporary that is gone by the time
// the copy is applied.
struct Recorded {
    // Stays monostate for object, asset and list slots, which use the members below instead.
    std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Vec4, Quat, Color>
        value;
    GameObject* object = nullptr;
    Component* component = nullptr;
    // Shared ownership keeps the asset alive between recording and applying.
    std::shared_ptr<const Asset> asset;
    std::vector<Recorded> list;
};

// Field names are ignored, so the order of the visits is the only link between a recorded value
// and its field.
class Recorder final : public Fields {
public:
    explicit Recorder(std::vector<Recorded>& into) : fields(into) {}

    std::vector<Recorded>& fields;

    void Visit(std::string_view, bool& v) override { Value(v); }
    void Visit(std::string_view, int& v) override { Value(v); }
    void Visit(std::string_view, float& v) override { Value(v); }
    void Visit(std::string_view, std::string& v) override { Value(v); }
    void Visit(std::string_view, Vec2& v) override { Value(v); }
    void Visit(std::string_view, Vec3& v) override { Value(v); }
    void Visit(std::string_view, Vec4& v) override { Value(v); }
    void Visit(std::string_view, Quat& v) override { Value(v); }
    void Visit(std::string_view, Color& v) override { Value(v); }
    void Visit(std::string_view, ObjectSlot& slot) override {
        Recorded r;
        r.object = slot.object();
        r.component = slot.component();
        fields.push_back(std::move(r));
    }
    void Visit(std::string_view, AssetSlot& slot) override {
        Recorded r;
        r.asset = slot.share();
        fields.push_back(std::move(r));
    }
    void Visit(std::string_view, ListSlot& slot) override {
        std::vector<Recorded> elements;
        // Elements go into a list of their own, so a whole list takes up one entry in the outer
        // order and the fields after it still line up.
        Recorder recorder(elements);
        for (std::size_t i = 0; i < slot.size(); ++i) {
            slot.VisitElement(recorder, i);
        }
        Recorded r;
        r.list = std::move(elements);
        fields.push_back(std::move(r));
    }

private:
    template <class T>
    void Value(const T& v) {
        Recorded r;
        r.value = v;
        fields.push_back(std::move(r));
    }
};

// Plays a recording back into a component of the same class. It refers to the list and the map
// without owning them, so both must outlive it.
class Applier final : public Fields {
public:
    Applier(const std::vector<Recorded>& fields, const ObjectMap* map)
        : fields_(fields), map_(map) {}

    void Visit(std::string_view, bool& v) override { Take(v); }
    void Visit(std::string_view, int& v) override { Take(v); }
    void Visit(std::string_view, float& v) override { Take(v); }
    void Visit(std::string_view, std::string& v) override { Take(v); }
    void Visit(std::string_view, Vec2& v) override { Take(v); }
    void Visit(std::string_view, Vec3& v) override { Take(v); }
    void Visit(std::string_view, Vec4& v) override { Take(v); }
    void Visit(std::string_view, Quat& v) override { Take(v); }
    void Visit(std::string_view, Color& v) override { Take(v); }
    void Visit(std::string_view, ObjectSlot& slot) override {
        const Recorded& r = Next();
        // The component is tested first because a slot can report an object as well, and mapping
        // only the object would lose which component was meant.
        if (r.component) {
            slot.AssignComponent(map_ ? map_->Map(r.component) : r.component);
        } else {
            slot.Assign(map_ ? map_->Map(r.object) : r.object);
        }
    }
    void Visit(std::string_view, AssetSlot& slot) override { slot.Assign(Next().asset); }
    void Visit(std::string_view, ListSlot& slot) override {
        const Recorded& r = Next();
        // The number of recorded entries is taken as the number of elements, so each element has
        // to record exactly one entry.
        slot.Resize(r.list.size());
        Applier elements(r.list, map_);
        for (std::size_t i = 0; i < r.list.size(); ++i) {
            slot.VisitElement(elements, i);
        }
    }

private:
    // Throws when the target visits more fields than were recorded, rather than reading past the
    // end.
    const Recorded& Next() { return fields_.at(index_++); }
    template <class T>
    void Take(T& v) {
        // Throws when the recorded type differs from the field's type, which happens if the two
        // visits get out of step.
        v = std::get<T>(Next().value);
    }

    const std::vector<Recorded>& fields_;
    const ObjectMap* map_;
    std::size_t index_ = 0;
};

// Copies one object, then its children, so parents land in tree.objects before their children.
// Fields are left alone here; pairs collects the components whose fields are still to be copied.
void CopyObjects(const GameObject& source, GameObject* parent, World* world, ObjectTree& tree,
                 ObjectMap& map, std::vector<std::pair<Component*, Component*>>& pairs) {
    auto copy = std::make_unique<GameObject>(source.name(), world);
    GameObject& made = *copy;
    tree.objects.push_back(std::move(copy));
    map.objects[&source] = &made;
    if (parent) {
        made.transform().SetParent(&parent->transform(), false);
    } else {
        tree.roots.push_back(&made);
    }
    CopyObjectSettings(source, made);
    const Transform& from = source.transform();
    for (const auto& component : source.components()) {
        std::unique_ptr<Component> fresh = component->type().Create();
        // A component whose type creates no instance is left out of the copy, the map and the
        // pairs.
        if (!fresh) {
            continue;
        }
        Component& added = made.AddComponent(std::move(fresh));
        map.components[component.get()] = &added;
        pairs.emplace_back(component.get(), &added);
    }
    for (const Transform* child : from.children()) {
        CopyObjects(child->object(), &made, world, tree, map, pairs);
    }
}

}  // namespace

void CopyObjectSettings(const GameObject& source, GameObject& made) {
    made.SetTag(source.tag());
    made.SetLayer(source.layer());
    made.SetActive(source.activeSelf());
    const Transform& from = source.transform();
    made.transform().SetLocalPosition(from.localPosition());
    made.transform().SetLocalRotation(from.localRotation());
    made.transform().SetLocalScale(from.localScale());
}

void CopyFields(Component& from, Component& to, const ObjectMap* map) {
    // Every clone copies the fields of each of its components: one list, kept from copy to
    // copy, is not built anew each time.
    thread_local std::vector<Recorded> recorded;
    // Clearing keeps the storage for the next copy. As the list is shared by all calls on a
    // thread, a Describe must not lead back into CopyFields while it is in use.
    recorded.clear();
    Recorder recorder(recorded);
    from.Describe(recorder);
    Applier applier(recorded, map);
    to.Describe(applier);
}

ObjectTree CopyTrees(const std::vector<GameObject*>& sources, World* world) {
    ObjectTree tree;
    ObjectMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    for (const GameObject* source : sources) {
        CopyObjects(*source, nullptr, world, tree, map, pairs);
    }
    // Fields wait until every source has been copied, because a handle may point at an object made
    // later. If the first source refers to the second, the second has no entry in the map until
    // the loop above ends.
    for (auto& [from, to] : pairs) {
        CopyFields(*from, *to, &map);
    }
    return tree;
}

ObjectTree CopyTree(const GameObject& source, World* world) {
    // The cast only fits the source into the list's element type; CopyObjects takes it as const
    // again.
    return CopyTrees({const_cast<GameObject*>(&source)}, world);
}

}  // namespace engine
