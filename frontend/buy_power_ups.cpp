/*
 * Sells the three upgrades through one shared path: UpgradeOf turns a Kind into a table entry that
 * names the lists, widgets, store keys and plane field, and Buy and the drawing methods work from
 * that entry. One store key holds the next stage to buy, another the seconds in force, from which
 * ownership is worked out. OnStart creates missing keys and then draws the panel; a purchase
 * writes the store, pays and redraws its row. Flares take a separate path, being a count with a
 * limit and not stages.
 */
#include "frontend/buy_power_ups.h"

#include <algorithm>

#include "core/localization_manager.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "core/store_keys.h"
#include "flight/plane.h"
#include "flight/player_manager.h"
#include "missions/mission_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

using Row = BuyPowerUps::Row;
using Texts = LocalizationManager;

constexpr Color kForSale = Color::Bytes(109, 212, 78);
constexpr int kLastStage = BuyPowerUps::kStages - 1;

constexpr std::string_view kFlareMultiplierKey = "fmultiplier";
constexpr std::string_view kShieldMultiplierKey = "smultiplier";
constexpr std::string_view kBoostMultiplierKey = "bmultiplier";
constexpr std::string_view kGunMultiplierKey = "amultiplier";

int Level() { return MissionManager::instance->playerLevel; }
int Coins() { return Store::GetInt(StoreKey::kCoins); }
int FlaresHeld() { return Store::GetInt(StoreKey::kFlareCount); }

void CreateKey(std::string_view key, int value) {
  // Writes only where nothing is stored, so a restart keeps the player's progress.
  if (!Store::Has(key)) Store::SetInt(key, value);
}

void Pay(int cost) {
  ScoreHandler::instance->removeSpecialPoints(cost);
  // The buyers store the flare count or the seconds before they call Pay, so this flush covers
  // them too.
  Store::Flush();
}

void SetCaption(const Row& row, const std::string& caption, Color color) {
  row.button->label->text = caption;
  row.button->label->color = color;
}

void ShowPrice(const Row& row, int cost) {
  // Switches the button on whatever the level or the stock, so a caller must apply its own limits
  // afterwards.
  row.button->SetInteractable(true);
  row.coinImage->Owner().Show();
  row.priceText->text = std::to_string(cost);
}

void TakeOffSale(const Row& row, std::string reason) {
  row.button->SetInteractable(false);
  row.coinImage->Owner().Hide();
  row.priceText->text = std::move(reason);
}

void LockUntil(const Row& row, int level) {
  TakeOffSale(row, Texts::ShopTopGreyUnlockTextString + std::to_string(level));
}

void ShowCaption(const Row& row, int unlocksAtLevel, const std::string& caption) {
  if (Level() < unlocksAtLevel) return SetCaption(row, Texts::ShopRightLockedString, kWhite);
  SetCaption(row, caption, kForSale);
}

}  // namespace

// All that tells one kind of upgrade from another.
struct BuyPowerUps::Upgrade {
  using List = std::vector<int> BuyPowerUps::*;

  // Pointers to members, and not to objects, let one static table describe the rows and lists of
  // the panel it is applied to.
  Row BuyPowerUps::*row;
  List levels, costs, seconds;
  Picture BuyPowerUps::*litDot;
  std::string_view stageKey, secondsKey;
  bool storedAsFloat;
  // References, so the table follows the texts if they are reassigned after it is built.
  const std::string &caption, &suffix;
  float Plane::*planeSeconds;
  void (*markBought)(MissionManager&);
};

// The Kind is the index into the table, so the entries must stand in the order of the enum:
// shield, booster, ammo.
const BuyPowerUps::Upgrade& BuyPowerUps::UpgradeOf(Kind kind) {
  static const Upgrade upgrades[] = {
      {.row = &BuyPowerUps::shield,
       .levels = &BuyPowerUps::shieldUpgradesUnlocksAtLevel,
       .costs = &BuyPowerUps::shieldCost,
       .seconds = &BuyPowerUps::speedBoosterTimerIncreUpgradeIconsImage,
       .litDot = &BuyPowerUps::blueDotImage,
       .stageKey = "shieldIndex",
       .secondsKey = StoreKey::kShieldSeconds,
       .storedAsFloat = false,
       .caption = Texts::ShopShieldUpgradeTextString,
       .suffix = Texts::ShopShieldTimeTextString,
       .planeSeconds = &Plane::InvulnerabilityBonusTime,
       .markBought = [](MissionManager& missions) { missions.SetShieldBought("true"); }},
      {.row = &BuyPowerUps::booster,
       .levels = &BuyPowerUps::boosterUpgradeUnlocksAtLevel,
       .costs = &BuyPowerUps::boosterCost,
       .seconds = &BuyPowerUps::speedBoosterTimerIncreUpgradeIconsImage,
       .litDot = &BuyPowerUps::redDotImage,
       .stageKey = "boosterIndex",
       .secondsKey = StoreKey::kBoostSeconds,
       .storedAsFloat = false,
       .caption = Texts::ShopBoostUpgradeTextString,
       .suffix = Texts::ShopBoostTimeTextString,
       .planeSeconds = &Plane::SpeedIncreaseTimer,
       .markBought = [](MissionManager& missions) { missions.SetBoosterBought("true"); }},
      {.row = &BuyPowerUps::ammo,
       .levels = &BuyPowerUps::ammoUpgradeUnlocksAtLevel,
       .costs = &BuyPowerUps::ammoCost,
       .seconds = &BuyPowerUps::bulletsReloadTimeUpgradeValue,
       .litDot = &BuyPowerUps::redDotImage,
       .stageKey = "ammoIndex",
       .secondsKey = StoreKey::kReloadSeconds,
       .storedAsFloat = true,
       .caption = Texts::ShopBoostUpgradeTextString,
       .suffix = Texts::ShopAmmoTimeTextString,
       .planeSeconds = &Plane::reloadTime,
       .markBought = [](MissionManager& missions) { missions.SetAmmoBought("true"); }}};
  return upgrades[static_cast<int>(kind)];
}

