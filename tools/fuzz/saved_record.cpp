#include "core/save_helper.h"
#include "tools/fuzz/target.h"

namespace zephrane {
namespace {

// The game saves whenever the record differs from the saved one, so it must come back equal.
void RequireRoundTrip(const SaveState& record) {
  Require(SaveHelper::Deserialize(SaveHelper::Serialize(record)) == record, "a record comes back as it was");
}

}  // namespace

void TryInput(std::string_view input) {
  if (const auto record = SaveHelper::Deserialize(input)) RequireRoundTrip(*record);
  RequireRoundTrip({.plane = std::string(input)});
}

}  // namespace zephrane
