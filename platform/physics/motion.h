#pragma once

#include <memory>
#include <vector>

#include "platform/base/vector.h"

class b2Body;
class b2World;

namespace zephrane {

class Body;

// Moves the active bodies, and shows them between their last two steps.
class Motion {
 public:
  Motion();
  ~Motion();

  void Add(Body& body);
  void Remove(const Body& body);

  void Step(float seconds);
  // Puts every object that far along its last step: 1 is where it really is.
  void Place(float progress);

 private:
  struct Mover {
    Body* body;
    b2Body* simulated;
    Vec3 previous, current;
    Vec3 placed;  // where we last put the object; anywhere else, the game has moved it
  };
  static void FollowGame(Mover& mover);

  std::unique_ptr<b2World> world;
  std::vector<Mover> movers;
};

}  // namespace zephrane
