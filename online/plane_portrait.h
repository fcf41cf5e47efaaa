#pragma once

#include <map>
#include <vector>

#include "platform/render/picture.h"

namespace zephrane {

class Image;
class Object;

// A plane's picture on an online screen, with the extra parts that some planes wear.
struct PlanePortrait {
  Image* image = nullptr;
  std::map<int, Object*> extras;  // by the id of their plane

  // False when the id has no picture, and the placeholder shows instead.
  bool Show(int planeId, const std::vector<Picture>& pictures, const Picture& placeholder) const;
};

}  // namespace zephrane
