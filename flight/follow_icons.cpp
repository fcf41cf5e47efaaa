/*
 * Keeps a list of sprites for each kind of item and, late in each frame, points arrows at those
 * out of view. Assign, RemoveElement and DestroyAll change the lists through ListOf. OnLateFrame
 * pairs entries with arrows by index: FollowEntry hides an arrow without a target, and FollowItem
 * places the others. ShowDistance must come last, as it reads the opponent's arrow set in the same
 * pass.
 */
#include "flight/follow_icons.h"

#include <algorithm>

#include "flight/plane_controller.h"
#include "flight/run_status.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "platform/ui/box.h"
#include "platform/ui/interface.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

// How far arrows keep from the edges of a screen with a notch, in pixels.
struct NotchedScreen {
  int width, height;
  float margin;
  // The first two bound x and the third is the lowest y of the zone. The inset replaces the margin
  // there, measured from the screen's edge.
  float notchFrom, notchTo, notchAbove, notchInset;
};

constexpr NotchedScreen kNotchedScreens[] = {
    {1125, 2436, 55, 250, 875, 500, 140},
    {828, 1792, 40, 185, 645, 370, 105},
    {1242, 2688, 60, 275, 965, 550, 150},
};
constexpr float kPlainMargin = 35;

float Inside(float value, float length, float margin) {
  // The lower margin wins if the length is too short for both.
  return std::max(margin, std::min(value, length - margin));
}

Vec2 InsideScreen(Vec2 point, float margin) {
  return {Inside(point.x, Display::Size().x, margin), Inside(point.y, Display::Size().y, margin)};
}

Vec2 ArrowSpot(Vec2 target) {
  for (const NotchedScreen& screen : kNotchedScreens) {
    // Only an exact match in pixels counts; other screens get the plain margin.
    if (screen.width != Display::Width() || screen.height != Display::Height()) continue;
    Vec2 spot = InsideScreen(target, screen.margin);
    if (spot.x > screen.notchFrom && spot.x < screen.notchTo && spot.y > screen.notchAbove) {
      // On the 1125 by 2436 screen, a target at (600, 3000) is first held at y 2381 and then
      // lowered to 2296.
      spot.y = Inside(spot.y, Display::Size().y, screen.notchInset);
    }
    return spot;
  }
  return InsideScreen(target, kPlainMargin);
}

}  // namespace

FollowIcons::Items* FollowIcons::ListOf(Kind kind) {
  switch (kind) {
    case Kind::points: return &SpawnedPoint;
    case Kind::bonus: return &SpawnedBonus;
    case Kind::enemyPlane: return &SpawnedEnemyPlane;
    case Kind::life: return &SpawnedLife;
    case Kind::opponentPlane: return &SelectedOpponent;
    // Kinds without a list are ignored by the callers.
    default: return nullptr;
  }
}

void FollowIcons::Assign(Kind kind, Object& item) {
  if (Items* items = ListOf(kind)) items->emplace_back(item.FindBelow<Sprite>());
}

void FollowIcons::RemoveElement(Kind kind, Object& item) {
  // The search must find the same sprite that Assign stored. Removing an unlisted item does
  // nothing, so repeated calls are harmless.
  if (Items* items = ListOf(kind)) std::erase(*items, Handle<Sprite>(item.FindBelow<Sprite>()));
}

void FollowIcons::DestroyAll(Kind kind) {
  Items* items = ListOf(kind);
  if (!items) return;
  // The list is emptied before the loop, because a destroyed hazard calls RemoveElement, which
  // would otherwise erase from the list being walked.
  for (const auto& sprite : std::exchange(*items, {})) {
    if (sprite) sprite->Owner().Root().Destroy();
  }
}

void FollowIcons::OnLateFrame() {
  const bool inGame = RunStatus::IsInGame();
  // Entries past the last arrow get none until earlier ones are removed and they move up.
  for (std::size_t i = 0; i < enemyPlaneIcon.size(); ++i)
    FollowEntry(SpawnedEnemyPlane, i, *enemyPlaneIcon[i], inGame);
  FollowEntry(SelectedOpponent, 0, *opponentIcon, inGame);
  FollowEntry(SpawnedPoint, 0, *pointIcon, inGame);
  FollowEntry(SpawnedLife, 0, *lifeIcon, true);
  FollowEntry(SpawnedBonus, 0, *bonusIcon, inGame);
  ShowDistance();
}

void FollowIcons::FollowEntry(const Items& items, std::size_t index, Object& arrow, bool wanted) {
  if (wanted && index < items.size() && items[index]) {
    FollowItem(*items[index], arrow);
  } else {
    arrow.Hide();
  }
}

void FollowIcons::FollowItem(const Sprite& target, Object& arrow) {
  arrow.SetShown(!target.IsOnScreen());
  if (!arrow.IsShown()) return;

  const Vec2 onScreen(Camera::main->WorldToScreen(target.Owner().Position()));
  const Vec2 spot = ArrowSpot(onScreen);
  // The arrow sits at the clamped spot but points on toward the true position.
  const Vec2 way = onScreen - spot;
  arrow.localPosition = Vec3(spot / Interface::PixelsPerUnit(), 0);
  arrow.localRotation = AboutAxis(kForward, -HeadingOf(Vec3(way.x, 0, way.y)));
}

void FollowIcons::ShowDistance() {
  distCanvas->SetShown(opponentIcon->IsShown() && PlaneController::instance);
  if (!distCanvas->IsShown()) return;

  const Vec3 plane = PlaneController::instance->Owner().Position();
  // A shown arrow means that FollowEntry has just found entry 0 alive, so it needs no check here.
  // The cast drops the fraction: 12.9 reads 12.
  distance->text = std::to_string(static_cast<int>(Distance(SelectedOpponent[0]->Owner().Position(), plane)));
  distCanvas->localPosition = opponentIcon->localPosition - opponentIcon->localRotation * kUp * distanceInset;
}

}  // namespace zephrane
