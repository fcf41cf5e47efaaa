#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

class Label;

// The player's picture from the games service, and the popup that tells of an abandoned match.
class MultiProfile : public Component {
 public:
  static inline Handle<MultiProfile> instance;

  Picture playerPicSprite;  // empty until one has been downloaded
  Object* lostPopup = nullptr;
  Label* lostPopupTitleText = nullptr;
  Label* lostPopupInfoText = nullptr;
  Label* lostPopupOkText = nullptr;

  void OnCreate() override { instance = this; }
  void OnStart() override;

  void OnLostConnection();
  void OnClickLostPopupOk();

 private:
  Routine SetImage();
};

}  // namespace zephrane
