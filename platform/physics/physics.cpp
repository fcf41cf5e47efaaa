/*
 * Cuts game time into fixed steps and registers bodies and triggers while they are enabled.
 */
#include "platform/physics/physics.h"

#include "platform/physics/body.h"
#include "platform/physics/trigger.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace zephrane {

void Physics::Advance() {
  for (owed += Clock::Delta(); owed >= Clock::kPhysicsStep; owed -= Clock::kPhysicsStep) {
    // Objects may still stand between two steps from the last frame's drawing.
    motion.Place(1);
    Scene::Current().PhysicsStep();
    motion.Step(Clock::kPhysicsStep);
    contacts.Report();
    Scene::Current().EndStep();
  }
  // With a quarter of a step owed, objects appear a quarter of the way from their previous
  // position to the current one.
  motion.Place(owed / Clock::kPhysicsStep);
}

void Body::OnEnable() { Physics::Current().motion.Add(*this); }
void Body::OnDisable() { Physics::Current().motion.Remove(*this); }

void Trigger::OnEnable() { Physics::Current().contacts.Add(*this); }
void Trigger::OnDisable() { Physics::Current().contacts.Remove(*this); }

}  // namespace zephrane
