/*
 * Turns a JSON scene or template into a blueprint, or into the first error met. ParseSceneFile
 * reads the text and derives the name, and ParseScene runs a SceneBuilder over the document.
 * BuildObject walks the objects recursively, copies templates found through Resources (which may
 * come back here for another file), indexes ids and names, and queues components with their JSON.
 * Once the whole tree stands, ApplyFields lets the components read their values, with Resolve
 * turning texts into objects.
 */
#include "platform/core/scene_file.h"

#include "platform/core/component_type.h"
#include "platform/core/json_fields.h"
#include "platform/core/layers.h"
#include "platform/core/resources.h"
#include "platform/files/json_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace engine {

using nlohmann::json;

namespace {

// Anything else in an object is an error, so a misspelt key is reported rather than ignored.
// "comment" is accepted and its value is never read.
const std::set<std::string> kObjectKeys = {
    "name",  "id",         "tag",      "layer",    "active",    "position", "rotation",
    "scale", "components", "children", "template", "overrides", "parent",   "comment"};

// Builds a blueprint from a parsed file in two passes: first every object and component (so
// every handle has something to point at), then every field value.
class SceneBuilder {
public:
    SceneBuilder(std::string file, Resources& resources, const std::string& name)
        : file_(std::move(file)),
          resources_(resources),
          blueprint_(std::make_shared<Blueprint>(name)) {
        // The resolver holds this, so a builder must stay where it was made: a copy would look
        // names up in the first one's tables.
        resolver_ = [this](const std::string& ref, std::string& problem) {
            return Resolve(ref, problem);
        };
    }

    // The document must stay alive through the second pass, since pending_ keeps pointers into it.
    // The result holds a blueprint or an error, never both.
    ParseResult Build(const json& document, bool isTemplate) {
        if (isTemplate) {
            if (!document.is_object()) {
                return Failed("", "a template file holds one object");
            }
            BuildObject(document, "", nullptr, 1);
        } else {
            if (!document.is_object() || !document.contains("objects")) {
                return Failed("", "a scene file holds an \"objects\" list");
            }
            for (const auto& [key, v] : document.items()) {
                if (key != "objects" && key != "comment") {
                    return Failed("/" + key, "unknown key");
                }
            }
            const json& objects = document["objects"];
            if (!objects.is_array()) {
                return Failed("/objects", "expected a list of objects");
            }
            for (std::size_t i = 0; i < objects.size() && error_.empty(); ++i) {
                BuildObject(objects[i], "/objects/" + std::to_string(i), nullptr, 1);
            }
        }
        // Fields are read in the order queued, so the overrides of a copy are applied after the
        // components and children added to it.
        for (const Pending& p : pending_) {
            if (!error_.empty()) {
                break;
            }
            ApplyFields(p);
        }
        if (!error_.empty()) {
            return {nullptr, error_};
        }
        return {blueprint_, ""};
    }

private:
    // One set of field values waiting for the second pass. The component belongs to the
    // blueprint's tree, fields points into the caller's document, and ignored lists keys that are
    // no fields, such as "type".
    struct Pending {
        Component* component;
        const json* fields;
        std::string pointer;
        std::set<std::string> ignored;
    };

    ParseResult Failed(const std::string& pointer, const std::string& problem) {
        Fail(pointer, problem);
        return {nullptr, error_};
    }

    // Keeps the first problem only, since later ones may just follow from it. A message reads
    // "main.json: /objects/0/name: expected a text"; an empty pointer is shown as "/".
    void Fail(const std::string& pointer, const std::string& problem) {
        if (error_.empty()) {
            error_ = file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + problem;
        }
    }

    // False means either absent, which is no error, or malformed, which is recorded; out is
    // untouched in both cases. [1, 2] is refused for its length.
    bool ReadVec3(const json& entry, const char* key, const std::string& pointer, Vec3& out) {
        auto it = entry.find(key);
        if (it == entry.end()) {
            return false;
        }
        if (!it->is_array() || it->size() != 3 || !FloatOf((*it)[0]) || !FloatOf((*it)[1]) ||
            !FloatOf((*it)[2])) {
            Fail(pointer + "/" + key, "expected 3 numbers within the range of a float");
            return false;
        }
        out = {*FloatOf((*it)[0]), *FloatOf((*it)[1]), *FloatOf((*it)[2])};
        return true;
    }

    void ApplyPlacement(const json& entry, const std::string& pointer, GameObject& object) {
        Vec3 v;
        if (ReadVec3(entry, "position", pointer, v)) {
            object.transform().SetLocalPosition(v);
        }
        if (ReadVec3(entry, "rotation", pointer, v)) {
            object.transform().SetLocalRotation(Euler(v));
        }
        if (ReadVec3(entry, "scale", pointer, v)) {
            object.transform().SetLocalScale(v);
        }
    }

