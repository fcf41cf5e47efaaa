#pragma once

#include <array>
#include <vector>

#include "core/game_mode.h"
#include "platform/scene/component.h"

namespace zephrane {

// Where each mode's road to a run leads. Every such road passes through here, so none ends on a bare sky or
// leaves two screens stacked, whichever button it began at.
class ModeRoads : public Component {
 public:
  std::array<Object*, 6> destinations{};  // by GameMode
  std::vector<Object*> origins;           // the screens that a road leaves behind

  void Follow(GameMode mode) const;
};

}  // namespace zephrane
