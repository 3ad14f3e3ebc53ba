#pragma once

// Field visitors between components and JSON: reading scene data into fields (with the
// checks that make a bad file fail clearly) and writing fields out for the state dump.

#include "platform/base/fields.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>

namespace engine {

class Resources;

// Resolves a handle text of a scene file to an object of that file.
using ObjectResolver = std::function<GameObject*(const std::string& ref, std::string& problem)>;

class JsonFieldReader final : public Fields {
public:
    // `value` is a JSON object of field values (or, for a list element, the value itself
    // when `single` is set); `pointer` is its JSON path for error messages.
    JsonFieldReader(const nlohmann::json& value, std::string pointer, Resources& resources,
                    const ObjectResolver& resolver, bool single = false);

    // The first problem met ("<path>: <what is wrong>"), empty when there was none.
    const std::string& error() const { return error_; }
    // Keys of the object that no field took.
    std::vector<std::string> unusedKeys(const std::set<std::string>& ignored) const;

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vec2& value) override;
    void Visit(std::string_view name, Vec3& value) override;
    void Visit(std::string_view name, Vec4& value) override;
    void Visit(std::string_view name, Quat& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, ObjectSlot& slot) override;
    void Visit(std::string_view name, AssetSlot& slot) override;
    void Visit(std::string_view name, ListSlot& slot) override;
    void Limit(std::string_view name, double value, double low, double high) override;

private:
    const nlohmann::json* Take(std::string_view name);
    void Fail(std::string_view name, const std::string& problem);
    bool Numbers(std::string_view name, const nlohmann::json& j, std::size_t minCount,
                 std::size_t maxCount, float* out);

    const nlohmann::json& value_;
    std::string pointer_;
    Resources& resources_;
    const ObjectResolver& resolver_;
    bool single_;
    std::set<std::string, std::less<>> used_;
    std::string error_;
};

class JsonFieldWriter final : public Fields {
public:
    explicit JsonFieldWriter(nlohmann::json& out) : out_(out) {}

    void Visit(std::string_view name, bool& value) override { Put(name, value); }
    void Visit(std::string_view name, int& value) override { Put(name, value); }
    void Visit(std::string_view name, float& value) override { Put(name, value); }
    void Visit(std::string_view name, std::string& value) override { Put(name, value); }
    void Visit(std::string_view name, Vec2& value) override;
    void Visit(std::string_view name, Vec3& value) override;
    void Visit(std::string_view name, Vec4& value) override;
    void Visit(std::string_view name, Quat& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, ObjectSlot& slot) override;
    void Visit(std::string_view name, AssetSlot& slot) override;
    void Visit(std::string_view name, ListSlot& slot) override;

private:
    void Put(std::string_view name, nlohmann::json value);
    nlohmann::json& out_;
};

}  // namespace engine
