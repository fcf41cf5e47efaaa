/*
 * Picks a turn by playing out about two seconds of flight for 14 candidate turns, each once with
 * pursuit afterwards and once straight on. A Future copies the sight and moves plane and foes step
 * by step in Fly, noting a Fate for each foe and the time the goal was reached. Cost and Risk read
 * those notes, so they mean something only once Fly has run. ChoosePlan keeps the cheapest plan
 * and settles the trigger last, from the turn chosen.
 */
#include "tools/pilot/planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zephrane {
namespace {

using Foe = Sight::Foe;

constexpr float kStep = 0.05f, kHorizon = 2;

// What a player learns of the foes by watching them; each kind really differs a little.
constexpr float kFoeTurnRate = 95, kFoeSpeed = 6.4f, kMissileThrust = 32, kPlaneThrust = 16;
constexpr float kDeadlyDistance = 0.8f, kSafeDistance = 1.7f;
constexpr float kGunRange = 9, kGunWidth = 0.7f, kSecondsToKill = 0.35f;
constexpr float kPickUpReach = 0.7f;

// Costs are in seconds of detour.
constexpr float kCostOfAHit = 40, kWorthOfAKill = 6;

Vec3 Along(float heading) { return {std::sin(Radians(heading)), 0, std::cos(Radians(heading))}; }

// One imagined future: a turn, and then straight on or after the intent.
class Future {
 public:
  Future(const Sight& sight, const Intent& intent) : now(sight), intent(intent), fates(sight.foes.size()) {}

  // The given turn is spent first, at full rate: at 120 degrees a second a step gives 6, so 15
  // goes as 6, 6 and 3. After that, pursuit is aimed anew at each step.
  void Fly(float turn, bool thenPursue) {
    for (elapsed = 0; elapsed < kHorizon; elapsed += kStep) {
      const bool turning = std::abs(turn) > 0.01f;
      const float wanted = turning ? turn : thenPursue ? PursuitTurn() : 0;
      const float step = std::clamp(wanted, -now.turnRate * kStep, now.turnRate * kStep);
      if (turning) turn -= step;
      now.heading += step;
      now.position += Along(now.heading) * now.speed * kStep;

      for (std::size_t i = 0; i < fates.size(); ++i) Chase(now.foes[i], fates[i]);
      if (!reachedAt && intent.goal && Distance(*intent.goal, now.position) < kPickUpReach)
        reachedAt = elapsed;
    }
  }

  // The turn toward the prey or the goal; none while that lies inside the turning circle, or it would be
  // orbited.
  float PursuitTurn() const {
    const auto target = Target();
    if (!target) return 0;
    const float turn = TurnBetween(now.heading, HeadingOf(*target - now.position));
    // At speed 6 and 120 degrees a second the radius is about 2.9. A target less than about 2.2
    // from the circle's centre stays out of pick-up reach however long the plane turns, so it
    // flies straight on to gain room.
    const float radius = now.speed / Radians(now.turnRate);
    const Vec3 centre = now.position + Along(now.heading + std::copysign(90.f, turn)) * radius;
    return Distance(*target, centre) < radius - kPickUpReach ? 0 : turn;
  }

  float Risk() const {
    float risk = 0;
    for (const Fate& fate : fates) risk += fate.risk;
    return risk;
  }

  float Cost() const {
    float cost = Risk() * kCostOfAHit;
    for (std::size_t i = 0; i < fates.size(); ++i) {
      if (intent.hunts && fates[i].IsShot() && now.foes[i].kind != Foe::Kind::missile) cost -= kWorthOfAKill;
    }
    if (!intent.goal) return cost;
    const Vec3 rest = *intent.goal - now.position;
    const float turnLeft = std::abs(TurnBetween(now.heading, HeadingOf(rest)));
    // A goal that was reached costs its time, which is below 2. One still 12 away at speed 6, with
    // 60 degrees to turn at 120 a second, costs 2 + 2 + 0.5 = 4.5.
    return cost + reachedAt.value_or(kHorizon + Length(rest) / now.speed + turnLeft / now.turnRate);
  }

