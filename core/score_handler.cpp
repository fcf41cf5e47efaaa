/*
 * Counts points, coins and best results in int members and copies them to the store under separate
 * keys. At creation the stored values are read into the members, and later changes are written
 * straight back. Coins differ: their key is shared with other components, so it is read again
 * every frame and before every change. The run's score and secondary score are not stored.
 */
#include "core/score_handler.h"

#include "core/mode_selector.h"
#include "core/saturate.h"
#include "core/store_keys.h"
#include "platform/input/keys.h"
#include "platform/store/store.h"

namespace zephrane {
namespace {

constexpr std::string_view kHighScore = "HIGHSCORE";
constexpr std::string_view kSurvivalBest = "HIGHSCORES";
constexpr std::string_view kTimeAttackBest = "HIGHSCORETA";
constexpr std::string_view kBestTime = "BESTTIMETA";
constexpr std::string_view kLifetimeScore = "LIFETIMESCORE";
constexpr std::string_view kNumberOfGames = "NUMBEROFGAMES";

constexpr int kDeveloperCoins = 100000;

}  // namespace

void ScoreHandler::OnCreate() {
  instance = this;
  // The members start at 0, so a save before these loads would overwrite the stored values with 0.
  loadHighScoreFromPrefs();
  loadHighScoreSFromPrefs();
  loadHighScoreTAFromPrefs();
  loadBestTimeTAFromPrefs();
  loadLifeTimeScoreFromPrefs();
  loadSpecialPointsFromPrefs();
  loadNumberOfGamesFromPrefs();
}

void ScoreHandler::OnFrame() {
  if (Keys::WentDown(Key::r)) {
    highScoreS = highScoreTA = bestTime = 0;
    saveHighScoreSToPrefs();
    saveHighScoreTAToPrefs();
    saveBestTimeTAToPrefs();
  }
  loadSpecialPointsFromPrefs();
  if (Keys::WentDown(Key::c)) increaseSpecialPoints(kDeveloperCoins);
}

void ScoreHandler::increaseScore(int valueToAdd) {
  // A loss stops at 0: a score of 30 with -50 added gives 0, while the lifetime total takes the
  // full -50.
  score = std::max(0, SaturatedSum(score, valueToAdd));
  lifetimeScore = SaturatedSum(lifetimeScore, valueToAdd);
  saveLifeTimeScoreToPrefs();
  // Outside career mode the score leaves the career best alone, and an equal score writes nothing.
  if (ModeSelector::instance->gameMode == GameMode::career && score > highScore) {
    highScore = score;
    saveHighScoreToPrefs();
  }
  // The callback gets the value asked for, not the real change, so it is told -50 even where the
  // score fell by 30.
  if (onScoreChanged) onScoreChanged(valueToAdd);
}

void ScoreHandler::increaseSecondaryScore(int valueToAdd) {
  secondaryScore = SaturatedSum(secondaryScore, valueToAdd);
}

void ScoreHandler::increaseSpecialPoints(int valueToAdd) { ChangeCoins(valueToAdd); }

void ScoreHandler::removeSpecialPoints(int specialPointsToRemove) {
  // Widened before the sign flips, because the lowest int has no positive counterpart in an int.
  ChangeCoins(-static_cast<long long>(specialPointsToRemove));
}

// The key may have been written since the mirror was last refreshed.
void ScoreHandler::ChangeCoins(long long by) {
  loadSpecialPointsFromPrefs();
  // Removing 500 from 300 coins leaves 0; a caller that needs the full price must check the
  // balance first.
  specialPoints = std::max(0, SaturatedSum(specialPoints, by));
  saveSpecialPointsToPrefs();
}

void ScoreHandler::incrementNumberOfGames() {
  numberOfGames = SaturatedSum(numberOfGames, 1);
  Store::SetInt(kNumberOfGames, numberOfGames);
}

void ScoreHandler::TimeChange(float t) {
  // The fraction is cut, so 59.9 counts as 59 and does not beat a best of 59.
  time = static_cast<int>(t);
  if (time <= bestTime) return;
  bestTime = time;
  saveBestTimeTAToPrefs();
}

void ScoreHandler::reset() { score = secondaryScore = 0; }

void ScoreHandler::loadHighScoreFromPrefs() { highScore = Store::GetInt(kHighScore); }
void ScoreHandler::loadHighScoreSFromPrefs() { highScoreS = Store::GetInt(kSurvivalBest); }
void ScoreHandler::loadHighScoreTAFromPrefs() { highScoreTA = Store::GetInt(kTimeAttackBest); }
void ScoreHandler::loadBestTimeTAFromPrefs() { bestTime = Store::GetInt(kBestTime); }
void ScoreHandler::loadLifeTimeScoreFromPrefs() { lifetimeScore = Store::GetInt(kLifetimeScore); }
void ScoreHandler::loadSpecialPointsFromPrefs() { specialPoints = Store::GetInt(StoreKey::kCoins); }
void ScoreHandler::loadNumberOfGamesFromPrefs() { numberOfGames = Store::GetInt(kNumberOfGames); }

void ScoreHandler::saveHighScoreToPrefs() const { Store::SetInt(kHighScore, highScore); }
void ScoreHandler::saveHighScoreSToPrefs() const { Store::SetInt(kSurvivalBest, highScoreS); }
void ScoreHandler::saveHighScoreTAToPrefs() const { Store::SetInt(kTimeAttackBest, highScoreTA); }
void ScoreHandler::saveBestTimeTAToPrefs() const { Store::SetInt(kBestTime, bestTime); }
void ScoreHandler::saveLifeTimeScoreToPrefs() const { Store::SetInt(kLifetimeScore, lifetimeScore); }
void ScoreHandler::saveSpecialPointsToPrefs() const { Store::SetInt(StoreKey::kCoins, specialPoints); }

}  // namespace zephrane