void BuyPowerUps::OnStart() {
  // Must come first, since drawing reads the keys created here.
  PrefsChecker();
  SetPowerUpItems();
}

void BuyPowerUps::PrefsChecker() {
  CreateKey(kFlareMultiplierKey, 1);
  // Takes the first stage's seconds, so the lists must be filled before OnStart.
  CreateKey(kShieldMultiplierKey, speedBoosterTimerIncreUpgradeIconsImage.front());
  CreateKey(kBoostMultiplierKey, speedBoosterTimerIncreUpgradeIconsImage.front());
  CreateKey(kGunMultiplierKey, bulletsReloadTimeUpgradeValue.front());
  for (Kind kind : kKinds) CreateKey(UpgradeOf(kind).stageKey, 0);
}

int BuyPowerUps::GetFMultiplier() const { return Store::GetInt(kFlareMultiplierKey, 1); }
int BuyPowerUps::GetSMultiplier() const { return Store::GetInt(kShieldMultiplierKey); }
int BuyPowerUps::GetBMultiplier() const { return Store::GetInt(kBoostMultiplierKey); }

int BuyPowerUps::NextStage(Kind kind) {
  // Keeps the result usable as an index into the five-item lists: a stored 7 gives 4, and a
  // negative value gives 0.
  return std::clamp(Store::GetInt(UpgradeOf(kind).stageKey), 0, kLastStage);
}

void BuyPowerUps::SetNextStage(Kind kind, int index) { Store::SetInt(UpgradeOf(kind).stageKey, index); }

// The stage key cannot tell the fifth stage from the fourth, but the stored seconds can.
int BuyPowerUps::OwnedStages(Kind kind) const {
  const Upgrade& upgrade = UpgradeOf(kind);
  const float stored =
      upgrade.storedAsFloat ? Store::GetFloat(upgrade.secondsKey) : Store::GetInt(upgrade.secondsKey);
  // Finds the stage whose seconds equal the stored ones. With 5, 7, 9, 11 and 13, a stored 9 means
  // three stages owned, and a value not in the list means none. The first match wins, so the
  // seconds must differ from stage to stage, and each list needs an item for every stage.
  for (int stage = 0; stage < kStages; ++stage) {
    if ((this->*upgrade.seconds)[stage] == stored) return stage + 1;
  }
  return 0;
}

int BuyPowerUps::LevelOfNextStage(Kind kind) const {
  return (this->*UpgradeOf(kind).levels)[NextStage(kind)];
}

void BuyPowerUps::SetPowerUpItems() {
  MissionManager& missions = *MissionManager::instance;
  // The |= only ever adds an unlock; one already given stays, even if the level is too low.
  missions.flaresUnlocked |= Level() >= flaresUnlocksAtLevel;
  missions.shieldUnlocked |= Level() >= shieldUpgradesUnlocksAtLevel.front();
  missions.boosterUnlocked |= Level() >= boosterUpgradeUnlocksAtLevel.front();
  missions.ammoUnlocked |= Level() >= ammoUpgradeUnlocksAtLevel.front();

  ShowCaption(flare, flaresUnlocksAtLevel, Texts::ShopFlaresBuyTextString);
  DrawFlares();
  for (Kind kind : kKinds) {
    const Upgrade& upgrade = UpgradeOf(kind);
    ShowCaption(this->*upgrade.row, LevelOfNextStage(kind), upgrade.caption);
    DrawUpgrade(kind);
  }
  if (Level() >= LevelOfNextStage(Kind::ammo)) {
    Log::Debug(IsComplete(Kind::ammo) ? "ammoCompletelyUpgraded" : "ammoCompletelyUpgraded not");
  }
}

