#pragma once

#include "platform/ui/place.h"

namespace zephrane {

class Object;

// The fire button within its magazine ring, and the gun behind them. Showing the panel fills the magazine.
Object& BuildGunPanel(Object& parent, const Place& place);

}  // namespace zephrane
