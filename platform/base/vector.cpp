/*
 * Wraps glm for lengths, limited steps and rotations, with angles in degrees. Near-zero vectors
 * become zero instead of being divided by their length, and the steps and clamps build on that.
 * Headings come from atan2(x, z), so 0 points along kForward and 90 along kRight.
 */
#include "platform/base/vector.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zephrane {
namespace {

constexpr float kNearlyZero = 1e-6f;

}  // namespace

float Length(Vec2 vector) { return glm::length(vector); }
float Length(Vec3 vector) { return glm::length(vector); }
float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

Vec3 Normalized(Vec3 vector) { return Length(vector) > kNearlyZero ? glm::normalize(vector) : Vec3(); }

Vec3 ClampLength(Vec3 vector, float most) {
  return Length(vector) > most ? Normalized(vector) * most : vector;
}

float MoveTowards(float from, float to, float step) {
  // Landing exactly on `to` within the last step prevents overshooting and swinging around it.
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

Quat FromAngles(float x, float y, float z) {
  // The rightmost factor acts first, hence z, then x, then y.
  return AboutAxis(kUp, y) * AboutAxis(kRight, x) * AboutAxis(kForward, z);
}
Quat AboutAxis(Vec3 axis, float degrees) { return glm::angleAxis(Radians(degrees), axis); }
Quat Normalized(Quat rotation) { return glm::normalize(rotation); }
// The conjugate equals the inverse only for a rotation of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat LookAlong(Vec3 direction) {
  // Negated because a positive turn about kRight tips kForward downward.
  const float pitch = -Degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
  return FromAngles(pitch, HeadingOf(direction), 0);
}

Quat FromHeading(float degrees) { return AboutAxis(kUp, degrees); }
float HeadingOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }
float HeadingOf(Quat rotation) { return HeadingOf(rotation * kForward); }
float TurnBetween(float fromHeading, float toHeading) {
  // From 170 to -170 the difference is -340, and its remainder is 20: across the seam, not back
  // round.
  return std::remainder(toHeading - fromHeading, 360.f);
}

Quat TurnTowards(Quat from, Vec3 direction, float maxDegrees) {
  // Straight up or down has no heading, so `from` stays whole; otherwise the result is level and
  // any tilt of `from` is dropped.
  if (std::hypot(direction.x, direction.z) < kNearlyZero) return from;
  const float heading = HeadingOf(from);
  return FromHeading(heading +
                     std::clamp(TurnBetween(heading, HeadingOf(direction)), -maxDegrees, maxDegrees));
}

}  // namespace zephrane
