#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zephrane {

// Shares a text with a picture of the screen.
class ShareManager : public Component {
 public:
  static inline Handle<ShareManager> instance;

  std::string shareMessageMainMenu;
  std::string shareMessageGameOver;  // the score follows it

  // menu is "menu" or "gameover"; anything else shares nothing.
  void share(std::string_view menu, int score);

  void OnCreate() override { instance = this; }

 private:
  Routine ShareScreen(std::string text);
};

}  // namespace zephrane
