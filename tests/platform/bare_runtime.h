#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/scene/scene.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {

// The platform with an empty scene, and a diary in which a test's components note what happens to them.
class BareRuntime : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  void Frames(int count, float seconds = 1.f / 60) {
    while (count-- > 0) runtime.Frame(seconds);
  }
  std::function<void()> Note(std::string line) {
    return [this, line] { diary.push_back(line); };
  }
  Lines TakeDiary() { return std::exchange(diary, {}); }

  ScratchFolder folder;
  Lines diary;
  Runtime runtime{{.dataFolder = folder.path}};
};

}  // namespace zephrane
