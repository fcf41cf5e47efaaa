/*
 * Makes the templates for the player's plane and for its flares. PlayerPlaneTemplate reads the
 * fit-out table once and returns a function that adds the plane's components, then a scaled Model
 * child holding the sprite, guns, fittings and smoke. The helpers create child objects and store
 * pointers to them in Plane and PlaneProperties, so those components depend on the children they
 * point to. Shield, shockwave and health bar hang from the plane object itself, outside the
 * model's scale.
 */
#include "flight/effects.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/plane_properties.h"
#include "flight/tags.h"
#include "platform/data/data_files.h"
#include "platform/physics/body.h"
#include "platform/physics/trigger.h"
#include "platform/render/trail.h"
#include "scenes/flight/parts.h"
#include "scenes/flight/templates.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

Vec3 ReadPoint(const Json& point) { return {point[0].Float(), point[1].Float(), point[2].Float()}; }

std::vector<Vec3> ReadPoints(const Json& list) {
  std::vector<Vec3> points;
  for (const Json& point : list.Items()) points.push_back(ReadPoint(point));
  return points;
}

// Filled by position, so the order of these reads must match what FitOut expects.
FitOut ReadFitOut(const Json& row) {
  return {ReadPoints(row["firePoints"]), ReadPoints(row["effectPoints"]), ReadPoint(row["trailGo"]),
          ReadPoints(row["trails"]),     ReadPoints(row["boost"]),        ReadPoints(row["smoke"]),
          ReadPoints(row["flames"])};
}

// The table is shared and const: copies of the plane template, and the planes they make, all point
// to this one instance.
std::shared_ptr<const FitOutTable> ReadFitOutTable(const Json& fitOut) {
  FitOutTable table{.planes = {}, .fallback = ReadFitOut(fitOut["fallback"])};
  for (const auto& [name, row] : fitOut["planes"].Members()) table.planes[name] = ReadFitOut(row);
  return std::make_shared<FitOutTable>(std::move(table));
}

// The parent that the table's positions for one kind of fitting are relative to.
Object& AddMount(Object& model, const Json& fitOut, const std::string& kind) {
  // Only the depth and a half turn come from the data; x and y stay 0, so sideways offsets belong
  // to the positions placed below the mount.
  const Json mount = fitOut["parents"][kind];
  Object& object = model.AddChild(kind, {0, 0, mount["z"].Float()});
  if (mount["turned"].Bool()) object.localRotation = FromHeading(180);
  return object;
}

// Fills each of the plane's arrays of gun points with new children of the mount.
void AddGuns(Plane& plane, Object& mount, const Json& fitOut) {
  const auto add = [&](auto& points, const Json& places) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The places repeat when there are fewer of them than points: with two places, four points
      // take 0, 1, 0, 1. Each list needs at least one place, since a remainder by zero is
      // undefined.
      points[i] = &mount.AddChild("Gun", ReadPoint(places[i % places.Size()]));
    }
  };
  // The automatic gun always fires from the pair, which stays here on a plane with another set.
  const Json pair = fitOut["fallback"], three = fitOut["threePointSet"];
  add(plane.firingPoint, pair["firePoints"]);
  add(plane.fireEffectPoints, pair["effectPoints"]);
  add(plane.firePointThree, three["firePoints"]);
  add(plane.fireEffectPointThree, three["effectPoints"]);
  add(plane.firePointFour, pair["firePoints"]);
  add(plane.fireEffectPointFour, pair["effectPoints"]);
  add(plane.firePointSix, pair["firePoints"]);
  add(plane.fireEffectPointSix, pair["effectPoints"]);
}

Object& AddVapourTrail(Object& parent) {
  auto& trail = parent.AddChild("Trail").Add<Trail>();
  trail.order = SkyOrder::trails;
  trail.seconds = 0.9f;
  trail.width = 0.11f;
  trail.color = kWhite.WithAlpha(0.6f);
  return trail.Owner();
}

// Starts as a flame of size 0.8 and then overrides rate, lifetime and colours; speed, spread and
// particle size stay as AddFlame set them.
Object& AddBoostJet(Object& parent) {
  Emitter& jet = AddFlame(parent, {}, 0, 0.8f);
  jet.rate = 90;
  jet.lifetime = {0.25f, 0.35f};
  jet.startColor = Color::Hex(0xfff2b0);
  jet.endColor = Theme::kAction.WithAlpha(0.8f);
  return jet.Owner();
}

void AddFittings(PlaneProperties& fittings, Object& model, const Json& fitOut) {
  // The trails hang from a child of the mount, so that trailGo can be moved without losing the
  // mount's own offset or turn.
  fittings.trailGo = &AddMount(model, fitOut, "trails").AddChild("Trails");
  fittings.powerUpBooster = &AddMount(model, fitOut, "boost");
  fittings.boosterFlame = &AddMount(model, fitOut, "flame");
  for (int side = 0; side < 2; ++side) {
    // Both sides start at their parent's origin; nothing here separates left from right.
    fittings.trails[side] = &AddVapourTrail(*fittings.trailGo);
    fittings.powerUpBoosterParticles[side] = &AddBoostJet(*fittings.powerUpBooster);
    fittings.boosterFlameParticles[side] = &AddFlame(*fittings.boosterFlame, {}, 0, 0.38f).Owner();
  }
  // Hiding the two parents covers the jets and flames of both sides at once.
  fittings.powerUpBooster->Hide();
  fittings.boosterFlame->Hide();

  // One hidden group of rotors for each carrier, stored under its name, so a plane's whole set can
  // be shown by a single lookup.
  for (const auto& [carrier, rotors] : fitOut["rotors"].Members()) {
    Object& group = model.AddChild("Rotors");
    for (const Json& rotor : rotors.Items()) {
      AddRotor(group, rotor["picture"].String(), rotor["size"].Float(),
               {rotor["x"].Float(), 0, rotor["z"].Float()});
    }
    group.Hide();
    fittings.propellers[carrier] = &group;
  }
}

