#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Each target is one program: its own file, which defines TryInput, and entry.cpp under the fuzzer or
// replay.cpp in the ordinary build.
namespace zephrane {

// Feeds any bytes at all to the code under test, and aborts if that breaks a promise.
void TryInput(std::string_view input);

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace zephrane
