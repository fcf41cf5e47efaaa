#pragma once

#include <span>

#include "platform/scene/template.h"

namespace zephrane {

// One flash at each flash point, riding on it, and one shot from each fire point. No shot touches the craft
// that fired it.
void FireVolley(std::span<Object* const> firePoints, std::span<Object* const> flashPoints,
                const Template& shot, const Template& flash);

// The pace of the player's guns, which count in tenths of a second. When a volley may fire now, this moves
// nextFire on and says so. None may while the game is paused.
bool ClaimVolley(double& nextFire, float fireRate);

}  // namespace zephrane
