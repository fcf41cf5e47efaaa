#pragma once

#include <functional>

#include "platform/base/vector.h"

// The menu effects, tuned once for every screen.
namespace zephrane {

class Object;
class PulsateGameObj;

// A gentle endless pulse, for the one thing on a screen that asks to be pressed.
PulsateGameObj& AddPulse(Object& object);

// A gleam that sweeps across a box of that size every few seconds.
void AddShine(Object& object, Vec2 size);

// The element pops in each time the screen is shown, which also makes all the screen's buttons interactable.
// These two run on game time: not for a screen that pauses.
void PopIn(Object& screen, Object& element, float delay = 0);
// The element breathes for as long as the screen is shown.
void Breathe(Object& screen, Object& element);

// The hint swells once and leaves for good when the player has done what it says.
void DismissWhen(Object& hint, std::function<bool()> isHeeded);

}  // namespace zephrane
