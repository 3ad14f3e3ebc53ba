/*
 * Encodes a picture to PNG in memory and only then hands the bytes to the atomic writer, so an
 * encoding failure never touches the file.
 */
#include "platform/render/png_file.h"

#include "platform/base/log.h"
#include "platform/files/atomic_file.h"

#include <stb_image_write.h>

namespace engine {

namespace {
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}
}  // namespace

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    std::string png;
    // Stays the reason when the size check or the encoder fails; only the writer can replace it.
    std::string why = "no picture to write";
    // Widened before multiplying, so the product does not overflow int. A 2 by 2 picture needs 16
    // bytes.
    if (width > 0 && height > 0 && rgba.size() >= static_cast<std::size_t>(width) * height * 4 &&
        stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4) &&
        WriteFileAtomically(path, png, why)) {
        return true;
    }
    Log::Error("Could not write the picture " + path + ": " + why);
    return false;
}

}  // namespace engine
