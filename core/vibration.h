#pragma once

namespace zephrane {

// Does nothing when the player has turned vibration off.
void Vibrate(int milliseconds);

}  // namespace zephrane
