/*
 * Keeps a component's active state in step with its own switch and its object, and passes routines
 * and calls to the scene's scheduler. Work depends on the object alone, so a disabled component on
 * an active object may still start some.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace zephrane {

void Component::SetEnabled(bool on) {
  if (enabled == on) return;
  enabled = on;
  Refresh();
}

Task Component::Run(Routine routine) {
  // On a hidden object the routine is dropped unrun and the caller gets an empty Task.
  return MayStartWork() ? Tasks().Run(*this, std::move(routine)) : Task();
}

void Component::StopRoutines() { Tasks().Stop(*this, Scheduler::Kind::routines); }

Task Component::After(float delay, std::function<void()> call) {
  return MayStartWork() ? Tasks().Schedule(*this, delay, std::nullopt, std::move(call)) : Task();
}

Task Component::Repeat(float firstDelay, float period, std::function<void()> call) {
  return MayStartWork() ? Tasks().Schedule(*this, firstDelay, period, std::move(call)) : Task();
}

void Component::CancelCalls() { Tasks().Stop(*this, Scheduler::Kind::calls); }

Scheduler& Component::Tasks() { return *Scene::Current().scheduler; }

bool Component::MayStartWork() {
  // Stays set until EndWork, which can then skip the scheduler for components that never started
  // anything.
  hasWork = hasWork || owner->IsActive();
  return owner->IsActive();
}

void Component::EndWork() {
  if (std::exchange(hasWork, false)) Tasks().Stop(*this, Scheduler::Kind::both);
}

// Compares states instead of counting events, so a step that shows or hides its own object stays in balance.
void Component::Refresh() {
  const bool wanted = created && enabled && owner->IsActive();
  if (active == wanted) return;
  // Set before the callbacks, so a nested Refresh compares against the new state.
  active = wanted;
  if (!active) return OnDisable();
  if (!started) Scene::Current().unstarted.emplace_back(this);
  OnEnable();
}

}  // namespace zephrane
