/*
 * Runs the time down and draws it as digits and a dial, until a choice blanks both or the time
 * runs out and the game-over button is pressed for the player.
 */
#include "missions/count_down.h"

#include <cmath>

#include "missions/one_more_chance_gui.h"
#include "platform/scene/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {

void CountDown::ResetTimer() {
  timeLeft = kSeconds;
  pressedUsedCoins = pressedWatchingVideo = stopped = false;
  ShowTime();
}

void CountDown::OnFrame() {
  if (stopped || pressedUsedCoins || pressedWatchingVideo) {
    text->text.clear();
    dial->fill = 0;
    return;
  }
  timeLeft -= Clock::Delta();
  if (timeLeft >= 0) return ShowTime();
  ResetTimer();
  OneMoreChanceGUI::instance->OnGameOverButtonClick();
}

void CountDown::ShowTime() {
  // Rounds to the nearest second behind a fixed zero: 4.6 reads 05 and 0.4 reads 00.
  text->text = "0" + std::to_string(std::lrint(timeLeft));
  dial->fill = timeLeft / kSeconds;
}

}  // namespace zephrane
