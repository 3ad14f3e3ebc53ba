/*
 * Takes a snapshot of a running world as one JSON document and writes it to disk as text.
 * DumpState reads the clock, the scene number and the prefs, then walks the world's objects in the
 * order the world lists them, and each component fills in its own fields through a
 * JsonFieldWriter. WriteStateDump serialises that document and hands it to the atomic writer.
 */
#include "platform/core/state_dump.h"

#include "platform/base/log.h"
#include "platform/core/component_type.h"
#include "platform/core/json_fields.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/files/atomic_file.h"
#include "platform/files/prefs.h"

namespace engine {

using nlohmann::json;

namespace {
json Vector(Vec3 v) {
    return json::array({v.x, v.y, v.z});
}
}  // namespace

json DumpState(World& world) {
    json dump;
    dump["time"] = world.clock().time();
    dump["tick"] = world.clock().tickCount();
    dump["timeScale"] = world.clock().timeScale();
    dump["scene"] = world.scenes().currentIndex();
    // Given its kind up front, like the lists and field sets below: a default json is null, so
    // without this an empty set of prefs would be dumped as null and not as {}.
    json prefs = json::object();
    for (const auto& [key, value] : Prefs::Instance().values()) {
        json& slot = prefs[key];
        // The pref is a variant; the visit stores whichever type it holds, so the dump keeps the
        // JSON type that goes with it.
        std::visit([&slot](const auto& v) { slot = v; }, value);
    }
    dump["prefs"] = prefs;
    json objects = json::array();
    for (GameObject* object : world.objects()) {
        json o;
        o["path"] = object->path();
        o["name"] = object->name();
        o["tag"] = object->tag();
        o["layer"] = object->layer();
        o["active"] = object->activeSelf();
        o["activeInHierarchy"] = object->activeInHierarchy();
        const Transform& t = object->transform();
        o["position"] = Vector(t.position());
        o["rotation"] = Vector(t.eulerAngles());
        o["scale"] = Vector(t.lossyScale());
        // A root gets null, which no path string can be mistaken for.
        o["parent"] = t.parent() ? json(t.parent()->object().path()) : json(nullptr);
        json components = json::array();
        for (const auto& c : object->components()) {
            json fields = json::object();
            JsonFieldWriter writer(fields);
            c->Describe(writer);
            components.push_back({{"type", c->type().name()}, {"fields", fields}});
        }
        o["components"] = components;
        objects.push_back(std::move(o));
    }
    dump["objects"] = objects;
    return dump;
}

bool WriteStateDump(World& world, const std::filesystem::path& file) {
    // Names come from files already checked for UTF-8; a replacement mark keeps the dump whole
    // should one ever not be.
    const std::string text =
        DumpState(world).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string why;
    if (!WriteFileAtomically(file, text, why)) {
        Log::Error("Cannot write the state dump to " + file.string() + ": " + why);
        return false;
    }
    return true;
}

}  // namespace engine
