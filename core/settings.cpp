/*
 * Runs the options panel: the option buttons change a setting, store it and redraw its picture or
 * label. Vibration, overlay and fire-button side live in the saved record and are flipped through
 * Toggle, which commits them; the steering scheme has a store key of its own and a copy in
 * controllerIndex. At start the panel is hidden and the pictures are set from the stored values.
 * During a run each frame switches on the controller that matches controllerIndex.
 */
#include "core/settings.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/save_manager.h"
#include "core/sounds_manager.h"
#include "core/store_keys.h"
#include "core/vibration.h"
#include "flight/steering_panels.h"
#include "frontend/tutorial_gui.h"
#include "missions/pause_gui.h"
#include "platform/audio/audio.h"
#include "platform/scene/object.h"
#include "platform/services/device.h"
#include "platform/services/service_settings.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

using Texts = LocalizationManager;

constexpr int kJoystick = 0, kRotateButtons = 1;
constexpr int kFarewellVibration = 100;  // milliseconds, as vibration is turned off

const SaveState& Saved() { return SaveManager::Instance->state; }

void Click() { SoundsManager::instance->PlayMenuButtonSound(); }

// Takes a pointer to the field, so that one function can flip each on-off option of the record.
void Toggle(bool SaveState::*option) {
  Click();
  SaveManager::Instance->state.*option = !(Saved().*option);
  SaveManager::Instance->UpdateState();
}

}  // namespace

void Settings::OnStart() {
  controllerIndex = Store::GetInt(StoreKey::kControllerIndex);
  settingsGUI->Hide();
  // A missing key counts as sound on; the comparison gives index 0 for off and 1 for on.
  soundButtonimage->picture = soundSprite[Store::GetString(StoreKey::kSoundStatus, "true") == "true"];
  ShowSteering();
  LocalizeText();
  Run(ShowSavedOptions());
}

void Settings::OnFrame() {
  if (GameManager::instance->gameState != GameState::game) return;
  // Exactly one of the two controllers is on: index 1 picks the rotate buttons, while 0 or a stray
  // 2 picks the joystick.
  Controller::instance->isOn = controllerIndex != kRotateButtons;
  Controller2Manager::instance->isOn = controllerIndex == kRotateButtons;
}

void Settings::LocalizeText() {
  // The texts are read when the delay ends, not when this is called.
  After(Texts::kReadDelay, [this] {
    optionText->text = Texts::optionsString;
    soundText->text = Texts::soundString;
    vibrationText->text = Texts::vibrationString;
    controlText->text = Texts::controlString;
    tutorialText->text = Texts::tutorialString;
    rateusText->text = Texts::rateusString;
    overlayText->text = Texts::overlayString;
    positionText->text = Texts::positionString;
    contactText->text = Texts::contactString;
    closeText->text = Texts::closeString;
  });
}

Routine Settings::ShowSavedOptions() {
  co_await NextFrame();
  ShowOverlay();
  ShowVibration();
  ShowFireButtonSide();
}

void Settings::Controls() {
  Click();
  if (controllerIndex == kJoystick) {
    controllerIndex = kRotateButtons;
    Controller2Active();
  } else {
    controllerIndex = kJoystick;
    Controller1Active();
  }
  ShowSteering();
}

// Writes the key alone; controllerIndex, which OnFrame goes by, is set in Controls.
void Settings::Controller1Active() { Store::SetInt(StoreKey::kControllerIndex, kJoystick); }

void Settings::Controller2Active() { Store::SetInt(StoreKey::kControllerIndex, kRotateButtons); }

void Settings::Sound() { PauseGUI::instance->OnSoundButtonClick(); }

void Settings::ChangeVibrationImage() {
  // Comes before the flip because Vibrate obeys the saved option: turning it off still buzzes
  // once, and turning it on is silent.
  Vibrate(kFarewellVibration);
  Toggle(&SaveState::vibration);
  ShowVibration();
}

void Settings::OnClickOverlay() {
  Toggle(&SaveState::overlay);
  ShowOverlay();
}

void Settings::ConsolePosition() {
  Toggle(&SaveState::switchPos);
  ShowFireButtonSide();
}

void Settings::Tutorial() {
  Click();
  GUIManager::instance->ShowTutorialGUI();
  TutorialGUI::instance->ResetTutorial();
  TutorialGUI::instance->menuType = TutorialGUI::kFromMenu;
}

void Settings::EmailUs() {
  Click();
  Device::Current().OpenUrl("mailto:" + ServiceSettings::Current().contactAddress);
}

void Settings::Home() {
  Click();
  settingsGUI->Hide();
}

// Goes by the volume in effect, so a level other than 0 shows the on picture, whereas OnStart goes
// by the stored key.
void Settings::CheckSound() { soundButtonimage->picture = soundSprite[Audio::MasterVolume() != 0]; }

void Settings::ShowSteering() { controlButtonimage->picture = controlSprite[controllerIndex != kJoystick]; }

void Settings::ShowVibration() { vibrationButtonImage->picture = vibrationSprite[Saved().vibration]; }

void Settings::ShowOverlay() {
  const bool on = Saved().overlay;
  overlayObj->SetShown(on);
  overlayImg->color = overlayImgColors[on];
  overlayStatusText->text = on ? Texts::onString : Texts::offString;
}

void Settings::ShowFireButtonSide() {
  // The fire buttons sit on the left while switchPos is false, so left is its opposite and serves
  // as index 1.
  const bool left = !Saved().switchPos;
  for (Object* group : primaryBulletConsoleLeft) group->SetShown(left);
  for (Object* group : primaryBulletConsoleRight) group->SetShown(!left);
  positionImg->color = positionImgColor[left];
  positionBtnText->text = left ? Texts::lhsString : Texts::rhsString;
}

}  // namespace zephrane
