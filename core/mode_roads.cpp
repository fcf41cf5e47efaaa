/*
 * Leads a mode to its screen by hiding the origins and the other destinations first and showing
 * the chosen one last, so it ends up visible even if it is also an origin.
 */
#include "core/mode_roads.h"

#include "platform/scene/object.h"

namespace zephrane {

void ModeRoads::Follow(GameMode mode) const {
  Object* destination = destinations.at(static_cast<int>(mode));
  for (Object* screen : origins) screen->Hide();
  for (Object* screen : destinations) {
    if (screen != destination) screen->Hide();
  }
  destination->Show();
}

}  // namespace zephrane
