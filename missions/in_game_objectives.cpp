/*
 * Runs the objective rows, dots, banners and level-up prompt of a career run. BeginObjectives
 * clears the tally and fills the rows. CheckWin then compares the run's counters with the targets,
 * and each objective newly met passes through Celebrate, which raises completedObj. Once that
 * equals totalObj, OfferLevelUpWhenDone opens a prompt that stops the clock until one of the two
 * click handlers starts it again. ShowObjectiveRows sets totalObj, so it must run before the
 * tallies are compared.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "core/sounds_manager.h"
#include "flight/plane.h"
#include "flight/run_status.h"
#include "missions/in_game_gui.h"
#include "missions/mission_manager.h"
#include "missions/objective_complete_text.h"
#include "platform/base/format.h"
#include "platform/scene/animation.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr float kPromptDelay = 2;  // long enough to read the last banner

}  // namespace

bool InGameGUI::IsObjectiveRun() const {
  return MissionManager::IsCareerList() && MissionManager::instance->HasLevel(cLevel);
}

void InGameGUI::BeginObjectives() {
  levelUpOrContinueGo->Hide();
  indicator.Hide();
  objectivesPanel->SetShown(IsObjectiveRun());
  if (!IsObjectiveRun()) return;

  completedObj = 0;
  continueGame = false;
  ShowObjectiveRows();
  indicator.Show(totalObj);
}

void InGameGUI::ShowObjectiveRows() {
  const std::vector<Objective> objectives = ObjectivesOf(cLevel);
  totalObj = static_cast<int>(objectives.size());
  // Rows are packed: a row's index is its place in the level's list, not its kind. A level with
  // only time and coins fills rows 0 and 1 and hides the other four.
  for (int index = 0; index < kObjectiveKinds; ++index) {
    const ObjectiveRow& row = objectiveRows[index];
    row.object->SetShown(index < totalObj);
    if (index >= totalObj) continue;

    const Objective& objective = objectives[index];
    row.name->text = objective.Name();
    row.value->text =
        objective.kind == ObjectiveKind::time
            ? Format("{:.0f}/{}{}", timer, objective.target, LocalizationManager::Text("secondsSuffix"))
            : Format("{}/{}", objective.Count(), objective.target);
    row.name->color = row.value->color = rowColors[IsMet(objective.kind)];
  }
}

bool InGameGUI::CheckWin() {
  if (RunStatus::Mode() != GameMode::career || !MissionManager::instance->HasLevel(cLevel)) return false;

  const auto wasMet = objCompleted;
  // Kinds that the level does not use stay true, so the count of false below sees only the level's
  // own objectives.
  objCompleted.fill(true);
  for (int row = 0; const Objective& objective : ObjectivesOf(cLevel)) {
    const int kind = static_cast<int>(objective.kind);
    // Once met, an objective stays met even if its counter drops. Celebrate runs only on the
    // change from unmet to met, so repeated calls do not repeat the banner.
    objCompleted[kind] = wasMet[kind] || objective.IsReached();
    if (objCompleted[kind] && !wasMet[kind]) Celebrate(objective, objectiveRows[row]);
    ++row;
  }
  return std::ranges::count(objCompleted, false) == 0;
}

void InGameGUI::Celebrate(const Objective& objective, const ObjectiveRow& row) {
  if (RunStatus::IsInGame()) ObjectiveCompleteText::instance->Show(objective.Banner());
  ++completedObj;
  CheckObjectives();
  row.object->Find<Animation>()->Play("Complete");
}

void InGameGUI::CheckObjectives() {
  indicator.Show(totalObj, completedObj);
  indicator.objIndicatorGo->Find<Animation>()->Play("Scale");
}

void InGameGUI::OfferLevelUpWhenDone() {
  // continueGame lets the prompt open once per run, however often this is called after the last
  // objective.
  if (completedObj != totalObj || continueGame) return;
  SoundsManager::instance->PlayGameOverWinSound();
  continueGame = true;
  Run(OpenPrompt());
}

Routine InGameGUI::OpenPrompt() {
  co_await NextFrame();
  co_await Seconds(kPromptDelay);
  levelUpOrContinueGo->Show();
  Clock::SetScale(0);
}

void InGameGUI::OnClickContinue() {
  Clock::SetScale(1);
  levelUpOrContinueGo->Hide();
}

void InGameGUI::OnClickLevelUp() {
  SoundsManager::instance->PlayMenuButtonSound();
  // Hides the prompt and restarts the clock before the win is handled.
  OnClickContinue();
  gameWin = true;
  // The prompt can open in the second after a crash. The level is won all the same.
  if (Plane::instance) {
    Plane::instance->ObjectiveCompleted();
  } else {
    GameManager::instance->GameOverWin(0);
  }
}

}  // namespace zephrane
