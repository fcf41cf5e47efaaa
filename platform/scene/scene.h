#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/single.h"
#include "platform/scene/object.h"

namespace zephrane {

class Scheduler;

// Owns every object and runs the steps of their components.
class Scene : public Single<Scene> {
 public:
  Scene();
  ~Scene();

  // For builders: a root object, whose components are created once the whole scene is built.
  static Object& AddObject(std::string name);

  static void Define(std::string name, std::function<void()> build);
  // Replaces the scene before the next frame's starts. Objects kept across scenes stay.
  static void Load(std::string name);
  static const std::string& Name() { return Current().name; }

  static const std::vector<Object*>& Roots() { return Current().roots; }
  // Among the active objects, depth first.
  static Object* FindNamed(std::string_view name);
  static Object* FindTagged(std::string_view tag);
  // Hidden or not.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const Object* root : Roots()) found = root->FindAllBelow<T>(std::move(found));
    return found;
  }

  // The steps of a frame, for the runtime and the physics. Tells whether a scene took another's place.
  bool LoadRequested();
  void StartPending();
  void PhysicsStep();
  void Frame();
  void LateFrame();
  void EndOfFrame();
  void ChangeFocus(bool focused);
  void EndStep();  // creates what was added and destroys what was doomed

  // Builds an object and then creates and enables its components.
  Object& Make(Object* parent, const std::function<void(Object&)>& build);

 private:
  friend class Object;
  friend class Component;

  Object& NewObject(std::string name, Object* parent);
  void Register(Component& component, Object::Steps steps);
  void CreateFrom(std::size_t first);
  void RunStep(const std::vector<Handle<Component>>& components, void (Component::*step)());
  void DestroyDoomed();
  void Free(Object& object);

  std::string name, requested;
  std::map<std::string, std::function<void()>> builders;
  std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
  std::vector<Object*> roots;
  std::vector<Handle<Component>> uncreated, unstarted, physicsSteps, frameSteps, lateFrameSteps;
  std::vector<Handle<Object>> doomed;
  std::multimap<double, Handle<Object>> doomedAt;
  std::unique_ptr<Scheduler> scheduler;
};

}  // namespace zephrane
