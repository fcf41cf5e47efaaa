/*
 * Holds the running game to rules about its screens, coins, plane and clock, and throws at the
 * first that fails. CheckFrame carries two things from one frame to the next, whether the last
 * frame was in the menu and how long a run has been without its plane, so it has to see the frames
 * in order. CheckWayOut keeps no state and asks the game itself.
 */
#include "tools/monkey/watchdog.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_manager.h"
#include "flight/plane.h"
#include "platform/scene/clock.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

constexpr int kLongestDeathInFrames = 90;

void Require(bool holds, const char* broken) {
  if (!holds) throw std::runtime_error(broken);
}

bool LiesOnTop(const std::string& screen) {
  return screen == "tutorialGUI" || screen == "pauseGUI" || screen == "oneMoreChanceGUI";
}

}  // namespace

void Watchdog::CheckFrame(const std::vector<std::string>& screens) {
  const auto shows = [&](const char* screen) { return std::ranges::count(screens, screen) > 0; };
  const auto mainScreens = std::ranges::count_if(screens, std::not_fn(LiesOnTop));
  Require(mainScreens < 2, "two main screens at once");
  Require(mainScreens > 0, "a bare sky");
  Require(game.get().Coins() >= 0, "negative coins");

  const bool inRun = shows("inGameGUIC") || shows("inGameGUI");
  const bool flying = GameManager::instance->gameState == GameState::game;
  Require(inRun || !flying, "a run without its screen");
  Require(flying || !shows("pauseGUI"), "the pause screen outside a run");
  Require(inRun == (flying || shows("oneMoreChanceGUI")), "a run's screen without the run");

  const bool ended = shows("gameOverGUI") || shows("multiGameOver");
  // wasInMenu still tells of the previous frame here, so this has to come before it is
  // overwritten. A menu in one frame and a game-over screen in the next breaks the rule.
  Require(!(wasInMenu && ended), "a run ended in the menu");
  wasInMenu = !inRun && !ended;
  Require(Plane::instance || !shows("mainMenuGUI"), "the menu has lost its plane");

  if (!flying || Plane::instance) {
    framesWithoutPlane = 0;
  } else if (Clock::Scale() > 0) {
    // Frames in which time stands still neither add to the count nor clear it. The 89th frame
    // without a plane passes, the 90th throws.
    Require(++framesWithoutPlane < kLongestDeathInFrames, "a death that ends nothing");
  }
}

void Watchdog::CheckWayOut() const {
  const Game& seen = game;
  Require(!seen.Controls().empty(), "stranded without a control");

  const bool holdsTime = seen.Shows("pauseGUI") || seen.Shows("tutorialGUI") || seen.CanTap("levelUp");
  const bool covered = seen.CanTap("close");  // a stand-in's card may hide the prompt
  Require(holdsTime || covered || Clock::Scale() > 0, "time stands still for no reason");
  Require(!seen.Shows("pauseGUI") || Clock::Scale() == 0, "the run goes on behind the pause screen");
}

}  // namespace zephrane
