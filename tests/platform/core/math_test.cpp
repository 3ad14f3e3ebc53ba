#include "platform/base/math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math, PositiveTurnAboutRightAxisLowersTheNose) {
    ExpectNear(AngleAxis(90, kRight) * kForward, {0, -1, 0});
    ExpectNear(Euler(-90, 0, 0) * kForward, {0, 1, 0});
}

TEST(Math, EulerComposesZThenXThenY) {
    // z = 90 turns right into up, x = 90 then turns up into forward... checked by hand:
    // R = Ry(90) * Rx(90) * Rz(90) applied to +x: Rz -> +y, Rx -> +z, Ry -> +x.
    ExpectNear(Euler(90, 90, 90) * kRight, {1, 0, 0});
    // +z: Rz keeps it, Rx(90) -> -y, Ry keeps it.
    ExpectNear(Euler(90, 90, 90) * kForward, {0, -1, 0});
    // A pure heading of 90 turns the nose to +x.
    ExpectNear(Euler(0, 90, 0) * kForward, {1, 0, 0});
}

TEST(Math, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {30, 0, 300}};
    for (Vec3 e : cases) {
        ExpectNear(EulerAngles(Euler(e)), e, 1e-2f);
    }
}

TEST(Math, LookRotationHasTheGivenForwardAndAnUprightRight) {
    const Quat q = LookRotation({1, 0, 1});
    ExpectNear(q * kForward, glm::normalize(Vec3(1, 0, 1)));
    ExpectNear(q * kRight, glm::normalize(glm::cross(kUp, Vec3(1, 0, 1))));
    ExpectNear(q * kUp, {0, 1, 0});
    // Straight down: still a valid rotation with that forward.
    ExpectNear(LookRotation({0, -5, 0}) * kForward, {0, -1, 0});
    ExpectNear(LookRotation({0, 0, 0}) * kForward, kForward);
}

TEST(Math, AngleIsUnsignedAndTreatsZeroAsPerpendicular) {
    EXPECT_NEAR(Angle({1, 0, 0}, {0, 0, 1}), 90, 1e-4);
    EXPECT_NEAR(Angle({1, 0, 0}, {-1, 0, 0}), 180, 1e-3);
    EXPECT_NEAR(Angle({0, 0, 1}, {0, 1, 1}), 45, 1e-4);
    EXPECT_EQ(Angle({0, 0, 0}, {0, 0, 1}), 90);
    EXPECT_EQ(Angle({0, 0, 1}, {0, 0, 0}), 90);
}

TEST(Math, InterpolationFractionsAreClamped) {
    const Quat a = Identity();
    const Quat b = Euler(0, 90, 0);
    ExpectNear(Slerp(a, b, 0.5f) * kForward, Euler(0, 45, 0) * kForward);
    ExpectNear(Slerp(a, b, 2.0f) * kForward, b * kForward);
    ExpectNear(Slerp(a, b, -1.0f) * kForward, kForward);
    ExpectNear(Nlerp(a, b, 1.5f) * kForward, b * kForward);
    // Half way by normalised lerp lands on the same heading as slerp for equal weights.
    ExpectNear(Nlerp(a, b, 0.5f) * kForward, Euler(0, 45, 0) * kForward);
    EXPECT_EQ(Lerp(0.0f, 100.0f, 3.0f), 100.0f);
    EXPECT_EQ(Lerp(10.0f, 0.0f, 0.25f), 7.5f);
}

TEST(Math, RotateTowardsStopsExactlyAtTheGoal) {
    const Quat goal = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(RotateTowards(Identity(), goal, 30), Euler(0, 30, 0)), 0, 1e-2);
    EXPECT_NEAR(Angle(RotateTowards(Identity(), goal, 500), goal), 0, 1e-3);
    EXPECT_NEAR(Angle(RotateTowards(goal, goal, 5), goal), 0, 1e-3);
}

TEST(Math, GeneralNumberFormat) {
    const std::pair<double, const char*> cases[] = {
        {1500, "1500"},      {0.5, "0.5"},         {12345678, "1.234568E+07"},
        {10000000, "1E+07"}, {400, "400"},         {0, "0"},
        {-2.25, "-2.25"},    {1234567, "1234567"}, {0.0001, "0.0001"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatGeneral(value), text) << value;
    }
    EXPECT_EQ(FormatGeneral(static_cast<float>(83.9f)), "83.9");
}

}  // namespace
