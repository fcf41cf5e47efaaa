#pragma once

#include <string>
#include <vector>

#include "platform/base/vector.h"
#include "platform/render/picture.h"

namespace zephrane {

// One plane of data/planes.json, with its rotors from data/fit_out.json.
struct PlaneEntry {
  // Measured in shares of the plane's picture, from its middle.
  struct Rotor {
    Picture picture;
    Vec2 offset;
    float size;
  };

  std::string name;
  int id;
  Picture picture;
  float speed, steering, fireInterval;
  int unlocksAtLevel;
  std::vector<Rotor> rotors;
};

struct PlaneTable {
  std::vector<PlaneEntry> row, special;
  std::vector<std::string> trial;  // the names of those that can be the plane of the day

  static PlaneTable Load();
  std::vector<PlaneEntry> All() const;
};

constexpr float kRotorTurn = 13;  // degrees a frame

}  // namespace zephrane
