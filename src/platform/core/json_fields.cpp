/*
 * Moves component fields to and from JSON through overloads of Visit. When reading, each Visit
 * fetches its value with Take, checks its type and shape, and then assigns the field. Fail keeps
 * the first problem, after which Take yields nothing and later fields stay as they were. Lists
 * recurse: each element gets a reader or writer of its own, and an element's error is passed up to
 * the list's reader. Limit and unusedKeys work from the keys Take has recorded, so they belong
 * after the visits.
 */
#include "platform/core/json_fields.h"

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/files/json_text.h"

#include <limits>
#include <sstream>

namespace engine {

using nlohmann::json;

// The value, the resources and the resolver are held by reference and must outlive the reader. A
// lambda passed straight in as the resolver would become a temporary that is gone after the
// statement.
JsonFieldReader::JsonFieldReader(const json& value, std::string pointer, Resources& resources,
                                 const ObjectResolver& resolver, bool single)
    : value_(value),
      pointer_(std::move(pointer)),
      resources_(resources),
      resolver_(resolver),
      single_(single) {}

// Null means the key is absent or an earlier field failed. An absent key is no error: the field
// keeps the value it had.
const json* JsonFieldReader::Take(std::string_view name) {
    if (!error_.empty()) {
        return nullptr;
    }
    // A list element has no key, so the whole value is returned whatever the name, and nothing is
    // recorded as used.
    if (single_) {
        return &value_;
    }
    auto it = value_.find(std::string(name));
    if (it == value_.end()) {
        return nullptr;
    }
    // Recorded before the caller checks the type, so a key with a bad value still counts as known.
    used_.insert(std::string(name));
    return &*it;
}

// With pointer "/objects/3" and name "speed" the error starts "/objects/3/speed: ". A list element
// or an empty name adds nothing, as the pointer already leads to the value.
void JsonFieldReader::Fail(std::string_view name, const std::string& problem) {
    if (error_.empty()) {
        error_ = pointer_ + (single_ || name.empty() ? "" : std::string("/").append(name)) + ": " +
                 problem;
    }
}

// Useful only while error() is empty: after a failure Take records nothing more, so keys of later
// fields would be listed too.
std::vector<std::string> JsonFieldReader::unusedKeys(const std::set<std::string>& ignored) const {
    std::vector<std::string> unused;
    if (value_.is_object()) {
        for (const auto& [key, v] : value_.items()) {
            if (!used_.contains(key) && !ignored.contains(key)) {
                unused.push_back(key);
            }
        }
    }
    return unused;
}

// Call it after the Visit of the same name: only a key found in the file is checked, so a default
// outside the range passes.
void JsonFieldReader::Limit(std::string_view name, double value, double low, double high) {
    // Both ends are allowed. The negated test also turns down NaN, which fails every comparison.
    if (error_.empty() && !single_ && used_.contains(name) && !(value >= low && value <= high)) {
        std::ostringstream range;
        range << "must be from " << low << " to " << high;
        Fail(name, range.str());
    }
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    if (const json* j = Take(name)) {
        if (!j->is_boolean()) {
            return Fail(name, "expected true or false");
        }
        value = j->get<bool>();
    }
}

void JsonFieldReader::Visit(std::string_view name, int& value) {
    if (const json* j = Take(name)) {
        // A number that WholeOf refuses is answered with the limits of int; a value that is no
        // number gets the shorter message.
        if (const auto whole = WholeOf<int>(*j)) {
            value = *whole;
        } else if (j->is_number()) {
            Fail(name, "expected a whole number from " +
                           std::to_string(std::numeric_limits<int>::min()) + " to " +
                           std::to_string(std::numeric_limits<int>::max()));
        } else {
            Fail(name, "expected a whole number");
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
    if (const json* j = Take(name)) {
        if (!j->is_number()) {
            return Fail(name, "expected a number");
        }
        const auto number = FloatOf(*j);
        if (!number) {
            return Fail(name, "a number beyond the range of a float");
        }
        value = *number;
    }
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    if (const json* j = Take(name)) {
        if (!j->is_string()) {
            return Fail(name, "expected a text");
        }
        value = j->get<std::string>();
    }
}

// Needs room for maxCount floats in `out`. Elements before a bad one are already written when it
// fails, so callers pass a local array and copy it only on success. A shorter list leaves the tail
// of `out` untouched.
bool JsonFieldReader::Numbers(std::string_view name, const json& j, std::size_t minCount,
                              std::size_t maxCount, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        Fail(name, minCount == maxCount ? "expected " + std::to_string(minCount) + " numbers"
                                        : "expected " + std::to_string(minCount) + " to " +
                                              std::to_string(maxCount) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const auto number = FloatOf(j[i]);
        // FloatOf gives nothing both for a non-number and for a number too large, so the type is
        // asked again to pick the message.
        if (!number) {
            Fail(name,
                 j[i].is_number() ? "a number beyond the range of a float" : "expected numbers");
            return false;
        }
        out[i] = *number;
    }
    return true;
}

void JsonFieldReader::Visit(std::string_view name, Vec2& value) {
    if (const json* j = Take(name)) {
        float v[2];
        if (Numbers(name, *j, 2, 2, v)) {
            value = {v[0], v[1]};
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, Vec3& value) {
    if (const json* j = Take(name)) {
        float v[3];
        if (Numbers(name, *j, 3, 3, v)) {
            value = {v[0], v[1], v[2]};
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, Vec4& value) {
    if (const json* j = Take(name)) {
        float v[4];
        if (Numbers(name, *j, 4, 4, v)) {
            value = {v[0], v[1], v[2], v[3]};
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, Quat& value) {
    if (const json* j = Take(name)) {
        float v[4];
        if (!Numbers(name, *j, 3, 4, v)) {
            return;
        }
        // Three numbers are Euler angles, four are x, y, z, w, while the Quat constructor takes w
        // first. Normalizing lets a file give any scale: [0, 0, 0, 2] becomes the identity. With
        // three numbers v[3] is unset and must not be read.
        value =
            j->size() == 3 ? Euler(v[0], v[1], v[2]) : glm::normalize(Quat(v[3], v[0], v[1], v[2]));
    }
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    if (const json* j = Take(name)) {
        // Alpha stays 1 when the file gives three numbers: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        float v[4] = {1, 1, 1, 1};
        if (Numbers(name, *j, 3, 4, v)) {
            value = {v[0], v[1], v[2], v[3]};
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, ObjectSlot& slot) {
    if (const json* j = Take(name)) {
        // An explicit null empties the slot, unlike an absent key, which leaves it alone.
        if (j->is_null()) {
            slot.Assign(nullptr);
            return;
        }
        if (!j->is_string()) {
            return Fail(name, "expected the id of an object (" + slot.typeName() + ")");
        }
        // Filled by the resolver when it finds no object, and reported under this field's path.
        std::string problem;
        GameObject* target = resolver_(j->get<std::string>(), problem);
        if (!target) {
            return Fail(name, problem);
        }
        // The object exists here, but the slot can refuse it for lacking the component type it
        // holds.
        if (!slot.Assign(target)) {
            Fail(name,
                 std::string("'").append(j->get<std::string>()) + "' has no " + slot.typeName());
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, AssetSlot& slot) {
    if (const json* j = Take(name)) {
        if (j->is_null()) {
            slot.Assign(nullptr);
            return;
        }
        if (!j->is_string()) {
            return Fail(name, "expected the name of a " + std::string(slot.kind()));
        }
        const std::string assetName = j->get<std::string>();
        auto asset = resources_.Find(slot.kind(), assetName);
        if (!asset) {
            std::string why = "unknown " + std::string(slot.kind()) + " '" + assetName + "'";
            // For templates the last error of the resources is added, to tell a template that
            // failed to load from a mere wrong name.
            if (slot.kind() == "template" && !resources_.lastError().empty()) {
                why += " (" + resources_.lastError() + ")";
            }
            return Fail(name, why);
        }
        slot.Assign(std::move(asset));
    }
}

void JsonFieldReader::Visit(std::string_view name, ListSlot& slot) {
    if (const json* j = Take(name)) {
        if (j->is_null()) {
            slot.Resize(0);
            return;
        }
        if (!j->is_array()) {
            return Fail(name, "expected a list");
        }
        // Sized before the elements are read, as VisitElement fills them in place. A failure
        // midway therefore leaves the list at its new length.
        slot.Resize(j->size());
        // Element 2 of "points" under "/a" gets the path "/a/points/2". For a list within a list
        // the pointer already names the inner list, so no name is added.
        const std::string base = pointer_ + (single_ ? "" : std::string("/").append(name));
        for (std::size_t i = 0; i < j->size() && error_.empty(); ++i) {
            JsonFieldReader element((*j)[i], base + "/" + std::to_string(i), resources_, resolver_,
                                    true);
            slot.VisitElement(element, i);
            // Copied as it is, since the element's error already carries its full path and Fail
            // would put this reader's path in front again.
            if (!element.error().empty()) {
                error_ = element.error();
            }
        }
    }
}

// An empty name replaces the whole output, which lets a list element be a bare value. A named
// write into a null output turns it into an object first.
void JsonFieldWriter::Put(std::string_view name, json value) {
    if (name.empty()) {
        out_ = std::move(value);
    } else {
        out_[std::string(name)] = std::move(value);
    }
}

void JsonFieldWriter::Visit(std::string_view name, Vec2& v) {
    Put(name, json::array({v.x, v.y}));
}
void JsonFieldWriter::Visit(std::string_view name, Vec3& v) {
    Put(name, json::array({v.x, v.y, v.z}));
}
void JsonFieldWriter::Visit(std::string_view name, Vec4& v) {
    Put(name, json::array({v.x, v.y, v.z, v.w}));
}
// Written as three Euler angles, the form the reader recognizes by its length.
void JsonFieldWriter::Visit(std::string_view name, Quat& v) {
    const Vec3 e = EulerAngles(v);
    Put(name, json::array({e.x, e.y, e.z}));
}
void JsonFieldWriter::Visit(std::string_view name, Color& v) {
    Put(name, json::array({v.r, v.g, v.b, v.a}));
}

void JsonFieldWriter::Visit(std::string_view name, ObjectSlot& slot) {
    GameObject* object = slot.object();
    Put(name, object ? json(object->path()) : json(nullptr));
}

void JsonFieldWriter::Visit(std::string_view name, AssetSlot& slot) {
    const Asset* asset = slot.get();
    Put(name, asset ? json(asset->name()) : json(nullptr));
}

// Each element is written into its own JSON value and then moved into the list, so an empty slot
// list gives [] and not null.
void JsonFieldWriter::Visit(std::string_view name, ListSlot& slot) {
    json list = json::array();
    for (std::size_t i = 0; i < slot.size(); ++i) {
        json element;
        JsonFieldWriter writer(element);
        slot.VisitElement(writer, i);
        list.push_back(std::move(element));
    }
    Put(name, std::move(list));
}

}  // namespace engine
