/*
 * Builds the pieces that craft and other sky objects share: pictures, emitters, flames, rotors and
 * the damage display. AddSprite and AddEmitter put their component on a new child and return it,
 * so a caller can tune it further or reach the child through Owner(). Smoke and flames start from
 * AddEmitter and only overwrite its settings. The two readers turn JSON values into sizes and
 * colours.
 */
#include "scenes/flight/parts.h"

#include "flight/damage_display.h"
#include "flight/effects.h"
#include "platform/render/bar.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

Bar& AddBar(Object& craft, Vec2 size, float height, Color color) {
  auto& bar = craft.Add<Bar>();
  bar.order = SkyOrder::bars;
  bar.size = size;
  bar.offset = {0, height};
  bar.color = color;
  return bar;
}

Emitter& AddSmoke(Object& parent, Vec3 position) {
  Emitter& smoke = AddEmitter(parent, "effects/puff", SkyOrder::exhaust, position);
  smoke.loops = true;
  smoke.lifetime = {0.7f, 1.1f};
  smoke.speed = {0.1f, 0.5f};
  smoke.size = {0.3f, 0.45f};
  smoke.growth = 2.6f;
  smoke.startColor = Color::Hex(0x39405a).WithAlpha(0.75f);
  smoke.endColor = Color::Hex(0x8a92a8).WithAlpha(0);
  return smoke;
}

}  // namespace

Vec2 ReadSize(const Json& pair) { return {pair[0].Float(), pair[1].Float()}; }

// Reject has to leave the function, because the last line dereferences the parsed colour
// unchecked.
Color ReadColor(const Json& text) {
  const auto color = Color::Parse(text.String());
  if (!color) text.Reject("is not a colour");
  return *color;
}

Sprite& AddSprite(Object& parent, std::string_view picture, float size, int order, Vec3 position) {
  return parent.AddChild("Picture", position).Add<Sprite>(Picture::Load(picture), Vec2(size), order);
}

Emitter& AddEmitter(Object& parent, std::string_view picture, int order, Vec3 position) {
  auto& emitter = parent.AddChild("Particles", position).Add<Emitter>();
  emitter.picture = Picture::Load(picture);
  emitter.order = order;
  return emitter;
}

// Speed and particle size scale together: size 0.38 gives speeds of 2.66 to 3.42 and particles of
// 0.38 to 0.456.
Emitter& AddFlame(Object& parent, Vec3 position, float heading, float size) {
  Emitter& flame = AddEmitter(parent, "effects/glow", SkyOrder::exhaust, position);
  flame.loops = flame.followsObject = true;
  flame.rate = 60;
  flame.lifetime = {0.12f, 0.18f};
  flame.speed = {7 * size, 9 * size};
  flame.heading = heading;
  flame.spread = 4;
  flame.size = {size, 1.2f * size};
  flame.growth = 0.35f;
  flame.startColor = Color::Hex(0xffe27a);
  flame.endColor = Theme::kAction.WithAlpha(0.5f);
  return flame;
}

void AddRotor(Object& parent, std::string_view picture, float size, Vec3 position) {
  // Owner() is the picture's own child, so the Rotator turns the blades and leaves the parent
  // still.
  AddSprite(parent, picture, size, SkyOrder::rotors, position).Owner().Add<Rotator>(0.f, 17.f, 0.f);
}

void AddDamageDisplay(DamageDisplay& display, Object& craft, Object& smokeParent, float span) {
  // Clears the wing tips of a craft turned any way: a span of 2 puts both bars at 1.35.
  const float height = span / 2 + 0.35f;
  display.HealthBar = &AddBar(craft, {1.6f, 0.28f}, height, Theme::kInk);
  display.HealthBarFiller = &AddBar(craft, {1.48f, 0.16f}, height, Theme::kGood);
  for (int side = 0; side < 2; ++side) {
    display.smokeParticles[side] = &AddSmoke(smokeParent, {side == 0 ? -0.3f : 0.3f, 0, -0.3f});
    display.smokePosition[side] = &display.smokeParticles[side]->Owner();
  }
}

}  // namespace zephrane
