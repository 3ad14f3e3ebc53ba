// Runs a scene file in a window for some frames and saves the last one as a PNG:
//   render_scene_shot <scene.json> <frames> <out.png> [width height]
// With --check it also looks at the picture and fails when the sky, the sea, or the overlay
// are missing, so it can run as a test under a virtual display.

#include "platform/base/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/gui/gui_components.h"
#include "platform/render/presentation.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui_components.h"

#include <stb_image.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Pixel {
    int r, g, b;
};

Pixel At(const unsigned char* rgba, int width, int x, int y) {
    const unsigned char* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2]};
}

// The picture has a warm sky above, a darker sea below and the HUD's panel at the top left.
bool LooksRight(const std::string& png) {
    int w = 0, h = 0, n = 0;
    unsigned char* rgba = stbi_load(png.c_str(), &w, &h, &n, 4);
    if (!rgba) {
        std::cerr << "cannot read " << png << "\n";
        return false;
    }
    bool ok = true;
    const Pixel sky = At(rgba, w, w / 2, h / 3);
    const Pixel sea = At(rgba, w, w / 10, h * 9 / 10);
    const Pixel panel = At(rgba, w, 20, 20);
    if (sky.r < 90 || sky.r < sky.b) {
        std::cerr << "no sunset sky at the top: " << sky.r << "," << sky.g << "," << sky.b << "\n";
        ok = false;
    }
    if (sea.r + sea.g + sea.b >= sky.r + sky.g + sky.b) {
        std::cerr << "no sea at the bottom\n";
        ok = false;
    }
    if (panel.r + panel.g + panel.b > 150) {
        std::cerr << "no HUD panel at the top left\n";
        ok = false;
    }
    stbi_image_free(rgba);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool check = false;
    std::erase_if(args, [&](const std::string& a) { return a == "--check" && (check = true); });
    if (args.size() != 3 && args.size() != 5) {
        std::cerr << "usage: render_scene_shot [--check] <scene.json> <frames> <out.png> [w h]\n";
        return 2;
    }
    engine::RegisterRenderComponents();
    engine::RegisterGuiComponents();
    engine::RegisterUiComponents();
    engine::World world;
    world.resources().AddAssetDir(GUNNER_SOURCE_ASSETS);
    world.resources().AddAssetDir(GUNNER_BUILD_ASSETS);
    engine::PresentationOptions options;
    options.headless = false;
    options.vsync = false;
    if (args.size() == 5) {
        options.width = std::atoi(args[3].c_str());
        options.height = std::atoi(args[4].c_str());
    }
    if (!engine::InstallPresentation(world, options)) {
        return 1;
    }
    const engine::LoadResult loaded = world.scenes().LoadFile(args[0]);
    if (!loaded.ok) {
        std::cerr << loaded.error << "\n";
        return 1;
    }
    const int frames = std::atoi(args[1].c_str());
    for (int i = 0; i < frames; ++i) {
        world.StepFrame(1.0f / 60.0f);
    }
    if (!engine::SaveScreenshot(world, args[2])) {
        return 1;
    }
    return check && !LooksRight(args[2]) ? 1 : 0;
}
