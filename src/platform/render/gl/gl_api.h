#pragma once

// The OpenGL the game draws with, chosen by the build in this one place: OpenGL 3.3 core through
// epoxy on the desktop, OpenGL ES 3.0 (WebGL 2) in the browser. Shaders are written once in
// GLSL 3.30 core; ForContext gives each the language of the context.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>
#include <string_view>

namespace engine::gl {

struct ContextVersion {
    int major;
    int minor;
    bool es;
};

#ifdef __EMSCRIPTEN__
inline constexpr ContextVersion kContextVersion{3, 0, true};
#else
inline constexpr ContextVersion kContextVersion{3, 3, false};
#endif

// A GLSL 3.30 core source as GLSL ES 3.00: the version line swapped for the ES one with high
// precision for every type that needs a default, and `noperspective` dropped (ES has only
// perspective-correct interpolation; the game uses it where w is constant, so nothing changes).
// A source without the 3.30 version line comes back as it is.
std::string ToGlslEs(std::string_view source);

// The source in the shading language of the context the build draws with.
std::string ForContext(std::string_view source);

}  // namespace engine::gl
