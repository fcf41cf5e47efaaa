#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace zephrane {

class Image;
class SnapScroll;

// The shop's two tabs: the row of planes, on which it always opens, and the special planes.
class PlanesSelectorMenu : public Component {
 public:
  static inline Handle<PlanesSelectorMenu> instance;

  std::vector<Object*> planes;
  Object* planesSpecial = nullptr;
  SnapScroll* snapScroll = nullptr;
  std::array<Image*, 2> buttonTabs{};

  void OnClickPlanes();
  void OnClickPlanesSpecial();

  void OnCreate() override { instance = this; }
  void OnEnable() override { OnClickPlanes(); }

 private:
  void ShowTab(bool special);
};

}  // namespace zephrane
