#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

class Image;

// Every text of the game, in the device's language. It starts before the other components, and then fills the
// fields below, the title picture, the tips and the tutorial's pages.
class LocalizationManager : public Component {
 public:
  enum class Language { english, chinese, japanese, korean, russian };

  // What a start step waits before it reads the fields, so as not to depend on the order of starts.
  static constexpr float kReadDelay = 0.1f;

#define TEXT(name) static std::string name;
#include "core/text_fields.inc"
#undef TEXT

  std::array<Picture, 5> TitleImageLocalisedList;  // by Language
  Image* TitleImageRef = nullptr;

  static Language CurrentLanguage();
  static std::string_view CodeOf(Language language);  // "en", as in data/texts and data/pictures/titles
  static bool IsJapanese() { return CurrentLanguage() == Language::japanese; }
  static bool IsChinese() { return CurrentLanguage() == Language::chinese; }

  // A text, label or caption by its key; an unknown key is a Failure. It works at any time, in any scene.
  static const std::string& Text(std::string_view key);

  void OnStart() override;
};

}  // namespace zephrane
