/*
 * Plays the game with random input until the time is up or a rule breaks. The seed picks the save
 * and the options and feeds the dice. Act chooses a deed by weight, lets some frames go by and has
 * the watchdog check for a way out; frames run through Pass, which counts them by screen and has
 * the watchdog check them. Record keeps the latest deeds, which Play adds to the message of a
 * failure.
 */
#include "tools/monkey/monkey.h"

#include <stdexcept>

#include "platform/base/format.h"
#include "platform/render/display.h"

namespace zephrane {
namespace {

constexpr int kFramesPerSecond = 60;
// Taps use finger 0, a second touch finger 1, and fingers 2 to 4 may stay down across deeds, so
// the numbers must not overlap.
constexpr int kTapFinger = 0, kSecondFinger = 1, kFirstHeldFinger = 2, kHeldFingers = 3;
constexpr int kLongestSitting = 70 * kFramesPerSecond;
constexpr std::size_t kDeedsKept = 40;

// Seed 6 gives 6 % 4 = 2, the save at level 50. The last save has coins just 647 short of the
// largest 32-bit int, so that sums near the limit are tried too.
Game::Saved SaveFor(std::uint64_t seed) {
  const std::vector<Game::Saved> saves{
      {},
      {{"PlayerLevel", 7}, {"SPECIALPOINTS", 40}},
      {{"PlayerLevel", 50}, {"SPECIALPOINTS", 3000}, {"FlaresBought", "true"}, {"fcount", 5}},
      {{"PlayerLevel", 51},
       {"SPECIALPOINTS", 2'147'483'000},
       {"FlaresBought", "true"},
       {"controllerIndex", 1}}};
  return saves[seed % saves.size()];
}

Rig::Options OptionsFor(std::uint64_t seed) {
  const std::vector<std::string> locales{"en", "ja", "ko", "zh_CN", "ru"};
  // Four saves and five languages share no factor, so 20 seeds in a row bring every pairing. Every
  // seventh seed plays without videos.
  return {.locale = locales[seed % locales.size()], .seed = seed, .videos = seed % 7 != 0};
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : dice(seed), game(SaveFor(seed), OptionsFor(seed)), watchdog(game) {}

void Monkey::Play(float seconds) {
  try {
    while (static_cast<float>(framesPlayed) < seconds * kFramesPerSecond) Act();
  } catch (const std::runtime_error& broken) {
    // Only runtime errors get the story added; it lists the deeds from oldest to newest.
    std::string story = Format("{} in frame {}, after:", broken.what(), framesPlayed);
    for (const std::string& deed : lastDeeds) story += "\n  " + deed;
    throw std::runtime_error(story);
  }
}

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*deed)();
  };
  // The weights add up to 200, the bound of the roll below, and the two have to change together. A
  // roll of 110 is not under 100, becomes 10, and is under 16: two fingers tap.
  static constexpr Habit kHabits[] = {
      {100, &Monkey::TapAControl},     {16, &Monkey::TapTwoAtOnce},   {20, &Monkey::Swipe},
      {20, &Monkey::ChangeHeldFinger}, {6, &Monkey::TurnTheCarousel}, {16, &Monkey::SitOutTheRun},
      {14, &Monkey::PressBack},        {7, &Monkey::LoseFocus},       {1, &Monkey::Restart}};
  int roll = dice.Int(0, 200);
  for (const auto& [weight, deed] : kHabits) {
    if (roll < weight) {
      (this->*deed)();
      break;
    }
    roll -= weight;
  }

