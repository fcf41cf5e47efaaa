#pragma once

#include <string>

#include "platform/base/single.h"

namespace zephrane {

enum class DeviceLanguage {
  english,
  japanese,
  korean,
  chinese,
  chineseSimplified,
  chineseTraditional,
  russian,
  other
};

// "ja_JP.UTF-8", "zh_TW", "ru" and the like.
DeviceLanguage LanguageOfLocale(std::string_view locale);

// The running program, as the game sees it.
class Application : public Single<Application> {
 public:
  Application(std::string dataFolder, DeviceLanguage language)
      : dataFolder(std::move(dataFolder)), language(language) {}

  static DeviceLanguage Language() { return Current().language; }
  // Where the player's own files are kept.
  static const std::string& DataFolder() { return Current().dataFolder; }

  static void Quit() { Current().quitting = true; }
  static bool IsQuitting() { return Current().quitting; }

 private:
  std::string dataFolder;
  DeviceLanguage language;
  bool quitting = false;
};

}  // namespace zephrane
