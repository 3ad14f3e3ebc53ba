/*
 * Builds unit-sized meshes of the basic shapes on first use and keeps them, for the caller to
 * stretch with ShapeScale. Round shapes come from one lathe that turns a profile about the y axis;
 * the others are put together from quads and triangles. Solid shapes get their winding by testing
 * each triangle against the origin, so they must be convex and have the origin inside. Capsules
 * alone depend on proportions, and ShapeMesh and ShapeScale must take the height from the same
 * function to match.
 */
#include "platform/render/shape.h"

#include <cmath>
#include <map>
#include <numbers>

namespace engine {

namespace {

// Multiples of four, so round shapes reach their box on both axes.
struct Rounding {
    int segments;
    // Must be even: a capsule splits its sphere at rings / 2, which has to be the equator.
    int rings;  // of a sphere, pole to pole
};
constexpr Rounding kFine{16, 8};
constexpr Rounding kCoarse{8, 4};
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Convex shapes: every triangle is turned to face away from the centre.
void AddOutwardTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = mesh.vertices[a].position;
    const Vec3 pb = mesh.vertices[b].position;
    const Vec3 pc = mesh.vertices[c].position;
    const Vec3 normal = glm::cross(pb - pa, pc - pa);
    // At a pole the ring's radius is only nearly zero in floating point, hence a small limit on
    // the squared length and not a test for zero.
    if (glm::dot(normal, normal) < 1e-12f) {
        return;  // collapsed at a pole
    }
    // With the origin inside, the triangle's middle points outward; a normal against it means the
    // winding is reversed, and swapping two corners turns it.
    if (glm::dot(normal, (pa + pb + pc) / 3.0f) < 0) {
        std::swap(b, c);
    }
    mesh.AddTriangle(a, b, c);
}

// The corners must follow the edge in order, in either direction. Each quad has its own vertices,
// so faces that meet keep separate texture coordinates.
void AddOutwardQuad(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const std::uint32_t a = mesh.AddVertex(p0, {0, 0});
    const std::uint32_t b = mesh.AddVertex(p1, {1, 0});
    const std::uint32_t c = mesh.AddVertex(p2, {1, 1});
    const std::uint32_t d = mesh.AddVertex(p3, {0, 1});
    AddOutwardTriangle(mesh, a, b, c);
    AddOutwardTriangle(mesh, a, c, d);
}

Mesh MakeBox() {
    Mesh mesh;
    const Vec3 axes[3] = {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        const Vec3 n = axes[i];
        // The other two axes in cyclic order: for y they are z and x.
        const Vec3 u = axes[(i + 1) % 3];
        const Vec3 v = axes[(i + 2) % 3];
        for (float side : {1.0f, -1.0f}) {
            const Vec3 c = n * side;
            AddOutwardQuad(mesh, c - u - v, c + u - v, c + u + v, c - u + v);
        }
    }
    return mesh;
}

Vec3 OnRing(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Rings of a round shape from bottom to top: (height, radius) pairs; a radius of 0 is a point.
Mesh MakeLathe(const std::vector<Vec2>& profile, bool capBottom, bool capTop, int segments) {
    Mesh mesh;
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        // Runs one past the last segment: 16 segments give 17 vertices, the last at the first
        // one's place but with u at 1, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            // The pair's x is the height and its y the radius. At least two rings are needed for
            // the division below.
            mesh.AddVertex(OnRing(u * kTwoPi, profile[r].y, profile[r].x),
                           {u, static_cast<float>(r) / (rings - 1)});
        }
    }
    // Holds only while the ring vertices come first in the mesh, so cap centres are added after
    // them.
    const auto at = [segments](int r, int s) {
        return static_cast<std::uint32_t>(r * (segments + 1) + s);
    };
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            AddOutwardTriangle(mesh, at(r, s), at(r, s + 1), at(r + 1, s + 1));
            AddOutwardTriangle(mesh, at(r, s), at(r + 1, s + 1), at(r + 1, s));
        }
    }
    const auto cap = [&](int r) {
        const float y = profile[r].x;
        const std::uint32_t centre = mesh.AddVertex({0, y, 0}, {0.5f, 0.5f});
        for (int s = 0; s < segments; ++s) {
            AddOutwardTriangle(mesh, centre, at(r, s), at(r, s + 1));
        }
    };
    if (capBottom) {
        cap(0);
    }
    if (capTop) {
        cap(rings - 1);
    }
    return mesh;
}

// Rings `fromRing` to `toRing` of a sphere of `rings` rings, radius `radius`, centred at height
// `centre`: one hemisphere or both.
void AddSphereRings(std::vector<Vec2>& profile, float centre, float radius, int fromRing,
                    int toRing, int rings) {
    for (int r = fromRing; r <= toRing; ++r) {
        // Ring 0 is the bottom pole and the last ring the top one: of 8 rings, ring 2 lies at -45
        // degrees.
        const float latitude = std::numbers::pi_v<float> * (static_cast<float>(r) / rings - 0.5f);
        profile.push_back({centre + std::sin(latitude) * radius, std::cos(latitude) * radius});
    }
}

Mesh MakeSphere(Rounding r) {
    std::vector<Vec2> profile;
    AddSphereRings(profile, 0, 0.5f, 0, r.rings, r.rings);
    return MakeLathe(profile, false, false, r.segments);
}

