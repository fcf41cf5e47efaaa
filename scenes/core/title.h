/*
 * Loads a language's title picture, named by the language's code under titles/.
 */
#pragma once

#include "core/localization_manager.h"

namespace zephrane {

inline Picture TitlePicture(LocalizationManager::Language language) {
  return Picture::Load("titles/" + std::string(LocalizationManager::CodeOf(language)));
}

}  // namespace zephrane
