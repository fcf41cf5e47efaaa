#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/match_request_details.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "platform/web/web_request.h"

namespace zephrane {

class Button;
class CheckNetConn;
class Image;
class Label;
class MultiGameManager;

// The multiplayer lobby: the bet, the search for opponents, and the countdown that takes the stake.
class MultiPregame : public Component {
 public:
  static constexpr int kLowestBet = 100;
  static constexpr int kHighestBet = 100'000;

  Label* titleText = nullptr;
  Label* infoText = nullptr;
  Label* betInstructionText = nullptr;
  Label* playerIdText = nullptr;
  Label* playerCoinsText = nullptr;
  Label* betTitleText = nullptr;
  Label* betText = nullptr;
  Button* decrementButton = nullptr;
  Button* incrementButton = nullptr;
  Button* playButton = nullptr;
  Object* choosingGo = nullptr;  // makes way for the matchmaking panel

  Object* coinsPopup = nullptr;
  Label* coinsPopupTitleText = nullptr;
  Label* coinsPopupInfoText = nullptr;
  Label* coinsPopupOkText = nullptr;
  Object* connPopup = nullptr;
  Label* connPopupTitleText = nullptr;
  Label* connPopupInfoText = nullptr;
  Label* connPopupOkText = nullptr;

  // The matchmaking panel, while it searches...
  Object* matchMakingGo = nullptr;
  Object* checkPlayerGo = nullptr;
  Label* checkPlayerText = nullptr;
  Object* checkPlayerLoadingGo = nullptr;
  // ...and once it has found a match.
  Object* onMatchGo = nullptr;
  Label* matchFoundText = nullptr;
  Label* matchStartsInText = nullptr;
  Label* betTitleText1 = nullptr;
  Label* betValueText = nullptr;
  Label* playerIdTextMD = nullptr;
  Label* playerCountryText = nullptr;
  Image* playerPicMD = nullptr;
  Image* playerPlaneImage = nullptr;
  PerOpponent<Label*> opponentIdText{};
  PerOpponent<Label*> oppCountryText{};
  PerOpponent<Image*> oppPic{};
  PerOpponent<Image*> oppPlaneImage{};

  std::vector<Picture> planeSprites;  // by plane id
  Picture imageNotAvailable;
  Picture noProfilePic;
  CheckNetConn* checkNetConn = nullptr;
  MultiGameManager* multiGameManager = nullptr;
  int minCoins = 0;  // only chooses a message

  int playerCoins = 0;
  int currentBetValue = kLowestBet;
  PerOpponent<MatchRequestDetails> matchRequestDetailsArray;
  MatchRequestDetails matchRequestDetails;  // the opponent with the best final score

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void OnPlayButtonClick();
  void OnHomeButtonClick();
  void OnShopButtonClick();
  void OnPopupClose();
  void OnClickIncrementBet();
  void OnClickDecrementBet();
  void OnClickCancleRequest();

  // The coins that the last countdown took. A stake is handed over once, so no match is settled twice.
  int TakeStake() { return std::exchange(stake, 0); }
  const Picture& PlayerPicture() const;
  const Picture& PlanePicture(int planeId) const;

  static std::string fixJson(std::string_view value);

 private:
  void SetupIPhoneX();
  void SetIds();
  void ShowBalance();
  void DrawBet();
  void SetBet(int bet);
  void HidePopups();
  void ShowNoConnection();
  void ShowTooFewCoins();
  void SetPanelShown(bool shown);
  bool IsLocked() const;
  void UpdateButtons();

  void CheckConnection();
  void MatchRequest();
  Routine CancleMatchRequest();
  Routine WaitForRequest(WebRequest request);
  Routine DisableMatchGo(std::string message);
  void SetDetails(const PerOpponent<MatchRequestDetails>& opponents);
  void ShowPlayers();
  Routine SetOppImage();
  Routine MatchStartTimer();

  Task cancleRequestCo, requestCo;
  int stake = 0;
};

}  // namespace zephrane
