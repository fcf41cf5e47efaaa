/*
 * Adds up the time of a run frame by frame, and turns a number of seconds into clock text. The
 * counting loop never ends; outside a run it only waits, so the clock goes on from where it stood.
 * The text is built from minutes, seconds and fraction, each as wide as the chosen pattern says.
 */
#include "core/timer.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/base/format.h"
#include "platform/scene/clock.h"

namespace zephrane {
namespace {

// The least number of digits of each part; 0 leaves the part out.
struct Pattern {
  std::string_view name;
  // For "#00:00" these are 2, 2 and 0, so 65 seconds becomes 01:05.
  int minutes, seconds, fraction;
};

constexpr Pattern kPatterns[] = {
    {"0:00.0", 1, 2, 1},   {"0:00.00", 1, 2, 2},   {"0:00.000", 1, 2, 3}, {"#0:00.0", 1, 2, 1},
    {"#0:00.00", 1, 2, 2}, {"#0:00.000", 1, 2, 3}, {"#0:00", 1, 2, 0},    {"#00:00", 2, 2, 0},
    {"00.0", 0, 2, 1},     {"00.00", 0, 2, 2},     {"00.000", 0, 2, 3},   {"#0.0", 0, 1, 1},
    {"#00.000", 0, 2, 3},
};

// Rounds down first, because the format alone would turn 59.6 into 60.
std::string Digits(float value, int least) { return Format("{:0{}.0f}", std::floor(value), least); }

}  // namespace

void Timer::StartTimerRoutine(bool reset) {
  if (reset) ResetTimer();
  Run(Count());
}

Routine Timer::Count() {
  while (true) {
    if (GameManager::instance->gameState == GameState::game) timer += Clock::Delta();
    co_await EndOfFrame();
  }
}

std::string Timer::FloatToTime(float toConvert, std::string_view format) {
  const auto* pattern = std::ranges::find(kPatterns, format, &Pattern::name);
  if (pattern == std::end(kPatterns)) return "error";

  std::string text = Digits(std::fmod(std::floor(toConvert), 60.f), pattern->seconds);
  if (pattern->minutes > 0) text = Digits(toConvert / 60, pattern->minutes) + ":" + text;
  if (pattern->fraction > 0) {
    const float perSecond = std::pow(10.f, static_cast<float>(pattern->fraction));
    text += pattern->minutes > 0 ? "." : ":";
    // With "0:00.00", 75.25 gives 7525 hundredths, of which 25 remain beyond the whole seconds:
    // 1:15.25.
    text += Digits(std::fmod(toConvert * perSecond, perSecond), pattern->fraction);
  }
  return text;
}

}  // namespace zephrane
