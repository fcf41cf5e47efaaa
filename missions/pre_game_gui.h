#pragma once

#include <memory>
#include <string>
#include <vector>

#include "missions/objective.h"
#include "missions/objective_indicator.h"
#include "missions/objective_list.h"
#include "platform/scene/component.h"

namespace zephrane {

// The screen before a run: the level's objectives, a tip, and the way into the run.
class PreGameGUI : public Component {
 public:
  static inline Handle<PreGameGUI> instance;  // the career screen, which is created last

  Label* MissionTitle = nullptr;
  Label* tipText = nullptr;
  ObjectiveList list;
  ObjectiveIndicator indicator;
  // Both pre-run screens point at one list.
  std::shared_ptr<std::vector<std::string>> tips = std::make_shared<std::vector<std::string>>();

  int cLevel = 0;
  int numOfMissions = 0;  // rows filled so far

  // In career, shows the stored level anew.
  void GetPlayerLevel();
  void showTips();

  // Each adds its objective to the list, if the level uses it.
  void UpdateMissions1() { Preview(ObjectiveKind::time); }
  void UpdateMissions2() { Preview(ObjectiveKind::powerUps); }
  void UpdateMissions3() { Preview(ObjectiveKind::flareKills); }
  void UpdateMissions4() { Preview(ObjectiveKind::kills); }
  void UpdateMissions5() { Preview(ObjectiveKind::coins); }
  void UpdateMissions6() { Preview(ObjectiveKind::gunKills); }

  void OnPlayButtonClick();
  void OnShopButtonClick();
  void OnHomeButtonClick();

  void OnCreate() override { instance = this; }
  void OnEnable() override;

 private:
  void ShowLevel();
  void Preview(ObjectiveKind kind);
};

}  // namespace zephrane
