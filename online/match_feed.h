#pragma once

#include "platform/scene/component.h"

namespace zephrane {

class MultiGameManager;

// Sits on the in-run screen. While that shows a match, it keeps the scoreboard and the exit group on, and
// passes the run's points and kills to the scoreboard.
class MatchFeed : public Component {
 public:
  MultiGameManager* scoreboard = nullptr;
  Object* exitGroup = nullptr;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { SetMatchShown(false); }

 private:
  void SetMatchShown(bool shown);
};

}  // namespace zephrane
