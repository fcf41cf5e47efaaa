/*
 * Flies a run in steps of a quarter second: look at the controls and the sky, perhaps decide, then
 * steer. Decide draws a goal from the objectives still open, has ChoosePlan find the turn, and
 * works fire and flare through Hands. The turn outlives the step, so a moment without a decision
 * carries on with what is left of it.
 */
#include "tools/pilot/pilot.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/timer.h"
#include "flight/player_firing.h"
#include "missions/mission_manager.h"
#include "missions/objective.h"
#include "tests/support/game.h"
#include "tools/pilot/hands.h"
#include "tools/pilot/planner.h"

namespace zephrane {
namespace {

constexpr float kFlareReach = 3.5f;
constexpr int kDecisionsBetweenFlares = 6;

// As the rows on screen show it.
bool StillNeeds(ObjectiveKind kind) {
  if (!MissionManager::IsCareerList()) return kind == ObjectiveKind::coins;
  return std::ranges::any_of(
      ObjectivesOf(MissionManager::instance->playerLevel),
      [&](const Objective& objective) { return objective.kind == kind && !objective.IsReached(); });
}

std::optional<Vec3> ChooseGoal(const Sight& sight) {
  const auto isNear = [&](const std::optional<Vec3>& thing) {
    return thing && Distance(*thing, sight.position) < 7;
  };
  if (isNear(sight.life)) return sight.life;
  // A power-up that the mission needs is sought at any distance, unless a coin lies within 7; then
  // only a power-up just as near goes before the coin.
  if (StillNeeds(ObjectiveKind::powerUps) && sight.powerUp && !isNear(sight.coin)) return sight.powerUp;
  return isNear(sight.powerUp) ? sight.powerUp : sight.coin;
}

// A flare stays where it is dropped, so it catches what follows in the plane's track.
bool IsOnOurTail(const Sight& sight, const Sight::Foe& foe) {
  // With us heading 0, a foe 3 behind and flying at 0 passes both angle tests. One coming head-on
  // fails the last, as its way to us points to 180.
  const Vec3 toUs = sight.position - foe.position;
  return Length(toUs) < kFlareReach && std::abs(TurnBetween(HeadingOf(foe.velocity), HeadingOf(toUs))) < 20 &&
         std::abs(TurnBetween(sight.heading, HeadingOf(toUs))) < 50;
}

}  // namespace

bool Pilot::Fly(float mostSeconds) {
  // Local to the call, so that all fingers are lifted on either return.
  Hands hands(game);
  while (GameManager::instance->gameState == GameState::game) {
    if (Timer::instance->timer > mostSeconds) return false;
    hands.LookAtControls();
    if (hands.CanReach("levelUp")) {
      game.Tap("levelUp");
    } else if (game.Shows("tutorialGUI")) {
      game.Back();
    } else if (auto sight = LookAround(game); sight && attention > 0) {
      // Scaled before planning, so that the plan counts on no more than the controls can give.
      sight->turnRate *= hands.TurnShare();
      if (dice.Float(0, 1) <= attention) Decide(hands, *sight);
      hands.Steer(sight->heading, turn, sight->turnRate);
      // Takes off what this step could turn: at 120 degrees a second that is 30, so 65 leaves 35,
      // then 5, then none.
      turn = MoveTowards(turn, 0, sight->turnRate * Hands::kFramesPerDecision / 60);
    } else {
      game.Wait(Hands::kFramesPerDecision / 60.f);
    }
  }
  return true;
}

void Pilot::Decide(Hands& hands, const Sight& sight) {
  // Enemy planes are wanted alive while some are still to be caught with flares.
  const bool lures = StillNeeds(ObjectiveKind::flareKills) && hands.CanReach("flare");
  const bool hasGun = hands.CanReach("fire") && PlayerFiring::instance->bulletCount > 0;
  const bool hunts =
      hasGun && !lures && (StillNeeds(ObjectiveKind::gunKills) || StillNeeds(ObjectiveKind::kills));
  const Plan plan = ChoosePlan(sight, {.goal = ChooseGoal(sight), .hunts = hunts, .hasGun = hasGun});
  turn = plan.turn;
  hands.Hold("fire", plan.fire);

  const bool worthAFlare = std::ranges::any_of(sight.foes, [&](const Sight::Foe& foe) {
    return IsOnOurTail(sight, foe) && (lures ? foe.kind == Sight::Foe::Kind::plane : plan.cornered);
  });
  hands.Hold("flare", false);
  // The count comes first in the condition, so decisions without a worthy foe shorten the wait
  // too. The seventh decision after a flare is the first that can drop another, 1.75 seconds later
  // at full attention.
  if (++decisionsSinceFlare > kDecisionsBetweenFlares && worthAFlare) {
    decisionsSinceFlare = 0;
    hands.Hold("flare", true);
    hands.Hold("flare", false);
  }
}

}  // namespace zephrane
