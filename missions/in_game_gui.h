#pragma once

#include <array>
#include <vector>

#include "missions/objective.h"
#include "missions/objective_indicator.h"
#include "platform/scene/component.h"

namespace zephrane {

class Button;
class Image;
class Label;

// The screen over the sky during a run: its clock, the objectives and their win check, and the way out of a
// match. Career has one and the other modes share another; each lacks the pieces that only the other shows.
class InGameGUI : public Component {
 public:
  static inline Handle<InGameGUI> instance;  // the screen of the other modes, which is created last

  Label* specialPointsText = nullptr;
  Image* coinImage = nullptr;  // the plate that holds the coin count
  Button* pauseButton = nullptr;
  Label* Obj1Text = nullptr;

  // Career.
  Label* scoreText = nullptr;  // the clock
  Label* currentLevel = nullptr;
  Image* levelbg = nullptr;
  struct ObjectiveRow {
    Object* object;  // has the animation "Complete"
    Label *name, *value;
  };
  Object* objectivesPanel = nullptr;
  std::vector<ObjectiveRow> objectiveRows;
  std::array<Color, 2> rowColors;  // pending, met
  ObjectiveIndicator indicator;    // has the animation "Scale"
  Object* levelUpOrContinueGo = nullptr;

  // Tournament.
  Object* tournamentGo = nullptr;
  Label* tscoreText = nullptr;

  // Multiplayer. The screen only hides the group; whoever runs the match shows it.
  Object* multiGo = nullptr;
  Label* multiTimerText = nullptr;
  Label* quitWarningText = nullptr;
  float multiplayerTimerLength = 60;

  float timer = 0;       // seconds flown; in a match, seconds left; 0 in the modes without a clock
  float multiTimer = 0;  // seconds left in the match
  int tscore = 0;        // the tournament score
  int cLevel = 0;
  int totalObj = 0, completedObj = 0;
  bool continueGame = false;  // every objective is met, so the next death ends the run
  bool gameWin = false;       // the player took the level-up

  // Marks the objectives that have been reached; true when all are met.
  bool CheckWin();
  void CheckObjectives();
  void ResetMissionBools() { objCompleted = {}; }
  // An objective that the level does not use counts as met.
  bool IsMet(ObjectiveKind kind) const { return objCompleted[static_cast<int>(kind)]; }
  bool Obj1C() const { return IsMet(ObjectiveKind::time); }
  bool Obj2C() const { return IsMet(ObjectiveKind::powerUps); }
  bool Obj3C() const { return IsMet(ObjectiveKind::flareKills); }
  bool Obj4C() const { return IsMet(ObjectiveKind::kills); }
  bool Obj5C() const { return IsMet(ObjectiveKind::coins); }
  bool Obj6C() const { return IsMet(ObjectiveKind::gunKills); }

  void GetPlayerLevel();
  void resetObj1Text();

  void OnClickContinue();
  void OnClickLevelUp();
  void OnClickExitButton();
  void LeaveMatch();  // for the lobby, with the stake lost
  void OnPauseButtonClick();
  void OnTutorialButtonClick(int num);
  void EnablePlaneFlaresScript();

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void ShowGroupsOfMode();
  void AdvanceClock();
  void ShowClock();
  void ShowBalanceAndLevel();

  bool IsObjectiveRun() const;
  void BeginObjectives();
  void ShowObjectiveRows();
  void Celebrate(const Objective& objective, const ObjectiveRow& row);
  void OfferLevelUpWhenDone();
  Routine OpenPrompt();

  void AdvanceMatchClock();
  void ShowMatchClock();
  Routine WarnOfExit();

  std::array<bool, kObjectiveKinds> objCompleted{};
};

// A run is on, and nothing has paused it.
bool IsRunMoving();

}  // namespace zephrane
