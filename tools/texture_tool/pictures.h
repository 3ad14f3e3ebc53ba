#pragma once

// Every picture the game reads by name, grouped by where it is used. Each group writes its
// pictures as <name>.png into the output folder.

#include "picture.h"
#include "text_painter.h"

#include <filesystem>
#include <string>

namespace painter {

// zlib levels of the PNG files: the smallest files for the build's pictures, the quickest to
// write for pictures painted where they are used at once.
inline constexpr int kBestCompression = 9;
inline constexpr int kQuickCompression = 1;

struct Output {
    std::filesystem::path folder;
    const TextPainter& bold;
    const TextPainter& regular;
    int compression = kBestCompression;
    bool failed = false;

    void Save(const std::string& name, const Picture& picture);
};

// Every picture into `folder`, lettered in DejaVu Sans; the process exit code (1 when the fonts
// are missing or a file could not be written, said on stderr).
int PaintEverything(const std::filesystem::path& folder, int compression);

// Menu backgrounds: "mainmenuscreen" and "shopscreen".
void PaintMenuPictures(Output& out);
// HUD: health bars, damage flash, crosshair, radar scope, blips and compass needle.
void PaintHudPictures(Output& out);
// Particle pictures: smoke, fire, spark, flash, spray.
void PaintEffectPictures(Output& out);
// Surfaces for meshes: deck planks, island jungle and sand, rock.
void PaintSurfacePictures(Output& out);
// The widget atlas "ui_atlas" with its sprite table "ui_atlas.json".
void PaintUiAtlas(Output& out);
// The application icon "icon" for desktop menus, and "icon-192" and "icon-512" for phones.
void PaintIcon(Output& out);

// Shared scenery for the menu art.
void PaintSunsetSea(Picture& picture, float horizon, float sunX);
void PaintWarshipSilhouette(Picture& picture, float x, float waterline, float length, Rgba color);
void PaintPlaneSilhouette(Picture& picture, float x, float y, float span, float bank, Rgba color);

}  // namespace painter
