#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zephrane {

class Game;

// What must hold whatever the player does. A broken rule throws std::runtime_error.
class Watchdog {
 public:
  explicit Watchdog(Game& game) : game(game) {}

  void CheckFrame(const std::vector<std::string>& screens);
  // Dearer, as it lays out the screen. Only while the game has the focus.
  void CheckWayOut() const;
  void Forget() { *this = Watchdog(game); }

 private:
  std::reference_wrapper<Game> game;
  bool wasInMenu = false;
  int framesWithoutPlane = 0;
};

}  // namespace zephrane