  // Mostly hasty; now and then long enough for a countdown, a video or a death.
  const int pause = dice.Int(0, 100);
  // Below 45 the wait is 3 frames at most, below 85 it is 40, below 99 it is 400, and otherwise up
  // to 2400, which is 40 seconds.
  Pass(dice.Int(0, pause < 45 ? 3 : pause < 85 ? 40 : pause < 99 ? 400 : 2400));
  watchdog.CheckWayOut();
}

void Monkey::TapAControl() {
  game.Down(kTapFinger, PointOnAControl());
  // May be no frames at all, so that the finger goes down and up within one frame.
  Pass(dice.Int(0, 3));
  game.Up(kTapFinger);
  Pass(1);
}

void Monkey::TapTwoAtOnce() {
  Record("with two fingers:");
  for (const int finger : {kTapFinger, kSecondFinger}) game.Down(finger, PointOnAControl());
  Pass(1);
  for (const int finger : {kTapFinger, kSecondFinger}) game.Up(finger);
  Pass(1);
}

void Monkey::Swipe() {
  Record("swipe from:");
  const Vec2 from = dice.Int(0, 2) ? PointOnAControl() : AnyPoint(), to = AnyPoint();
  game.Down(kTapFinger, from);
  for (int step = 1, steps = dice.Int(1, 40); step <= steps; ++step) {
    Pass(1);
    // The fraction reaches 1 on the last step, so the finger is at its goal before it is lifted.
    game.Move(kTapFinger, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  game.Up(kTapFinger);
}

void Monkey::ChangeHeldFinger() {
  const int finger = kFirstHeldFinger + dice.Int(0, kHeldFingers);
  // Erasing tells whether the finger was down, so the same deed lifts a held finger and puts down
  // a free one.
  const bool lifts = heldFingers.erase(finger) > 0;
  Record(Format("{} finger {}", lifts ? "lift" : "hold", finger));
  if (lifts) return game.Up(finger);
  heldFingers.insert(finger);
  game.Down(finger, PointOnAControl());
}

// Single taps would seldom reach the last modes.
void Monkey::TurnTheCarousel() {
  const char* arrow = dice.Int(0, 2) ? "nextMode" : "previousMode";
  // Stops at the first tap that finds no arrow, so away from the carousel this does nothing.
  for (int taps = dice.Int(1, 6); taps > 0 && game.TryTap(arrow); --taps) Record(arrow);
}

// Left to its habits, it would leave most runs before they end.
void Monkey::SitOutTheRun() {
  Record("sit out the run");
  const auto isUnderWay = [&] { return game.CanTap("pause") || game.CanTap("cancel"); };
  // Looks again every 20 frames and gives up after 70 seconds, since a run need not end by itself.
  for (int frames = 0; frames < kLongestSitting && isUnderWay(); frames += 20) Pass(20);
}

// Sometimes in the same frame as a tap.
void Monkey::PressBack() {
  if (dice.Int(0, 4) == 0) {
    game.Down(kTapFinger, PointOnAControl());
    game.Up(kTapFinger);
  }
  const bool back = dice.Int(0, 5) > 0;
  Record(back ? "back" : "space");
  game.PressKey(back ? Key::back : Key::space);
  Pass(1);
}

void Monkey::LoseFocus() {
  Record("lose focus");
  game.SetFocus(false);
  Pass(dice.Int(0, 90));
  game.SetFocus(true);
  Pass(1);
}

// The clock may have gone a day on, or been set back.
void Monkey::Restart() {
  const int hours = dice.Int(-6, 30);
  Record(Format("restart {} hours later", hours));
  game.SkipTime(hours * 3600.0);
  game.Restart();
  // The fingers were held in the game that has ended. Kept here, they would later be lifted in one
  // that never saw them go down.
  heldFingers.clear();
  watchdog.Forget();
}

Vec2 Monkey::AnyPoint() { return {dice.Float(0, Display::Size().x), dice.Float(0, Display::Size().y)}; }

Vec2 Monkey::PointOnAControl() {
  const auto controls = game.Controls();
  // Must come before the choice below: the argument of value_or is worked out even if "play" is
  // found, and Pick needs something to pick from.
  if (controls.empty()) return AnyPoint();
  // Play gets a second chance, or few runs would be flown.
  const Rig::Control chosen = game.FindControl(dice.Int(0, 3) ? "" : "play").value_or(dice.Pick(controls));
  Record("touch " + chosen.name);
  return chosen.rect.Center();
}

void Monkey::Pass(int frames) {
  for (; frames > 0; --frames, ++framesPlayed) {
    game.Frame();
    // After a quit the rest of the wait is dropped, and this frame is neither counted nor checked.
    if (game.HasQuit()) return Restart();
    const auto screens = game.Screens();
    for (const std::string& screen : screens) ++framesByScreen[screen];
    watchdog.CheckFrame(screens);
  }
}

void Monkey::Record(std::string deed) {
  std::string screens;
  for (const std::string& screen : game.Screens()) screens += " " + screen;
  // Notes the frame number, the deed and the screens showing at that moment.
  lastDeeds.push_back(Format("{:>7} {:<28}{}", framesPlayed, deed, screens));
  if (lastDeeds.size() > kDeedsKept) lastDeeds.pop_front();
}

}  // namespace zephrane
