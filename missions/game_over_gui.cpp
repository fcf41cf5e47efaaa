/*
 * Builds the result screen anew each time it is enabled: it picks the panels for the mode, clears
 * the last showing, settles win or loss, pays the bonus and then writes the figures. CheckWin
 * branches into ShowWin, which may raise the level, and ShowLoss, which may list the objectives. A
 * tournament score is sent by a routine that runs beside all this and reports the outcome when the
 * request returns.
 */
#include "missions/game_over_gui.h"

#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/score_handler.h"
#include "flight/run_status.h"
#include "frontend/daily_reminder.h"
#include "frontend/pulsate_game_obj.h"
#include "missions/in_game_gui.h"
#include "missions/mission_manager.h"
#include "missions/weapon_controls.h"
#include "online/game_server_client.h"
#include "platform/base/format.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

using Texts = LocalizationManager;

constexpr int kPointsPerBonusCoin = 4;

int TournamentScore() { return GUIManager::instance->inGameGUI->tscore; }

}  // namespace

void GameOverGUI::OnEnable() {
  const bool isTournament = RunStatus::Mode() == GameMode::tournament;
  tournamentPanel->SetShown(isTournament);
  scorePanel->SetShown(!isTournament);
  highScorePanel->SetShown(RunStatus::Mode() == GameMode::career);  // no other mode keeps a best score
  if (isTournament) BeginSubmission();

  // Both are cleared before CheckWin, which fills one or the other again; done later, this would
  // wipe the new result.
  hideBGImages();
  resetUnlockTextImages();
  CheckWin();
  RewardARandomGift();
  // Follows the bonus, so the balance shown already includes it.
  ShowFigures();
  StopAutomaticGun();
  // SetLocalNotification returns at once while notificationSet is true, so the flag is cleared
  // before that call.
  pressed2xVideo = notificationSet = false;
  SetLocalNotification();
}

void GameOverGUI::ShowFigures() {
  const ScoreHandler& scores = *ScoreHandler::instance;
  scoreText->text = std::to_string(scores.score);
  highScoreText->text = std::to_string(scores.highScore);
  diamondText->text = std::to_string(scores.specialPoints);
}

void GameOverGUI::GetPlayerLevel() { cLevel = MissionManager::instance->GetPlayerLevel(); }

void GameOverGUI::CheckWin() {
  const bool isWon = GUIManager::instance->inGameGUIC->CheckWin();
  if (isWon) {
    ShowWin();
  } else {
    ShowLoss();
  }
  playButton->Owner().SetShown(isWon);
  retryButton->Owner().SetShown(!isWon);
  ResetBonusOffer();
}

void GameOverGUI::ShowWin() {
  MissionManager& missions = *MissionManager::instance;
  // gameCompleted turns true only after the raise, so a second CheckWin finds it set and leaves
  // the level alone.
  if (!missions.gameCompleted) missions.IncrementPlayerLevelCount();
  missions.gameCompleted = true;

  // Read after the raise, so cLevel is already the next level and the caption takes one off:
  // winning level 7 gives a cLevel of 8 and a text that names 7.
  GetPlayerLevel();
  WinLooseText->text =
      Format("{}{} {}", Texts::MainMenuLevelTextString, cLevel - 1, Texts::GameOverLevelCompleteTextString);
  WinLooseText->color = kMetColor;
  UnlockShopItems();
}

void GameOverGUI::ShowLoss() {
  WinLooseText->text = Texts::GameOverTextString;
  WinLooseText->color = kUnmetColor;
  MissionManager::instance->UpdateFreePlay();
  // cLevel must be current before ShowMissionsWithColors, which reports on that level.
  GetPlayerLevel();
  if (MissionManager::IsCareerList()) ShowMissionsWithColors();
}

void GameOverGUI::UnlockShopItems() { notices.Show(MissionManager::instance->playerLevel); }

void GameOverGUI::ResetBonusOffer() {
  GetCoinButton->SetInteractable(true);
  GetCoinButton->Owner().FindBelow<PulsateGameObj>()->SetEnabled(true);
  freeCoinsText->text = Texts::GameOverGetFreeCoinsTextString;
}

void GameOverGUI::RewardARandomGift() {
  // A tournament keeps its score in tscore of the in-game screen, not in the score handler.
  const int score =
      RunStatus::Mode() == GameMode::tournament ? TournamentScore() : ScoreHandler::instance->score;
  // Whole-number division drops the rest: 103 points pay 25 coins, and 3 points pay none.
  increaseScore = score / kPointsPerBonusCoin;
  ScoreHandler::instance->increaseSpecialPoints(increaseScore);
  rewardText->text = std::to_string(increaseScore);
}

void GameOverGUI::SetLocalNotification() {
  if (notificationSet) return;
  notificationSet = true;
  ScheduleDailyReminder();
}

void GameOverGUI::BeginSubmission() {
  tscoreText->text = std::to_string(TournamentScore());
  tInfoText->text = Texts::submittingScoreToTournament;
  tloading->Show();
  TournamentSave();
}

Routine GameOverGUI::TournamentSaveCo() {
  const WebRequest request = GameServerClient::SubmitTournamentScore(TournamentScore());
  co_await request;
  // A refused score only changes the message; it is not sent again, and tloading is hidden either
  // way.
  tInfoText->text = GameServerClient::WasAccepted(request) ? Texts::scoreSubmittedTrackYourRankingOnMainMenu
                                                           : Texts::errorSubmittingScore;
  tloading->Hide();
}

}  // namespace zephrane
