/*
 * Builds the pause overlay: a column card with a title, the objective indicator and list, a row of
 * three small buttons and a wide resume button. The callbacks go to PauseGUI, which also holds the
 * list, the indicator and the sound icon. The main menu must already be built, since its object is
 * looked up here.
 */
#include "core/gui_manager.h"
#include "frontend/main_menu_gui.h"
#include "frontend/tutorial_gui.h"
#include "missions/pause_gui.h"
#include "missions/sound_icon.h"
#include "scenes/builders.h"
#include "scenes/missions/pieces.h"

namespace zephrane {

void BuildPauseScreen(Stage& stage) {
  using namespace Theme;
  Object& screen = Overlay(stage.canvas, "pauseGUI");
  auto& pause = screen.Add<PauseGUI>();
  pause.mainMenuGUI = &stage.Get<MainMenuGUI>().Owner();
  stage.Get<GUIManager>().pauseGUI = &pause;

  Object& card = ColumnCard(screen, Sized(kCardWidth, 0));
  Caption(card, "pauseText", Sized(kCardInnerWidth, 44), kTitle);
  pause.indicator = BuildCardIndicator(card);
  pause.list = BuildObjectiveList(card);

  // Three buttons of 84 and two gaps of 14 make 280, the width of the resume button below.
  Object& row = Row(card, Sized(kCardInnerWidth, 64), 14);
  const auto addButton = [&row](const char* name, const char* icon,
                                std::function<void()> onClick) -> Button& {
    return AddButton(row, name, Sized(84, 64), {.tone = Tone::mist, .icon = icon}, std::move(onClick));
  };
  addButton("home", "home", [&pause] { pause.onHomeButtonClick(); });
  Button& sound = addButton("sound", "sound_on", [&pause] { pause.OnSoundButtonClick(); });
  addButton("tutorial", "help", [&pause] { pause.OnTutorialButtonClick(TutorialGUI::kFromPause); });
  AddButton(card, "resume", Sized(280, 76), {.tone = Tone::action, .icon = "play"},
            [&pause] { pause.OnCloseButtonClick(); });

  // SoundIcon gets both pictures, since the button is built with sound_on whatever the setting is.
  pause.soundIcon = &sound.Owner().Add<SoundIcon>();
  pause.soundIcon->soundButton = &sound;
  pause.soundIcon->soundEnabledImage = Picture::Load("icons/sound_on");
  pause.soundIcon->soundDisabledImage = Picture::Load("icons/sound_off");
}

}  // namespace zephrane
