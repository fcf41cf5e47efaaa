#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zephrane {

// What a routine can wait for. Besides these: another Routine, and anything with IsDone(), like a web
// request.
struct Seconds {  // of game time: never ends while the time scale is 0
  explicit Seconds(float length) : length(length) {}
  float length;
};
struct NextFrame {};
struct EndOfFrame {};

struct RoutineState;

// Work that spans frames, as a coroutine. It does nothing until Component::Run is given it or a routine
// awaits it. Take arguments by value. g++ 12 miscompiles two forms, so avoid them: a temporary that owns
// memory inside a co_await expression (name it first), and co_await as the condition of an if or while.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Routine&& inner);
    template <class Pending>
    requires requires(const Pending& pending) { pending.IsDone(); }
    std::suspend_always await_transform(const Pending& pending) {
      return WaitUntil([pending] { return pending.IsDone(); });
    }

   private:
    std::suspend_always WaitUntil(std::function<bool()> isDone);
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

// Names a running routine or repeating call. Dropping it stops nothing; an empty one is safe to use.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }
  void Stop();

 private:
  std::weak_ptr<RoutineState> state;
};

}  // namespace zephrane
