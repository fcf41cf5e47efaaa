#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace zephrane {

// A node of the scene: a name, a tag, a place relative to its parent, and components.
class Object final : public Tracked {
 public:
  std::string name;
  std::string tag;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1, 1, 1};

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), StepsOf<T>());
    return added;
  }

  // The first component of a type, or null. T may be an interface.
  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // On this object or below it, hidden or not, depth first.
  template <class T>
  T* FindBelow() const {
    if (auto* found = Find<T>()) return found;
    for (const Object* child : children) {
      if (auto* found = child->FindBelow<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAllBelow(std::vector<T*> found = {}) const {
    if (auto* own = Find<T>()) found.push_back(own);
    for (const Object* child : children) found = child->FindAllBelow<T>(std::move(found));
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  Object& AddChild(std::string childName, Vec3 position = {});
  Object* Parent() const { return parent; }
  Object& Root();
  const std::vector<Object*>& Children() const { return children; }
  int SiblingIndex() const;
  void SetParent(Object* newParent);  // as its last child, keeping its place in the world

  void SetShown(bool on);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  bool IsShown() const { return shown; }
  bool IsActive() const { return active; }  // shown, and so is everything above it

  // Takes effect when the current step ends; until then IsDoomed() tells.
  void Destroy();
  void DestroyAfter(float seconds);  // of game time, hidden or not
  bool IsDoomed() const;
  void KeepAcrossScenes() { Root().kept = true; }

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const;
  void Turn(Vec3 ownAxis, float degrees);
  void LookAt(Vec3 point);

 private:
  friend class Scene;

  // The recurring steps that a component overrides. The scene calls no others, so a label costs nothing a
  // frame.
  struct Steps {
    bool physics, frame, lateFrame;
  };
  template <class T>
  static constexpr Steps StepsOf() {
    using Inherited = void (Component::*)();
    return {!std::same_as<decltype(&T::OnPhysicsStep), Inherited>,
            !std::same_as<decltype(&T::OnFrame), Inherited>,
            !std::same_as<decltype(&T::OnLateFrame), Inherited>};
  }

  explicit Object(std::string name) : name(std::move(name)) {}
  void Attach(std::unique_ptr<Component> component, Steps steps);
  std::vector<Object*>& Siblings() const;
  void Detach();
  void RefreshActive();
  void MarkActive(std::vector<Component*>& affected);

  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  bool shown = true, active = true, doomed = false, kept = false;
};

}  // namespace zephrane
