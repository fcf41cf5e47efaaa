#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace zephrane {

// Base of everything that a Handle can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() { *alive = false; }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void AbortOnEmptyHandle();

// A pointer that reads empty once its object or component is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target), alive(target ? static_cast<const Tracked*>(target)->alive : nullptr) {}
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    if (!Get()) AbortOnEmptyHandle();
    return target;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace zephrane
