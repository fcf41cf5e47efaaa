/*
 * Flattens the scene's trees of boxes into one list, bottom first, and answers from it which box a
 * screen point meets. Roots with a Layer are sorted by order; each tree then has its stacks
 * arranged and is walked parent before child, so that later entries lie on top. Hit tests thin
 * that list out to the boxes that matter for touches and read it backwards. The list is built anew
 * on each call, after the stacks have settled.
 */
#include "platform/ui/interface.h"

#include <algorithm>
#include <ranges>

#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/ui/box.h"
#include "platform/ui/listeners.h"
#include "platform/ui/stack.h"

namespace zephrane::Interface {
namespace {

constexpr float kLeastHeight = 800;

struct Layer : Component {
  explicit Layer(int order) : order(order) {}
  int order;
};

// Inner stacks first, as their lengths decide the outer ones.
void Arrange(const Object& object) {
  if (!object.IsActive() || object.Children().empty()) return;
  for (const Object* child : object.Children()) Arrange(*child);
  if (auto* stack = object.Find<Stack>()) stack->Arrange();
}

void Collect(const Object& object, float alpha, Rect clip, std::vector<Shown>& shown) {
  // An object that is inactive or has no Box takes its whole subtree out, even descendants with
  // boxes of their own.
  Box* box = object.IsActive() ? object.Find<Box>() : nullptr;
  if (!box) return;
  alpha *= box->alpha;
  // Recorded before the clip narrows: a clipping box cuts what is below it in the tree, not
  // itself. Alphas multiply on the way down, so 0.5 inside 0.5 gives 0.25.
  shown.push_back({box, alpha, clip});
  if (box->clips) clip = clip.Within(box->ScreenRect());
  for (const Object* child : object.Children()) Collect(*child, alpha, clip, shown);
}

bool Listens(const Box& box) {
  return std::ranges::any_of(box.Owner().Components(), [](const auto& component) {
    return component->IsActive() &&
           (dynamic_cast<PressListener*>(component.get()) || dynamic_cast<DragListener*>(component.get()));
  });
}

std::vector<Shown> TouchableBoxes() {
  auto boxes = ShownBoxes();
  // A box with takesTouches stays in even without a listener, and so covers what lies under it; a
  // box with neither lets the touch through.
  std::erase_if(boxes, [](const Shown& shown) { return !shown.box->takesTouches && !Listens(*shown.box); });
  return boxes;
}

Box* TopBoxAt(const std::vector<Shown>& boxes, Vec2 screenPoint) {
  for (const Shown& shown : boxes | std::views::reverse) {
    if (!shown.clip.Contains(screenPoint)) continue;
    const auto local = shown.box->ScreenToLocal(screenPoint);
    if (local && shown.box->LocalRect().Contains(*local)) return shown.box;
  }
  return nullptr;
}

// Where the nearest press listener is the control's own, it decides alone: while it is
// unavailable, a drag listener beside it does not count.
bool Reaches(const Box* hit, const Object& control) {
  Component* pressed = NearestListener<PressListener>(hit);
  if (pressed && &pressed->Owner() == &control) return dynamic_cast<PressListener&>(*pressed).IsAvailable();
  const Component* dragged = NearestListener<DragListener>(hit);
  return dragged && &dragged->Owner() == &control;
}

}  // namespace

// The tighter side decides: 1536 by 2048 pixels give min(3.41, 2.56) = 2.56, so the interface is
// 600 by 800 units there.
float PixelsPerUnit() { return std::min(Display::Size().x / kWidth, Display::Size().y / kLeastHeight); }
Vec2 Size() { return Display::Size() / PixelsPerUnit(); }

Object& AddLayer(std::string name, int order) {
  Object& root = Scene::AddObject(std::move(name));
  MakeLayer(root, order);
  return root;
}

void MakeLayer(Object& root, int order) {
  root.Add<Box>().SetPlace(Fill());
  root.Add<Layer>(order);
}

std::vector<Shown> ShownBoxes() {
  std::vector<const Layer*> layers;
  for (const Object* root : Scene::Roots()) {
    if (const auto* layer = root->Find<Layer>()) layers.push_back(layer);
  }
  // Stable, so that layers of equal order keep the order of the scene's roots.
  std::ranges::stable_sort(layers, {}, &Layer::order);

  std::vector<Shown> shown;
  for (const Layer* layer : layers) {
    Arrange(layer->Owner());
    Collect(layer->Owner(), 1, {{}, Display::Size()}, shown);
  }
  return shown;
}

Box* HitTest(Vec2 screenPoint) { return TopBoxAt(TouchableBoxes(), screenPoint); }

std::vector<Control> ReachableControls() {
  const auto boxes = TouchableBoxes();
  std::vector<Control> controls;
  for (const Shown& shown : boxes) {
    const Object& object = shown.box->Owner();
    const Rect rect = shown.box->ScreenRect();
    if (Reaches(TopBoxAt(boxes, rect.Center()), object)) controls.push_back({object.name, rect});
  }
  return controls;
}

}  // namespace zephrane::Interface
