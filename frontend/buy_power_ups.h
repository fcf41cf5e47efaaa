#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zephrane {

class Button;
class Image;
class Label;

// The shop's power-up panel: sells flares, and five stages each of the shield, the boost and the gun.
// The shop is often open while no plane exists, so the store alone says what the player owns.
class BuyPowerUps : public Component {
 public:
  static inline Handle<BuyPowerUps> instance;

  static constexpr int kStages = 5;
  enum class Kind { shield, booster, ammo };

  // The widgets of one thing for sale.
  struct Row {
    Button* button = nullptr;
    Label* priceText = nullptr;  // the cost, or the level that unlocks it
    Image* coinImage = nullptr;
    Label* valueText = nullptr;  // the flares held, or the seconds of the next stage
    std::vector<Image*> dots;    // one for each stage
  };
  Row flare, shield, booster, ammo;

  int flaresUnlocksAtLevel = 10;
  int flareCost = 10;
  int flaresMaxLimit = 5;
  // Item i belongs to stage i + 1.
  std::vector<int> shieldUpgradesUnlocksAtLevel, boosterUpgradeUnlocksAtLevel, ammoUpgradeUnlocksAtLevel;
  std::vector<int> shieldCost, boosterCost, ammoCost;
  std::vector<int> speedBoosterTimerIncreUpgradeIconsImage;  // seconds of the shield and the boost alike
  std::vector<int> bulletsReloadTimeUpgradeValue;

  Picture blueDotImage, redDotImage;
  Object* popupPanel = nullptr;
  Object* shopItemContainer = nullptr;

  void PrefsChecker();
  void SetPowerUpItems();

  void buyFlares();
  void buyShield() { Buy(Kind::shield); }
  void buyBooster() { Buy(Kind::booster); }
  void buyAmmo() { Buy(Kind::ammo); }
  void ClosePopupPanel();

  // The next stage to buy, from 0. It stays on the last once that is owned.
  int GetShieldIndex() const { return NextStage(Kind::shield); }
  int GetBoosterIndex() const { return NextStage(Kind::booster); }
  int GetAmmoIndex() const { return NextStage(Kind::ammo); }
  void SetShieldIndex(int index) { SetNextStage(Kind::shield, index); }
  void SetBoosterIndex(int index) { SetNextStage(Kind::booster, index); }
  void SetAmmoIndex(int index) { SetNextStage(Kind::ammo, index); }

  // Takes the next stage off sale if the player's level is too low for it.
  void LockNextShieldUpgrade() { LockNextUpgrade(Kind::shield); }
  void LockNextBoosterUpgrade() { LockNextUpgrade(Kind::booster); }
  void LockNextAmmoUpgrade() { LockNextUpgrade(Kind::ammo); }
  // Lights a dot for each stage owned.
  void SetupShieldUpgradeImages() { SetupUpgradeImages(Kind::shield); }
  void SetupBoosterUpgradeImages() { SetupUpgradeImages(Kind::booster); }
  void SetupAmmoUpgradeImages() { SetupUpgradeImages(Kind::ammo); }

  int GetFMultiplier() const;  // flares for each purchase
  int GetSMultiplier() const;
  int GetBMultiplier() const;

  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  static constexpr Kind kKinds[] = {Kind::shield, Kind::booster, Kind::ammo};
  struct Upgrade;
  static const Upgrade& UpgradeOf(Kind kind);

  static int NextStage(Kind kind);
  static void SetNextStage(Kind kind, int index);
  int OwnedStages(Kind kind) const;
  bool IsComplete(Kind kind) const { return OwnedStages(kind) == kStages; }
  int LevelOfNextStage(Kind kind) const;
  void Buy(Kind kind);
  void DrawFlares();
  void DrawUpgrade(Kind kind);
  void SetupUpgradeImages(Kind kind);
  void LockNextUpgrade(Kind kind);
  void OpenPopupPanel();

  bool rowWasShown = true;  // before the popup opened: the special tab keeps the row hidden
};

}  // namespace zephrane
