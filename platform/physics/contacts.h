#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace zephrane {

class Component;
class Object;
class Trigger;

// Finds the triggers that touch and tells their objects, older triggers first.
class Contacts {
 public:
  Contacts();
  ~Contacts();

  void Add(Trigger& trigger);
  void Remove(const Trigger& trigger);

  // Every entry, then every stay. Both sides hear of a touch, even if one is destroyed on hearing of it.
  void Report();

 private:
  struct Sensor {
    Trigger* trigger;
    b2Body* simulated;
  };
  struct Pair {
    std::uintptr_t olderSerial, newerSerial;
    Object *older, *newer;
    bool operator<(const Pair& other) const;
  };
  std::vector<Pair> FindTouching();
  static void Tell(const Pair& pair, void (Component::*step)(Object&));

  std::unique_ptr<b2World> world;
  std::map<std::uintptr_t, Sensor> sensors;  // by serial number
  std::uintptr_t lastSerial = 0;
  std::vector<Pair> touching;  // sorted; after its step only the serial numbers may be used
};

}  // namespace zephrane
