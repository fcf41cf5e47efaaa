/*
 * Builds the shop's panel of four power-ups and the popup for a player who has too few coins. The
 * levels, costs and seconds come from upgrades.json into BuyPowerUps, which also receives pointers
 * to the widgets of each row and is called back by their buttons. The rows start with empty dots
 * and blank texts, so their state has to be set through those pointers. The panel must be built
 * before the popup, which asks the stage for the same BuyPowerUps.
 */
#include <set>

#include "core/back_home_manager.h"
#include "core/localization_manager.h"
#include "frontend/buy_power_ups.h"
#include "frontend/shop_item_container.h"
#include "platform/data/data_files.h"
#include "scenes/shop/shop_parts.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kRowWidth = 360, kRowHeight = 55;
constexpr float kHeaderHeight = 38;
constexpr float kTextLeft = 48;

// One entry for each stage, no more and no fewer, since a staged row draws kStages dots.
std::vector<int> ReadStages(const Json& list) {
  if (list.Size() != BuyPowerUps::kStages) list.Reject("needs five stages");
  return list.Ints();
}

// The seconds that a player has are what tells which stage they own.
std::vector<int> ReadSeconds(const Json& list) {
  const std::vector<int> seconds = ReadStages(list);
  // A set drops repeats: 10, 12, 12, 15, 20 passes the count of five but leaves four values, so
  // the list is rejected.
  if (std::set(seconds.begin(), seconds.end()).size() != seconds.size()) list.Reject("has two equal stages");
  return seconds;
}

void ReadUpgrades(BuyPowerUps& panel) {
  const Json table = DataFiles::Load("upgrades.json");
  // Flares have no stages, so they take a single level, a single cost and a limit where the others
  // take lists.
  panel.flaresUnlocksAtLevel = table["flares"]["unlocksAtLevel"].Int();
  panel.flareCost = table["flares"]["cost"].Int();
  panel.flaresMaxLimit = table["flares"]["limit"].Int();
  // One list of seconds under a shared key, while shield and boost have levels and costs of their
  // own.
  panel.speedBoosterTimerIncreUpgradeIconsImage = ReadSeconds(table["shieldAndBoostSeconds"]);
  panel.bulletsReloadTimeUpgradeValue = ReadSeconds(table["gunReloadSeconds"]);
  panel.shieldUpgradesUnlocksAtLevel = ReadStages(table["shield"]["unlocksAtLevel"]);
  panel.shieldCost = ReadStages(table["shield"]["cost"]);
  panel.boosterUpgradeUnlocksAtLevel = ReadStages(table["boost"]["unlocksAtLevel"]);
  panel.boosterCost = ReadStages(table["boost"]["cost"]);
  panel.ammoUpgradeUnlocksAtLevel = ReadStages(table["gun"]["unlocksAtLevel"]);
  panel.ammoCost = ReadStages(table["gun"]["cost"]);
}

struct RowLook {
  std::string control, picture, caption;
  int stages = BuyPowerUps::kStages;
};

