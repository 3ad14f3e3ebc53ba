/*
 * Draws the world's mesh renderers with instancing. Paint culls them, sorts the survivors into
 * batches by mesh, texture, unlit flag and transparency, and uploads all instances in one buffer
 * with the opaque ones in front. It then draws the opaque part and remembers where the rest
 * begins; PaintTransparent later draws that rest from the same batches and buffer, so it depends
 * on Paint having run in the same frame. Mesh geometry is uploaded on first use and kept.
 */
#include "platform/render/gl/mesh_painter.h"

#include "platform/core/world.h"
#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/vertex_layout.h"
#include "platform/render/mesh_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <tuple>

namespace engine::gl {

namespace {

// Locations 0 and 1 advance per vertex, 2 to 7 per instance. The numbers are repeated in Upload
// and DrawBatches and must match there. The text stops before main so that the atmosphere code can
// be inserted.
const char* const kVertexHead = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aTiling;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec4 vFog;
)";

const char* const kVertexBody = R"(
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv * aTiling.xy;
    vColor = aColor;
    vFog = FogAt(world.xyz);
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragmentHead = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec4 vFog;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uUnlit;
out vec4 outColor;
)";

// Unlit shapes return early and so get neither light nor fog. The derivative normal may point away
// from the viewer, so it is turned towards the eye. Ambient light runs from 0.75 on a face looking
// down through 0.925 on a vertical one to 1.1 on one looking up.
const char* const kFragmentBody = R"(
void main() {
    vec4 base = uTextured == 1 ? vColor * texture(uTexture, vUv) : vColor;
    if (uUnlit == 1) {
        outColor = base;
        return;
    }
    // Flat shading: the face's normal from the slope of the surface across the pixel.
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toEye = normalize(uCameraPos - vWorld);
    if (dot(n, toEye) < 0.0) {
        n = -n;
    }
    float sun = max(dot(n, uToSun), 0.0);
    vec3 sky = mix(uAmbient * 0.75, uAmbient * 1.1, n.y * 0.5 + 0.5);
    // Undersides catch the low sun off the sea.
    vec3 bounce = uSunColor * 0.25 * max(-n.y, 0.0);
    vec3 color = base.rgb * (sky + bounce + uSunColor * sun);
    vec3 halfway = normalize(uToSun + toEye);
    color += uSunColor * pow(max(dot(n, halfway), 0.0), 48.0) * 0.12;
    outColor = vec4(mix(color, vFog.rgb, vFog.a), base.a);
}
)";

struct Plane {
    Vec3 normal;
    float d;
};

// A point is inside the view when its clip x, y and z each lie between -w and w. Each such
// condition, for example w + x >= 0, is a sum or difference of matrix rows, which the transpose
// makes available as columns. Dividing by the normal's length turns the result into a true
// distance, as the sphere test needs.
std::array<Plane, 6> FrustumPlanes(const Mat4& m) {
    std::array<Plane, 6> planes;
    const glm::mat4 t = glm::transpose(m);
    const Vec4 rows[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                          t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(Vec3(rows[i]));
        planes[i] = {Vec3(rows[i]) / length, rows[i].w / length};
    }
    return planes;
}

// Rejects a sphere only when it lies wholly behind one plane: with radius 2, a centre at distance
// -1 is kept and one at -3 is dropped. A sphere near a corner of the view can pass though it is
// outside, which costs a draw but loses nothing.
bool SphereVisible(const std::array<Plane, 6>& planes, Vec3 centre, float radius) {
    for (const Plane& p : planes) {
        if (glm::dot(p.normal, centre) + p.d < -radius) {
            return false;
        }
    }
    return true;
}

}  // namespace

MeshPainter::MeshPainter()
    : program_("mesh", std::string(kVertexHead) + kAtmosphereGlsl + kVertexBody,
               std::string(kFragmentHead) + kAtmosphereGlsl + kFragmentBody),
      instanceBuffer_(GlKind::Buffer) {}

