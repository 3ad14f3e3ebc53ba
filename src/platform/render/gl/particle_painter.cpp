/*
 * Turns live particles into camera-facing quads and draws them from one shared vertex batch, with
 * one draw call per source. Paint gathers and orders the sources, AddSource appends each one's
 * quads to batch_, and Paint then uploads the batch and draws it range by range. Paint has to
 * store the frame's tick and fraction before AddSource runs, because the drawn positions are
 * computed from them. Blending is switched off and depth writes back on at the end, while the
 * program, texture and sampler stay bound.
 */
#include "platform/render/gl/particle_painter.h"

#include "platform/core/world.h"
#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/vertex_layout.h"
#include "platform/render/particle_source.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::gl {

namespace {

// Kept apart from the body so that kAtmosphereGlsl can go between them: #version has to come
// first, and FogAt has to be declared before main calls it. The attribute locations match those
// set in the constructor.
const char* const kVertexHead = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform int uAdditive;
out vec2 vUv;
out vec4 vColor;
out vec4 vFog;
)";

// Fog is worked out per corner and interpolated across the quad. For an additive particle of alpha
// 0.8 in fog of 0.25, alpha drops to 0.6 and the fog mix is turned off.
const char* const kVertexBody = R"(
void main() {
    vUv = aUv;
    vec4 c = clamp(aColor, 0.0, 1.0);
    vFog = FogAt(aPosition);
    if (uAdditive == 1) {
        // Glowing effects fade into the fog instead of taking its colour.
        c.a *= 1.0 - vFog.a;
        vFog.a = 0.0;
    }
    vColor = c;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vFog;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    outColor = vec4(mix(c.rgb, vFog.rgb, vFog.a), c.a);
}
)";

}  // namespace

ParticlePainter::ParticlePainter()
    : program_("particles", std::string(kVertexHead) + kAtmosphereGlsl + kVertexBody, kFragment),
      vertexArray_(GlKind::VertexArray),
      vertices_(GlKind::Buffer),
      indices_(GlKind::Buffer) {
    // The vertex array records the attribute pointers and the index buffer binding, so it is bound
    // before them and unbound last.
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    FloatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBindVertexArray(0);
}

// Appends four vertices per particle to batch_. order_ is scratch space, refilled for each source
// with depth and particle index pairs.
void ParticlePainter::AddSource(const ParticleSource& source, const FrameView& view) {
    order_.clear();
    const auto& particles = source.particles();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Vec3 p = source.DrawnPosition(particles[i], tick_, between_);
        // Depth is measured along the view direction, not as straight-line distance; larger is
        // farther.
        order_.emplace_back(glm::dot(p - view.cameraPosition, view.cameraForward), i);
    }
    // Additive contributions sum to the same result in any order, so only alpha sources need
    // sorting.
    if (source.blend == ParticleBlend::Alpha) {
        std::sort(order_.begin(), order_.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    for (const auto& [depth, i] : order_) {
        const Particle& p = particles[i];
        const Vec3 centre = source.DrawnPosition(p, tick_, between_);
        const float half = p.size * 0.5f;
        const float angle = glm::radians(p.rotation);
        // Turns the camera's axes about the view direction: at 90 degrees the quad's right side
        // points along cameraUp. Half the size on either side of the centre makes the quad p.size
        // across.
        const Vec3 right =
            (view.cameraRight * std::cos(angle) + view.cameraUp * std::sin(angle)) * half;
        const Vec3 up =
            (view.cameraUp * std::cos(angle) - view.cameraRight * std::sin(angle)) * half;
        // Top left, top right, bottom right, bottom left: the index pattern in Paint relies on
        // this order.
        const Vec3 corners[4] = {centre - right + up, centre + right + up, centre + right - up,
                                 centre - right - up};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            batch_.push_back({{corners[k].x, corners[k].y, corners[k].z},
                              {uvs[k][0], uvs[k][1]},
                              {p.color.r, p.color.g, p.color.b, p.color.a}});
        }
    }
}

void ParticlePainter::Paint(World& world, const FrameView& view, TextureCache& textures) {
    std::vector<ParticleSource*> sources;
    for (ParticleSource* s : world.FindObjectsOfType<ParticleSource>()) {
        if (s->enabled() && s->particleCount() > 0) {
            sources.push_back(s);
        }
    }
    // Reset before the early return, so a frame without particles reports zero.
    drawnParticles_ = 0;
    tick_ = world.clock().tickCount();
    between_ = world.clock().interpolation();
    if (sources.empty()) {
        return;
    }
    // Alpha effects far to near first, then the additive ones over them.
    const auto distance = [&](const ParticleSource* s) {
        return glm::dot(s->transform().position() - view.cameraPosition, view.cameraForward);
    };
    std::stable_sort(sources.begin(), sources.end(),
                     [&](const ParticleSource* a, const ParticleSource* b) {
                         // Additive sources compare equal to one another, which keeps this a valid
                         // strict ordering, and the stable sort leaves them as the world listed
                         // them.
                         if (a->blend != b->blend) {
                             return a->blend == ParticleBlend::Alpha;
                         }
                         return a->blend == ParticleBlend::Alpha && distance(a) > distance(b);
                     });

    batch_.clear();
    struct Range {
        const ParticleSource* source;
        std::size_t first;
        std::size_t count;
    };
    std::vector<Range> ranges;
    for (const ParticleSource* s : sources) {
        const std::size_t first = batch_.size() / 4;
        AddSource(*s, view);
        ranges.push_back({s, first, batch_.size() / 4 - first});
    }
    const std::size_t quads = batch_.size() / 4;
    drawnParticles_ = static_cast<int>(quads);

    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                 batch_.data(), GL_STREAM_DRAW);
    // A quad's indices depend only on its number, so the buffer is kept between frames and only
    // ever grows. From a capacity of 100, 130 quads raise it to 200, which is 1200 indices. The
    // vertex array must be bound here, since it holds the index buffer binding.
    if (quads > indexCapacity_) {
        indexCapacity_ = std::max<std::size_t>(quads, indexCapacity_ * 2);
        std::vector<std::uint32_t> index;
        index.reserve(indexCapacity_ * 6);
        for (std::uint32_t q = 0; q < indexCapacity_; ++q) {
            index.insert(index.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(index.size() * sizeof(std::uint32_t)), index.data(),
                     GL_STATIC_DRAW);
    }

    program_.Use();
    view.Apply(program_);
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures.clampSampler());
    glEnable(GL_DEPTH_TEST);
    // Particles are still hidden by nearer depth, but write none themselves, or the transparent
    // edges of one quad would cut holes in quads drawn later behind it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const Range& r : ranges) {
        const bool additive = r.source->blend == ParticleBlend::Additive;
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        program_.Set("uAdditive", additive ? 1 : 0);
        const GLuint texture =
            r.source->texture ? textures.Get(r.source->texture.get()) : textures.puff();
        glBindTexture(GL_TEXTURE_2D, texture);
        // Ranges count quads, six indices each: a source whose first quad is 10 starts at index
        // 60, byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(r.first * 6 * sizeof(std::uint32_t)));
    }
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask too, so it cannot be left off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine::gl
