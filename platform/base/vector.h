#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Space is left-handed: x to the right of the screen, z to its top, y toward the viewer.
namespace zephrane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;  // constructed as (w, x, y, z); no rotation by default

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float kPi = 3.14159265358979f;
constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

// t is held between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t <= 0 ? from : t >= 1 ? to : from + (to - from) * t;
}

float Length(Vec2 vector);
float Length(Vec3 vector);
float Distance(Vec3 a, Vec3 b);
Vec3 Normalized(Vec3 vector);  // zero stays zero
Vec3 ClampLength(Vec3 vector, float most);
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

// Degrees about z, then x, then y.
Quat FromAngles(float x, float y, float z);
Quat AboutAxis(Vec3 axis, float degrees);
Quat Normalized(Quat rotation);
Quat Inverse(Quat rotation);
Quat LookAlong(Vec3 direction);  // no rotation for a zero direction

// Headings are degrees clockwise from the top of the screen, in -180..180.
Quat FromHeading(float degrees);
float HeadingOf(Vec3 direction);
float HeadingOf(Quat rotation);
float TurnBetween(float fromHeading, float toHeading);  // the shorter way round

// A level turn toward a direction, by at most maxDegrees. A zero direction turns nothing.
Quat TurnTowards(Quat from, Vec3 direction, float maxDegrees);

}  // namespace zephrane