    // check is the json member that tests the type, such as &json::is_string, and must fit T,
    // because get<T>() throws on a mismatch. A missing key returns false without an error and
    // leaves out alone, so callers can put a default there first.
    template <class T>
    bool ReadScalar(const json& entry, const char* key, const std::string& pointer, T& out,
                    bool (json::*check)() const noexcept, const char* expected) {
        auto it = entry.find(key);
        if (it == entry.end()) {
            return false;
        }
        if (!((*it).*check)()) {
            Fail(pointer + "/" + key, expected);
            return false;
        }
        out = it->get<T>();
        return true;
    }

    // `depth` counts the object itself and the objects it hangs under (1 for a root).
    void BuildObject(const json& entry, const std::string& pointer, GameObject* parent, int depth) {
        if (!error_.empty()) {
            return;
        }
        // Refusing here also bounds the recursion: an entry at level 48 is built, one at level 49
        // is not.
        if (depth > kMaxObjectDepth) {
            return Fail(pointer, "objects nested deeper than " + std::to_string(kMaxObjectDepth) +
                                     " levels");
        }
        if (!entry.is_object()) {
            return Fail(pointer, "expected an object");
        }
        for (const auto& [key, v] : entry.items()) {
            if (!kObjectKeys.contains(key)) {
                return Fail(pointer + "/" + key, "unknown key");
            }
        }
        std::string name = "GameObject";
        ReadScalar(entry, "name", pointer, name, &json::is_string, "expected a text");

        GameObject* object = nullptr;
        if (entry.contains("template")) {
            std::string templateName;
            if (!ReadScalar(entry, "template", pointer, templateName, &json::is_string,
                            "expected a template name")) {
                return;
            }
            // Find may parse another file with a builder of its own, so ids declared in the
            // template are unknown to this file's handles; the names of its objects are known,
            // through IndexTree.
            auto blueprint = resources_.Find<Blueprint>(templateName);
            if (!blueprint) {
                std::string why = "unknown template '" + templateName + "'";
                if (!resources_.lastError().empty()) {
                    why += " (" + resources_.lastError() + ")";
                }
                return Fail(pointer + "/template", why);
            }
            // The copy's root sits at depth, so its deepest part sits at depth - 1 + TreeDepth. At
            // depth 40 a template of 9 levels ends at 48 and fits; one of 10 ends at 49 and is
            // refused.
            if (depth - 1 + TreeDepth(blueprint->root()) > kMaxObjectDepth) {
                return Fail(pointer + "/template", "with template '" + templateName +
                                                       "' objects nest deeper than " +
                                                       std::to_string(kMaxObjectDepth) + " levels");
            }
            // The blueprint found stays in the cache for other users, so this entry works on a
            // copy of its tree. The name is set before IndexTree, which files the copy under the
            // name it has at that moment.
            object = blueprint_->Adopt(CopyTree(blueprint->root(), nullptr), parent);
            object->SetName(entry.contains("name") ? name : blueprint->root().name());
            IndexTree(*object);
        } else {
            object = &blueprint_->AddObject(name, parent);
            IndexName(*object);
        }
        // A "name" of the wrong type was recorded above without returning; the entry ends here.
        if (!error_.empty()) {
            return;
        }

        std::string text;
        if (ReadScalar(entry, "id", pointer, text, &json::is_string, "expected a text")) {
            if (ids_.contains(text)) {
                return Fail(pointer + "/id", "id '" + text + "' is used twice");
            }
            ids_[text] = object;
        }
        if (ReadScalar(entry, "tag", pointer, text, &json::is_string, "expected a text")) {
            object->SetTag(text);
        }
        // A text is looked up in the table and a number must be whole; both then pass the same
        // range check, so -1 and an unknown name give the same error.
        if (auto it = entry.find("layer"); it != entry.end()) {
            const auto layer =
                it->is_string() ? Layers::Named(it->get<std::string>()) : WholeOf<int>(*it);
            if (!layer || *layer < 0 || *layer >= Layers::kCount) {
                return Fail(pointer + "/layer",
                            "a layer is a name of the layer table or 0 to 31, a whole number");
            }
            object->SetLayer(*layer);
        }
        bool active = true;
        if (ReadScalar(entry, "active", pointer, active, &json::is_boolean,
                       "expected true or false")) {
            object->SetActive(active);
        }
        ApplyPlacement(entry, pointer, *object);

        if (auto it = entry.find("components"); it != entry.end()) {
            if (!it->is_array()) {
                return Fail(pointer + "/components", "expected a list of components");
            }
            for (std::size_t i = 0; i < it->size() && error_.empty(); ++i) {
                AddComponent((*it)[i], pointer + "/components/" + std::to_string(i), *object);
            }
        }
        // Children come after the template copy is in place and before the overrides, so a
        // "parent" path can name a part of the copy, and an override can reach a child added here.
        if (auto it = entry.find("children"); it != entry.end()) {
            if (!it->is_array()) {
                return Fail(pointer + "/children", "expected a list of objects");
            }
            for (std::size_t i = 0; i < it->size() && error_.empty(); ++i) {
                const std::string at = pointer + "/children/" + std::to_string(i);
                GameObject* holder = ChildHolder((*it)[i], at, *object);
                if (holder) {
                    // Depth is counted from the holder, not from the enclosing object, since a
                    // "parent" path may lead further down: under "Turret/Barrel" of a root the
                    // child is at level 4, not 2.
                    BuildObject((*it)[i], at, holder, DepthOf(*holder) + 1);
                }
            }
        }
        if (auto it = entry.find("overrides"); it != entry.end()) {
            if (!entry.contains("template")) {
                return Fail(pointer + "/overrides", "overrides belong to a template copy");
            }
            if (!it->is_array()) {
                return Fail(pointer + "/overrides", "expected a list of overrides");
            }
            for (std::size_t i = 0; i < it->size() && error_.empty(); ++i) {
                AddOverride((*it)[i], pointer + "/overrides/" + std::to_string(i), *object);
            }
        }
    }

