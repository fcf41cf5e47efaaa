#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zephrane {

// Holds the stand-ins' events until the next frame starts, as a real service never answers inside a call.
class Later {
 public:
  void Post(std::function<void()> event) { events.push_back(std::move(event)); }

  void Deliver() {
    for (const auto& event : std::exchange(events, {})) event();
  }

 private:
  std::vector<std::function<void()>> events;
};

}  // namespace zephrane
