#pragma once

#include "online/match_request_details.h"
#include "platform/scene/component.h"

namespace zephrane {

class Label;
class PlusScoreText;

// The scoreboard of a match: replays the opponents' recorded scores, records the player's, and keeps the five
// places. Enabling it starts a match; its figures stay for the result screen.
class MultiGameManager : public Component {
 public:
  static inline Handle<MultiGameManager> instance;

  // The head-to-head strip.
  Label* playerIdText = nullptr;
  Label* playerScoreText = nullptr;
  Label* playerWrittenScoreText = nullptr;
  PlusScoreText* playerPlusScoreText = nullptr;

  // The table.
  PerPlayer<Label*> playerIdTexts{};
  PerPlayer<Label*> playerScoreTexts{};
  PerPlayer<Object*> playersGo{};
  PerPlayer<PlusScoreText*> playersPlusScoreTexts{};

  PerPlayer<int> playerScores{};
  PerPlayer<int> playerPositions{1, 2, 3, 4, 5};
  int playerScore = 0;
  int playerEnemiesHit = 0;
  int totalDeaths = 0;
  SecondScores playerSecsScore{};

  // From the lobby.
  PerOpponent<MatchRequestDetails> matchRequestDetailsArray;
  PerOpponent<OppSecScoreArray> oppSecScoreArrays;

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void AddPlayerScore(int value);
  void CheckPosition();

 private:
  Routine OppScoring();
  Routine PlayerScoring();
  Seconds UntilEndOfSecond(int index) const;
  void SetRowScore(int row, int score);

  double startedAt = 0;
  int oppScoreIndex = 0;
  int playerScoreIndex = 0;
};

}  // namespace zephrane
