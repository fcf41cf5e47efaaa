/*
 * Turns each co_await into a note, in the state shared with the scheduler, of what the routine
 * waits for, and then suspends. The state pointer must be set before the routine first runs. A
 * Task sees the same state through a weak pointer, so holding one keeps no routine alive.
 */
#include "platform/scene/routine.h"

#include "platform/scene/clock.h"
#include "platform/scene/scheduler.h"

namespace zephrane {

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  state->wait = RoutineState::Wait::time;
  // A wait of 2 begun at game time 10 is due at 12.
  state->dueAt = Clock::Now() + wait.length;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  state->wait = RoutineState::Wait::nextFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  state->wait = RoutineState::Wait::endOfFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
  // The stack takes over the inner routine's frame, so it outlives the co_await expression.
  state->stack.push_back(std::move(inner));
  return {};
}

std::suspend_always Routine::promise_type::WaitUntil(std::function<bool()> isDone) {
  state->wait = RoutineState::Wait::condition;
  state->condition = std::move(isDone);
  return {};
}

bool Task::IsRunning() const {
  const auto live = state.lock();
  return live && !live->stopped;
}

void Task::Stop() {
  // Only sets a flag, so a routine may stop itself while it runs.
  if (const auto live = state.lock()) live->stopped = true;
}

}  // namespace zephrane
