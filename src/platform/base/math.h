#pragma once

// Vectors, rotations and the numeric helpers every subsystem shares.
// +y is up, local +z is forward (the nose), +x is right; angles are in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A colour with float channels; alpha (and the others) may exceed 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

inline Quat Identity() {
    return Quat(1, 0, 0, 0);
}

// Rotation of `degrees` about `axis` (normalised here; a zero axis gives identity).
Quat AngleAxis(float degrees, Vec3 axis);

// Euler angles in degrees, composed z first, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}

// The Euler angles (each in [0, 360)) that Euler() turns back into `q`.
Vec3 EulerAngles(Quat q);

// Forward `forward`, right = normalize(cross(up, forward)); a zero forward gives identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// Unsigned angle in [0, 180] degrees; a zero vector counts as perpendicular (90).
float Angle(Vec3 a, Vec3 b);
// Unsigned angle between two rotations, in degrees.
float Angle(Quat a, Quat b);

// Interpolations; the fraction is clamped to [0, 1].
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(Color a, Color b, float t);
Quat Slerp(Quat a, Quat b, float t);
// Normalised linear interpolation of quaternions (the shorter way round).
Quat Nlerp(Quat a, Quat b, float t);

// Turns `from` toward `to` by at most `maxDegrees`, stopping exactly at `to`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
// Normalised copy; a (near) zero vector stays zero.
Vec3 Normalized(Vec3 v);

// A number in the general format: at most 7 significant digits, no trailing zeros, exponent
// form from 1E+07 up or below 1E-05 ("1500", "0.5", "1.234568E+07", "1E+07").
std::string FormatGeneral(double value);

}  // namespace engine
