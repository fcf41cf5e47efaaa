#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/single.h"
#include "platform/base/vector.h"

namespace zephrane {

// One stream of random numbers.
class Dice {
 public:
  explicit Dice(std::uint64_t seed);
  ~Dice();

  int Int(int from, int below);       // from <= n < below
  float Float(float from, float to);  // both ends included
  Vec3 OnSphere();
  Vec3 InSphere();

  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Int(0, static_cast<int>(choices.size()))];
  }

 private:
  struct Generator;
  std::unique_ptr<Generator> generator;
};

// All chance comes from one seed. Effects have a stream of their own, so that a change of looks never changes
// a run.
class Chance : public Single<Chance> {
 public:
  explicit Chance(std::uint64_t seed) : rules(seed), effects(~seed) {}

  static Dice& Rules() { return Current().rules; }
  static Dice& Effects() { return Current().effects; }

 private:
  Dice rules, effects;
};

}  // namespace zephrane
