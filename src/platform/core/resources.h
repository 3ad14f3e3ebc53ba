#pragma once

// The resource store: assets by kind and name. Textures are read from the texture folders
// (<name>.png), templates from the template folders (<name>.json, parsed once), fonts are the
// installed typefaces; other sources (the synthesised sound effects, say) register a provider.

#include "platform/base/asset.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How deep templates may bring in other templates (as copies or by reference) while they are
// read: a longer chain is refused, so no set of files can run the reader out of stack.
inline constexpr std::size_t kMaxTemplateChain = 64;

class Blueprint;
class Texture;
class AudioClip;
class Font;

class Resources {
public:
    using Provider = std::function<std::shared_ptr<const Asset>(std::string_view name)>;

    Resources();

    // Folders searched for textures (<dir>/textures), templates (<dir>/templates) and scenes
    // (<dir>/scenes), in the order added.
    void AddAssetDir(std::filesystem::path dir);
    const std::vector<std::filesystem::path>& assetDirs() const { return dirs_; }
    // The first <dir>/<sub>/<file> that exists, or empty.
    std::filesystem::path Locate(std::string_view sub, std::string_view file) const;

    // Another source for a kind of asset, asked when nothing is cached under the name.
    void AddProvider(std::string_view kind, Provider provider);
    // An asset made in code, from now on found under its name.
    void Add(std::string_view kind, std::shared_ptr<const Asset> asset);

    // The asset of that kind and name, loaded on first use; none when there is no such asset.
    std::shared_ptr<const Asset> Find(std::string_view kind, std::string_view name);
    template <class T>
    std::shared_ptr<const T> Find(std::string_view name) {
        return std::dynamic_pointer_cast<const T>(Find(T::kKind, name));
    }
    // Why the last failed Find of a template failed (a parse error names file, path, problem).
    const std::string& lastError() const { return lastError_; }

private:
    std::shared_ptr<const Asset> Load(std::string_view kind, std::string_view name);

    std::vector<std::filesystem::path> dirs_;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> cache_;
    std::map<std::string, std::vector<Provider>, std::less<>> providers_;
    std::vector<std::string> loading_;  // templates being parsed, to refuse cycles
    bool chainTooLong_ = false;         // the templates being parsed went past kMaxTemplateChain
    std::string lastError_;
};

}  // namespace engine