// Places count from 0 at the top: place 2 starts 38 + 2 * 55 = 148 below the top of the card. The
// returned pointers refer to widgets of the card and are good only as long as it is.
BuyPowerUps::Row AddRow(Object& card, int place, const RowLook& look, std::function<void()> buy) {
  Object& line = AddBox(card, "powerUp",
                        At(Anchor::top, {0, -kHeaderHeight - place * kRowHeight}, {kRowWidth, kRowHeight}));
  Panel(line, At(Anchor::top, {}, {kRowWidth, 2}), kMist, 1);
  Icon(line, look.picture, At(Anchor::left, {0, -1}, {42, 42}));
  Caption(line, look.caption, At(Anchor::topLeft, {kTextLeft, -7}, {120, 24}),
          kHeading.OfSize(17).With(Align::left));

  BuyPowerUps::Row row;
  float x = kTextLeft;
  // A step of 12.5 leaves 1.5 between dots that are 11 wide. x is declared outside because the
  // value text is placed by where it ends.
  for (int stage = 0; stage < look.stages; ++stage, x += 12.5f) {
    row.dots.push_back(&Icon(line, "ui/dot_empty", At(Anchor::bottomLeft, {x, 9}, {11, 11})));
  }
  // After five dots x is 48 + 5 * 12.5 = 110.5, so the text starts at 113.5. Without stages it
  // starts at 48, in line with the caption.
  row.valueText = &Text(line, "", At(Anchor::bottomLeft, {look.stages > 0 ? x + 3 : x, 5}, {52, 20}),
                        kNote.OfSize(13).With(Align::left).OneLine());

  row.coinImage = &Icon(line, "ui/coin", At(Anchor::left, {180, -1}, {20, 20}));
  row.priceText = &Text(line, "", At(Anchor::left, {181, -1}, {72, 36}), kNote.With(kInk).OfSize(14));
  // Without spaces to break at, a second line would split a word.
  row.priceText->wraps = !LocalizationManager::IsJapanese() && !LocalizationManager::IsChinese();

  // It lies under the button, which goes with the last stage.
  if (look.stages > 0) Icon(line, "ui/tick_right", Around(Anchor::right, {-50, -1}, {28, 28}));
  // WithClick plays the button sound before buy runs, so callers pass the bare purchase.
  row.button = &AddButton(line, look.control, At(Anchor::right, {0, -1}, {100, 46}),
                          {.tone = Tone::ink, .labelled = true, .textSize = 17}, WithClick(std::move(buy)));
  row.button->label->wraps = false;
  return row;
}

}  // namespace

void BuildPowerUpPanel(Stage& stage, Object& screen) {
  auto& panel = stage.managers.Add<BuyPowerUps>();
  ReadUpgrades(panel);
  panel.blueDotImage = Picture::Load("ui/dot_blue");
  panel.redDotImage = Picture::Load("ui/dot_red");
  // The container has to be on the stage already; BuildCatalogue adds it.
  panel.shopItemContainer = &stage.Get<ShopItemContainer>().Owner();

  // Room for the header, four rows and 8 to spare: 38 + 4 * 55 + 8 = 266. A fifth row needs the 4
  // changed too.
  Object& card = Card(screen, At(Anchor::bottom, {0, 132}, {kCardWidth, kHeaderHeight + 4 * kRowHeight + 8}));
  Caption(card, "ShopPowerUpHeaderText", At(Anchor::top, {0, -5}, {kRowWidth, 30}), kHeading.OfSize(19));
  // The 0 stages leave out the dots and the tick. The other rows take the default of kStages. The
  // callbacks refer to the BuyPowerUps component itself, which must outlive the buttons.
  panel.flare =
      AddRow(card, 0, {"buyFlares", "pickups/flares", "ShopFlaresText", 0}, [&] { panel.buyFlares(); });
  panel.shield =
      AddRow(card, 1, {"buyShield", "pickups/shield", "ShopShieldText"}, [&] { panel.buyShield(); });
  panel.booster =
      AddRow(card, 2, {"buyBooster", "pickups/boost", "ShopBoostText"}, [&] { panel.buyBooster(); });
  panel.ammo = AddRow(card, 3, {"buyAmmo", "pickups/gun", "ShopAmmoText"}, [&] { panel.buyAmmo(); });
}

void BuildNotEnoughCoinsPopup(Stage& stage, Object& screen) {
  auto& panel = stage.Get<BuyPowerUps>();
  const Popup popup = AddPopup(screen, "notEnoughCoins", WithClick([&] { panel.ClosePopupPanel(); }));
  popup.title->text = LocalizationManager::Text("ShopPopupNotEnoughCoinsText");
  popup.message->text = LocalizationManager::Text("ShopWarningMsgText");
  popup.close->label->text = LocalizationManager::Text("ShopPopupOKButtonText");
  // Passed without WithClick, because WatchForFreeCoins plays the sound itself.
  AddButton(*popup.buttons, "video", Sized(kPopupButtonWidth, 62),
            {.tone = Tone::coin, .icon = "video", .caption = "ShopWatchVideoText", .textSize = 16},
            WatchForFreeCoins);

  // Both managers get the same overlay, so they act on one popup. It is not shown here.
  panel.popupPanel = popup.overlay;
  stage.Get<BackHomeManager>().notEnoughCoinsShopPopup = popup.overlay;
}

}  // namespace zephrane
