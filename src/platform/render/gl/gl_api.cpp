/*
 * Rewrites shader text for OpenGL ES by swapping its head and copying the rest in pieces around
 * each dropped qualifier. ForContext picks the rewrite or a plain copy from the build's context
 * version.
 */
#include "platform/render/gl/gl_api.h"

#include <cctype>

namespace engine::gl {

namespace {
constexpr std::string_view kCoreVersion = "#version 330 core\n";
constexpr std::string_view kEsHead =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp samplerCube;\n"
    "precision highp sampler3D;\n"
    "precision highp sampler2DArray;\n"
    "precision highp sampler2DShadow;\n";
constexpr std::string_view kNoPerspective = "noperspective ";

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
}  // namespace

std::string ToGlslEs(std::string_view source) {
    // The version line must be the very first text, newline included; even a leading blank line
    // leaves the source unconverted.
    if (!source.starts_with(kCoreVersion)) {
        return std::string(source);
    }
    std::string es(kEsHead);
    const std::string_view rest = source.substr(kCoreVersion.size());
    std::size_t from = 0;
    for (std::size_t at = rest.find(kNoPerspective); at != std::string_view::npos;
         at = rest.find(kNoPerspective, at + 1)) {
        // Only the start needs checking, as the searched text ends in a space. A name such as
        // my_noperspective is kept, and from stays put so that it is copied with the next piece.
        if (at > 0 && IsNamePart(rest[at - 1])) {
            continue;  // part of a longer name
        }
        es += rest.substr(from, at - from);
        from = at + kNoPerspective.size();
    }
    es += rest.substr(from);
    return es;
}

std::string ForContext(std::string_view source) {
    return kContextVersion.es ? ToGlslEs(source) : std::string(source);
}

}  // namespace engine::gl
