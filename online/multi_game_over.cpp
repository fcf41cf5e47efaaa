/*
 * Settles a finished match and fills the result screen, all from OnEnable. It takes the stake from
 * the lobby and the place and score from the scoreboard, pays out if the player beat anyone, then
 * draws the verdict, the head-to-head and the table. A match that counts is finally posted to the
 * server in a routine. The per-player arrays here and in the scoreboard share one row order, with
 * the player in row 0, so a row number can index either.
 */
#include "online/multi_game_over.h"

#include "core/localization_manager.h"
#include "core/saturate.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "frontend/leaderboard.h"
#include "frontend/main_menu_gui.h"
#include "frontend/shop_handler.h"
#include "online/foreign_text.h"
#include "online/game_server_client.h"
#include "online/multi_game_manager.h"
#include "online/multi_pregame.h"
#include "online/screen_parts.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/ui/box.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

using std::to_string;
using Texts = LocalizationManager;

constexpr float kRowPitch = 55;
constexpr float kRowBase = 205;

const std::string& PayoutExplanation(int place) {
  const PerPlayer<const std::string*> byPlace{&Texts::betAmtInfo1String, &Texts::betAmtInfo2String,
                                              &Texts::betAmtInfo3String, &Texts::betAmtInfo4String,
                                              &Texts::betAmtInfo5String};
  // Places start at 1, so place 1 reads entry 0.
  return *byPlace[place - 1];
}

}  // namespace

// What the table shows of one of the five.
struct MultiGameOver::Entrant {
  std::string name, country;
  int planeId, score, hits;
};

void MultiGameOver::OnEnable() {
  SetupIPhoneX();
  // This empties the lobby's stake. Showing the screen again without a new match yields 0, which
  // makes counts false and prevents a second payment or post.
  const int stake = multiPregame->TakeStake();
  const int place = multiGameManager->playerPositions[0];
  // Without a point there is nothing to pay or post, even where ties left the player in front.
  const bool counts = multiGameManager->playerScore != 0 && stake > 0;

  // Last place is kept out of Pay, whose formula would hand back the whole stake with nobody
  // beaten.
  if (counts && place < kMatchPlayers) {
    Pay(place, stake);
  } else {
    ShowVerdict(false, stake, counts ? PayoutExplanation(place) : Texts::Text("noPointsScored"));
  }
  // Read after Pay, so that the balance shown is the one after the payout.
  playerCoinsText->text = to_string(CoinBalance());
  ShowHeadToHead();
  ShowTable();
  Sort();
  if (counts) Run(MatchSave(stake));
}

void MultiGameOver::OnClickHome() { LeaveForMainMenu(Owner()); }

void MultiGameOver::OnClickShop() { LeaveForShop(Owner()); }

void MultiGameOver::OnClickPlay() {
  Owner().Hide();
  MainMenuGUI::instance->OnPlayButtonClick();
}

void MultiGameOver::SetupIPhoneX() { LowerOnTallScreens(*playerCoinsText); }

// The stake comes back, and a quarter of it and a win point for each opponent beaten.
void MultiGameOver::Pay(int place, int stake) {
  const int beaten = kMatchPlayers - place;
  // A stake of 1000 in place 2 beats 3 opponents and pays 1000 + 1000 * 3 / 4 = 1750. First place
  // doubles the stake. Multiplying before dividing keeps the fraction from being cut to zero.
  const int payout = stake + stake * beaten / kOpponents;
  ScoreHandler::instance->increaseSpecialPoints(payout);
  // A reference into the saved state, so the assignment below changes the state itself. It has to
  // come before UpdateState and the leaderboard report, which use the new total.
  int& winPoints = SaveManager::Instance->state.multiWins;
  winPoints = SaturatedSum(winPoints, beaten);
  SaveManager::Instance->UpdateState();
  Leaderboard::instance->reportScore(SaveManager::Instance->state.multiWins);
  ShowVerdict(true, payout, PayoutExplanation(place));
}

void MultiGameOver::ShowVerdict(bool won, int amount, const std::string& explanation) {
  titleText->text = won ? Texts::wonString : Texts::lostString;
  // The bool serves as the index: 0 is the lost colour, 1 the won colour. The player's score in
  // the table takes the same colour as the title.
  titleText->color = playersScoreTexts[0]->color = titleTextColors[won];
  betText->text = won ? Texts::betWonString : Texts::betLostString;
  betAmtText->text = to_string(amount);
  betAmtInfoText->text = explanation;
}

