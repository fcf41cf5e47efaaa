#pragma once

#include <functional>

#include "platform/base/handle.h"
#include "platform/scene/routine.h"

namespace zephrane {

class Object;
class Scheduler;

// One piece of behaviour on an object. Override the steps it needs; docs/architecture.md gives their order.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Not yet known in the constructor.
  Object& Owner() const { return *owner; }

  // A disabled component takes no steps and is not drawn; its routines go on.
  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled; }
  // Enabled, on an active object.
  bool IsActive() const { return active; }

  virtual void OnCreate() {}   // when its scene or template has been built, hidden or not
  virtual void OnEnable() {}   // inside the call that makes it active
  virtual void OnStart() {}    // once, before its first frame
  virtual void OnDisable() {}  // inside the call that hides it, and before its destruction
  virtual void OnPhysicsStep() {}
  virtual void OnContact(Object& /*other*/) {}      // a trigger on this very object begins to touch another
  virtual void OnContactStay(Object& /*other*/) {}  // in every step of the touch, the first included
  virtual void OnFrame() {}                         // at any time scale
  virtual void OnLateFrame() {}
  virtual void OnFocusChanged(bool /*focused*/) {}

  // Runs the routine at once up to its first wait. Hiding or destroying the object ends its routines and
  // scheduled calls, and none starts on a hidden object.
  Task Run(Routine routine);
  void StopRoutines();

  // Scheduled calls, in game time. A delay of 0 is due in this frame.
  Task After(float delay, std::function<void()> call);
  Task Repeat(float firstDelay, float period, std::function<void()> call);
  void CancelCalls();

 private:
  friend class Object;
  friend class Scene;

  static Scheduler& Tasks();
  bool MayStartWork();
  void EndWork();
  void Refresh();

  Object* owner = nullptr;
  bool enabled = true, active = false, created = false, started = false, hasWork = false;
};

}  // namespace zephrane
