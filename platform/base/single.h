#pragma once

#include <cassert>

namespace zephrane {

// A service of which one exists at a time. The runtime owns it; components reach it through T::Current().
template <class T>
class Single {
 public:
  Single(const Single&) = delete;
  Single& operator=(const Single&) = delete;

  static T& Current() {
    assert(current);
    return *static_cast<T*>(current);
  }

 protected:
  Single() {
    assert(!current);
    current = this;
  }
  ~Single() { current = nullptr; }

 private:
  static inline Single* current = nullptr;
};

}  // namespace zephrane
