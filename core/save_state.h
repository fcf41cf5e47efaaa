#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zephrane {

// The progress that has no key of its own in the store.
struct SaveState {
  static constexpr std::string_view kName = "SaveState";

#define FIELD(Type, name, fresh) Type name = fresh;
#include "core/save_fields.inc"
#undef FIELD

  bool operator==(const SaveState&) const = default;

  // Calls visit(name, field) in the stored order, on a record that may be const.
  static void ForEachField(auto& record, auto visit) {
#define FIELD(Type, name, fresh) visit(#name, record.name);
#include "core/save_fields.inc"
#undef FIELD
  }
};

}  // namespace zephrane
