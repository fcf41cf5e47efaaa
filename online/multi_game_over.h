/*
 * Declares the result screen, which holds only widgets and links to its two sources. OnEnable does
 * all the work, and the click handlers merely lead away from the screen. The pointers have to be
 * set before the screen is enabled, since OnEnable uses them unchecked.
 */
#pragma once

#include <array>
#include <string>

#include "online/match_request_details.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace zephrane {

class Image;
class Label;
class MultiGameManager;
class MultiPregame;

// The result of a match. Showing it pays the player by place and posts the match to the server.
class MultiGameOver : public Component {
 public:
  Label* playerCoinsText = nullptr;
  Label* titleText = nullptr;
  std::array<Color, 2> titleTextColors;  // lost, won
  Label* betText = nullptr;
  Label* betAmtText = nullptr;
  Label* betAmtInfoText = nullptr;

  // The player against the best opponent.
  Image* playerPlaneImage = nullptr;
  Image* oppPlaneImage = nullptr;
  Image* playerPic = nullptr;
  Label* playerIdText = nullptr;
  Label* opponentIdText = nullptr;
  Label* playerCountryText = nullptr;
  Label* oppCountryText = nullptr;
  Label* playerScoreText = nullptr;
  Label* oppScoreText = nullptr;
  Label* scoreText = nullptr;
  Label* playerHitText = nullptr;
  Label* oppHitText = nullptr;
  Label* hitText = nullptr;
  Label* playerDeathText = nullptr;
  Label* oppDeathText = nullptr;
  Label* deathText = nullptr;

  // The table.
  PerPlayer<Object*> playersGos{};
  PerPlayer<Image*> playersPlaneImgs{};
  // Holds the place as text, such as "2.", and not the row number.
  PerPlayer<Label*> playersPosTexts{};
  PerPlayer<Label*> playersIdTexts{};
  PerPlayer<Label*> playersCountryTexts{};
  PerPlayer<Label*> playersScoreTexts{};
  PerPlayer<Label*> playersMissilesHitText{};

  // Source of the stake, the opponents' records and the plane pictures.
  MultiPregame* multiPregame = nullptr;
  // Source of the places and of the player's own figures. These must still be those of the
  // finished match when this screen is enabled.
  MultiGameManager* multiGameManager = nullptr;

  void OnEnable() override;

  void OnClickHome();
  void OnClickShop();
  void OnClickPlay();

 private:
  // Defined in the source file, which is enough here because ShowRow takes it by reference.
  struct Entrant;

  void SetupIPhoneX();
  void Pay(int place, int stake);
  void ShowVerdict(bool won, int amount, const std::string& explanation);
  void ShowHeadToHead();
  void ShowTable();
  void ShowRow(int row, const Entrant& entrant);
  void Sort();
  Routine MatchSave(int stake);
};

}  // namespace zephrane
