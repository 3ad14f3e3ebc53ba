/*
 * Appends to the mesh's arrays; AddTriangle does not check its indices against the vertices.
 */
#include "platform/render/mesh.h"

namespace engine {

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

std::uint32_t Mesh::AddVertex(Vec3 position, Vec2 uv) {
    vertices.push_back({position, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

}  // namespace engine
