#pragma once

#include <array>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

class Image;
class Label;

// The options. It must not sit on the panel that it hides: it applies the steering scheme all through a run.
class Settings : public Component {
 public:
  static inline Handle<Settings> instance;

  int controllerIndex = 0;  // 1 is the rotate buttons, anything else the joystick
  Object* settingsGUI = nullptr;

  Image* soundButtonimage = nullptr;
  std::array<Picture, 2> soundSprite;  // off, on
  Image* vibrationButtonImage = nullptr;
  std::array<Picture, 2> vibrationSprite;  // off, on
  Image* controlButtonimage = nullptr;
  std::array<Picture, 2> controlSprite;  // joystick, rotate buttons

  Object* overlayObj = nullptr;  // the objective overlay of a career run
  Image* overlayImg = nullptr;
  std::array<Color, 2> overlayImgColors;  // off, on
  Label* overlayStatusText = nullptr;

  Image* positionImg = nullptr;
  std::array<Color, 2> positionImgColor;  // right, left
  Label* positionBtnText = nullptr;
  std::vector<Object*> primaryBulletConsoleLeft, primaryBulletConsoleRight;  // the fire-button groups

  Label *optionText = nullptr, *soundText = nullptr, *vibrationText = nullptr, *controlText = nullptr,
        *positionText = nullptr, *tutorialText = nullptr, *overlayText = nullptr, *contactText = nullptr,
        *rateusText = nullptr, *closeText = nullptr;

  // The panel's buttons.
  void Controls();
  void Sound();
  void ChangeVibrationImage();
  void OnClickOverlay();
  void ConsolePosition();
  void Tutorial();
  void EmailUs();
  void Home();

  void Controller1Active();
  void Controller2Active();
  void CheckSound();          // the sound icon, from the master volume
  void ShowFireButtonSide();  // the fire-button groups and their switch, from the saved record
  void LocalizeText();

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  Routine ShowSavedOptions();
  void ShowOverlay();
  void ShowVibration();
  void ShowSteering();
};

}  // namespace zephrane
