/*
 * Forwards to fmt, whose format_string checks a literal pattern against the argument types while
 * compiling.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace zephrane {

// Format("{:02}:{:02}", minutes, seconds)
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
  return fmt::format(pattern, std::forward<Args>(args)...);
}

}  // namespace zephrane
