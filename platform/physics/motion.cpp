/*
 * Moves bodies in a Box2D world without gravity and remembers each one's last two positions, so
 * that objects can be shown in between. Step feeds in position, velocity and force, advances the
 * world and reads the outcome back, while Place sets the objects. Both call FollowGame first, so
 * an object that other code has moved goes on from its new place instead of being pulled back.
 */
#include "platform/physics/motion.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/scene/object.h"

namespace zephrane {

Motion::Motion() : world(std::make_unique<b2World>(b2Vec2(0, 0))) { world->SetAllowSleeping(false); }
Motion::~Motion() = default;

void Motion::Add(Body& body) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  b2Body* simulated = world->CreateBody(&definition);
  // The body has no fixtures to derive a mass from, so it is set by hand.
  const b2MassData mass{body.mass, {0, 0}, 0};
  simulated->SetMassData(&mass);

  const Vec3 position = body.Owner().Position();
  movers.push_back({&body, simulated, position, position, position});
}

void Motion::Remove(const Body& body) {
  const auto mover = std::ranges::find(movers, &body, &Mover::body);
  world->DestroyBody(mover->simulated);
  movers.erase(mover);
}

void Motion::Step(float seconds) {
  for (Mover& mover : movers) {
    FollowGame(mover);
    // Taking the force out clears it, so it acts for one step.
    const Vec3 velocity = mover.body->velocity, force = std::exchange(mover.body->force, {});
    mover.simulated->SetTransform({mover.current.x, mover.current.z}, 0);
    mover.simulated->SetLinearVelocity({velocity.x, velocity.z});
    mover.simulated->ApplyForceToCenter({force.x, force.z}, true);
  }
  world->Step(seconds, 1, 1);
  for (Mover& mover : movers) {
    const b2Vec2 position = mover.simulated->GetPosition(), velocity = mover.simulated->GetLinearVelocity();
    // Box2D's y returns as z, and the height stays as it was.
    mover.previous = std::exchange(mover.current, {position.x, mover.current.y, position.y});
    mover.body->velocity = {velocity.x, 0, velocity.y};
  }
  Place(1);
}

void Motion::Place(float progress) {
  for (Mover& mover : movers) {
    FollowGame(mover);
    Object& object = mover.body->Owner();
    object.SetPosition(Lerp(mover.previous, mover.current, progress));
    // Read back from the object, because FollowGame compares for exact equality.
    mover.placed = object.Position();
  }
}

void Motion::FollowGame(Mover& mover) {
  const Vec3 position = mover.body->Owner().Position();
  if (position != mover.placed) mover.previous = mover.current = mover.placed = position;
}

}  // namespace zephrane
