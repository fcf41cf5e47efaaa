/*
 * Counts a match down and lets the player walk out of it. When the time is up the plane is made to
 * explode; an exit needs two presses, the first of which only shows a warning.
 */
#include <cmath>

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "flight/item_destroyer.h"
#include "flight/plane.h"
#include "flight/run_status.h"
#include "missions/in_game_gui.h"
#include "missions/pause_gui.h"
#include "online/multi_pregame.h"
#include "online/multi_profile.h"
#include "platform/base/format.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr float kWarningSeconds = 3;

}  // namespace

void InGameGUI::AdvanceMatchClock() {
  multiTimer -= Clock::Delta();
  timer = multiTimer;
  ShowMatchClock();
  if (multiTimer <= 0 && Plane::instance) Plane::instance->Explode();
}

void InGameGUI::ShowMatchClock() {
  // multiTimer can fall below zero, hence the floor: 9.6 reads 10, 4.2 reads 04 and -0.1 reads 00.
  multiTimerText->text = Format("{:02}", multiTimer > 0 ? std::lround(multiTimer) : 0);
}

void InGameGUI::OnClickExitButton() {
  // A match that is already decided must not be turned into a lost stake by a late press.
  const bool hasEnded = multiTimer <= 0 || !RunStatus::IsInGame() || GameManager::instance->IsEnding();
  if (hasEnded) return;
  // The visible warning is itself the record of the first press; once it hides, the next press
  // warns again.
  if (quitWarningText->Owner().IsShown()) {
    LeaveMatch();
  } else {
    Run(WarnOfExit());
  }
}

Routine InGameGUI::WarnOfExit() {
  quitWarningText->text = LocalizationManager::areYouSureString;
  quitWarningText->Owner().Show();
  co_await Seconds(kWarningSeconds);
  quitWarningText->Owner().Hide();
}

void InGameGUI::LeaveMatch() {
  const GUIManager& screens = *GUIManager::instance;
  MultiProfile::instance->OnLostConnection();
  if (Plane::instance) Plane::instance->Owner().Destroy();
  ItemDestroyer::instance->ClearAllItems();
  screens.pauseGUI->Deactivate();
  Owner().Hide();
  screens.multiPregame->Owner().Show();
}

}  // namespace zephrane
