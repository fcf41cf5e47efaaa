/*
 * Lays a picture on the ground plane by turning the object's place, rotation and scale into a
 * screen basis. Drawing and the on-screen test share that basis, so they agree on where the
 * picture lies.
 */
#include "platform/render/sprite.h"

#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/shapes.h"
#include "platform/render/view.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

constexpr Color kShadowColor = Color::Hex(0x0c1a38).WithAlpha(0.22f);

Basis BasisOf(const Sprite& sprite, const View& view) {
  const Object& object = sprite.Owner();
  const Quat rotation = object.Rotation();
  // Half sizes, since the basis runs from -1 to 1. The picture's height lies along the world's z.
  const Vec3 reach = object.Scale() * Vec3(sprite.size.x, 0, sprite.size.y) / 2.f;
  return view.BasisOf(object.Position(), rotation * (kRight * reach), rotation * (kForward * reach));
}

}  // namespace

float Sprite::WorldWidth() const { return size.x * std::abs(Owner().Scale().x); }

bool Sprite::IsOnScreen() const { return Camera::main && ReachesScreen(BasisOf(*this, View(*Camera::main))); }

void Sprite::Draw(Painter& painter, const View& view) const {
  if (!picture || color.a <= 0) return;
  const Basis basis = BasisOf(*this, view);
  if (castsShadow) {
    Basis below = basis;
    // Added after the rotation, so the shadow falls the same way however the sprite is turned.
    below.origin += shadowOffset * view.PixelsPerUnit();
    // The shadow fades with the sprite: at alpha 0.5 it has 0.11. It covers even when the sprite
    // glows.
    PaintShadow(painter, picture, below, Painter::Covering(kShadowColor.WithAlpha(kShadowColor.a * color.a)));
  }
  PaintPicture(painter, picture, basis, glows ? Painter::Glowing(color) : Painter::Covering(color));
}

}  // namespace zephrane
