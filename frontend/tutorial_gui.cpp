/*
 * Shows the tutorial either as numbered pages or as one page that a run asks for, using the same
 * picture and text labels for both. ShowContent fills what the two views share; TurnTo then sets
 * up the paging controls, while ShowSinglePage hides them and opens the bottom section instead.
 * Activate stops the game clock and Deactivate starts it again, so closing through the right one
 * of these paths matters as much as hiding the screen.
 */
#include "frontend/tutorial_gui.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/settings.h"
#include "core/sounds_manager.h"
#include "missions/pause_gui.h"
#include "platform/base/format.h"
#include "platform/scene/clock.h"
#include "platform/store/store.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr std::string_view kTutorialShown = "TUTORIALSHOWN";

// The back control stands beside the counter, and on the last page beside the continue control.
const Vec2 kBackBesideCounter{-78, -136}, kBackBesideContinue{-78, -15};

}  // namespace

void TutorialGUI::OnStart() {
  // Tutindex is 0 before page 0 has been drawn, so it is drawn here; a page turned to earlier is
  // kept.
  if (Tutindex == 0) TurnTo(0);
}

void TutorialGUI::OnFrame() {
  // The exchange clears the request as it reads it, so the page is set up once and not on every
  // frame.
  if (std::exchange(levelFlag, false)) ShowSinglePage();
}

void TutorialGUI::Activate() {
  Store::SetInt(kTutorialShown, 1);
  // IsRunMoving takes a scale of 0 as paused, so the run's clock and objectives stand still
  // meanwhile.
  Clock::SetScale(0);
  Owner().Show();
}

void TutorialGUI::Deactivate() {
  Clock::SetScale(1);
  Owner().Hide();
  Settings::instance->settingsGUI->SetShown(GameManager::instance->gameState != GameState::game);
}

bool TutorialGUI::tutorialShown() const { return Store::GetInt(kTutorialShown) != 0; }

void TutorialGUI::ShowIfNeverAppeared() {
  if (!tutorialShown()) Activate();
}

void TutorialGUI::ResetTutorial() {
  if (Tutindex != 0) TurnTo(0);
}

// Clamped at the end: with five pages LastPage is 4, and a step from 4 gives min(5, 4), which
// draws page 4 again.
void TutorialGUI::SwitchTutorialPagesForward() { TurnTo(std::min(Tutindex + 1, LastPage())); }

void TutorialGUI::SwitchTutorialPagesBackward() { TurnTo(std::max(Tutindex - 1, 0)); }

void TutorialGUI::ShowContent(int page) {
  const auto entry = [page](const std::vector<std::string>& list) {
    // A text list may be shorter than the list of pictures; a page beyond its end gets an empty
    // text. The picture has no such check, so page must be a valid index into tutorialPages.
    return page < std::ssize(list) ? list[page] : std::string();
  };
  Tutindex = page;
  TutorialPages->picture = tutorialPages[page];
  headerText->text = entry(headerStringData);
  Info1Text->text = entry(info1StringData);
  Info2Text->text = entry(info2StringData);
  Info3Text->text = entry(info3StringData);
}

void TutorialGUI::TurnTo(int page) {
  ShowContent(page);
  const bool last = page == LastPage();
  PageNoText->Owner().Show();
  PageNoText->text = last ? "" : Format("{} / {}", page + 1, headerStringData.size());
  Backward->Owner().SetShown(page > 0);
  Box::Of(*Backward).SetPosition(last ? kBackBesideContinue : kBackBesideCounter);
  Forward->Owner().SetShown(!last);
  ContinueBtn->Owner().SetShown(last);
  Skip_Play_Button->Owner().SetShown(!last);
  Skip_Play_Button->label->text = LocalizationManager::TutorialSkipTextString;
  BottomSection->Hide();
}

void TutorialGUI::ShowSinglePage() {
  ShowContent(newIndex);
  PageNoText->Owner().Hide();
  for (const Button* paging : {Backward, Forward, ContinueBtn}) paging->Owner().Hide();
  Skip_Play_Button->label->text = LocalizationManager::ContinueString;

  BottomSection->Show();
  followText->text = newString;
  arrow->picture = newArrow;
  arrow->color = newArrow ? kWhite : kClear;
}

void TutorialGUI::OnCloseButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  // Deactivate would set the scale back to 1 and let the run go on behind the pause screen.
  if (menuType == kFromPause) {
    Owner().Hide();
  } else if (menuType == kFromRun) {
    Deactivate();
  } else if (menuType == kFromMenu) {
    GUIManager::instance->ShowMainMenuGUI();
    Deactivate();
  }
}

void TutorialGUI::onHomeButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->pauseGUI->LeaveRun();
  // Comes after LeaveRun, so the game state that decides on the settings button is the one left by
  // the run's end.
  Deactivate();
}

}  // namespace zephrane
