/*
 * Creates particles in a burst and at a steady rate, and works out their place, size and colour
 * from their age when drawing. OnEnable resets the state, OnLateFrame removes the dead and emits
 * what has fallen due, and Draw stamps the picture once for each particle on screen. With
 * followsObject, origins and velocities are relative to the object and Draw applies its present
 * position and rotation; otherwise they are fixed in the world at birth.
 */
#include "platform/render/emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/chance.h"
#include "platform/render/painter.h"
#include "platform/render/shapes.h"
#include "platform/render/view.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr float kJump = 3;  // world units in one frame
constexpr std::size_t kMostParticles = 1000;

float Roll(Emitter::Range range) {
  // A range of 5 to 0 gives 5, so a fixed value can leave out its upper end.
  return range.least < range.most ? Chance::Effects().Float(range.least, range.most) : range.least;
}

Vec3 Toward(float heading) { return {std::sin(Radians(heading)), 0, std::cos(Radians(heading))}; }

}  // namespace

void Emitter::OnEnable() {
  particles.clear();
  startedAt = Clock::Now();
  owed = 0;
  burstPending = true;
}

void Emitter::OnLateFrame() {
  const double now = Clock::Now();
  std::erase_if(particles,
                [&](const Particle& particle) { return now - particle.born >= particle.lifetime; });
  // Comes after the removal, so old particles still die once emission is over. A pending burst
  // passes even if the duration is zero.
  if (!burstPending && !loops && now - startedAt > duration) return;

  const Vec3 position = followsObject ? Vec3() : Owner().Position();
  // After enabling, or a jump, the last position is no path to strew particles along.
  if (burstPending || Distance(position, lastPosition) > kJump) lastPosition = position;
  if (std::exchange(burstPending, false)) {
    for (int i = 0; i < burst; ++i) Emit(now, position);
  }
  // Each is born at its own moment within the frame, or the dashes of a trail would lie unevenly.
  const float due = rate * Clock::Delta();
  for (owed += std::max(due, 0.f); owed >= 1;) {
    // With 0.5 carried over and 2 due, owed is 2.5 and the births lie 0.75 and 0.25 of a frame
    // back. If nothing is due the loop does not run, since owed was left below 1, so there is no
    // division by zero.
    const float shareAgo = --owed / due;
    Emit(now - shareAgo * Clock::Delta(), Lerp(position, lastPosition, shareAgo));
  }
  lastPosition = position;
}

void Emitter::Emit(double born, Vec3 origin) {
  if (particles.size() >= kMostParticles) return;
  const float course =
      (followsObject ? 0 : HeadingOf(Owner().Rotation())) + heading + Roll({-spread, spread});
  // The square root spreads particles evenly over the disc: a quarter of them land within half the
  // radius, which holds a quarter of the area.
  if (scatter > 0) origin += Toward(Roll({0, 360})) * (scatter * std::sqrt(Roll({0, 1})));
  particles.push_back({born, origin, Toward(course) * Roll(speed), Roll(lifetime), Roll(size),
                       aligned ? course : Roll({0, 360}), Roll(spin)});
}

void Emitter::Draw(Painter& painter, const View& view) const {
  if (!picture || particles.empty()) return;
  const Vec3 base = followsObject ? Owner().Position() : Vec3();
  const Quat turn = followsObject ? Owner().Rotation() : Quat();
  const Vec2 native = picture.NativeSize();
  const Vec2 shape = native / std::max(native.x, native.y);
  // One patch serves all particles, so it is made for the largest they can get.
  const float widest = std::max(size.least, size.most) * std::max(growth, 1.f) * shape.x;
  const Patch patch =
      painter.patches.OfPicture(picture, Patches::StandardSize(widest * view.PixelsPerUnit()));

  for (const Particle& particle : particles) {
    const float age = static_cast<float>(Clock::Now() - particle.born);
    const float life = age / particle.lifetime;
    // The distance covered under a speed that decays exponentially: with a drag of 2, a speed of
    // 10 never carries a particle beyond 5 units.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec2 reach = shape * (particle.size * Lerp(1.f, growth, life) / 2);
    const Vec3 along = Toward(particle.angle + particle.spin * age);
    const Basis basis = view.BasisOf(base + turn * (particle.origin + particle.velocity * coasted),
                                     turn * Vec3(along.z, 0, -along.x) * reach.x, turn * along * reach.y);
    if (!ReachesScreen(basis)) continue;
    const Color color = Lerp(startColor, endColor, life);
    painter.Stamp(patch, basis, {{-1, -1}, {1, 1}},
                  glows ? Painter::Glowing(color) : Painter::Covering(color));
  }
}

}  // namespace zephrane
