/*
 * Turns hits into points and passes them to the score and the screen. The tables give the worth by
 * speed class, and the award functions drop zeros and anything after the run has ended.
 * ChangeScore then chooses between the tournament's own score and a floating text, depending on
 * the mode.
 */
#include "flight/kill_points.h"

#include <algorithm>
#include <span>

#include "core/gui_manager.h"
#include "core/saturate.h"
#include "core/score_handler.h"
#include "flight/run_status.h"
#include "missions/in_game_gui.h"
#include "missions/plus10_text.h"
#include "platform/base/format.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

struct Worth {
  float speedClass;
  int points;
};

constexpr Worth kMissiles[] = {{25, 5}, {34, 10}, {40, 15}, {32, 20}, {52, 25}};
constexpr Worth kEnemyPlanes[] = {{10, 10}, {15, 15}, {20, 20}, {22, 25}};
constexpr Worth kGunHits[] = {{10, 15}, {15, 20}, {20, 25}, {22, 30}};
constexpr int kHitPenalty = 2;

int PointsOf(std::span<const Worth> table, float speedClass) {
  // Only an exact match counts: a missile of class 25 is worth 5, one of 26 nothing. A new thrust
  // value therefore needs its own row.
  const auto row = std::ranges::find(table, speedClass, &Worth::speedClass);
  return row == table.end() ? 0 : row->points;
}

void FloatPoints(InGameGUI& screen, int points) {
  // The format always writes a sign: 10 shows as +10, a penalty as -2.
  screen.Owner().FindBelow<Plus10Text>()->Show(Format("{:+}", points));
}

void ChangeScore(int points) {
  const GUIManager& screens = *GUIManager::instance;
  if (RunStatus::Mode() == GameMode::tournament) {
    // The tournament score stops at 0: a penalty of 2 on a score of 1 leaves 0.
    screens.inGameGUI->tscore = std::max(0, SaturatedSum(screens.inGameGUI->tscore, points));
  } else {
    FloatPoints(RunStatus::Mode() == GameMode::career ? *screens.inGameGUIC : *screens.inGameGUI, points);
  }
  ScoreHandler::instance->increaseScore(points);
}

}  // namespace

int MissilePoints(float speedClass) { return PointsOf(kMissiles, speedClass); }
int EnemyPlanePoints(float speedClass) { return PointsOf(kEnemyPlanes, speedClass); }
int GunHitPoints(float speedClass) { return PointsOf(kGunHits, speedClass); }

void AwardKillPoints(int points) {
  if (points == 0 || !RunStatus::IsLive()) return;
  ChangeScore(points);
  // The feed hears of an award after the score has changed. Opponent hits and penalties don't
  // reach it.
  if (KillFeed::instance->onKill) KillFeed::instance->onKill(points);
}

void AwardOpponentHit(int points) {
  if (points == 0 || !RunStatus::IsLive()) return;
  FloatPoints(*GUIManager::instance->inGameGUI, points);
  ScoreHandler::instance->increaseScore(points);
}

void ChargeHitPenalty() { ChangeScore(-kHitPenalty); }

}  // namespace zephrane