    // A child hangs under its enclosing object, or under the descendant its "parent" path
    // names (how a template copy gets parts added deep inside it).
    GameObject* ChildHolder(const json& entry, const std::string& pointer, GameObject& enclosing) {
        auto it = entry.is_object() ? entry.find("parent") : entry.end();
        if (it == entry.end()) {
            return &enclosing;
        }
        if (!it->is_string()) {
            Fail(pointer + "/parent", "expected a child path");
            return nullptr;
        }
        Transform* found = enclosing.transform().Find(it->get<std::string>());
        if (!found) {
            Fail(pointer + "/parent",
                 "no child '" + it->get<std::string>() + "' in '" + enclosing.name() + "'");
            return nullptr;
        }
        return &found->object();
    }

    void AddComponent(const json& entry, const std::string& pointer, GameObject& object) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            return Fail(pointer, "a component needs a \"type\"");
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type || !type->creatable()) {
            return Fail(pointer + "/type", "unknown component '" + typeName + "'");
        }
        Component& added = object.AddComponent(type->Create());
        // The values wait because a handle among them may name an object further on in the file.
        // They lie beside "type" in the same entry, so "type" and "comment" must not be taken for
        // fields.
        pending_.push_back({&added, &entry, pointer, {"type", "comment"}});
    }

    // An override sets fields of a component of the copy ("component" and "fields") or adds
    // components to a part of it ("components").
    void AddOverride(const json& entry, const std::string& pointer, GameObject& root) {
        if (!entry.is_object() || (!entry.contains("component") && !entry.contains("components"))) {
            return Fail(pointer, "an override names a \"component\" or adds \"components\"");
        }
        for (const auto& [key, v] : entry.items()) {
            if (key != "object" && key != "component" && key != "fields" && key != "components" &&
                key != "comment") {
                return Fail(pointer + "/" + key, "unknown key");
            }
        }
        GameObject* target = &root;
        if (auto it = entry.find("object"); it != entry.end()) {
            if (!it->is_string()) {
                return Fail(pointer + "/object", "expected a child path");
            }
            const std::string path = it->get<std::string>();
            // An empty path, like no path, means the root of the copy.
            if (!path.empty()) {
                Transform* found = root.transform().Find(path);
                if (!found) {
                    return Fail(pointer + "/object", "no child '" + path + "' in the template");
                }
                target = &found->object();
            }
        }
        // Added first, so the lookup below can also find a component this same override has just
        // added.
        if (auto added = entry.find("components"); added != entry.end()) {
            if (!added->is_array()) {
                return Fail(pointer + "/components", "expected a list of components");
            }
            for (std::size_t i = 0; i < added->size() && error_.empty(); ++i) {
                AddComponent((*added)[i], pointer + "/components/" + std::to_string(i), *target);
            }
        }
        if (!entry.contains("component")) {
            return;
        }
        if (!entry["component"].is_string()) {
            return Fail(pointer + "/component", "expected a component type");
        }
        const std::string typeName = entry["component"].get<std::string>();
        Component* component = nullptr;
        // The first component of that type is taken; a second one on the same object cannot be
        // reached by its type name.
        for (const auto& c : target->components()) {
            if (c->type().name() == typeName) {
                component = c.get();
                break;
            }
        }
        if (!component) {
            return Fail(pointer + "/component", "'" + target->name() + "' has no " + typeName);
        }
        auto fields = entry.find("fields");
        if (fields == entry.end() || !fields->is_object()) {
            return Fail(pointer + "/fields", "expected an object of field values");
        }
        pending_.push_back({component, &*fields, pointer + "/fields", {"comment"}});
    }

    // Describe takes the component through its fields, which read their values from the reader.
    // Keys left unused are then errors, except those in ignored, so a misspelt field stops the
    // load; the first one found is the one reported.
    void ApplyFields(const Pending& p) {
        JsonFieldReader reader(*p.fields, p.pointer, resources_, resolver_);
        p.component->Describe(reader);
        if (!reader.error().empty()) {
            if (error_.empty()) {
                error_ = file_ + ": " + reader.error();
            }
            return;
        }
        for (const std::string& key : reader.unusedKeys(p.ignored)) {
            return Fail(p.pointer + "/" + key, "unknown field of " + p.component->type().name());
        }
    }

    // Levels from `object` up to its root, itself included.
    static int DepthOf(const GameObject& object) {
        int depth = 1;
        for (const Transform* up = object.transform().parent(); up; up = up->parent()) {
            ++depth;
        }
        return depth;
    }

    // Levels of the tree under `root`, itself included (walked without recursion).
    static int TreeDepth(const GameObject& root) {
        int deepest = 0;
        std::vector<std::pair<const Transform*, int>> open = {{&root.transform(), 1}};
        while (!open.empty()) {
            const auto [at, depth] = open.back();
            open.pop_back();
            deepest = std::max(deepest, depth);
            for (const Transform* child : at->children()) {
                open.emplace_back(child, depth + 1);
            }
        }
        return deepest;
    }

    // Names may repeat; the list per name lets Resolve tell a unique name from an ambiguous one. A
    // later SetName does not update it, so the name must be final first.
    void IndexName(GameObject& object) { names_[object.name()].push_back(&object); }

    // Parts of a copy are filed too: two copies of a template holding a Turret make "Turret"
    // ambiguous, while a path through one copy's id stays exact.
    void IndexTree(GameObject& object) {
        IndexName(object);
        for (Transform* child : object.transform().children()) {
            IndexTree(child->object());
        }
    }

    // Splits at the first slash: "ship/Turret/Barrel" gives "ship", looked up here, and
    // "Turret/Barrel", searched under it. Without a slash, npos makes the whole text the first
    // part. An id wins over a name, so an object with an id can be reached even when its name is
    // shared.
    GameObject* Resolve(const std::string& ref, std::string& problem) {
        const std::size_t slash = ref.find('/');
        const std::string first = ref.substr(0, slash);
        GameObject* base = nullptr;
        if (auto it = ids_.find(first); it != ids_.end()) {
            base = it->second;
        } else if (auto byName = names_.find(first); byName != names_.end()) {
            if (byName->second.size() > 1) {
                problem = "'" + first + "' names several objects; give one an id";
                return nullptr;
            }
            base = byName->second.front();
        }
        if (!base) {
            problem = "dangling reference '" + ref + "'";
            return nullptr;
        }
        if (slash == std::string::npos) {
            return base;
        }
        Transform* found = base->transform().Find(ref.substr(slash + 1));
        if (!found) {
            problem = "dangling reference '" + ref + "'";
            return nullptr;
        }
        return &found->object();
    }

    std::string file_;
    Resources& resources_;
    std::shared_ptr<Blueprint> blueprint_;
    ObjectResolver resolver_;
    std::map<std::string, GameObject*> ids_;
    std::map<std::string, std::vector<GameObject*>> names_;
    std::vector<Pending> pending_;
    std::string error_;
};

}  // namespace

ParseResult ParseScene(const json& document, const std::string& name, const std::string& file,
                       Resources& resources, bool isTemplate) {
    SceneBuilder builder(file, resources, name);
    return builder.Build(document, isTemplate);
}

ParseResult ParseSceneFile(const std::string& file, Resources& resources, bool isTemplate) {
    std::string problem;
    std::optional<json> document = ParseJsonFile(file, problem);
    if (!document) {
        return {nullptr, file + ": " + problem};
    }
    // From "scenes/main.json" the slash at 6 leaves "main.json", and cutting 5 of its 9 characters
    // leaves "main". A file called just ".json" is exactly 5 long and keeps its name rather than
    // ending up with an empty one.
    std::string name = file;
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    if (name.size() > 5 && name.ends_with(".json")) {
        name.resize(name.size() - 5);
    }
    return ParseScene(*document, name, file, resources, isTemplate);
}

}  // namespace engine
