#include "platform/services/application.h"

namespace zephrane {

DeviceLanguage LanguageOfLocale(std::string_view locale) {
  // Cuts the encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW", whose language is "zh".
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  if (language == "en") return DeviceLanguage::english;
  if (language == "ja") return DeviceLanguage::japanese;
  if (language == "ko") return DeviceLanguage::korean;
  if (language == "ru") return DeviceLanguage::russian;
  if (language != "zh") return DeviceLanguage::other;
  // No region or script follows, so the kind of Chinese stays open.
  if (language == locale) return DeviceLanguage::chinese;

  // Skips the separator too: "zh_TW" leaves "TW", which is traditional, and "zh_CN" leaves "CN",
  // which counts as simplified.
  const std::string_view variant = locale.substr(language.size() + 1);
  const bool traditional =
      variant.starts_with("Hant") || variant == "TW" || variant == "HK" || variant == "MO";
  return traditional ? DeviceLanguage::chineseTraditional : DeviceLanguage::chineseSimplified;
}

}  // namespace zephrane
