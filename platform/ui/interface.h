#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/rect.h"

// The interface as a whole: every tree of boxes, over whatever the camera shows.
namespace zephrane {

class Box;
class Object;

namespace Interface {

constexpr float kWidth = 450;  // units; the height follows the shape of the screen

float PixelsPerUnit();
Vec2 Size();

// A root object whose box covers the screen. Higher orders lie on top.
Object& AddLayer(std::string name, int order = 0);
// A template fills its own root with this.
void MakeLayer(Object& root, int order);

struct Shown {
  Box* box;
  float alpha;  // with that of all above it
  Rect clip;    // pixels from the bottom left
};
// Every active box, bottom first, with the stacks arranged.
std::vector<Shown> ShownBoxes();

// The top box that takes touches at a screen point, or null.
Box* HitTest(Vec2 screenPoint);

struct Control {
  std::string name;  // of its object
  Rect rect;         // pixels from the bottom left
};
// The listeners whose middle a finger can reach now: shown, available and not covered.
std::vector<Control> ReachableControls();

}  // namespace Interface
}  // namespace zephrane
