/*
 * Gathers the state of the game, what a player can see and touch, and the objects in the sky into
 * one JSON object. Without a GameManager the state and mode fall back to the first name in their
 * tables and the score to 0. It only reads, so looking does not move the game on.
 */
#include <array>
#include <cmath>

#include "core/game_manager.h"
#include "core/mode_selector.h"
#include "core/score_handler.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "tests/support/rig.h"
#include "tools/drive/commands.h"

namespace zephrane {
namespace {

using Answer = nlohmann::ordered_json;

// The enum's number is the index, so the order must follow gameState. A number past the end
// throws.
constexpr std::array kStates{"menu", "pregame", "game", "postgame", "gameover", "shop"};
constexpr std::array kModes{"career", "tournament", "multiplayer", "single", "survival", "timeattack"};

double Hundredths(double value) { return std::round(value * 100) / 100; }

// Gives x, y, width and height in whole pixels, not two corners.
Answer ToJson(const Rect& rect) {
  return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
          std::lround(rect.Size().y)};
}

}  // namespace

Answer Look(const Rig& rig) {
  const bool inMain = static_cast<bool>(GameManager::instance);
  Answer look{{"scene", Scene::Name()},
              {"state", kStates.at(inMain ? static_cast<int>(GameManager::instance->gameState) : 0)},
              {"mode", kModes.at(inMain ? static_cast<int>(ModeSelector::instance->gameMode) : 0)},
              {"timeScale", Clock::Scale()},
              {"score", inMain ? ScoreHandler::instance->score : 0},
              {"screens", rig.Screens()}};

  // Made beforehand, so that a list with nothing in it appears as [] instead of being left out.
  for (const char* list : {"controls", "texts", "sky"}) look[list] = Answer::array();
  for (const auto& control : rig.Controls()) {
    look["controls"].push_back({{"name", control.name}, {"rect", ToJson(control.rect)}});
  }
  for (const auto& text : rig.Texts()) {
    look["texts"].push_back({{"text", text.text}, {"rect", ToJson(text.rect)}, {"fits", text.fits}});
  }
  for (const Object* object : rig.Sky()) {
    // Adding 360 lifts negative headings, and the remainder comes after the rounding: -0.001
    // becomes 359.999, then 360, then 0.
    look["sky"].push_back({{"name", object->name},
                           {"tag", object->tag},
                           {"x", Hundredths(object->Position().x)},
                           {"z", Hundredths(object->Position().z)},
                           {"heading", std::fmod(Hundredths(HeadingOf(object->Rotation()) + 360), 360)}});
  }
  return look;
}

}  // namespace zephrane
