/*
 * Draws every number from one 64-bit Mersenne Twister: floats are built on Int and points on
 * Float, so each call moves the stream on for all later ones.
 */
#include "platform/base/chance.h"

#include <random>

namespace zephrane {

struct Dice::Generator : std::mt19937_64 {
  using std::mt19937_64::mt19937_64;
};

Dice::Dice(std::uint64_t seed) : generator(std::make_unique<Generator>(seed)) {}
Dice::~Dice() = default;

int Dice::Int(int from, int below) {
  return below <= from ? from : std::uniform_int_distribution(from, below - 1)(*generator);
}

float Dice::Float(float from, float to) {
  // A float holds each whole number up to 2^24 exactly, and the extra step lets `to` itself come
  // up.
  constexpr int kSteps = 1 << 24;
  return Lerp(from, to, static_cast<float>(Int(0, kSteps + 1)) / kSteps);
}

Vec3 Dice::InSphere() {
  // Redrawing points outside the ball keeps the spread even, where scaling them in would crowd
  // some directions.
  for (;;) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (Length(point) <= 1) return point;
  }
}

Vec3 Dice::OnSphere() {
  for (;;) {
    if (const Vec3 point = Normalized(InSphere()); point != Vec3()) return point;
  }
}

}  // namespace zephrane
