#pragma once

#include <string>
#include <vector>

#include "platform/ui/place.h"

namespace zephrane {

class Object;
class SnapScroll;

struct PagerLook {
  std::string previousName, nextName;  // of the two arrow controls
  bool plated = false;                 // the arrows lie on discs, for a pager straight on the sky
};

struct Pager {
  SnapScroll& scroll;
  std::vector<Object*> pages;  // empty boxes to fill, each as large as the place less the row of dots
};

// A horizontal carousel without a background: an arrow over each side (44 wide), dots along the foot (20
// high).
Pager BuildPager(Object& parent, const Place& place, int pageCount, const PagerLook& look);

}  // namespace zephrane
