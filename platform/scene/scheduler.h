#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/routine.h"

namespace zephrane {

class Component;

// A running routine, or a scheduled call.
struct RoutineState {
  enum class Wait { time, nextFrame, endOfFrame, condition };

  const Component* owner = nullptr;
  bool stopped = false;

  Wait wait = Wait::time;
  double dueAt = 0;
  std::uint64_t waitingSinceFrame = 0;
  std::function<bool()> condition;

  std::vector<Routine> stack;  // the routine, and above it those it awaits
  std::function<void()> call;
  std::optional<float> period;
};

// Resumes routines and makes scheduled calls, in the order in which they were started. Stopping only marks
// one: it may be the very routine that is running, so frames are freed between the passes.
class Scheduler {
 public:
  enum class Kind { routines, calls, both };

  Task Run(const Component& owner, Routine routine);
  Task Schedule(const Component& owner, float delay, std::optional<float> period, std::function<void()> call);
  void Stop(const Component& owner, Kind kind);

  void RunDue();
  void EndFrame();

 private:
  std::shared_ptr<RoutineState> Add(const Component& owner);
  bool IsDue(const RoutineState& state) const;
  void Resume(RoutineState& state) const;
  void Call(RoutineState& state) const;

  std::vector<std::shared_ptr<RoutineState>> states;
  std::uint64_t frame = 0;
};

}  // namespace zephrane
