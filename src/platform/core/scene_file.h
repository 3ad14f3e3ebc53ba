#pragma once

// Reading scene and template files (JSON) into blueprints.
//
// A file holds objects:
//   { "objects": [ {
//       "name": "Ship", "id": "ship", "tag": "Player", "layer": "LocalPlayer", "active": true,
//       "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//       "components": [ { "type": "OnBulletHit", "bigDamage": 7 } ],
//       "children": [ ... ] } ] }
// A layer is a name of the layer table (Layers) or its number, 0 to 31.
// A template file holds one object (the root) in the same form, without the "objects" list.
// An object may instead be a copy of a template: { "template": "bomber", "name": ...,
// placement keys, "overrides": [ { "object": "Turret", "component": "Shooter",
// "fields": { ... } }, { "object": "Turret/Barrel", "components": [ ... ] } ] } (an override
// sets fields of a component of the copy, or adds components to a part of it); the copy's own
// "components" and "children" are added to it, and a child with "parent": "Turret/Barrel"
// hangs under that part of it.
//
// Field values: numbers, booleans, texts; [x, y] / [x, y, z] / [x, y, z, w] vectors; rotations
// as Euler angles [x, y, z]; colours [r, g, b, a]; lists as arrays; null for none. A handle
// field names an object of the same file by "id" (or unique name), optionally followed by
// "/child/path"; an asset field names the asset. Errors name the file, the JSON path (or the
// line and column of a text that is no JSON) and the problem, and nothing is loaded.

#include "platform/core/blueprint.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {

class Resources;

// The deepest an object may hang in a scene or template, template copies included.
inline constexpr int kMaxObjectDepth = 48;

struct ParseResult {
    std::shared_ptr<Blueprint> blueprint;
    std::string error;
};

// `isTemplate`: the file holds one root object rather than an "objects" list.
ParseResult ParseSceneFile(const std::string& file, Resources& resources, bool isTemplate);
ParseResult ParseScene(const nlohmann::json& document, const std::string& name,
                       const std::string& file, Resources& resources, bool isTemplate);

}  // namespace engine
