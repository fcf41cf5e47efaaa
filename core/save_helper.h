#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save_state.h"

namespace zephrane {

// The saved record as XML text.
struct SaveHelper {
  static std::string Serialize(const SaveState& record);
  // Empty when the text is no such record. A field that is missing or unreadable keeps its fresh value.
  static std::optional<SaveState> Deserialize(std::string_view text);
};

}  // namespace zephrane
