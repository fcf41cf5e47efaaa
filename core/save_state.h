#pragma once

#include <cstdint>
#include <string>

namespace zephrane {

// The progress that has no key of its own in the store.
struct SaveState {
#define FIELD(Type, name, fresh) Type name = fresh;
#include "core/save_fields.inc"
#undef FIELD

  bool operator==(const SaveState&) const = default;
};

}  // namespace zephrane
