#include "frontend/share_manager.h"

#include "platform/base/format.h"
#include "platform/render/display.h"
#include "platform/render/picture.h"
#include "platform/services/application.h"
#include "platform/services/share_sheet.h"

namespace zephrane {

void ShareManager::share(std::string_view menu, int score) {
  if (menu == "menu") Run(ShareScreen(shareMessageMainMenu));
  if (menu == "gameover")
    Run(ShareScreen(Format("{}{}! {}", shareMessageGameOver, score, shareMessageMainMenu)));
}

Routine ShareManager::ShareScreen(std::string text) {
  co_await EndOfFrame();
  const std::string file = Application::DataFolder() + "/share.png";
  // Saving is done when the call returns, so a picture that is unreadable now always will be.
  const bool saved = Display::SavePicture(file) && Picture::FromFile(file);
  ShareSheet::Current().Share(text, saved ? file : std::string());
}

}  // namespace zephrane
