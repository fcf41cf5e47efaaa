#pragma once

#include <map>
#include <variant>

#include "core/game_mode.h"
#include "tests/support/rig.h"

namespace zephrane {

// The rig for tests: it opens on the main menu, signed in and with the daily bonus paid, and knows the roads
// that many tests take. A step that cannot be taken throws, which fails the test with its reason.
class Game : public Rig {
 public:
  // Keys that are in the store when the main scene loads: Game game({{"PlayerLevel", 7}});
  using Saved = std::map<std::string, std::variant<int, float, std::string>>;

  Game() : Game(Saved()) {}
  explicit Game(const Saved& saved, Options options = Options());
  Game(std::initializer_list<Saved::value_type> saved) : Game(Saved(saved)) {}

  void Tap(std::string_view control);
  void Back();     // the back key, and its frame
  void Restart();  // on to the main menu

  bool Shows(std::string_view screen) const;
  bool ShowsText(std::string_view piece) const;
  bool CanTap(std::string_view control) const { return FindControl(control).has_value(); }
  int Coins() const;

  // From the main menu, by touch.
  void ChooseMode(GameMode mode);
  void StartRun(GameMode mode = GameMode::career);  // past any tutorial page
  // Blows the plane up with the run clock at that many seconds, and waits for the screen that follows.
  void CrashAt(float flownSeconds);

 private:
  void OpenMainMenu();
  void Require(bool holds, std::string problem) const;
};

}  // namespace zephrane