void MultiGameOver::ShowHeadToHead() {
  const MultiPregame& lobby = *multiPregame;
  const MatchRequestDetails& rival = lobby.matchRequestDetails;

  scoreText->text = Texts::ScoreString;
  hitText->text = Texts::hitString;
  deathText->text = Texts::deathString;

  ShowForeignText(*playerIdText, SaveManager::Instance->state.globalPlayerName);
  // The player's country comes from an opponent's record, as the server sends it along with each
  // one.
  ShowForeignText(*playerCountryText, rival.playercountrycode);
  playerPic->picture = lobby.PlayerPicture();
  playerPlaneImage->picture = lobby.PlanePicture(ShopHandler::PlaneIdInUse());
  playerScoreText->text = to_string(multiGameManager->playerScore);
  playerHitText->text = to_string(multiGameManager->playerEnemiesHit);
  playerDeathText->text = to_string(multiGameManager->totalDeaths);

  ShowForeignText(*opponentIdText, rival.opponentname);
  ShowForeignText(*oppCountryText, rival.opponentcountry);
  oppPlaneImage->picture = lobby.PlanePicture(rival.opponentplaneid);
  // The last recorded second, which is also what the lobby compared to choose this rival, and what
  // the table shows.
  oppScoreText->text = to_string(rival.sec.back());
  oppHitText->text = to_string(rival.missileshit);
  oppDeathText->text = to_string(rival.totaldeaths);
}

void MultiGameOver::ShowTable() {
  const auto& opponents = multiPregame->matchRequestDetailsArray;
  // Row 0 must be the player and the opponents must follow in reply order, because ShowRow looks
  // up the place by row number.
  ShowRow(0, {SaveManager::Instance->state.globalPlayerName, opponents[0].playercountrycode,
              ShopHandler::PlaneIdInUse(), multiGameManager->playerScores[0],
              multiGameManager->playerEnemiesHit});
  for (int row = 1; const MatchRequestDetails& opponent : opponents) {
    ShowRow(row++, {opponent.opponentname, opponent.opponentcountry, opponent.opponentplaneid,
                    opponent.sec.back(), opponent.missileshit});
  }
}

void MultiGameOver::ShowRow(int row, const Entrant& entrant) {
  playersPosTexts[row]->text = Format("{}.", multiGameManager->playerPositions[row]);
  ShowForeignText(*playersIdTexts[row], entrant.name);
  ShowForeignText(*playersCountryTexts[row], entrant.country);
  playersPlaneImgs[row]->picture = multiPregame->PlanePicture(entrant.planeId);
  playersScoreTexts[row]->text = to_string(entrant.score);
  playersMissilesHitText[row]->text = Format("{}: {}", Texts::enemiesHitString, entrant.hits);
}

void MultiGameOver::Sort() {
  for (int row = 0; row < kMatchPlayers; ++row) {
    // Nothing is reordered in the arrays. Each row is only moved to the height of its place: 150
    // for place 1, 55 less for each one after, down to -70 for place 5.
    Box::Of(*playersGos[row]).SetPosition({0, kRowBase - kRowPitch * multiGameManager->playerPositions[row]});
  }
}

// The whole report is built before the first wait, so later changes to the scoreboard or the lobby
// do not reach it.
Routine MultiGameOver::MatchSave(int stake) {
  const MultiGameManager& match = *multiGameManager;
  GameServerClient::MatchReport report;
  report.opponentName = multiPregame->matchRequestDetails.opponentname;
  report.finalScore = match.playerScore;
  report.bet = stake;
  report.enemiesHit = match.playerEnemiesHit;
  report.deaths = match.totalDeaths;
  report.seconds = match.playerSecsScore;
  for (int row = 1; row < kMatchPlayers; ++row) {
    const std::string comma = row > 1 ? "," : "";
    report.gameIds += comma + multiPregame->matchRequestDetailsArray[row - 1].gameid;
    // One result per opponent, in the same order as gameIds. With places 2, 1, 3, 4, 5 the text is
    // "lost,won,won,won". Equal scores are decided by place, as no two rows share one.
    report.playerResult += comma + (match.playerPositions[0] < match.playerPositions[row] ? "won" : "lost");
  }

  const WebRequest request = GameServerClient::SaveMatch(report);
  co_await request;
  Log::Debug("SAVE MULTIPLAYER " + request.Body());
}

}  // namespace zephrane
