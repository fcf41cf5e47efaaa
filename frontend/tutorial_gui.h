#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

class Button;
class Image;
class Label;

// The paged tutorial, which pauses the game while it is open. A run may ask for a single page instead.
class TutorialGUI : public Component {
 public:
  // The values of menuType: where the tutorial was opened, and so how it closes.
  static constexpr int kFromMenu = 0, kFromRun = 1, kFromPause = 2;

  static inline Handle<TutorialGUI> instance;

  Image* TutorialPages = nullptr;
  std::vector<Picture> tutorialPages;
  std::vector<std::string> headerStringData, info1StringData, info2StringData, info3StringData;
  int Tutindex = 0;
  int menuType = kFromMenu;

  Button* Forward = nullptr;
  Button* Backward = nullptr;
  Button* Skip_Play_Button = nullptr;
  Button* ContinueBtn = nullptr;
  Label* headerText = nullptr;
  Label* PageNoText = nullptr;
  Label* Info1Text = nullptr;
  Label* Info2Text = nullptr;
  Label* Info3Text = nullptr;

  // The single-page view: set the three new... fields and levelFlag, then open the tutorial.
  Object* BottomSection = nullptr;
  Image* arrow = nullptr;
  Label* followText = nullptr;
  Picture blueArrow, yellowArrow;
  bool levelFlag = false;
  int newIndex = 0;
  std::string newString;
  Picture newArrow;  // none hides the arrow

  void Activate();
  void Deactivate();
  void ResetTutorial();
  void SwitchTutorialPagesForward();
  void SwitchTutorialPagesBackward();
  void OnCloseButtonClick();
  void onHomeButtonClick();
  bool tutorialShown() const;
  void ShowIfNeverAppeared();

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

 private:
  int LastPage() const { return static_cast<int>(tutorialPages.size()) - 1; }
  void ShowContent(int page);
  void TurnTo(int page);
  void ShowSinglePage();
};

}  // namespace zephrane
