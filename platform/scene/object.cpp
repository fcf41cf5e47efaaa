/*
 * Keeps the tree of objects and works out world places by climbing from local values through the
 * parents. Setters for the world place store the matching local value, so children follow with no
 * update of their own. Showing, hiding and changing parents all end in RefreshActive, which marks
 * the branch and then tells its components. Destroying only queues the object with the scene.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace zephrane {

Object& Object::AddChild(std::string childName, Vec3 position) {
  Object& child = Scene::Current().NewObject(std::move(childName), this);
  child.localPosition = position;
  return child;
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetParent(Object* newParent) {
  // Read while the old parent still counts; after Detach and the new parent these would give other
  // values.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();
  Detach();
  parent = newParent;
  Siblings().push_back(this);

  SetPosition(position);
  SetRotation(rotation);
  // A world scale of 6 under a parent scaled by 2 becomes a local 3.
  localScale = parent ? scale / parent->Scale() : scale;
  RefreshActive();
}

void Object::SetShown(bool on) {
  if (shown == on) return;
  shown = on;
  RefreshActive();
}

void Object::Destroy() {
  // The flag lets repeated calls queue the object only once.
  if (!std::exchange(doomed, true)) Scene::Current().doomed.emplace_back(this);
}

void Object::DestroyAfter(float seconds) { Scene::Current().doomedAt.emplace(Clock::Now() + seconds, this); }

// A child of a doomed object is doomed too, though its own flag stays false.
bool Object::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

Vec3 Object::Position() const { return parent ? parent->ToWorld(localPosition) : localPosition; }

void Object::SetPosition(Vec3 position) {
  // Undoes ToWorld in reverse order: shift, turn, scale. Under an unturned parent at x = 10 with
  // scale 2, a world x of 16 gives (16 - 10) / 2 = 3. A parent scale of 0 on an axis has no such
  // inverse.
  localPosition =
      parent ? Inverse(parent->Rotation()) * (position - parent->Position()) / parent->Scale() : position;
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Object::SetRotation(Quat rotation) {
  localRotation = parent ? Inverse(parent->Rotation()) * rotation : rotation;
}

Vec3 Object::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

Vec3 Object::ToWorld(Vec3 localPoint) const {
  const Vec3 inParent = localPosition + localRotation * (localScale * localPoint);
  return parent ? parent->ToWorld(inParent) : inParent;
}

void Object::Turn(Vec3 ownAxis, float degrees) {
  // Multiplying on the right turns about the object's own axis, and normalizing stops rounding
  // errors from building up over many turns.
  localRotation = Normalized(localRotation * AboutAxis(ownAxis, degrees));
}

void Object::LookAt(Vec3 point) { SetRotation(LookAlong(point - Position())); }

void Object::Attach(std::unique_ptr<Component> component, Steps steps) {
  // The owner must be known before the scene can create or enable the component.
  component->owner = this;
  Scene::Current().Register(*component, steps);
  components.push_back(std::move(component));
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : Scene::Current().roots; }

void Object::Detach() { std::erase(Siblings(), this); }

// The whole branch changes before any component hears of it, so each finds its children as they will be.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  MarkActive(affected);
  for (Component* component : affected) component->Refresh();
}

void Object::MarkActive(std::vector<Component*>& affected) {
  const bool wanted = shown && (!parent || parent->active);
  // Children depend on this object's state alone, so where it stays the same the branch below
  // needs no visit.
  if (active == wanted) return;
  active = wanted;
  for (const auto& component : components) {
    // Routines and calls across the branch end before the first OnDisable runs.
    if (!active) component->EndWork();
    affected.push_back(component.get());
  }
  for (Object* child : children) child->MarkActive(affected);
}

}  // namespace zephrane
