/*
 * Turns the hazard data into templates for missiles, enemy planes and the opponent. The Json is
 * first read into an Airframe and, for craft with guns, an Armament; the returned functions
 * capture these by value and build an object from them at each spawn. Reading happens up front, so
 * bad data shows when a template is made and not in flight. A craft that launches hazards gets
 * their templates through HazardTemplate again.
 */
#include "flight/enemy_plane.h"
#include "flight/missile.h"
#include "flight/opponent_plane.h"
#include "flight/sketch_lines.h"
#include "flight/tags.h"
#include "platform/data/data_files.h"
#include "platform/physics/body.h"
#include "platform/physics/trigger.h"
#include "scenes/flight/parts.h"
#include "scenes/flight/templates.h"

namespace zephrane {
namespace {

// Width and length. The tail is placed from the length, so the flame and trail follow a change
// here.
const Vec2 kMissileSize{0.5f, 1.33f};

struct Airframe {
  std::string name;
  std::string_view tag;
  Picture picture;
  Vec2 size, collider;
  float speedClass, turning, seconds;
};

// What a craft fires and from where. The shots are either launched hazards or one kind of bullet,
// never a mix.
struct Armament {
  std::vector<float> guns;  // across the craft
  float volleyGap;
  std::vector<Template> shots;
  Template flash;
};

// The tag decides which stats are read. A missile has a fixed size and needs no span, while other
// craft are square, so a span of 2 gives 2 by 2. The opponent gets 0 seconds and needs no such
// entry.
Airframe ReadAirframe(std::string name, std::string_view tag, const Json& stats, const Json& collider) {
  return {std::move(name),
          tag,
          Picture::Load("hazards/" + stats["picture"].String()),
          tag == Tag::kMissile ? kMissileSize : Vec2(stats["span"].Float()),
          ReadSize(collider),
          stats["speedClass"].Float(),
          stats["turning"].Float(),
          tag == Tag::kOpponent ? 0 : stats["seconds"].Float()};
}

Armament ReadArmament(const Json& hazards, const Json& stats) {
  Armament armament{stats["guns"].Floats(), stats["volleyGap"].Float(), {}, EnemyFlashTemplate()};
  // Launches replace bullets entirely. Each name is built into a template at once, so the data
  // must not let an enemy launch itself, directly or through another: that would recurse without
  // end.
  if (stats.Has("launches")) {
    for (const Json& missile : stats["launches"].Items())
      armament.shots.push_back(HazardTemplate(hazards, missile));
  } else {
    armament.shots.push_back(EnemyBulletTemplate(DataFiles::Load("guns.json")));
  }
  return armament;
}

// Expects the hazard component to be on this same object already, and points it at the sprite,
// body and trigger added here.
void BuildAirframe(Object& object, Hazard& hazard, const Airframe& frame) {
  object.name = frame.name;
  object.tag = frame.tag;
  hazard.sprite = &object.Add<Sprite>(frame.picture, frame.size, SkyOrder::hazards);
  hazard.sprite->castsShadow = true;
  hazard.rigid = &object.Add<Body>();
  hazard.col = &object.Add<Trigger>(frame.collider);
  hazard.SpeedMultiplier = frame.speedClass;
  hazard.steeringPower = frame.turning;
  hazard.suicideTime = frame.seconds;
}

Template DashTemplate() {
  return [picture = Picture::Load("effects/dash")](Object& segment) {
    segment.name = "Dash";
    // The sprite and its fade sit on a child, so the segment's own transform stays free for
    // whoever places it.
    Object& line = segment.AddChild("Line");
    auto& fade = line.Add<SketchFadeEffect>();
    fade.sprite = &line.Add<Sprite>(picture, Vec2(0.085f, 0.34f), SkyOrder::trails);
    fade.fadeTimer = 0.4f;
  };
}

Template MissileTemplate(Airframe frame) {
  // The dash template is made once and captured, so all missiles from this template share it.
  return [frame, dash = DashTemplate()](Object& object) {
    BuildAirframe(object, object.Add<Missile>(), frame);
    // Half the length behind the middle: 1.33 / 2 = 0.665. The picture's length, size.y, lies
    // along the object's z axis.
    const Vec3 tail{0, 0, -frame.size.y / 2};
    AddSprite(object, "effects/flame", 0.55f, SkyOrder::exhaust, tail);

    auto& trail = object.Add<SketchLineParticle>();
    trail.segment = dash;
    // The trail gets a child at the tail as its point, not the missile's middle.
    trail.sketchLine = &object.AddChild("Tail", tail);
    trail.dist = 0.6f;
  };
}

// One body serves enemy planes and the opponent, so Craft has to offer the same firing fields in
// both, besides being a Hazard.
template <class Craft>
Template GunshipTemplate(Airframe frame, Armament armament) {
  return [frame, armament](Object& object) {
    auto& craft = object.Add<Craft>();
    BuildAirframe(object, craft, frame);
    const float span = frame.size.x;
    AddDamageDisplay(craft, object, object, span);
    // The picture's name decides, not the hazard's key: a helicopter gets a rotor, anything else
    // an exhaust flame.
    if (frame.picture.Name() == "Helicopter") {
      AddRotor(object, "rotors/main", 0.9f * span, {0, 0, 0.1f * span});
    } else {
      AddSprite(object, "effects/flame", 0.65f, SkyOrder::exhaust, {0, 0, -0.47f * span});
    }

    craft.bullet = armament.shots;
    craft.muzzleEffect = armament.flash;
    craft.bulletFireRate = armament.volleyGap;
    // Guns sit at the nose, half a span ahead. With a span of 2, guns at -0.4 and 0.4 end up at
    // {-0.4, 0, 1} and {0.4, 0, 1}.
    for (const float across : armament.guns) {
      craft.firingPoint.push_back(&object.AddChild("Gun", {across, 0, span / 2}));
    }
    // Flashes appear at the same points as the shots, so this copy has to follow the loop that
    // fills the list.
    craft.fireMuzzlePoint = craft.firingPoint;
  };
}

}  // namespace

// Missiles are looked up first, so a key present in both tables means the missile. A key in
// neither is rejected through the Json that named it, not through the table.
Template HazardTemplate(const Json& hazards, const Json& name) {
  const std::string key = name.String();
  if (hazards["missiles"].Has(key)) {
    return MissileTemplate(
        ReadAirframe(key, Tag::kMissile, hazards["missiles"][key], hazards["missileCollider"]));
  }
  if (!hazards["enemies"].Has(key)) name.Reject("names no missile or enemy");
  const Json stats = hazards["enemies"][key];
  return GunshipTemplate<EnemyPlane>(ReadAirframe(key, Tag::kEnemyPlanes, stats, hazards["enemyCollider"]),
                                     ReadArmament(hazards, stats));
}

// There is one opponent entry and so no key to look up. It shares the enemies' collider and may
// have launches as they do.
Template OpponentTemplate(const Json& hazards) {
  const Json stats = hazards["opponent"];
  return GunshipTemplate<OpponentPlane>(
      ReadAirframe("Opponent", Tag::kOpponent, stats, hazards["enemyCollider"]),
      ReadArmament(hazards, stats));
}

}  // namespace zephrane
