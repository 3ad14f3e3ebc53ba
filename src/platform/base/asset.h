#pragma once

// Named, shared, immutable data that scene fields refer to: textures, sound clips, fonts and
// spawn templates. The resource store hands them out by name.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

template <class T>
using AssetRef = std::shared_ptr<const T>;

}  // namespace engine
