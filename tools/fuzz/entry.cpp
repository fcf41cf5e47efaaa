/*
 * Hands the fuzzer's bytes to TryInput as they are, without copying.
 */
#include <cstddef>
#include <cstdint>

#include "tools/fuzz/target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  zephrane::TryInput({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
