/*
 * Runs the standings of a match against one start time. Enabling resets the figures and starts two
 * routines: one replays the opponents' recorded scores second by second, the other samples the
 * player's score at the same moments. The player's points arrive in between through
 * AddPlayerScore. Both sides write to playerScores, from which each frame derives the places and
 * moves the rows. Row 0 is the player and row n is opponent n - 1, so the opponents' details and
 * scores must be filled in before the component is enabled.
 */
#include "online/multi_game_manager.h"

#include <algorithm>
#include <cstdint>

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/save_manager.h"
#include "flight/item_destroyer.h"
#include "missions/in_game_gui.h"
#include "online/check_net_conn.h"
#include "online/foreign_text.h"
#include "online/plus_score_text.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/ui/box.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

constexpr float kRowPitch = 30;
constexpr float kRowBase = -25;

void ShowChange(PlusScoreText& popup, std::int64_t change) {
  if (change != 0) popup.Show(std::to_string(change), change > 0);
}

}  // namespace

void MultiGameManager::OnEnable() {
  const std::string& playerName = SaveManager::Instance->state.globalPlayerName;
  ShowForeignText(*playerIdText, playerName);
  for (int row = 0; row < kMatchPlayers; ++row) {
    ShowForeignText(*playerIdTexts[row],
                    row == 0 ? playerName : matchRequestDetailsArray[row - 1].opponentname);
    playersPlusScoreTexts[row]->text->text.clear();
    SetRowScore(row, 0);
  }
  // Every score is zero by now, so CheckPosition swaps nothing and only lays out the rows, with
  // the player in first place.
  playerPositions = {1, 2, 3, 4, 5};
  CheckPosition();

  playerScore = playerEnemiesHit = totalDeaths = 0;
  playerSecsScore.fill(0);
  playerScoreText->text = "0";
  playerWrittenScoreText->text = LocalizationManager::ScoreString;

  startedAt = Clock::Now();
  Run(OppScoring());
  Run(PlayerScoring());
}

void MultiGameManager::OnFrame() {
  if (!CheckNetConn::instance->isConnected &&
      GameManager::instance->gameState == GameManager::GameState::game) {
    GUIManager::instance->inGameGUI->LeaveMatch();
  }
  CheckPosition();
}

void MultiGameManager::OnDisable() {
  if (ItemDestroyer::instance) ItemDestroyer::instance->ClearAllItems();
  Log::Debug("All items clear");
}

void MultiGameManager::AddPlayerScore(int value) {
  ShowChange(*playerPlusScoreText, value);
  ShowChange(*playersPlusScoreTexts[0], value);
  // The total never drops below zero: 30 points and a change of -50 leave 0.
  playerScore = std::max(playerScore + value, 0);
  SetRowScore(0, playerScore);
  playerScoreText->text = std::to_string(playerScore);
  // Should the match end now, the seconds not flown repeat this score. The last one is always the final
  // score.
  const int second = std::min(playerScoreIndex, kMatchSeconds - 1);
  // With 120 points during second 12, entries 12 to 59 all become 120. Once PlayerScoring has
  // finished, its index is 60, hence the limit to 59.
  std::fill(playerSecsScore.begin() + second, playerSecsScore.end(), playerScore);
}

void MultiGameManager::CheckPosition() {
  // A row changes places only with one that has a lower score. One pass a frame settles any order within two.
  for (int ahead = 0; ahead < kMatchPlayers; ++ahead) {
    for (int behind = 0; behind < kMatchPlayers; ++behind) {
      // Place 1 is the front. Scores of 50 and 80 in places 1 and 2 trade places, while equal
      // scores keep theirs. Swapping is the only change made here, so the places stay a
      // permutation of 1 to 5.
      if (playerPositions[behind] > playerPositions[ahead] && playerScores[behind] > playerScores[ahead]) {
        std::swap(playerPositions[ahead], playerPositions[behind]);
      }
    }
  }
  for (int row = 0; row < kMatchPlayers; ++row) {
    Box::Of(*playersGo[row]).SetPosition({0, kRowBase - kRowPitch * playerPositions[row]});
  }
}

Routine MultiGameManager::OppScoring() {
  for (oppScoreIndex = 0; oppScoreIndex < kMatchSeconds; ++oppScoreIndex) {
    co_await UntilEndOfSecond(oppScoreIndex);
    for (int row = 1; row < kMatchPlayers; ++row) {
      const int score = oppSecScoreArrays[row - 1].oppSecsScore[oppScoreIndex];
      // Widened before subtracting, because the difference of two ints may not fit an int.
      ShowChange(*playersPlusScoreTexts[row], std::int64_t{score} - playerScores[row]);
      SetRowScore(row, score);
    }
  }
}

Routine MultiGameManager::PlayerScoring() {
  for (playerScoreIndex = 0; playerScoreIndex < kMatchSeconds; ++playerScoreIndex) {
    co_await UntilEndOfSecond(playerScoreIndex);
    playerSecsScore[playerScoreIndex] = playerScore;
  }
}

// Counted from the start: sixty waits of a second would each run a little over, and the last ones would come
// after the match clock.
Seconds MultiGameManager::UntilEndOfSecond(int index) const {
  return Seconds(static_cast<float>(startedAt + index + 1 - Clock::Now()));
}

void MultiGameManager::SetRowScore(int row, int score) {
  playerScores[row] = score;
  playerScoreTexts[row]->text = std::to_string(score);
}

}  // namespace zephrane
