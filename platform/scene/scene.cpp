/*
 * Owns the objects and takes each component through its life. Register lists a new component as
 * uncreated, CreateFrom creates and enables it, Refresh lists it as unstarted, and StartPending
 * starts it before RunStep calls its recurring steps. Destroyed objects wait in a list as well,
 * and EndStep works off both lists between steps, so pointers to objects and components stay valid
 * while a step runs.
 */
#include "platform/scene/scene.h"

#include "platform/base/failure.h"
#include "platform/scene/clock.h"
#include "platform/scene/scheduler.h"

namespace zephrane {
namespace {

// Searches depth first, a parent before its children. An inactive object rules out its whole
// branch, as nothing below it can be active.
Object* FindActive(const std::vector<Object*>& among, std::string Object::*field, std::string_view wanted) {
  for (Object* object : among) {
    if (!object->IsActive()) continue;
    if (object->*field == wanted) return object;
    if (Object* below = FindActive(object->Children(), field, wanted)) return below;
  }
  return nullptr;
}

}  // namespace

Scene::Scene() : scheduler(std::make_unique<Scheduler>()) {}

// When the program ends, no component takes another step.
Scene::~Scene() = default;

Object& Scene::AddObject(std::string name) { return Current().NewObject(std::move(name), nullptr); }

void Scene::Define(std::string name, std::function<void()> build) {
  Current().builders[std::move(name)] = std::move(build);
}

void Scene::Load(std::string name) {
  // Fails at the caller, and not later in LoadRequested.
  if (!Current().builders.contains(name)) throw Failure("there is no scene \"" + name + "\"");
  Current().requested = std::move(name);
}

Object* Scene::FindNamed(std::string_view name) { return FindActive(Roots(), &Object::name, name); }
Object* Scene::FindTagged(std::string_view tag) { return FindActive(Roots(), &Object::tag, tag); }

bool Scene::LoadRequested() {
  if (requested.empty()) return false;
  for (Object* root : roots) {
    // Destroy only queues the root, so the list being walked does not change.
    if (!root->kept) root->Destroy();
  }
  // Frees the old scene before the new one is built, so the two never run side by side.
  EndStep();
  // False for the first load, when there is no earlier scene for the window to go on showing.
  const bool replaced = !name.empty();
  // Emptied before the builder runs, so a load requested while building is kept for the next
  // frame.
  name = std::exchange(requested, {});
  builders.at(name)();
  EndStep();
  return replaced;
}

void Scene::StartPending() {
  // A start may show a screen or spawn an object, whose components then join the end of the list.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    // The handle is empty if the component has been freed. One enabled twice before its start is
    // listed twice, and the flag lets only the first entry start it. One that is hidden by now is
    // passed over, and Refresh lists it again when it next becomes active.
    Component* component = unstarted[i].Get();
    if (component && component->active && !std::exchange(component->started, true)) component->OnStart();
  }
  unstarted.clear();
  EndStep();
}

void Scene::PhysicsStep() { RunStep(physicsSteps, &Component::OnPhysicsStep); }

void Scene::Frame() {
  RunStep(frameSteps, &Component::OnFrame);
  // Due routines and calls run after all OnFrame steps and before timed destruction, so a call due
  // together with its object's end still runs.
  scheduler->RunDue();
  while (!doomedAt.empty() && doomedAt.begin()->first <= Clock::Now()) {
    // Empty if the object was destroyed earlier by other means.
    if (const auto object = doomedAt.begin()->second) object->Destroy();
    doomedAt.erase(doomedAt.begin());
  }
  EndStep();
}

void Scene::LateFrame() { RunStep(lateFrameSteps, &Component::OnLateFrame); }

void Scene::EndOfFrame() {
  scheduler->EndFrame();
  EndStep();
}

void Scene::ChangeFocus(bool focused) {
  // Gathered before the first call, because a listener may add components or objects while it
  // runs.
  std::vector<Component*> listeners;
  for (const Component* first : FindAll<Component>()) {
    for (const auto& component : first->Owner().components) listeners.push_back(component.get());
  }
  for (Component* component : listeners) {
    if (component->active) component->OnFocusChanged(focused);
  }
  EndStep();
}

void Scene::EndStep() {
  // Repeats because creating can destroy, and disabling can create; it ends once a round leaves
  // both lists empty.
  while (!uncreated.empty() || !doomed.empty()) {
    CreateFrom(0);
    DestroyDoomed();
  }
}

Object& Scene::Make(Object* parent, const std::function<void(Object&)>& build) {
  // Only what build adds is created here. With 3 components already waiting and 2 added,
  // CreateFrom(3) takes the last 2 and leaves the others to EndStep.
  const std::size_t first = uncreated.size();
  Object& object = NewObject("", parent);
  build(object);
  CreateFrom(first);
  return object;
}

Object& Scene::NewObject(std::string objectName, Object* parent) {
  std::unique_ptr<Object> owned(new Object(std::move(objectName)));
  Object& object = *owned;
  objects.emplace(&object, std::move(owned));
  object.parent = parent;
  // Set directly, without Refresh, as the object has no components yet.
  object.active = !parent || parent->active;
  object.Siblings().push_back(&object);
  return object;
}

void Scene::Register(Component& component, Object::Steps steps) {
  uncreated.emplace_back(component);
  if (steps.physics) physicsSteps.emplace_back(component);
  if (steps.frame) frameSteps.emplace_back(component);
  if (steps.lateFrame) lateFrameSteps.emplace_back(component);
}

// All are created before any is enabled, so that enable work finds every `instance` set.
void Scene::CreateFrom(std::size_t first) {
  const auto from = uncreated.begin() + static_cast<std::ptrdiff_t>(first);
  // Taken off the shared list first, since OnCreate may register more components.
  const std::vector<Handle<Component>> batch(from, uncreated.end());
  uncreated.erase(from, uncreated.end());

  for (const auto& component : batch) {
    if (component) component->OnCreate();
  }
  for (const auto& component : batch) {
    // A component doomed this early is never enabled, and so gets no OnDisable either.
    if (!component || component->owner->IsDoomed()) continue;
    component->created = true;
    component->Refresh();
  }
}

void Scene::RunStep(const std::vector<Handle<Component>>& components, void (Component::*step)()) {
  StartPending();
  // The count is fixed at the start, so components added by a step wait for the next run; indexing
  // stays valid if the list grows.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].Get();
    if (component->active && component->started) (component->*step)();
  }
  EndStep();
}

// All are disabled before any is freed, so that disable work may still use its neighbours.
void Scene::DestroyDoomed() {
  if (doomed.empty()) return;
  // Objects destroyed by the OnDisable calls below go to a fresh list for EndStep's next round.
  const auto batch = std::exchange(doomed, {});
  for (const auto& object : batch) {
    if (object) object->Hide();
  }
  for (const auto& object : batch) {
    // A doomed child may already be gone with its parent. If the child comes first, Detach takes
    // it off the parent's list, so it is not freed twice.
    if (!object) continue;
    object->Detach();
    Free(*object);
  }
  for (auto* list : {&physicsSteps, &frameSteps, &lateFrameSteps}) {
    std::erase_if(*list, [](const auto& component) { return !component; });
  }
}

void Scene::Free(Object& object) {
  // Children go first and are not detached, which leaves the list being walked intact.
  for (Object* child : object.children) Free(*child);
  for (const auto& component : object.components) component->EndWork();
  objects.erase(&object);
}

}  // namespace zephrane
