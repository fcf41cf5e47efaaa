/*
 * Keeps coroutines and timed calls in one list of states and moves them on frame by frame. Run and
 * Schedule append a state, RunDue resumes or calls those that IsDue accepts, and EndFrame resumes
 * the ones waiting for the end of the frame. EndFrame then drops the stopped states and advances
 * the counter that next-frame waits are compared with.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/clock.h"

namespace zephrane {
namespace {

// Sixty frames must make a second, whatever the rounding.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Task Scheduler::Run(const Component& owner, Routine routine) {
  const auto state = Add(owner);
  state->stack.push_back(std::move(routine));
  Resume(*state);
  return Task(state);
}

Task Scheduler::Schedule(const Component& owner, float delay, std::optional<float> period,
                         std::function<void()> call) {
  const auto state = Add(owner);
  state->dueAt = Clock::Now() + delay;
  state->period = period;
  state->call = std::move(call);
  return Task(state);
}

void Scheduler::Stop(const Component& owner, Kind kind) {
  for (const auto& state : states) {
    if (state->owner != &owner) continue;
    if (kind == Kind::both || kind == (state->call ? Kind::calls : Kind::routines)) state->stopped = true;
  }
}

void Scheduler::RunDue() {
  // Whatever runs here may add states. The count taken up front leaves those to a later pass, and
  // the reference outlives a growing vector because the states are held by pointer.
  for (std::size_t i = 0, count = states.size(); i < count; ++i) {
    RoutineState& state = *states[i];
    if (!IsDue(state)) continue;
    if (state.call) {
      Call(state);
    } else {
      Resume(state);
    }
  }
}

void Scheduler::EndFrame() {
  for (std::size_t i = 0, count = states.size(); i < count; ++i) {
    RoutineState& state = *states[i];
    if (!state.stopped && state.wait == RoutineState::Wait::endOfFrame) Resume(state);
  }
  std::erase_if(states, [](const auto& state) { return state->stopped; });
  ++frame;
}

std::shared_ptr<RoutineState> Scheduler::Add(const Component& owner) {
  states.push_back(std::make_shared<RoutineState>());
  states.back()->owner = &owner;
  return states.back();
}

bool Scheduler::IsDue(const RoutineState& state) const {
  if (state.stopped) return false;
  switch (state.wait) {
    case RoutineState::Wait::time: return Clock::Scale() > 0 && Clock::Now() + kTimeSlack >= state.dueAt;
    case RoutineState::Wait::nextFrame: return frame > state.waitingSinceFrame;
    case RoutineState::Wait::condition: return state.condition();
    case RoutineState::Wait::endOfFrame: break;
  }
  return false;
}

// Runs until the innermost routine waits or the outermost ends.
void Scheduler::Resume(RoutineState& state) const {
  while (!state.stack.empty()) {
    const auto innermost = state.stack.back().frame;
    innermost.promise().state = &state;
    innermost.resume();

    if (const auto failure = innermost.promise().failure) {
      state.stopped = true;
      std::rethrow_exception(failure);
    }
    if (innermost.done()) {
      state.stack.pop_back();
    } else if (state.stack.back().frame == innermost) {
      // It is still on top, so it waits itself. Had it awaited another routine, that one would be
      // on top now and the loop would run it next.
      state.waitingSinceFrame = frame;
      return;
    }
  }
  state.stopped = true;
}

// A period shorter than the frame makes several calls in it.
void Scheduler::Call(RoutineState& state) const {
  do {
    // Marked before the call, so a call made once is spent even if it throws. With a period of
    // 0.25, first due at 0, a pass at 0.6 calls for 0, 0.25 and 0.5 and leaves 0.75.
    state.stopped = !state.period;
    state.dueAt += state.period.value_or(0);
    state.call();
  } while (state.period > 0.f && IsDue(state));
}

}  // namespace zephrane
