#include "platform/desktop/desktop_language.h"

#include <cstdlib>

namespace zephrane {

DeviceLanguage DesktopLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view wishes = value;  // LANGUAGE may hold a list, best first
    return LanguageOfLocale(wishes.substr(0, wishes.find(':')));
  }
  return DeviceLanguage::english;
}

}  // namespace zephrane
