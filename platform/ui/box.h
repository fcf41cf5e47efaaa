#pragma once

#include <optional>
#include <string>

#include "platform/base/basis.h"
#include "platform/base/rect.h"
#include "platform/scene/object.h"
#include "platform/ui/place.h"

namespace zephrane {

// The rectangle of an interface object. Its position is the x and y of the object's local position; the
// object's local scale and its turn about z apply to it and all below. Later children lie on top of earlier
// ones.
class Box final : public Component {
 public:
  Vec2 anchorMin, anchorMax, pivot, size;  // see Place
  float alpha = 1;                         // of this box and all below
  bool clips = false;                      // what lies below is drawn and touched only inside this box
  bool takesTouches = false;               // also true of any box with a listener

  // The box of an object that has one.
  static Box& Of(const Object& object);
  static Box& Of(const Component& component) { return Of(component.Owner()); }

  void SetPlace(const Place& place);
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  Vec2 Size() const;  // with any stretch

  // Moves alpha in real time.
  void FadeTo(float target, float seconds);

  // Maps points from the pivot, in interface units, to screen pixels.
  using Frame = Basis;
  Frame ScreenFrame() const;
  Rect LocalRect() const;   // around the pivot
  Rect ScreenRect() const;  // pixels from the bottom left
  // Empty while the box is scaled to nothing.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

 private:
  struct Placement {
    Frame frame;
    Rect rect;
  };
  Placement Locate() const;
  Box* ParentBox() const;
  Routine Fade(float target, float seconds);

  Task fade;
};

// The active listener of a kind on a box or nearest above it; null if there is none, or no box.
template <class Listener>
Component* NearestListener(const Box* box) {
  for (const Object* object = box ? &box->Owner() : nullptr; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsActive() && dynamic_cast<Listener*>(component.get())) return component.get();
    }
  }
  return nullptr;
}

// A child object with a Box.
Object& AddBox(Object& parent, std::string name, const Place& place);

}  // namespace zephrane
