#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/render/picture.h"

namespace zephrane {

class Image;
class Label;
struct Objective;

constexpr Color kMetColor = Color::Bytes(18, 191, 84);
constexpr Color kUnmetColor{1, 0, 0, 1};

// The rows in which the pre-run, pause and game-over screens list a level's objectives.
struct ObjectiveList {
  std::vector<Label*> missionsText;
  std::vector<Image*> ObjTickObjects;
  Picture rightTick, wrongTick;

  void Hide() const;
  void Preview(int row, const Objective& objective) const;
  // How the run stands with each objective of the level. Gives the number that are met.
  int Report(int level) const;
};

}  // namespace zephrane
