/*
 * Fetches the player's own picture once at start and runs the popup for a lost match.
 */
#include "online/multi_profile.h"

#include "core/localization_manager.h"
#include "online/picture_download.h"
#include "platform/scene/object.h"
#include "platform/services/games_service.h"
#include "platform/ui/label.h"

namespace zephrane {

void MultiProfile::OnStart() {
  // The handler for closing the popup also fills in its texts, so calling it here prepares the
  // popup and keeps it hidden.
  OnClickLostPopupOk();
  Run(SetImage());
}

void MultiProfile::OnLostConnection() { lostPopup->Show(); }

void MultiProfile::OnClickLostPopupOk() {
  lostPopup->Hide();
  lostPopupTitleText->text = LocalizationManager::lostPopupTitleString;
  lostPopupInfoText->text = LocalizationManager::lostPopupInfoString;
  lostPopupOkText->text = LocalizationManager::PopupOkString;
}

Routine MultiProfile::SetImage() {
  // Passes on the download routine itself, writing straight into the member that the lobby reads.
  return DownloadPicture(GamesService::Current().UserImageUrl(), &playerPicSprite);
}

}  // namespace zephrane
