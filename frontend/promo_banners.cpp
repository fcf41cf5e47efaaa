/*
 * Hides all banners on enabling and shows one of them a frame later. A click on a banner selects
 * its mode and then takes the same path as the menu's play button.
 */
#include "frontend/promo_banners.h"

#include "core/localization_manager.h"
#include "core/mode_selector.h"
#include "frontend/main_menu_gui.h"
#include "frontend/snap_scroll.h"
#include "platform/base/chance.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace zephrane {

void PromoBanners::OnEnable() {
  for (Object* banner : banners) banner->Hide();
  Run(SetBanner());
}

Routine PromoBanners::SetBanner() {
  co_await NextFrame();
  // Starting at 1 leaves out entry 0. With four banners the call is Int(1, 4), whose upper end is
  // exclusive, giving 1 to 3.
  banners[Chance::Effects().Int(1, static_cast<int>(banners.size()))]->Show();
  tournamentText->text = LocalizationManager::tournamentString;
  menuTournamentMsg->text = LocalizationManager::menuTournamentMsg;
}

void PromoBanners::Play(GameMode mode) {
  snapScroll->LerpToPage(static_cast<int>(mode));
  // OnPlayButtonClick takes no mode, so it is set beforehand.
  ModeSelector::instance->gameMode = mode;
  MainMenuGUI::instance->OnPlayButtonClick();
}

}  // namespace zephrane
