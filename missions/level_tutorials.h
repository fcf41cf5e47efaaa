#pragma once

#include <set>

#include "platform/scene/component.h"

namespace zephrane {

// On the career in-run screen: opens the whole tutorial at level 1, and a single page at each level that
// brings something new. Each opens once until the game is started again.
class LevelTutorials : public Component {
 public:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  int level = 0;
  std::set<int> taughtLevels;
};

}  // namespace zephrane