// The cache is keyed by address and an entry is never refreshed here, so a mesh must keep its
// address and contents once drawn. The returned reference survives later insertions, because
// unordered_map does not move its elements.
MeshPainter::GpuMesh& MeshPainter::Upload(const Mesh& mesh) {
    auto it = meshes_.find(&mesh);
    if (it != meshes_.end()) {
        return it->second;
    }
    GpuMesh gpu{GlName(GlKind::VertexArray), GlName(GlKind::Buffer), GlName(GlKind::Buffer),
                static_cast<GLsizei>(mesh.indices.size())};
    glBindVertexArray(gpu.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    FloatAttribute(1, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    // The index buffer binding is stored in the vertex array, so it must be made while that array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Only the divisors are set here. The instance attributes are pointed at their data in
    // DrawBatches, since the place in the buffer changes per batch.
    for (GLuint i = 2; i <= 7; ++i) {
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    return meshes_.emplace(&mesh, std::move(gpu)).first->second;
}

void MeshPainter::Paint(World& world, const FrameView& view, TextureCache& textures) {
    const auto planes = FrustumPlanes(view.viewProjection);
    // Pixels across per unit of size at unit distance.
    const float pixelsPerUnit = static_cast<float>(view.height) / (2 * view.tanHalfFov);
    std::map<std::tuple<const Mesh*, const Texture*, bool, bool>, std::size_t> index;
    // Clearing keeps each vector's memory, so the batches can be refilled without allocating
    // afresh each frame.
    for (Batch& b : batches_) {
        b.instances.clear();
    }
    drawnShapes_ = 0;
    const std::uint64_t tick = world.clock().tickCount();
    const float between = world.clock().interpolation();
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled()) {
            continue;
        }
        const Mat4 model = r->drawnLocalToWorld(tick, between);
        const Vec3 centre(model[3]);
        // Half the diagonal of the scaled unit cube, which assumes that the mesh fits in a unit
        // cube about its origin. A scale of (2, 2, 1) gives 0.5 * sqrt(9) = 1.5.
        const float radius = 0.5f * std::sqrt(glm::dot(Vec3(model[0]), Vec3(model[0])) +
                                              glm::dot(Vec3(model[1]), Vec3(model[1])) +
                                              glm::dot(Vec3(model[2]), Vec3(model[2])));
        if (!SphereVisible(planes, centre, radius)) {
            continue;
        }
        // Shapes smaller than a pixel are left out, small ones drawn coarse.
        const float onScreen =
            radius * pixelsPerUnit / std::max(glm::length(centre - view.cameraPosition), 1e-3f);
        if (onScreen < 0.5f) {
            continue;
        }
        // At height 1080 and a 60 degree field of view there are about 935 pixels per unit, so a
        // radius of 1 is 31 pixels at distance 30 (fine), 9 at 100 (coarse) and under 0.5 at 2000
        // (skipped).
        const Mesh& mesh = r->mesh(onScreen < 24 ? ShapeDetail::Coarse : ShapeDetail::Fine);
        const bool transparent = r->color.a < 0.999f;
        const auto key = std::make_tuple(&mesh, r->texture.get(), r->unlit, transparent);
        auto found = index.find(key);
        if (found == index.end()) {
            // Slots are handed out in order of first appearance, so the map's size is the next
            // free one. An old batch in that slot is overwritten field by field.
            std::size_t slot = index.size();
            if (slot >= batches_.size()) {
                batches_.emplace_back();
            }
            batches_[slot].mesh = &mesh;
            batches_[slot].texture = r->texture.get();
            batches_[slot].unlit = r->unlit;
            batches_[slot].transparent = transparent;
            found = index.emplace(key, slot).first;
        }
        Instance instance;
        std::memcpy(instance.model, glm::value_ptr(model), sizeof(instance.model));
        const Color c = r->color;
        const float color[4] = {c.r, c.g, c.b, c.a};
        std::memcpy(instance.color, color, sizeof(color));
        const float tiling[4] = {r->tiling.x, r->tiling.y, 0, 0};
        std::memcpy(instance.tiling, tiling, sizeof(tiling));
        batches_[found->second].instances.push_back(instance);
        ++drawnShapes_;
    }
    // Drops batches left from a busier frame, along with their old mesh and texture pointers.
    batches_.resize(index.size());

    upload_.clear();
    // Two sweeps put the opaque instances first. Within each sweep the batch order is the one
    // DrawBatches follows, which lets it find its data by a running offset alone.
    for (bool transparent : {false, true}) {
        for (const Batch& b : batches_) {
            if (b.transparent == transparent) {
                upload_.insert(upload_.end(), b.instances.begin(), b.instances.end());
            }
        }
    }
    drawCalls_ = 0;
    // transparentOffset_ may keep an old value here, but PaintTransparent compares it with the now
    // empty upload and returns.
    if (upload_.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)),
                 upload_.data(), GL_STREAM_DRAW);

    BeginPass(view, textures);
    std::size_t offset = 0;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(false, view, textures, offset);
    // DrawBatches has advanced the offset past the opaque instances: with 3 opaque and 2
    // see-through ones it is now 3.
    transparentOffset_ = offset;
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Run for each pass, because the sea and the sky are painted between them and may change the
// program and state. The repeating sampler is needed as tiling can push texture coordinates beyond
// 1.
void MeshPainter::BeginPass(const FrameView& view, TextureCache& textures) {
    program_.Use();
    view.Apply(program_);
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures.repeatSampler());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void MeshPainter::PaintTransparent(const FrameView& view, TextureCache& textures) {
    if (transparentOffset_ >= upload_.size()) {
        return;
    }
    BeginPass(view, textures);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through shapes are still tested against depth but do not write it, so they cannot hide
    // one another. Writing is turned back on afterwards for whatever draws next.
    glDepthMask(GL_FALSE);
    std::size_t offset = transparentOffset_;
    DrawBatches(true, view, textures, offset);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void MeshPainter::DrawBatches(bool transparent, const FrameView&, TextureCache& textures,
                              std::size_t& offset) {
    for (const Batch& b : batches_) {
        if (b.transparent != transparent || b.instances.empty()) {
            continue;
        }
        GpuMesh& gpu = Upload(*b.mesh);
        glBindVertexArray(gpu.vertexArray.get());
        // Upload may have left a mesh's own vertex buffer bound, and the attribute pointers take
        // whichever buffer is bound when they are set.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
        // OpenGL 3.3 has no instanced draw with a starting instance, so the attributes are moved
        // instead. An instance is 24 floats or 96 bytes, so a batch starting at instance 3 begins
        // at byte 288, with its colour at 352 and its tiling at 368.
        const std::size_t base = offset * sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column) {
            FloatAttribute(2 + column, 4, sizeof(Instance), base + column * 4 * sizeof(float));
        }
        FloatAttribute(6, 4, sizeof(Instance), base + offsetof(Instance, color));
        FloatAttribute(7, 4, sizeof(Instance), base + offsetof(Instance, tiling));
        glBindTexture(GL_TEXTURE_2D, textures.Get(b.texture));
        program_.Set("uTextured", b.texture ? 1 : 0);
        program_.Set("uUnlit", b.unlit ? 1 : 0);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instances.size()));
        offset += b.instances.size();
        // Adds to the count that Paint reset, so the total is complete only after
        // PaintTransparent.
        ++drawCalls_;
    }
}

}  // namespace engine::gl
