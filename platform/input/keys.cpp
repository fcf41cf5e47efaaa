/*
 * Gathers allowed presses between frames, then makes them the whole set for one frame.
 */
#include "platform/input/keys.h"

#include <utility>

namespace zephrane {

void Keys::Press(Key key) {
  if (developerKeys || key == Key::back || key == Key::space) queued.insert(key);
}

void Keys::BeginFrame() { down = std::exchange(queued, {}); }

}  // namespace zephrane
