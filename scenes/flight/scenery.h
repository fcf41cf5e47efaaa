#pragma once

#include "platform/data/json.h"

namespace zephrane {

// The main camera with the skies behind it, and the clouds.
void BuildScenery(const Json& flight);

}  // namespace zephrane
