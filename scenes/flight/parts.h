#pragma once

#include <string>

#include "platform/data/json.h"
#include "platform/render/emitter.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace zephrane {

class DamageDisplay;

// What lies on top of what in the sky.
namespace SkyOrder {
enum : int {
  backdrop = -100,
  haze,
  clouds,
  trails,
  pickups,
  exhaust,
  bullets,
  hazards,
  plane,
  rotors,
  effects,
  bars
};
}

// Bullets, flares and pick-ups have no business with each other.
constexpr int kLooseThingsGroup = 1;

Vec2 ReadSize(const Json& pair);
Color ReadColor(const Json& text);

// A square picture on a child of its own.
Sprite& AddSprite(Object& parent, std::string_view picture, float size, int order, Vec3 position = {});
// A silent emitter on a child of its own.
Emitter& AddEmitter(Object& parent, std::string_view picture, int order, Vec3 position = {});

// An engine's fire, blowing that many degrees from the parent's forward.
Emitter& AddFlame(Object& parent, Vec3 position, float heading, float size);
void AddRotor(Object& parent, std::string_view picture, float size, Vec3 position);
// The health bar over a craft, and its two plumes of smoke below smokeParent.
void AddDamageDisplay(DamageDisplay& display, Object& craft, Object& smokeParent, float span);

}  // namespace zephrane
