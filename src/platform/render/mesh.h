#pragma once

// Triangles in memory: positions with texture coordinates, three indices per triangle.
// Front faces wind so that cross(b - a, c - a) points out of the surface.

#include "platform/base/math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec2 uv{0};
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Appends a vertex and returns its index.
    std::uint32_t AddVertex(Vec3 position, Vec2 uv);
};

}  // namespace engine
