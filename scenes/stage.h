#pragma once

#include "platform/base/failure.h"
#include "platform/scene/scene.h"

namespace zephrane {

// What the builders of the main scene share. No component is created until all of them have run, so here
// `instance` fields are still empty: find what an earlier builder made with Get.
struct Stage {
  Object& managers;  // carries the managers that need no object of their own
  Object& canvas;    // the screens, bottom first

  template <class T>
  T& Get() const {
    if (auto* manager = managers.Find<T>()) return *manager;
    const auto found = Scene::FindAll<T>();
    if (found.empty()) throw Failure("the main scene is built in the wrong order");
    return *found.front();
  }
};

}  // namespace zephrane
