/*
 * Softens a finished picture, or adds light around its bright parts, by working on copies of half
 * its width and height. Apply copies the scene into half_, Blur smooths it there by swapping
 * between half_ and halfSpare_, and a last copy draws the result back over the scene. The blur
 * runs first, so a glow used with it picks its bright parts from the softened picture.
 */
#include "platform/render/gl/effect_painter.h"

#include "platform/render/blur_effect.h"
#include "platform/render/gl/full_screen.h"
#include "platform/render/glow_effect.h"

#include <algorithm>
#include <utility>

namespace engine::gl {

namespace {

// Copies a picture, keeping only what is brighter than the threshold, times a gain.
const char* const kCopy = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform float uThreshold;
uniform vec3 uGain;
out vec4 outColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float brightness = max(c.r, max(c.g, c.b));
    float keep = uThreshold > 0.0 ? smoothstep(uThreshold, 1.0, brightness) : 1.0;
    outColor = vec4(c * keep * uGain, 1.0);
}
)";

// One direction of a two-pass blur. The weights, with the outer ones counted twice, add up to 1,
// so the picture keeps its brightness.
const char* const kBlur = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 outColor;
void main() {
    vec3 sum = texture(uSource, vUv).rgb * 0.2270270;
    sum += texture(uSource, vUv + uStep * 1.3846154).rgb * 0.3162162;
    sum += texture(uSource, vUv - uStep * 1.3846154).rgb * 0.3162162;
    sum += texture(uSource, vUv + uStep * 3.2307692).rgb * 0.0702703;
    sum += texture(uSource, vUv - uStep * 3.2307692).rgb * 0.0702703;
    outColor = vec4(sum, 1.0);
}
)";

}  // namespace

// The vertex array has no attributes; a core context still needs one bound to draw.
EffectPainter::EffectPainter()
    : copy_("effect copy", kFullScreenVertex, kCopy),
      blur_("effect blur", kFullScreenVertex, kBlur),
      vertexArray_(GlKind::VertexArray) {}

void EffectPainter::DrawFullScreen() {
    glBindVertexArray(vertexArray_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Expects the picture in half_ and leaves the result there. At least one round runs, even for a
// count of 0, and at most eight.
void EffectPainter::Blur(int iterations, float spread) {
    blur_.Use();
    blur_.Set("uSource", 0);
    for (int i = 0; i < std::clamp(iterations, 1, 8); ++i) {
        // Each round reaches further: with a spread of 0.6 the steps are 1, 1.6 and 2.2 texels.
        const float distance = 1.0f + static_cast<float>(i) * std::max(spread, 0.0f);
        for (bool across : {true, false}) {
            // A target cannot be read while it is drawn to, so each pass writes the spare and the
            // swap makes that the next source.
            halfSpare_.Bind();
            glBindTexture(GL_TEXTURE_2D, half_.colorTexture());
            blur_.Set("uStep", across ? Vec2(distance / half_.width(), 0)
                                      : Vec2(0, distance / half_.height()));
            DrawFullScreen();
            std::swap(half_, halfSpare_);
        }
    }
}

void EffectPainter::Apply(RenderTarget& scene, const BlurEffect* blur, const GlowEffect* glow) {
    const bool glowing = glow && glow->glowIntensity > 0;
    if (!blur && !glowing) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    // A sampler left on the unit by another painter would override the textures' own filtering.
    glBindSampler(0, 0);
    half_.Resize(scene.width() / 2, scene.height() / 2);
    halfSpare_.Resize(scene.width() / 2, scene.height() / 2);

    copy_.Use();
    copy_.Set("uSource", 0);
    if (blur) {
        half_.Bind();
        copy_.Set("uThreshold", 0.0f);
        copy_.Set("uGain", Vec3(1));
        glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
        DrawFullScreen();
        Blur(blur->iterations, blur->blurSpread);
        scene.Bind();
        copy_.Use();
        glBindTexture(GL_TEXTURE_2D, half_.colorTexture());
        // The threshold of 0 and gain of 1 set above still hold, so this is a plain copy.
        DrawFullScreen();
    }
    if (glowing) {
        half_.Bind();
        copy_.Use();
        // The cut is gradual: brightness 0.55 or less gives nothing, 0.775 keeps half and 1 keeps
        // all.
        copy_.Set("uThreshold", 0.55f);
        copy_.Set("uGain", Vec3(glow->glowTint.r, glow->glowTint.g, glow->glowTint.b));
        glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
        DrawFullScreen();
        Blur(glow->blurIterations, glow->blurSpread);
        scene.Bind();
        copy_.Use();
        copy_.Set("uThreshold", 0.0f);
        copy_.Set("uGain", Vec3(glow->glowIntensity));
        glEnable(GL_BLEND);
        // Plain addition, so the black parts of the glow picture leave the scene as it was.
        glBlendFunc(GL_ONE, GL_ONE);
        glBindTexture(GL_TEXTURE_2D, half_.colorTexture());
        DrawFullScreen();
        glDisable(GL_BLEND);
    }
}

}  // namespace engine::gl
