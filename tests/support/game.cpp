/*
 * Drives the whole game from tests the way a player would, by tapping controls and pressing keys,
 * on top of the Rig that launches the app and steps its frames. Construction and Restart both end
 * on the settled main menu, where ChooseMode and StartRun begin; CrashAt needs a run in progress.
 * Steps that depend on the screen go through Require.
 */
#include "tests/support/game.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_manager.h"
#include "core/mode_selector.h"
#include "core/timer.h"
#include "flight/plane.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace zephrane {
namespace {

// Long enough for the sign-in, the daily bonus and the trial offer.
constexpr float kSettlingSeconds = 1.6f;

void Put(const std::string& key, int value) { Store::SetInt(key, value); }
void Put(const std::string& key, float value) { Store::SetFloat(key, value); }
void Put(const std::string& key, const std::string& value) { Store::SetString(key, value); }

}  // namespace

Game::Game(const Saved& saved, Options options) : Rig(std::move(options)) {
  // The Rig constructor has already launched the app and run a frame. The keys must be stored
  // before OpenMainMenu runs the frames in which the main scene loads.
  for (const auto& entry : saved)
    std::visit([&](const auto& value) { Put(entry.first, value); }, entry.second);
  OpenMainMenu();
}

void Game::Tap(std::string_view control) { Require(TryTap(control), "cannot tap " + std::string(control)); }

void Game::Back() {
  PressKey(Key::back);
  Frame();
}

void Game::Restart() {
  Rig::Restart();
  OpenMainMenu();
}

bool Game::Shows(std::string_view screen) const { return std::ranges::count(Screens(), screen) > 0; }

bool Game::ShowsText(std::string_view piece) const {
  return std::ranges::any_of(Texts(),
                             [&](const Text& text) { return text.text.find(piece) != std::string::npos; });
}

int Game::Coins() const { return Store::GetInt("SPECIALPOINTS"); }

void Game::ChooseMode(GameMode mode) {
  // Steps towards the mode by comparing enum values, so the carousel has to follow the enum's
  // order. Two places ahead takes two taps on "nextMode"; after six taps without arriving it
  // throws.
  for (int taps = 0; ModeSelector::instance->gameMode != mode; ++taps) {
    Require(taps < 6, "the carousel does not reach the mode");
    Tap(ModeSelector::instance->gameMode < mode ? "nextMode" : "previousMode");
  }
}

void Game::StartRun(GameMode mode) {
  ChooseMode(mode);
  // The first tap leads to the lobby and the second starts the run, so the wait between them must
  // be long enough for the lobby to accept taps.
  Tap("play");
  Wait(0.5f);  // the lobby's probe, and any screen's way in
  Tap("play");
  Require(WaitUntil([] { return GameManager::instance->gameState == GameState::game; }),
          "the run does not start");
  Frame();
  if (Shows("tutorialGUI")) Back();
}

void Game::CrashAt(float flownSeconds) {
  // Set before the explosion, so that whatever reads the clock at that moment finds the requested
  // time.
  Timer::instance->timer = flownSeconds;
  Plane::instance->Explode();
  // The clock runs on until the game over, so it is held.
  const auto isOver = [&] {
    if (GameManager::instance->gameState != GameState::game) return true;
    Timer::instance->timer = flownSeconds;
    return false;
  };
  Require(WaitUntil(isOver), "the run does not end");
  Frame();
}

void Game::OpenMainMenu() {
  Require(WaitUntil([] { return Scene::Name() == "main"; }), "the main scene does not load");
  Wait(kSettlingSeconds);
}

// The lists of screens and controls are gathered only on failure, to show in the message where the
// game stood.
void Game::Require(bool holds, std::string problem) const {
  if (holds) return;
  problem += "; screens:";
  for (const std::string& screen : Screens()) problem += " " + screen;
  problem += "; controls:";
  for (const Control& control : Controls()) problem += " " + control.name;
  throw std::runtime_error(problem);
}

}  // namespace zephrane
