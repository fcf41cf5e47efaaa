#pragma once

namespace zephrane {

enum class Weight { medium, bold, black };

}  // namespace zephrane
