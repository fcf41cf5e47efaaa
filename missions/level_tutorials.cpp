#include "missions/level_tutorials.h"

#include <algorithm>

#include "core/localization_manager.h"
#include "frontend/main_menu_gui.h"
#include "frontend/tutorial_gui.h"
#include "missions/mission_manager.h"
#include "missions/pause_gui.h"

namespace zephrane {
namespace {

struct Lesson {
  int level;
  int page;
  Picture TutorialGUI::*arrow;  // the one to follow, if any
};

constexpr Lesson kLessons[] = {
    {3, 3, &TutorialGUI::yellowArrow},  // coins
    {4, 2, nullptr},                    // the gun
    {5, 5, &TutorialGUI::blueArrow},    // power-ups
    {8, 6, nullptr},                    // flares
};

// The run may have been paused in its very first frame, and must then stay paused.
void OpenTutorial() {
  const bool paused = PauseGUI::instance->IsActive();
  MainMenuGUI::instance->OnTutorialButtonClick(paused ? TutorialGUI::kFromPause : TutorialGUI::kFromRun);
}

}  // namespace

void LevelTutorials::OnEnable() { level = MissionManager::instance->GetPlayerLevel(); }

void LevelTutorials::OnStart() {
  if (level == 1) OpenTutorial();
}

void LevelTutorials::OnFrame() {
  const Lesson* lesson = std::ranges::find(kLessons, level, &Lesson::level);
  if (lesson == std::end(kLessons) || !taughtLevels.insert(level).second) return;

  TutorialGUI& tutorial = *TutorialGUI::instance;
  tutorial.levelFlag = true;
  tutorial.newIndex = lesson->page;
  tutorial.newString = lesson->arrow ? LocalizationManager::TutorialFollowText : "";
  tutorial.newArrow = lesson->arrow ? tutorial.*lesson->arrow : Picture();
  OpenTutorial();
}

}  // namespace zephrane
