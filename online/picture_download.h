#pragma once

#include <string>

#include "platform/render/picture.h"
#include "platform/scene/routine.h"

namespace zephrane {

// Replaces a picture with the one at an https address. With no address, or nothing usable at it, the picture
// stays as it is. It must outlive the routine.
Routine DownloadPicture(std::string url, Picture* picture);

}  // namespace zephrane
