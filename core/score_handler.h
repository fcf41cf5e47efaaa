#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace zephrane {

// The run's score, the coins and the best scores. Sums stop at the ends of an int instead of wrapping.
class ScoreHandler : public Component {
 public:
  static inline Handle<ScoreHandler> instance;

  int score = 0;  // never below 0
  int secondaryScore = 0;
  int lifetimeScore = 0;
  int highScore = 0;      // career
  int highScoreS = 0;     // survival
  int highScoreTA = 0;    // time attack
  int specialPoints = 0;  // the coins: a mirror of their key, refreshed every frame
  int numberOfGames = 0;
  int time = 0;
  int bestTime = 0;

  // Told the value of every increaseScore, after the score has changed.
  std::function<void(int added)> onScoreChanged;

  void increaseScore(int valueToAdd);
  void increaseSecondaryScore(int valueToAdd);
  // Both work from the stored balance, which never goes below 0.
  void increaseSpecialPoints(int valueToAdd);
  void removeSpecialPoints(int specialPointsToRemove);
  void incrementNumberOfGames();
  void TimeChange(float t);
  void reset();

  void loadHighScoreFromPrefs();
  void loadHighScoreSFromPrefs();
  void loadHighScoreTAFromPrefs();
  void loadBestTimeTAFromPrefs();
  void loadLifeTimeScoreFromPrefs();
  void loadSpecialPointsFromPrefs();
  void loadNumberOfGamesFromPrefs();
  void saveHighScoreToPrefs() const;
  void saveHighScoreSToPrefs() const;
  void saveHighScoreTAToPrefs() const;
  void saveBestTimeTAToPrefs() const;
  void saveLifeTimeScoreToPrefs() const;
  void saveSpecialPointsToPrefs() const;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void ChangeCoins(long long by);
};

}  // namespace zephrane
