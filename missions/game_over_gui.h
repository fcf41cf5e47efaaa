#pragma once

#include <string>

#include "missions/objective_list.h"
#include "missions/unlock_notices.h"
#include "platform/scene/component.h"

namespace zephrane {

class Button;

// Ends every run but a match: shows the result, raises the level after a win, and pays the coin bonus.
class GameOverGUI : public Component {
 public:
  static inline Handle<GameOverGUI> instance;

  Label* WinLooseText = nullptr;
  Object* scorePanel = nullptr;
  Object* highScorePanel = nullptr;
  Label* scoreText = nullptr;
  Label* highScoreText = nullptr;  // the career's
  Label* diamondText = nullptr;    // the coin balance
  Label* rewardText = nullptr;
  Label* freeCoinsText = nullptr;
  Button* GetCoinButton = nullptr;  // has a PulsateGameObj below it
  Button *playButton = nullptr, *retryButton = nullptr;
  ObjectiveList list;
  UnlockNotices notices;

  Object* tournamentPanel = nullptr;  // holds the next three
  Label *tscoreText = nullptr, *tInfoText = nullptr;
  Object* tloading = nullptr;

  int cLevel = 0;
  int increaseScore = 0;        // the bonus of this showing
  bool pressed2xVideo = false;  // the video now asked for pays the bonus again
  bool notificationSet = false;

  void GetPlayerLevel();
  // Safe to repeat within one showing: the level rises once.
  void CheckWin();
  void RewardARandomGift();
  void SetLocalNotification();
  void UnlockShopItems();
  void ShowMissionsWithColors() { list.Report(cLevel); }
  void hideBGImages() { list.Hide(); }
  void resetUnlockTextImages() { notices.Hide(); }
  void Deactivate();

  Routine TournamentSaveCo();
  void TournamentSave() { Run(TournamentSaveCo()); }

  void OnGetCoinButtonClick();
  void OnBallShopClick();
  void OnLeaderboardButtonClick();
  void OnShareButtonClick(const std::string& menu);
  void OnPlayButtonClick();
  void OnRetryButtonClick();
  void OnMainMenuButtonClick();
  void GameAdClick();

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnFrame() override { ShowFigures(); }

 private:
  void ShowWin();
  void ShowLoss();
  void ResetBonusOffer();
  void ShowFigures();
  void BeginSubmission();
  void Leave();
};

}  // namespace zephrane
