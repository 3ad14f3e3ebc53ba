/*
 * Builds, reads back and blends rotations, next to small clamping, interpolation and formatting
 * helpers. Angles are degrees at the interface and become radians only around the glm and cmath
 * calls. Inputs too short to have a direction get a fixed answer instead of a division by almost
 * zero. No state is kept between calls.
 */
#include "platform/base/math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
constexpr float kEpsilon = 1e-6f;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const float length = glm::length(axis);
    if (length < kEpsilon) {
        return Identity();
    }
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quat Euler(Vec3 degrees) {
    const Quat qx = glm::angleAxis(glm::radians(degrees.x), kRight);
    const Quat qy = glm::angleAxis(glm::radians(degrees.y), kUp);
    const Quat qz = glm::angleAxis(glm::radians(degrees.z), kForward);
    // The rightmost factor acts first, so z turns before x and x before y; EulerAngles relies on
    // this order.
    return qy * qx * qz;
}

Vec3 EulerAngles(Quat q) {
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[column][row]; element (row 1, column 2) = -sin(x).
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    // Within about 0.8 degrees of straight up or down, the entries that y and z are read from
    // shrink toward zero. Euler(90, 30, 10) therefore reads back as (90, 20, 0), the same
    // rotation.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn about the vertical into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    auto wrap = [](float radians) {
        float d = glm::degrees(radians);
        d = std::fmod(d, 360.0f);
        if (d < 0) {
            d += 360.0f;
        }
        // A tiny negative angle such as -1e-6 rounds to 360 after the addition, so it is folded to
        // 0.
        return d >= 360.0f ? 0.0f : d + 0.0f;  // no negative zero
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < kEpsilon) {
        return Identity();
    }
    const Vec3 f = glm::normalize(forward);
    Vec3 right = glm::cross(up, f);
    // Also true for a zero up. The 0.9 test picks an axis well away from f: for f = (0, 1, 0) it
    // takes kRight, and right becomes (0, 0, 1).
    if (glm::length(right) < kEpsilon) {
        // Forward is parallel to up: pick any right that is square to it.
        right = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
    }
    right = glm::normalize(right);
    const Vec3 trueUp = glm::cross(f, right);
    glm::mat3 m;
    m[0] = right;
    m[1] = trueUp;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Angle(Vec3 a, Vec3 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < kEpsilon || lb < kEpsilon) {
        return 90.0f;
    }
    const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign is dropped.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Differences below about 0.16 degrees count as zero, which lets RotateTowards return its
    // target exactly.
    return d > 1.0f - kEpsilon ? 0.0f : glm::degrees(2.0f * std::acos(d));
}

float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // Flipping the sign keeps the rotation but blends along the shorter arc.
    if (glm::dot(a, b) < 0) {
        b = -b;
    }
    const Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                 a.z + (b.z - a.z) * t);
    const float length = glm::length(q);
    return length < kEpsilon ? Identity() : q / length;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30 the fraction is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vec3(0) : v / length;
}

std::string FormatGeneral(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", value);
    return buffer;
}

}  // namespace engine
