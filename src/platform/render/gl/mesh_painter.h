#pragma once

// Draws every visible mesh renderer of the world: shapes sharing a mesh and a texture are
// drawn together in one instanced call; shapes outside the view are skipped.

#include "platform/render/gl/gl_name.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/mesh.h"

#include <unordered_map>
#include <vector>

namespace engine {
class World;
class Texture;
}  // namespace engine

namespace engine::gl {

struct FrameView;
class TextureCache;

class MeshPainter {
public:
    MeshPainter();

    // The opaque shapes; the see-through ones wait for PaintTransparent, which goes after the
    // sea and the sky, so those never cover them.
    void Paint(World& world, const FrameView& view, TextureCache& textures);
    void PaintTransparent(const FrameView& view, TextureCache& textures);
    // Shapes drawn in the last frame (after culling), for measurements.
    int drawnShapes() const { return drawnShapes_; }
    int drawCalls() const { return drawCalls_; }

private:
    struct GpuMesh {
        GlName vertexArray;
        GlName vertices;
        GlName indices;
        GLsizei indexCount = 0;
    };
    struct Instance {
        float model[16];
        float color[4];
        float tiling[4];
    };
    struct Batch {
        const Mesh* mesh = nullptr;
        const Texture* texture = nullptr;
        bool unlit = false;
        bool transparent = false;
        std::vector<Instance> instances;
    };

    GpuMesh& Upload(const Mesh& mesh);
    // The program, view, texture unit, depth test and culling both passes draw with.
    void BeginPass(const FrameView& view, TextureCache& textures);
    void DrawBatches(bool transparent, const FrameView& view, TextureCache& textures,
                     std::size_t& offset);

    ShaderProgram program_;
    GlName instanceBuffer_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::vector<Batch> batches_;
    std::vector<Instance> upload_;
    std::size_t transparentOffset_ = 0;  // where the see-through instances begin in the upload
    int drawnShapes_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine::gl
