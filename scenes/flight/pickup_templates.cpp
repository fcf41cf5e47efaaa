/*
 * Turns a pick-up's name into a template that dresses an object as that pick-up. The kKinds table
 * ties each name to a tag and to a function adding the component with its effect. PickupTemplate
 * finds the row and loads the picture and radius once; the template it returns works from those
 * captured values alone.
 */
#include <algorithm>

#include "flight/pickups.h"
#include "flight/tags.h"
#include "platform/physics/trigger.h"
#include "scenes/flight/parts.h"
#include "scenes/flight/templates.h"

namespace zephrane {
namespace {

struct PickupKind {
  std::string_view name, tag;
  void (*addEffect)(Object&);
};

template <class Effect>
void Add(Object& pickup) {
  pickup.Add<Effect>();
}

constexpr PickupKind kKinds[] = {
    {"coin", Tag::kCoin, Add<Point>},
    {"life", Tag::kLife, Add<Life>},
    {"shield", Tag::kBonus, Add<ImmortalityBonus>},
    {"boost", Tag::kBonus, Add<SpeedBooster>},
    {"shockwave", Tag::kBonus, Add<ExpandPlayerTrigger>},
    {"flares", Tag::kBonus, Add<AutoFlares>},
    {"gun", Tag::kBonus, Add<FirePlayerBullets>},
};

// Rings that spread from a pick-up, to catch the eye on any sky.
void AddBeacon(Object& pickup, float size) {
  Emitter& beacon = AddEmitter(pickup, "effects/ring", SkyOrder::trails);
  beacon.loops = beacon.followsObject = true;
  beacon.rate = 1.2f;
  beacon.size = {size, size};
  beacon.growth = 2;
  beacon.startColor = kWhite.WithAlpha(0.8f);
}

}  // namespace

Template PickupTemplate(const Json& pickups, const Json& name) {
  const auto* kind = std::ranges::find(kKinds, name.String(), &PickupKind::name);
  // Reject must not return, or the template would capture the end pointer and dereference it.
  if (kind == std::end(kKinds)) name.Reject("names no pick-up");

  // Capturing a bare pointer works because kKinds lives as long as the program.
  return [kind, picture = Picture::Load("pickups/" + name.String()),
          radius = pickups["radius"].Float()](Object& pickup) {
    pickup.name = kind->name;
    pickup.tag = kind->tag;
    // The sprite and the beacon's rings share this size: 1.05 for a coin, 1.3 for the rest.
    const float size = kind->tag == Tag::kCoin ? 1.05f : 1.3f;
    pickup.Add<Sprite>(picture, Vec2(size), SkyOrder::pickups).castsShadow = true;
    AddBeacon(pickup, size);
    pickup.Add<Trigger>(radius).group = kLooseThingsGroup;
    kind->addEffect(pickup);
  };
}

}  // namespace zephrane
