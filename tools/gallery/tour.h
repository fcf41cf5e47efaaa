#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "tests/support/game.h"

namespace zephrane {

// A walk past every screen in one language and size. Each stop is searched for flaws, and pictured if there
// is a folder for that.
class Tour {
 public:
  Tour(Rig::Options device, std::filesystem::path pictures);

  void Walk();
  int Flaws() const { return flaws; }

 private:
  void VisitSplash();
  void VisitMenu();
  void VisitTutorial();
  void VisitTrial();
  void VisitShop();
  void VisitServiceCards();

  void VisitBriefings();
  void VisitRuns();
  void VisitAbilities();
  void VisitContinues();
  void VisitGameOver();

  void VisitLobby();
  void VisitMatch();
  void VisitRankings();
  void VisitAward();
  void VisitOffline();

  // Ends the game before, and opens a new one on its main menu.
  Game& Begin(const Game::Saved& saved = {}, Rig::Options options = {});
  void Tap(std::initializer_list<std::string_view> controls);
  void FlyUnharmed(float seconds);
  void WatchVideo();
  // Throws unless the control or screen that marks this stop is there.
  void Stop(const std::string& name, std::string_view mark);
  void Record(Rig& rig, const std::string& name);
  void Inspect(const std::string& name);

  Rig::Options device;
  std::filesystem::path pictures;
  std::optional<Game> game;
  int stops = 0, flaws = 0;
};

// A player far into the game, whose figures are as long as they get.
inline Game::Saved Veteran(int level) {
  return {{"PlayerLevel", level},
          {"SPECIALPOINTS", 12'345'678},
          {"HIGHSCORE", 1'234'567},
          {"NUMBEROFGAMES", 12'345}};
}

}  // namespace zephrane
