#pragma once

#include <memory>

namespace zephrane::server {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

// An object of a C library, together with the function that releases it.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace zephrane::server
