/*
 * Finds assets by kind and name and remembers the ones it found. Find looks in the cache, then
 * goes to Load, which reads textures and templates from the asset folders and asks the registered
 * providers for what those do not settle, fonts among them. Parsing a template may call Find again
 * for the templates it contains, so Load can re-enter itself; loading_ holds the names on that
 * path and stops cycles and overlong chains.
 */
#include "platform/core/resources.h"

#include "platform/core/blueprint.h"
#include "platform/core/scene_file.h"
#include "platform/files/font.h"
#include "platform/files/texture.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string Key(std::string_view kind, std::string_view name) {
    std::string key(kind);
    key += ':';
    key += name;
    return key;
}

// Names are plain file stems: no folders, no way out of the asset folders.
bool SafeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}
}  // namespace

Resources::Resources() {
    AddProvider(Font::kKind, [](std::string_view name) -> std::shared_ptr<const Asset> {
        const fs::path file =
            fs::path("/usr/share/fonts/truetype/dejavu") / (std::string(name) + ".ttf");
        std::error_code error;
        if (!fs::exists(file, error)) {
            return nullptr;
        }
        return std::make_shared<Font>(std::string(name), file.string());
    });
}

void Resources::AddAssetDir(fs::path dir) {
    if (std::find(dirs_.begin(), dirs_.end(), dir) == dirs_.end()) {
        dirs_.push_back(std::move(dir));
    }
}

// Folders are tried in the order added, so a file in an earlier one hides a file of the same name
// in a later one.
fs::path Resources::Locate(std::string_view sub, std::string_view file) const {
    for (const fs::path& dir : dirs_) {
        fs::path candidate = dir / sub / file;
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

void Resources::AddProvider(std::string_view kind, Provider provider) {
    providers_[std::string(kind)].push_back(std::move(provider));
}

void Resources::Add(std::string_view kind, std::shared_ptr<const Asset> asset) {
    if (asset) {
        // std::move is only a cast: the key is built from asset->name() before the assignment
        // empties the pointer. An asset already under that key is replaced.
        cache_[Key(kind, asset->name())] = std::move(asset);
    }
}

std::shared_ptr<const Asset> Resources::Find(std::string_view kind, std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::string key = Key(kind, name);
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    auto loaded = Load(kind, name);
    // Only successes are kept, so a name that failed is loaded afresh on the next Find, and a
    // broken template reports its error again.
    if (loaded) {
        cache_[key] = loaded;
    }
    return loaded;
}

std::shared_ptr<const Asset> Resources::Load(std::string_view kind, std::string_view name) {
    if (SafeName(name)) {
        if (kind == Texture::kKind) {
            const fs::path file = Locate("textures", std::string(name) + ".png");
            if (!file.empty()) {
                return Texture::Load(std::string(name), file.string());
            }
        } else if (kind == Blueprint::kKind) {
            const fs::path file = Locate("templates", std::string(name) + ".json");
            // A template without a file ends here and no provider is asked; a texture without one
            // falls through to them.
            if (file.empty()) {
                lastError_ = "no template named '" + std::string(name) + "'";
                return nullptr;
            }
            // loading_ runs from the outermost template inwards: if a holds b and b holds a, it is
            // [a, b] when a is asked for again, and that is refused.
            if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
                lastError_ =
                    file.string() + ": template '" + std::string(name) + "' contains itself";
                return nullptr;
            }
            // With 64 names open, the 65th is refused.
            if (loading_.size() >= kMaxTemplateChain) {
                lastError_ = file.string() + ": templates bring in templates more than " +
                             std::to_string(kMaxTemplateChain) + " deep (from '" +
                             loading_.front() + "')";
                chainTooLong_ = true;
                return nullptr;
            }
            loading_.emplace_back(name);
            ParseResult parsed = ParseSceneFile(file.string(), *this, true);
            loading_.pop_back();
            // A chain too long is named once, not once more by every template along it.
            if (!parsed.blueprint && !chainTooLong_) {
                lastError_ = parsed.error;
            }
            if (loading_.empty()) {
                chainTooLong_ = false;
            }
            return parsed.blueprint;
        }
    }
    if (auto it = providers_.find(kind); it != providers_.end()) {
        for (const Provider& provider : it->second) {
            if (auto made = provider(name)) {
                return made;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
