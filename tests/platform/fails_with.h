/*
 * Matches a callable that throws a Failure whose message contains the text.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "platform/base/failure.h"

namespace zephrane {

inline auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<Failure>(testing::HasSubstr(text));
}

}  // namespace zephrane
