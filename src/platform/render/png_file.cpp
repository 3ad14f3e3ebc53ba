/*
 * Encodes a block of pixels as a PNG through stb_image_write, with no padding between rows.
 */
#include "platform/render/png_file.h"

#include "platform/core/log.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // The size test comes first, so the encoder cannot read past a short buffer.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4 ||
        !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Could not write the picture " + path);
        return false;
    }
    return true;
}

}  // namespace engine
