#pragma once

// A picture in memory: 8-bit RGBA rows from the top.

#include "platform/base/asset.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture : public Asset {
public:
    static constexpr std::string_view kKind = "texture";

    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    // Reads a PNG (or any format stb_image knows); none when it cannot be read.
    static std::shared_ptr<Texture> Load(std::string name, const std::string& path);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
