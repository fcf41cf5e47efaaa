/*
 * Picks the language from the device and serves texts from one table per language. Text() reads
 * the table directly, while OnStart() copies texts into the static fields, the tips and the
 * tutorial's pages, and sets the title picture. The fields are therefore filled only after the
 * start step, but Text() needs no component.
 */
#include "core/localization_manager.h"

#include <optional>

#include "core/gui_manager.h"
#include "core/text_table.h"
#include "frontend/tutorial_gui.h"
#include "missions/pre_game_gui.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/services/application.h"
#include "platform/ui/image.h"

namespace zephrane {
namespace {

using Language = LocalizationManager::Language;

// In the order of Language, whose values index this array, the tables and the title pictures; a
// new language needs a place in each.
constexpr std::array<std::string_view, 5> kCodes = {"en", "zh", "ja", "ko", "ru"};

const TextTable& CurrentTable() {
  // A table is loaded at its first use and kept until the program ends, so references returned by
  // Text() stay valid.
  static std::array<std::optional<TextTable>, kCodes.size()> tables;
  const int language = static_cast<int>(LocalizationManager::CurrentLanguage());
  if (!tables[language]) tables[language].emplace(kCodes[language]);
  return *tables[language];
}

}  // namespace

// The list in text_fields.inc is expanded three times: to declare the fields, to define them here
// and to fill them in OnStart().
#define TEXT(name) std::string LocalizationManager::name;
#include "core/text_fields.inc"
#undef TEXT

Language LocalizationManager::CurrentLanguage() {
  switch (Application::Language()) {
    case DeviceLanguage::japanese: return Language::japanese;
    case DeviceLanguage::korean: return Language::korean;
    case DeviceLanguage::chinese:
    case DeviceLanguage::chineseSimplified: return Language::chinese;
    case DeviceLanguage::russian: return Language::russian;
    default: return Language::english;
  }
}

std::string_view LocalizationManager::CodeOf(Language language) { return kCodes[static_cast<int>(language)]; }

const std::string& LocalizationManager::Text(std::string_view key) { return CurrentTable().At(key); }

void LocalizationManager::OnStart() {
  const Language language = CurrentLanguage();
  Log::Debug(Format("Language: {}", CodeOf(language)));
  TitleImageRef->picture = TitleImageLocalisedList[static_cast<int>(language)];

  const TextTable& table = CurrentTable();
// The field's own name is its key, so a name added to the list needs a text in the table of every
// language.
#define TEXT(name) name = table.At(#name);
#include "core/text_fields.inc"
#undef TEXT

  *GUIManager::instance->preGameGUI->tips = table.tips;
  TutorialGUI& tutorial = *GUIManager::instance->tutorialGUI;
  tutorial.headerStringData = table.headers;
  tutorial.info1StringData = table.info1;
  tutorial.info2StringData = table.info2;
  tutorial.info3StringData = table.info3;
}

}  // namespace zephrane
