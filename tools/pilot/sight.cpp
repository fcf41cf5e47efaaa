/*
 * Gathers into one Sight the plane's own state, the things whose sprites are on screen, and
 * guesses from the arrows. LookAround fills in the plane first, since Notice measures distances
 * from its position. The arrows come last and stand in only for a coin, power-up or life that was
 * not seen.
 */
#include "tools/pilot/sight.h"

#include "flight/follow_icons.h"
#include "flight/plane.h"
#include "flight/plane_controller.h"
#include "flight/tags.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/box.h"
#include "tests/support/rig.h"

namespace zephrane {
namespace {

constexpr float kGuessBeyondArrow = 6;

// Takes the arrow's place on the screen into the world and goes on by 6 along the arrow's own y
// axis, with the height set to 0. An inactive arrow gives no guess.
std::optional<Vec3> BeyondArrow(const Object& arrow) {
  if (!arrow.IsActive()) return std::nullopt;
  const Box::Frame frame = Box::Of(arrow).ScreenFrame();
  const Vec3 edge = Camera::main->ScreenToWorld({frame.origin, 0});
  return Vec3(edge.x, 0, edge.z) + Normalized(Vec3(frame.yAxis.x, 0, frame.yAxis.y)) * kGuessBeyondArrow;
}

// Foes are all kept, but of coins, power-ups and lives only the nearest stays: with coins at 9 and
// then 4, the second replaces the first.
void Notice(const Object& thing, Sight& sight) {
  const auto keepNearest = [&](std::optional<Vec3>& best) {
    if (!best || Distance(thing.Position(), sight.position) < Distance(*best, sight.position))
      best = thing.Position();
  };
  const auto addFoe = [&](Sight::Foe::Kind kind) {
    // The Body is read without a check, so whatever bears a foe's tag must have one.
    sight.foes.push_back({kind, thing.Position(), thing.Find<Body>()->velocity, HeadingOf(thing.Rotation())});
  };
  if (thing.tag == Tag::kCoin) keepNearest(sight.coin);
  if (thing.tag == Tag::kBonus) keepNearest(sight.powerUp);
  if (thing.tag == Tag::kLife) keepNearest(sight.life);
  if (thing.tag == Tag::kMissile) addFoe(Sight::Foe::Kind::missile);
  if (thing.tag == Tag::kEnemyPlanes) addFoe(Sight::Foe::Kind::plane);
  if (thing.tag == Tag::kOpponent) addFoe(Sight::Foe::Kind::opponent);
}

}  // namespace

std::optional<Sight> LookAround(const Rig& rig) {
  if (!Plane::instance) return std::nullopt;
  const Object& plane = Plane::instance->Owner();
  Sight sight{.position = plane.Position(),
              .heading = HeadingOf(plane.Rotation()),
              .speed = PlaneController::instance->SpeedMultiplier,
              .turnRate = PlaneController::instance->steeringPower,
              .shielded = Plane::instance->showIsInvulnerableCircle || Plane::instance->isInvulnerable2};

  for (const Object* thing : rig.Sky()) {
    const Sprite* sprite = thing->FindBelow<Sprite>();
    // A thing without a sprite is passed over, whatever its tag.
    if (sprite && sprite->IsOnScreen()) Notice(*thing, sight);
  }
  const FollowIcons& arrows = *FollowIcons::instance;
  if (!sight.coin) sight.coin = BeyondArrow(*arrows.pointIcon);
  if (!sight.powerUp) sight.powerUp = BeyondArrow(*arrows.bonusIcon);
  if (!sight.life) sight.life = BeyondArrow(*arrows.lifeIcon);
  return sight;
}

}  // namespace zephrane
