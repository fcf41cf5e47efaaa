#pragma once

#include "platform/services/application.h"
#include "platform/text/font.h"
#include "platform/text/weight.h"

// The installed fonts that the game writes with. One that is missing is a Failure.
namespace zephrane::Fonts {

Font& Western(Weight weight);  // Latin and Cyrillic
// Chinese, Japanese and Korean, with the shapes that readers of the language expect.
Font& Eastern(Weight weight, DeviceLanguage language);

}  // namespace zephrane::Fonts
