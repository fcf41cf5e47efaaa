#pragma once

#include <vector>

#include "core/game_mode.h"
#include "platform/scene/component.h"

namespace zephrane {

class Label;
class SnapScroll;

// Shows one banner at random each time the main menu opens. A banner is a shortcut to its mode.
class PromoBanners : public Component {
 public:
  std::vector<Object*> banners;  // entry 0 is never shown
  Label* tournamentText = nullptr;
  Label* menuTournamentMsg = nullptr;
  SnapScroll* snapScroll = nullptr;

  void OnClickMultiplayer() { Play(GameMode::multiplayer); }
  void OnClickTournament() { Play(GameMode::tournament); }

  void OnEnable() override;

 private:
  Routine SetBanner();
  void Play(GameMode mode);
};

}  // namespace zephrane
