/*
 * Builds the textures and sound clips that are held in memory. A texture is decoded from an image
 * file at once, while a clip either takes finished samples or keeps a function that makes them on
 * first use.
 */
#include "platform/base/assertion.h"
#include "platform/files/audio_clip.h"
#include "platform/files/texture.h"

#include <stb_image.h>

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Asset(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::Load(std::string name, const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image give four channels whatever the file holds, so a 2 by 3 image
    // yields 24 bytes; `channels` only receives the file's own number.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        return nullptr;
    }
    // The cast comes first so that the whole product is computed as size_t and not as int.
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(std::move(name), width, height, std::move(rgba));
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : Asset(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(samples.size()),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount,
                     std::function<std::vector<float>()> make)
    : Asset(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(sampleCount),
      make_(std::move(make)) {}

const std::vector<float>& AudioClip::samples() const {
    if (make_) {
        samples_ = make_();
        // Dropping the recipe marks the samples as made and frees what it captured.
        make_ = nullptr;
        GUNNER_ASSERT(samples_.size() == sampleCount_,
                      "A clip's recipe made another number of samples than it said");
    }
    return samples_;
}

// Uses the promised count, so it never runs the recipe: 22050 samples at 44100 a second give 0.5.
// A rate of zero or less gives 0.
float AudioClip::length() const {
    return sampleRate_ > 0 ? static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_)
                           : 0.0f;
}

}  // namespace engine
