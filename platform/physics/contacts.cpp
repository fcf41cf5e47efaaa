/*
 * Gives each enabled trigger a sensor body in a Box2D world and turns overlaps into calls on
 * components. Report moves the bodies to their objects, lets Box2D refresh its contacts and
 * compares the sorted pairs with those of the report before: new pairs get OnContact, then all
 * present ones get OnContactStay. Serial numbers, kept as the bodies' user data, lead from a
 * contact back to its trigger and fix the order of calls.
 */
#include "platform/physics/contacts.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <tuple>

#include "platform/physics/trigger.h"
#include "platform/scene/object.h"

namespace zephrane {
namespace {

// Compares roots, so the handle has to hold the top of a hierarchy to match. It looks one way,
// hence the two calls in FindTouching.
bool Ignores(const Trigger& trigger, const Trigger& other) {
  return trigger.ignored.Get() == &other.Owner().Root();
}

// The ground's x and z become Box2D's x and y. Headings run clockwise and Box2D's angles the other
// way: heading 90 becomes -90 degrees, which turns an offset along y onto x.
void MoveToObject(b2Body& simulated, const Object& object) {
  const Vec3 position = object.Position();
  simulated.SetTransform({position.x, position.z}, -Radians(HeadingOf(object.Rotation())));
}

}  // namespace

bool Contacts::Pair::operator<(const Pair& other) const {
  return std::tie(olderSerial, newerSerial) < std::tie(other.olderSerial, other.newerSerial);
}

// Box2D skips contacts between sleeping bodies, and SetTransform wakes none.
Contacts::Contacts() : world(std::make_unique<b2World>(b2Vec2(0, 0))) { world->SetAllowSleeping(false); }
Contacts::~Contacts() = default;

void Contacts::Add(Trigger& trigger) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;  // two sensors report only if one of them is dynamic
  // Serials are not reused, so a trigger that is enabled again counts as new and its touches begin
  // with OnContact.
  definition.userData.pointer = ++lastSerial;
  b2Body* simulated = world->CreateBody(&definition);
  MoveToObject(*simulated, trigger.Owner());

  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fixture;
  if (trigger.radius > 0) {
    circle.m_radius = trigger.radius;
    circle.m_p = {trigger.offset.x, trigger.offset.y};
    fixture.shape = &circle;
  } else {
    // SetAsBox takes half extents: a boxSize of 2 by 6 passes 1 and 3.
    box.SetAsBox(trigger.boxSize.x / 2, trigger.boxSize.y / 2, {trigger.offset.x, trigger.offset.y}, 0);
    fixture.shape = &box;
  }
  fixture.isSensor = true;
  // Fixtures that share a negative index never collide in Box2D; group 3 becomes -3, and 0 leaves
  // the ordinary filter.
  fixture.filter.groupIndex = static_cast<int16>(-trigger.group);
  simulated->CreateFixture(&fixture);
  sensors[lastSerial] = {&trigger, simulated};
}

void Contacts::Remove(const Trigger& trigger) {
  const auto sensor =
      std::ranges::find(sensors, &trigger, [](const auto& entry) { return entry.second.trigger; });
  // This also destroys the body's contacts, so FindTouching meets no serial that is missing from
  // the map.
  world->DestroyBody(sensor->second.simulated);
  sensors.erase(sensor);
}

void Contacts::Report() {
  const std::vector<Pair> before = std::exchange(touching, FindTouching());
  for (const Pair& pair : touching) {
    if (!std::binary_search(before.begin(), before.end(), pair)) Tell(pair, &Component::OnContact);
  }
  for (const Pair& pair : touching) Tell(pair, &Component::OnContactStay);
}

std::vector<Contacts::Pair> Contacts::FindTouching() {
  for (const auto& [serial, sensor] : sensors) MoveToObject(*sensor.simulated, sensor.trigger->Owner());
  world->Step(0, 0, 0);  // takes no time, and only brings the contacts up to date

  std::vector<Pair> found;
  for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    const auto [olderSerial, newerSerial] =
        std::minmax(contact->GetFixtureA()->GetBody()->GetUserData().pointer,
                    contact->GetFixtureB()->GetBody()->GetUserData().pointer);
    const Trigger &older = *sensors.at(olderSerial).trigger, &newer = *sensors.at(newerSerial).trigger;
    const bool sameCraft = &older.Owner().Root() == &newer.Owner().Root();
    if (sameCraft || Ignores(older, newer) || Ignores(newer, older)) continue;
    found.push_back({olderSerial, newerSerial, &older.Owner(), &newer.Owner()});
  }
  // The order serves both the calls and the binary search in the next Report.
  std::sort(found.begin(), found.end());
  return found;
}

void Contacts::Tell(const Pair& pair, void (Component::*step)(Object&)) {
  for (const auto& [object, other] : {std::pair{pair.older, pair.newer}, {pair.newer, pair.older}}) {
    // Index and size are read anew on each pass, because a called component may change the list.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
      Component& component = *object->Components()[i];
      if (component.IsActive()) (component.*step)(*other);
    }
  }
}

}  // namespace zephrane
