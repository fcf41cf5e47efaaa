/*
 * Runs the opponent from its entrance to the explosion that ends the run. Bullets wear it down
 * through TakeBullet, while a flare or another opponent destroys it at once. OpponentEntrance
 * watches the game state and asks the spawner for it.
 */
#include "flight/opponent_plane.h"

#include "core/game_manager.h"
#include "flight/camera_shake.h"
#include "flight/kill_points.h"
#include "flight/run_status.h"
#include "flight/spawner_manager.h"
#include "flight/tags.h"
#include "platform/scene/object.h"

namespace zephrane {

void OpponentPlane::OnCreate() {
  Gunship::OnCreate();
  instance = this;
}

void OpponentPlane::OnStart() {
  // The base OnStart is not needed here: all it does is start the timer for giving up.
  opponentCurrentLife = opponentLife;
  ArmGuns();
}

void OpponentPlane::Touch(Object& other) {
  if (other.tag == Tag::kFlares || other.tag == Tag::kOpponent) {
    Explode();
  } else if (other.tag == Tag::kPlayerBullets) {
    TakeBullet(other);
  }
}

void OpponentPlane::TakeBullet(Object& shot) {
  // Points come before Explode, since that ends the run and awards are refused afterwards. With 20
  // lives, each survived hit takes a twentieth off the bar.
  AwardOpponentHit(GunHitPoints(SpeedMultiplier));
  if (--opponentCurrentLife > 0) {
    ShowSmoke(true);
    ThickenSmoke();
    Flinch(shot, CameraShake::kHard, 1.f / opponentLife);
  } else {
    shot.Destroy();
    Explode();
  }
}

void OpponentPlane::AfterExplosion() { GameManager::instance->GameOver(1); }

void OpponentEntrance::OnFrame() {
  const bool inGame = RunStatus::IsInGame();
  // The exchange stores the new state and returns the old one, so only the change into the game
  // passes.
  if (std::exchange(wasInGame, inGame) || !inGame) return;
  const GameMode mode = RunStatus::Mode();
  if (mode == GameMode::single || mode == GameMode::survival || mode == GameMode::timeattack) {
    SpawnerManager::instance->opponentspawnner->SpawnOpponent();
  }
}

}  // namespace zephrane
