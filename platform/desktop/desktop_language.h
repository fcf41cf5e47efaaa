#pragma once

#include "platform/services/application.h"

namespace zephrane {

// The language in which the environment asks programs to speak.
DeviceLanguage DesktopLanguage();

}  // namespace zephrane
