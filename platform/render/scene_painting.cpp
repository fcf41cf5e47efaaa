/*
 * Walks the scene once to collect its active visuals and choose a camera, paints that camera's
 * layer in order, then paints the interface over it. The background is returned, not painted:
 * Renderer clears with it after PaintScene and only then submits the painter, so drawing here must
 * go through the painter.
 */
#include "platform/render/scene_painting.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/view.h"
#include "platform/render/visual.h"
#include "platform/scene/scene.h"
#include "platform/ui/box.h"
#include "platform/ui/graphic.h"
#include "platform/ui/interface.h"

namespace zephrane {
namespace {

constexpr Color kNoCamera = Color::Hex(0x000000);
constexpr float kOverhang = 8;  // interface units that a shadow or a letter may reach out of its box

struct World {
  const Camera* camera = nullptr;
  std::vector<const Visual*> visuals;

  void Gather(const Object& object) {
    // An inactive object hides its whole subtree, cameras included.
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
      if (!component->IsActive()) continue;
      if (const auto* visual = dynamic_cast<const Visual*>(component.get())) {
        visuals.push_back(visual);
      } else if (const auto* other = dynamic_cast<const Camera*>(component.get())) {
        // Of cameras with equal order, the one gathered last wins.
        if (!camera || other->order >= camera->order) camera = other;
      }
    }
    for (const Object* child : object.Children()) Gather(*child);
  }
};

Color PaintWorld(Painter& painter) {
  World world;
  for (const Object* root : Scene::Roots()) world.Gather(*root);
  if (!world.camera) return kNoCamera;
  const View view(*world.camera);
  // Stable, so visuals of equal order keep the order of the tree, parents before their children.
  std::ranges::stable_sort(world.visuals, {}, &Visual::order);
  for (const Visual* visual : world.visuals) {
    if (visual->layer == world.camera->layer) visual->Draw(painter, view);
  }
  return world.camera->background;
}

bool CanBeSeen(const Interface::Shown& shown) {
  const Rect rect = shown.box->ScreenRect();
  // At 2 pixels per unit the box grows by 16 pixels on each side before it is held against the
  // clip.
  const float overhang = kOverhang * Interface::PixelsPerUnit();
  return shown.alpha > 0 && !Rect{rect.min - overhang, rect.max + overhang}.Within(shown.clip).IsEmpty();
}

void PaintInterface(Painter& painter) {
  for (const Interface::Shown& shown : Interface::ShownBoxes()) {
    for (const auto& component : shown.box->Owner().Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || !graphic->IsActive() || graphic->color.a <= 0 || !CanBeSeen(shown)) continue;
      // Boxes may have different clips, so each graphic's clip is set before it draws.
      painter.SetClip(shown.clip);
      graphic->Draw(painter, *shown.box, shown.alpha);
    }
  }
}

}  // namespace

Color PaintScene(Painter& painter) {
  const Color background = PaintWorld(painter);
  PaintInterface(painter);
  return background;
}

}  // namespace zephrane
