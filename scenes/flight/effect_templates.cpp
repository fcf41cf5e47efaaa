/*
 * Builds the explosion, the smoke puff and the bullet hit out of layered particle bursts. Each
 * layer is a row in a table of constants, and AddBurst turns a row into an emitter on the effect's
 * object. Every builder ends with a SelfDestroy whose time must exceed the longest particle
 * lifetime in its layers, or particles vanish in mid-fade.
 */
#include "flight/effects.h"
#include "scenes/flight/parts.h"
#include "scenes/flight/templates.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

// Particles that are all thrown out at once, and slow down as they fade.
struct Burst {
  std::string_view picture;
  int count = 1;
  // Each particle's value lies between the two ends, so equal ends give a fixed value.
  Emitter::Range lifetime, speed, size;
  float growth = 1;
  Color from, to;
};

// Returns the emitter so that a caller can set what the table has no column for, such as spin or
// alignment.
Emitter& AddBurst(Object& effect, const Burst& look) {
  Emitter& burst = AddEmitter(effect, look.picture, SkyOrder::effects);
  burst.burst = look.count;
  burst.lifetime = look.lifetime;
  burst.speed = look.speed;
  // Shared by all bursts; this is the slowing down, and it is not part of a row.
  burst.drag = 3.5f;
  burst.size = look.size;
  burst.growth = look.growth;
  burst.startColor = look.from;
  burst.endColor = look.to;
  return burst;
}

// Shared by several rows below, so changing one of these colours can alter both the blast and the
// hit.
constexpr Color kWhiteHot = Color::Hex(0xfff6c8);
constexpr Color kYellow = Color::Hex(0xffb52e), kOrange = Color::Hex(0xff8a2a);
constexpr Color kSoot = Color::Hex(0x3d4460), kAsh = Color::Hex(0x9aa2b8);

// clang-format off
//                       picture           count  lifetime        speed         size            growth  from, to
const Burst kSmoke      {"effects/puff",    9,   {0.9f, 1.4f},   {1.5f, 4},    {0.7f, 1.1f},   1.9f,   kSoot.WithAlpha(0.85f), kAsh.WithAlpha(0)};
const Burst kDebris     {"effects/debris",  7,   {0.6f, 0.9f},   {5, 10},      {0.2f, 0.35f},  0.6f,   Theme::kInk, Theme::kInk.WithAlpha(0.2f)};
const Burst kFire       {"effects/puff",    9,   {0.45f, 0.65f}, {2, 4.5f},    {1, 1.4f},      0.25f,  kOrange, Theme::kAction.WithAlpha(0.35f)};
// Lives 0.5 s at most against 0.65 s for the fire around it, so the hot middle goes out first.
const Burst kFireCore   {"effects/puff",    6,   {0.35f, 0.5f},  {0.5f, 2.5f}, {0.9f, 1.2f},   0.2f,   kWhiteHot, kYellow};
// A single ring that lasts exactly 0.35 s.
const Burst kBlastRing  {"effects/ring",    1,   {0.35f, 0.35f}, {},           {1.2f, 1.2f},   4,      kWhite, kClear};
const Burst kBlastSparks{"effects/spark",  10,   {0.25f, 0.5f},  {6, 12},      {0.35f, 0.6f},  0.3f,   kWhiteHot, Theme::kCoin};
const Burst kBlastFlash {"effects/flash",   1,   {0.14f, 0.14f}, {},           {2.6f, 2.6f},   1.5f,   kWhite, kWhiteHot.WithAlpha(0.2f)};
// Same look as the blast's sparks, but with 6 instead of 10, and slower.
const Burst kHitSparks  {"effects/spark",   6,   {0.25f, 0.5f},  {3.5f, 7},    {0.35f, 0.6f},  0.3f,   kWhiteHot, Theme::kCoin};
const Burst kHitFlash   {"effects/flash",   1,   {0.12f, 0.12f}, {},           {1, 1},         1.4f,   kWhite, Theme::kCoin.WithAlpha(0.2f)};
// clang-format on

}  // namespace

void BuildExplosion(Object& effect) {
  effect.name = "Explosion";
  AddBurst(effect, kSmoke);
  // The range spans zero, so pieces tumble in both directions.
  AddBurst(effect, kDebris).spin = {-500, 500};
  AddBurst(effect, kFire);
  AddBurst(effect, kFireCore);
  AddBurst(effect, kBlastRing);
  AddBurst(effect, kBlastSparks).aligned = true;
  AddBurst(effect, kBlastFlash);
  effect.Add<SoundEffect>("explosion");
  // The smoke lasts longest, up to 1.4 s, so 1.5 s lets it fade out fully. A longer lifetime in
  // the table needs a longer time here.
  effect.Add<SelfDestroy>(1.5f);
}

void BuildSmokePuff(Object& effect) {
  effect.name = "Smoke";
  // The same row as in the explosion: a change to it shows in both.
  AddBurst(effect, kSmoke);
  effect.Add<SelfDestroy>(1.5f);
}

void BuildBulletHit(Object& effect) {
  effect.name = "BulletHit";
  AddBurst(effect, kHitSparks).aligned = true;
  AddBurst(effect, kHitFlash);
  effect.Add<SoundEffect>("hit");
  // The sparks last up to 0.5 s, which leaves 0.05 s to spare.
  effect.Add<SelfDestroy>(0.55f);
}

}  // namespace zephrane
