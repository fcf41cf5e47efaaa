/*
 * Compares the text tables of five languages with the English one, then starts the game under
 * eight device locales to see which language it picks and whether the settings screen has room for
 * the texts. The last test times the splash screen.
 */
#include <gmock/gmock.h>

#include "core/localization_manager.h"
#include "core/text_table.h"
#include "platform/base/failure.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "tests/support/game.h"

namespace zephrane {
namespace {

using testing::Each;
using testing::SizeIs;

// The keys keep the table's own order, and ContainerEq compares that order too. When a text is
// missing, its message names the key.
std::vector<std::string> KeysOf(const TextTable& table) {
  std::vector<std::string> keys;
  for (const auto& entry : table.texts) keys.push_back(entry.first);
  return keys;
}

TEST(Languages, AllHaveEveryText) {
  const TextTable english("en");
  for (const char* code : {"en", "ja", "ko", "zh", "ru"}) {
    SCOPED_TRACE(code);
    const TextTable table(code);
    EXPECT_THAT(KeysOf(table), testing::ContainerEq(KeysOf(english)));
    EXPECT_THAT(table.tips, SizeIs(27));
    EXPECT_THAT((std::vector{table.headers, table.info1, table.info2, table.info3}), Each(SizeIs(7)));
  }
  // An unknown key must throw, so a misspelt one cannot pass for an empty text.
  EXPECT_THROW(english.At("noSuchText"), Failure);
}

TEST(Languages, FollowTheDevice) {
  // Plain "zh" and "zh_CN" lead to the Chinese table, but "zh_TW" falls back to English, as does a
  // language without a table.
  for (const auto& [locale, code] : {std::pair{"en_GB", "en"},
                                     {"ja_JP", "ja"},
                                     {"ko_KR", "ko"},
                                     {"zh", "zh"},
                                     {"zh_CN", "zh"},
                                     {"zh_TW", "en"},
                                     {"ru_RU", "ru"},
                                     {"de_DE", "en"}}) {
    SCOPED_TRACE(locale);
    Rig::Options options;
    options.locale = locale;
    Game game(Game::Saved(), options);
    EXPECT_EQ(Scene::FindAll<LocalizationManager>().at(0)->TitleImageRef->picture.Name(), code);

    game.Tap("settings");
    const TextTable table(code);
    EXPECT_TRUE(game.ShowsText(table.At("optionsString")));
    EXPECT_TRUE(game.ShowsText(table.At("privacyPolicy")));
    // Covers only the texts on show now, those of the settings screen.
    for (const auto& text : game.Texts()) EXPECT_TRUE(text.fits) << text.text;
  }
}

TEST(Splash, GivesWayToTheMenuAfterThreeSeconds) {
  // A bare Rig begins on the splash screen. It is still there after 2.9 seconds and gone after
  // 3.1.
  Rig rig{Rig::Options()};
  rig.Wait(2.9f);
  EXPECT_EQ(Scene::Name(), "splash");
  rig.Wait(0.2f);
  EXPECT_THAT(rig.Screens(), testing::ElementsAre("mainMenuGUI"));
}

}  // namespace
}  // namespace zephrane