void BuyPowerUps::DrawFlares() {
  // Set before the level test, so the count shows on a locked row too.
  flare.valueText->text = Format("{}/{}", FlaresHeld(), flaresMaxLimit);
  if (Level() < flaresUnlocksAtLevel) return LockUntil(flare, flaresUnlocksAtLevel);

  ShowPrice(flare, flareCost);
  // ShowPrice has just switched the button on; with 5 of 5 flares held it goes off again.
  flare.button->SetInteractable(FlaresHeld() < flaresMaxLimit);
  // The flare plane flies with a count of its own.
  if (!SaveManager::Instance->state.flarePlaneSelected) {
    PlayerManager::instance->flaresCount = std::min(FlaresHeld(), flaresMaxLimit);
  }
}

void BuyPowerUps::DrawUpgrade(Kind kind) {
  const Upgrade& upgrade = UpgradeOf(kind);
  const Row& row = this->*upgrade.row;
  const int stage = NextStage(kind);
  row.valueText->text = std::to_string((this->*upgrade.seconds)[stage]) + upgrade.suffix;
  // The last stage remains the next one after it is bought, so ownership, and not the index,
  // decides whether a price is shown.
  if (IsComplete(kind)) {
    TakeOffSale(row, "");
  } else {
    ShowPrice(row, (this->*upgrade.costs)[stage]);
  }
  SetupUpgradeImages(kind);
  // Has to follow ShowPrice, which would switch a locked row back on.
  LockNextUpgrade(kind);
}

void BuyPowerUps::SetupUpgradeImages(Kind kind) {
  const Upgrade& upgrade = UpgradeOf(kind);
  const int owned = OwnedStages(kind);
  // Only lights dots; those beyond the owned count keep their picture.
  for (int dot = 0; dot < owned; ++dot) (this->*upgrade.row).dots[dot]->picture = this->*upgrade.litDot;
}

void BuyPowerUps::LockNextUpgrade(Kind kind) {
  const int level = LevelOfNextStage(kind);
  if (Level() < level) LockUntil(this->*UpgradeOf(kind).row, level);
}

void BuyPowerUps::buyFlares() {
  // Too few coins and a full stock open the same popup.
  if (Coins() < flareCost || FlaresHeld() >= flaresMaxLimit) {
    OpenPopupPanel();
  } else {
    // The clamp needs a limit of at least 1. With 4 flares held, a multiplier of 3 and a limit of
    // 5, the player ends with 5 and pays the same flareCost.
    const int added = std::clamp(GetFMultiplier(), 1, flaresMaxLimit);
    Store::SetInt(StoreKey::kFlareCount, std::min(FlaresHeld() + added, flaresMaxLimit));
    MissionManager::instance->SetFlaresBought("true");
    Pay(flareCost);
  }
  DrawFlares();
}

void BuyPowerUps::Buy(Kind kind) {
  if (IsComplete(kind)) return;
  const Upgrade& upgrade = UpgradeOf(kind);
  // Read once and kept, because the index moves on below while the cost, the seconds and the last
  // test belong to the stage being bought.
  const int stage = NextStage(kind);
  const int cost = (this->*upgrade.costs)[stage];
  // Tested before the level: a lack of coins opens the popup, while a level that is too low ends
  // the purchase silently.
  if (Coins() < cost) return OpenPopupPanel();
  if (Level() < LevelOfNextStage(kind)) return;

  const int seconds = (this->*upgrade.seconds)[stage];
  // A plane that exists gets the new time at once; the store is written either way.
  if (Plane::instance) *Plane::instance.*upgrade.planeSeconds = seconds;
  // The type must match the one OwnedStages reads for this key, or the stage would not be
  // recognised as owned.
  if (upgrade.storedAsFloat) {
    Store::SetFloat(upgrade.secondsKey, seconds);
  } else {
    Store::SetInt(upgrade.secondsKey, seconds);
  }
  upgrade.markBought(*MissionManager::instance);
  Pay(cost);
  Log::Debug(Format("SI {}", stage + 1));
  // Buying stage index 3 moves the key to 4, and buying index 4 leaves it there, so it stays a
  // valid index.
  SetNextStage(kind, std::min(stage + 1, kLastStage));

  DrawUpgrade(kind);
  // Tests the stage just bought, since the key reads 4 after both the fourth and the fifth
  // purchase.
  if (stage == kLastStage) (this->*upgrade.row).button->Owner().Hide();
}

void BuyPowerUps::OpenPopupPanel() {
  // A second call while the popup is open would find the container hidden and record that, and
  // closing would then leave it hidden.
  if (popupPanel->IsShown()) return;
  rowWasShown = shopItemContainer->IsShown();
  popupPanel->Show();
  shopItemContainer->Hide();
}

void BuyPowerUps::ClosePopupPanel() {
  popupPanel->Hide();
  // Restores what was noted at opening and does not simply show the container.
  shopItemContainer->SetShown(rowWasShown);
}

}  // namespace zephrane
