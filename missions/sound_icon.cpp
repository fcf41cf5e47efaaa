/*
 * Shows the enabled picture only at a master volume of exactly 1; 0.5 counts as disabled.
 */
#include "missions/sound_icon.h"

#include "platform/audio/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace zephrane {

void SoundIcon::Refresh() {
  soundButton->image->picture = Audio::MasterVolume() == 1 ? soundEnabledImage : soundDisabledImage;
}

}  // namespace zephrane
