/*
 * Keeps a tournament run under steady load: before each game frame the plane is made invulnerable
 * again, its bullets are refilled and the stick finger moves on.
 */
#include "tools/bench/dogfight.h"

#include <cmath>

#include "flight/plane.h"
#include "flight/player_firing.h"

namespace zephrane {
namespace {

constexpr int kStickFinger = 0, kFireFinger = 1;
constexpr int kFramesToFullPace = 165 * 60;

}  // namespace

Dogfight::Dogfight() : game({{"SHOPITEMTOUSE", "Raptor"}}) {
  game.StartRun(GameMode::tournament);
  stick = game.FindControl("joystick").value().rect;
  game.Down(kStickFinger, stick.Center());
  game.Down(kFireFinger, game.FindControl("fire").value().rect.Center());
  while (frames < kFramesToFullPace) Frame(false);
}

void Dogfight::Frame(bool draw) {
  Plane::instance->TriggerInvulnerability();
  PlayerFiring::instance->bulletCount = 100;
  // At 0.01 radians a frame, a full circle takes about 628 frames, or 10.5 seconds.
  const float angle = static_cast<float>(++frames) * 0.01f;
  game.Move(kStickFinger, stick.Center() + Vec2(std::sin(angle), std::cos(angle)) * stick.Size().x * 0.4f);
  game.Frame(draw);
}

}  // namespace zephrane