void AddPowerUps(Plane& plane, Object& object, const Json& player) {
  plane.InvulnerabilityBonusTime = player["shieldSeconds"].Float();
  plane.InvulnerabilityBonusTime2 = player["shockwaveSeconds"].Float();
  plane.SpeedIncreaseTimer = player["boostSeconds"].Float();
  plane.Speed = player["boostSpeed"].Float();
  plane.reloadTime = player["reloadSeconds"].Float();

  // The shield is 1.4 times the wing span: a span of 2 gives a picture 2.8 wide.
  plane.invulnerabilityCircle =
      &AddSprite(object, "effects/shield", 1.4f * player["span"].Float(), SkyOrder::effects);

  const float radius = player["shockwaveRadius"].Float();
  // The picture is as wide as the trigger's diameter, so what is seen matches what is hit: a
  // radius of 3 gives a picture of 6.
  Object& wave = AddSprite(object, "effects/shockwave", 2 * radius, SkyOrder::exhaust).Owner();
  wave.name = wave.tag = Tag::kShockwave;
  wave.Add<Trigger>(radius).group = kLooseThingsGroup;
  wave.Add<ConstantRotation>();
  Emitter& ripples = AddEmitter(wave, "effects/ring", SkyOrder::exhaust);
  ripples.loops = ripples.followsObject = true;
  ripples.rate = 3;
  ripples.lifetime = {0.6f, 0.6f};
  ripples.growth = 2 * radius;
  plane.biginvulnerabilityCircle = &wave;
}

void AddBurningFlare(Object& holder, Vec3 position) {
  // Smoke is ordered with the trails and fire with the pick-ups, which puts the fire on top.
  Emitter& smoke = AddEmitter(holder, "effects/puff", SkyOrder::trails, position);
  smoke.loops = true;
  smoke.rate = 7;
  smoke.speed = {0.2f, 0.7f};
  smoke.size = {0.3f, 0.45f};
  smoke.growth = 2.2f;
  smoke.startColor = kWhite.WithAlpha(0.6f);

  Emitter& fire = AddEmitter(holder, "effects/flare", SkyOrder::pickups, position);
  fire.loops = true;
  fire.burst = 1;
  fire.rate = 18;
  fire.lifetime = {0.25f, 0.35f};
  fire.speed = {0, 0.6f};
  fire.size = {0.8f, 1.1f};
  fire.growth = 0.4f;
  fire.endColor = kWhite.WithAlpha(0.5f);
}

}  // namespace

Template PlayerPlaneTemplate(const Json& player) {
  // Loaded when the template is made; each plane built later reuses the captured copy.
  const Json fitOut = DataFiles::Load("fit_out.json");
  return [player, fitOut, table = ReadFitOutTable(fitOut)](Object& object) {
    object.name = object.tag = Tag::kPlayer;
    auto& plane = object.Add<Plane>();
    auto& controller = object.Add<PlaneController>();
    auto& fittings = object.Add<PlaneProperties>();
    controller.rigid = &object.Add<Body>();
    object.Add<Trigger>(ReadSize(player["collider"]));  // the fuselage only, so that near misses miss

    const float span = player["span"].Float(), pictureSpan = fitOut["pictureSpan"].Float();
    Object& model = object.AddChild("Model");
    // Model children use the units of the picture. With a pictureSpan of 4 and a span of 2 the
    // scale is 0.5, so the sprite, 4 wide inside the model, comes out 2 wide.
    model.localScale = Vec3(span / pictureSpan);

    fittings.table = table;
    fittings.plane = &plane;
    fittings.planeController = &controller;
    fittings.planeSprite = &AddSprite(model, "planes/glider", pictureSpan, SkyOrder::plane);
    fittings.planeSprite->castsShadow = true;

    AddGuns(plane, AddMount(model, fitOut, "guns"), fitOut);
    AddFittings(fittings, model, fitOut);
    // The bars go on the unscaled object, where span is the true size, while the smoke goes on a
    // mount inside the scaled model.
    AddDamageDisplay(plane, object, AddMount(model, fitOut, "smoke"), span);
    AddPowerUps(plane, object, player);
  };
}

Template FlareTemplate(const Json& player) {
  return [radius = player["flareRadius"].Float()](Object& flare) {
    flare.name = flare.tag = Tag::kFlares;
    flare.Add<Trigger>(radius).group = kLooseThingsGroup;
    Object& holder = flare.AddChild("Holder");
    holder.Add<RotateFlareHolder>();
    // Three flares a third of a turn apart, each 0.55 of the radius from the centre: a radius of 2
    // puts them at 1.1, inside the trigger. The holder carries the rotation, so they circle
    // together.
    for (const float heading : {0.f, 120.f, 240.f})
      AddBurningFlare(holder, FromHeading(heading) * kForward * (0.55f * radius));
  };
}

}  // namespace zephrane
