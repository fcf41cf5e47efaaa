/*
 * Logs an error and aborts when an empty Handle is dereferenced.
 */
#include "platform/base/handle.h"

#include <cstdlib>

#include "platform/base/log.h"

namespace zephrane {

void AbortOnEmptyHandle() {
  Log::Error("an empty handle was followed");
  std::abort();
}

}  // namespace zephrane