 private:
  struct Fate {
    float risk = 0, secondsUnderFire = 0;
    bool IsShot() const { return secondsUnderFire >= kSecondsToKill; }
  };

  std::optional<Vec3> Target() const {
    // Takes the first in the list, not the nearest, and stays with it until it is shot.
    for (std::size_t i = 0; intent.hunts && i < fates.size(); ++i) {
      if (now.foes[i].kind != Foe::Kind::missile && !fates[i].IsShot()) return now.foes[i].position;
    }
    return reachedAt ? std::nullopt : intent.goal;
  }

  void Chase(Foe& foe, Fate& fate) const {
    // A foe that is shot stops moving and adds no more risk, but the risk from its earlier moments
    // stays.
    if (fate.IsShot()) return;
    const float turn = TurnBetween(foe.heading, HeadingOf(now.position - foe.position));
    foe.heading += std::clamp(turn, -kFoeTurnRate * kStep, kFoeTurnRate * kStep);
    const float thrust = foe.kind == Foe::Kind::missile ? kMissileThrust : kPlaneThrust;
    foe.velocity = ClampLength(foe.velocity + Along(foe.heading) * thrust * kStep, kFoeSpeed);
    foe.position += foe.velocity * kStep;

    const Vec3 offset = foe.position - now.position, nose = Along(now.heading);
    const float ahead = offset.x * nose.x + offset.z * nose.z, aside = offset.x * nose.z - offset.z * nose.x;
    const bool inSights = ahead > 0 && ahead < kGunRange && std::abs(aside) < kGunWidth;
    // Time in the sights adds up over separate passes; about seven steps make a kill.
    if (intent.hasGun && inSights && foe.kind != Foe::Kind::opponent) fate.secondsUnderFire += kStep;

    // What is far ahead in time may yet be dodged; a shield is trusted for a moment only.
    const float closeness =
        std::clamp((kSafeDistance - Length(offset)) / (kSafeDistance - kDeadlyDistance), 0.f, 2.f);
    // Has to come after the gunfire above, or a shielded plane would score nothing in its first
    // half second.
    if (now.shielded && elapsed < 0.5f) return;
    // Each foe counts by its worst moment. A pass at 0.8 has closeness 1 and costs 40 if it is
    // now, but about 12 if it is a second ahead. At 1.25 closeness is 0.5, and squaring leaves a
    // quarter of that.
    fate.risk = std::max(fate.risk, closeness * closeness * std::exp(-1.2f * elapsed));
  }

  Sight now;
  // Held by reference, so the Intent must outlive the Future.
  const Intent& intent;
  std::vector<Fate> fates;
  std::optional<float> reachedAt;
  float elapsed = 0;
};

// Only the bearing counts here, not the range. For a turn of 100 the window is centred on 30 and
// spans -5 to 65.
bool HasTargetAhead(const Sight& sight, float turn) {
  return std::ranges::any_of(sight.foes, [&](const Foe& foe) {
    const float bearing = TurnBetween(sight.heading, HeadingOf(foe.position - sight.position));
    return std::abs(bearing - std::clamp(turn, -30.f, 30.f)) < 35;
  });
}

}  // namespace

Plan ChoosePlan(const Sight& sight, const Intent& intent) {
  std::vector<float> turns{Future(sight, intent).PursuitTurn(), 0};
  for (const float turn : {15.f, 35.f, 65.f, 100.f, 150.f, 240.f}) turns.insert(turns.end(), {turn, -turn});

  Plan best;
  float leastCost = std::numeric_limits<float>::max();
  for (const float turn : turns) {
    for (const bool thenPursue : {true, false}) {
      Future future(sight, intent);
      future.Fly(turn, thenPursue);
      // The slack keeps the first and plainest of plans that are as good as each other.
      if (future.Cost() > leastCost - 0.05f) continue;
      leastCost = future.Cost();
      best = {.turn = turn, .cornered = future.Risk() > 0.5f};
    }
  }
  best.fire = intent.hasGun && HasTargetAhead(sight, best.turn);
  return best;
}

}  // namespace zephrane
