/*
 * Builds the online screens and registers them with GUIManager. BuildOnlineScreens makes the lobby
 * before the match result, which needs the lobby's component, and then the tournament screen and
 * the profile. AddOnlineButtons supplies the button row these screens share.
 */
#include "scenes/online/online_screens.h"

#include "core/gui_manager.h"
#include "online/multi_profile.h"
#include "scenes/builders.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

void BuildProfile(Stage& stage) {
  // The profile lives among the managers and its popup directly on the canvas, so neither depends
  // on which online screen is showing.
  auto& profile = stage.managers.AddChild("MultiProfile").Add<MultiProfile>();
  const auto popup = Theme::AddPopup(stage.canvas, "lostPopup", [&] { profile.OnClickLostPopupOk(); });
  profile.lostPopup = popup.overlay;
  profile.lostPopupTitleText = popup.title;
  profile.lostPopupInfoText = popup.message;
  profile.lostPopupOkText = popup.close->label;
}

}  // namespace

Button& AddOnlineButtons(Object& screen, std::function<void()> home, std::function<void()> play,
                         std::function<void()> shop) {
  Object& row = Theme::ButtonRow(screen);
  Theme::IconButton(row, "home", "home", std::move(home));
  Button& playButton = Theme::MainButton(row, "play", "play", std::move(play));
  Theme::IconButton(row, "shop", "shop", std::move(shop));
  return playButton;
}

void BuildOnlineScreens(Stage& stage) {
  auto& screens = stage.Get<GUIManager>();
  screens.multiPregame = &BuildLobby(stage);
  screens.multiGameOver = &BuildMatchResult(stage, *screens.multiPregame);
  screens.tournamentPregame = &BuildTournamentScreen(stage);
  BuildProfile(stage);
}

}  // namespace zephrane