Mesh MakeCapsule(float height, Rounding r) {
    std::vector<Vec2> profile;
    // The radius is fixed at 0.5, so height counts in diameters: 3 puts the hemisphere centres at
    // -1 and 1 and the poles at -1.5 and 1.5.
    const float half = height * 0.5f - 0.5f;
    AddSphereRings(profile, -half, 0.5f, 0, r.rings / 2, r.rings);
    // The equator appears a second time, and the strip between the two is the straight side. At
    // height 1 they coincide, and its triangles are dropped as collapsed.
    AddSphereRings(profile, half, 0.5f, r.rings / 2, r.rings, r.rings);
    return MakeLathe(profile, false, false, r.segments);
}

// The round shapes at one level of detail.
struct RoundMeshes {
    explicit RoundMeshes(Rounding r)
        : rounding(r),
          sphere(MakeSphere(r)),
          cylinder(MakeLathe({{-0.5f, 0.5f}, {0.5f, 0.5f}}, true, true, r.segments)),
          cone(MakeLathe({{-0.5f, 0.5f}, {0.5f, 0}}, true, false, r.segments)) {}

    const Mesh& Capsule(float height) {
        // Finding a float by exact value works because CapsuleHeight has already rounded it. Map
        // entries do not move, so references handed out earlier survive later additions.
        auto it = capsules.find(height);
        if (it == capsules.end()) {
            it = capsules.emplace(height, MakeCapsule(height, rounding)).first;
        }
        return it->second;
    }

    Rounding rounding;
    Mesh sphere;
    Mesh cylinder;
    Mesh cone;
    std::map<float, Mesh> capsules;
};

// Wound by hand: it passes through the origin, so the outward test could not tell its sides apart.
Mesh MakePlane() {
    Mesh mesh;
    const std::uint32_t a = mesh.AddVertex({-0.5f, 0, -0.5f}, {0, 0});
    const std::uint32_t b = mesh.AddVertex({-0.5f, 0, 0.5f}, {0, 1});
    const std::uint32_t c = mesh.AddVertex({0.5f, 0, 0.5f}, {1, 1});
    const std::uint32_t d = mesh.AddVertex({0.5f, 0, -0.5f}, {1, 0});
    // cross(b - a, c - a) = +y
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
    return mesh;
}

// A triangle seen from above, pointing along +z: three upright quads, closed by the loop below.
Mesh MakeWedge() {
    Mesh mesh;
    const Vec3 backLeftLow{-0.5f, -0.5f, -0.5f}, backRightLow{0.5f, -0.5f, -0.5f};
    const Vec3 backLeftHigh{-0.5f, 0.5f, -0.5f}, backRightHigh{0.5f, 0.5f, -0.5f};
    const Vec3 noseLow{0, -0.5f, 0.5f}, noseHigh{0, 0.5f, 0.5f};
    AddOutwardQuad(mesh, backLeftLow, backRightLow, backRightHigh, backLeftHigh);
    AddOutwardQuad(mesh, backRightLow, noseLow, noseHigh, backRightHigh);
    AddOutwardQuad(mesh, noseLow, backLeftLow, backLeftHigh, noseHigh);
    for (float y : {-0.5f, 0.5f}) {
        const std::uint32_t a = mesh.AddVertex({-0.5f, y, -0.5f}, {0, 0});
        const std::uint32_t b = mesh.AddVertex({0.5f, y, -0.5f}, {1, 0});
        const std::uint32_t c = mesh.AddVertex({0, y, 0.5f}, {0.5f, 1});
        AddOutwardTriangle(mesh, a, b, c);
    }
    return mesh;
}

// Capsules of similar proportions share a mesh.
float CapsuleHeight(Vec3 size) {
    // The thinner side counts as the diameter, with a floor against division by zero.
    const float across = std::max(std::min(size.x, size.z), 1e-4f);
    // A capsule cannot be shorter than its diameter; below that the mesh is a sphere, which
    // ShapeScale flattens.
    const float height = std::max(1.0f, size.y / across);
    // Steps of 0.05 limit the number of meshes: 2.98 and 3.02 both become 3.
    return std::round(height * 20) / 20;
}

}  // namespace

const Mesh& ShapeMesh(Shape shape, Vec3 size, ShapeDetail detail) {
    static const Mesh box = MakeBox();
    static const Mesh plane = MakePlane();
    static const Mesh wedge = MakeWedge();
    // Not const, because a new capsule height adds a mesh. The map has no lock, so calls must not
    // overlap.
    static RoundMeshes fine(kFine);
    static RoundMeshes coarse(kCoarse);
    RoundMeshes& round = detail == ShapeDetail::Fine ? fine : coarse;
    switch (shape) {
        case Shape::Box:
            return box;
        case Shape::Sphere:
            return round.sphere;
        case Shape::Cylinder:
            return round.cylinder;
        case Shape::Cone:
            return round.cone;
        case Shape::Plane:
            return plane;
        case Shape::Wedge:
            return wedge;
        case Shape::Capsule:
            return round.Capsule(CapsuleHeight(size));
    }
    return box;
}

Vec3 ShapeScale(Shape shape, Vec3 size) {
    if (shape == Shape::Capsule) {
        // Divides out the mesh's own height: a size of 2, 6, 2 uses a mesh 3 tall, so y scales by
        // 2 like the other axes and the ends stay round.
        return {size.x, size.y / CapsuleHeight(size), size.z};
    }
    return size;
}

}  // namespace engine
