#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/render/visual.h"

namespace zephrane {

// Particles, in game time and world units. It starts anew each time it is enabled.
class Emitter : public Visual {
 public:
  struct Range {
    float least = 0, most = 0;
  };

  Picture picture;
  int burst = 0;       // particles at the start
  float rate = 0;      // particles a second after that
  float duration = 1;  // seconds of emission, unless it loops
  bool loops = false;
  bool followsObject = false;  // particles move and turn with the object instead of staying behind
  bool glows = false;

  Range lifetime{1, 1};
  Range speed;
  float heading = 0;     // degrees from the object's forward
  float spread = 180;    // degrees to either side of the heading
  float scatter = 0;     // radius within which particles appear
  float drag = 0;        // per second
  Range spin;            // degrees a second
  bool aligned = false;  // particles point along their heading instead of anywhere
  Range size{1, 1};      // of the picture's longer side
  float growth = 1;      // size at the end of life, as a multiple
  Color startColor = kWhite, endColor = kClear;

  void OnEnable() override;
  void OnLateFrame() override;
  void Draw(Painter& painter, const View& view) const override;

 private:
  // Only its birth is stored; where a particle is now is worked out when it is drawn.
  struct Particle {
    double born;
    Vec3 origin, velocity;
    float lifetime, size, angle, spin;
  };
  void Emit(double born, Vec3 origin);

  std::vector<Particle> particles;
  double startedAt = 0;
  Vec3 lastPosition;
  float owed = 0;
  bool burstPending = false;
};

}  // namespace zephrane
