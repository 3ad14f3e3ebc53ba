/*
 * Reads tables of named sprites from JSON and turns a sprite into draw commands. The first request
 * for a texture locates and parses its table, and later requests by the same name get the stored
 * result. Drawing needs only a frame found in such a table: a plain sprite becomes one command, a
 * bordered one a grid of up to nine.
 */
#include "platform/ui/sprite_atlas.h"

#include "platform/base/log.h"
#include "platform/core/resources.h"
#include "platform/files/json_text.h"
#include "platform/files/outside_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

// All or nothing: one bad entry rejects the whole table, and the error names that entry.
std::shared_ptr<const SpriteAtlas> SpriteAtlas::Parse(const std::string& text, std::string& error) {
    const std::optional<nlohmann::json> parsed = ParseJsonText(text, error);
    if (!parsed) {
        return nullptr;
    }
    const nlohmann::json& document = *parsed;
    if (!document.is_object() || !document.contains("sprites") ||
        !document["sprites"].is_object()) {
        error = "expected an object with \"sprites\"";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& item : document["sprites"].items()) {
        const std::string& name = item.key();
        const nlohmann::json& entry = item.value();
        // An absent key passes and leaves `out` as it was, so a border may be omitted and stays
        // zero, while "rect" is demanded separately below. The key is tested before it is read
        // because the library's const operator[] needs one that exists.
        const auto numbers = [&](const char* key, float* out) {
            if (!entry.contains(key)) {
                return true;
            }
            const auto& list = entry[key];
            if (!list.is_array() || list.size() != 4) {
                return false;
            }
            for (std::size_t i = 0; i < 4; ++i) {
                if (!list[i].is_number()) {
                    return false;
                }
                out[i] = list[i].get<float>();
            }
            return true;
        };
        float rect[4] = {0, 0, 0, 0};
        SpriteFrame frame;
        if (!entry.is_object() || !entry.contains("rect") || !numbers("rect", rect) ||
            !numbers("border", frame.border)) {
            error = "sprites/" + name + ": expected \"rect\" and \"border\" of 4 numbers";
            return nullptr;
        }
        frame.rect = {rect[0], rect[1], rect[2], rect[3]};
        atlas->frames_[name] = frame;
    }
    return atlas;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::For(Resources& resources, const Texture& texture) {
    // One cache for all callers, keyed by name, so two textures of the same name share a table.
    // Entries stay until the program ends.
    static std::map<std::string, std::shared_ptr<const SpriteAtlas>> atlases;
    auto it = atlases.find(texture.name());
    if (it != atlases.end()) {
        return it->second;
    }
    std::shared_ptr<const SpriteAtlas> atlas;
    const auto file = resources.Locate("textures", texture.name() + ".json");
    if (file.empty()) {
        Log::Warning("The texture " + texture.name() + " has no sprite table");
    } else {
        std::string error;
        if (const auto text = ReadOutsideFile(file, error)) {
            atlas = Parse(*text, error);
        }
        if (!atlas) {
            Log::Error(file.string() + ": " + error);
        }
    }
    // A null result is stored too. A missing or broken table is thus looked for and logged once,
    // and a file mended later is not noticed during the run.
    atlases.emplace(texture.name(), atlas);
    return atlas;
}

// The result points into this table, so the caller must keep the table alive while using it.
const SpriteFrame* SpriteAtlas::Find(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

void DrawSprite(DrawList& list, DrawCommand base, const Texture& atlas, const SpriteFrame& frame,
                float scale) {
    base.kind = DrawKind::Texture;
    // The command holds only the texture's address, so the texture must outlive the command's use.
    base.texture = &atlas;
    const float tw = static_cast<float>(std::max(atlas.width(), 1));
    const float th = static_cast<float>(std::max(atlas.height(), 1));
    const Rect& f = frame.rect;
    const bool sliced =
        frame.border[0] > 0 || frame.border[1] > 0 || frame.border[2] > 0 || frame.border[3] > 0;
    if (!sliced) {
        // Pixels become fractions of the atlas: a 32 x 32 sprite at (64, 0) in a 256 x 128 atlas
        // gives {0.25, 0, 0.125, 0.25}.
        base.uv = {f.x / tw, f.y / th, f.width / tw, f.height / th};
        list.Add(std::move(base));
        return;
    }
    // Left and right borders of 10 at scale 2 need 40 pixels; a rectangle 20 wide gives a fit of
    // 0.5, so each edge takes 10 and the middle nothing. One factor serves both axes, so corners
    // keep their shape, and the 1e-3 floor avoids dividing by zero.
    const Rect where = base.rect;
    // Edges shrink together when the rectangle is smaller than they are.
    const float fit =
        std::min({1.0f, where.width / std::max((frame.border[0] + frame.border[2]) * scale, 1e-3f),
                  where.height / std::max((frame.border[1] + frame.border[3]) * scale, 1e-3f)});
    const float screenX[4] = {where.x, where.x + frame.border[0] * scale * fit,
                              where.xMax() - frame.border[2] * scale * fit, where.xMax()};
    const float screenY[4] = {where.y, where.y + frame.border[1] * scale * fit,
                              where.yMax() - frame.border[3] * scale * fit, where.yMax()};
    // The cuts in the atlas use the borders unscaled; only the cuts on screen follow scale and
    // fit.
    const float atlasX[4] = {f.x, f.x + frame.border[0], f.xMax() - frame.border[2], f.xMax()};
    const float atlasY[4] = {f.y, f.y + frame.border[1], f.yMax() - frame.border[3], f.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float w = screenX[column + 1] - screenX[column];
            const float h = screenY[row + 1] - screenY[row];
            // A zero border or a vanished middle leaves an empty slice, which adds no command.
            if (w <= 0 || h <= 0) {
                continue;
            }
            DrawCommand slice = base;
            slice.rect = {screenX[column], screenY[row], w, h};
            slice.uv = {atlasX[column] / tw, atlasY[row] / th,
                        (atlasX[column + 1] - atlasX[column]) / tw,
                        (atlasY[row + 1] - atlasY[row]) / th};
            list.Add(std::move(slice));
        }
    }
}

}  // namespace engine
