/*
 * Reads the live record at each call, so a changed option counts at once.
 */
#include "core/vibration.h"

#include "core/save_manager.h"
#include "platform/services/device.h"

namespace zephrane {

void Vibrate(int milliseconds) {
  if (SaveManager::Instance->state.vibration) Device::Current().Vibrate(milliseconds);
}

}  // namespace zephrane
