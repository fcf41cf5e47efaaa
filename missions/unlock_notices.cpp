/*
 * Compares a career level with the unlock levels and shows a notice for what matches. The checks
 * for flares, the gun, a plane and the upgrades are independent, so one level can bring several
 * notices or none. They all end in Announce, which opens the panel and fills one of the two text
 * lines. Show only adds, so Hide has to clear what an earlier level left.
 */
#include "missions/unlock_notices.h"

#include <algorithm>

#include "core/localization_manager.h"
#include "core/store_keys.h"
#include "flight/player_manager.h"
#include "frontend/buy_power_ups.h"
#include "frontend/shop_handler.h"
#include "frontend/shop_item.h"
#include "missions/mission_manager.h"
#include "missions/weapon_controls.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

using Texts = LocalizationManager;

constexpr int kFirstFlares = 5;
constexpr std::size_t kShield = 0;  // among the upgrades

// Indexed by stage alone, so the three kinds of upgrade share these lines and the picture tells
// them apart. Through the addresses, the text is read only when a notice is shown.
const std::array kStageTexts{
    &Texts::GameOverUpgradeShieldStage1TextString, &Texts::GameOverUpgradeShieldStage2TextString,
    &Texts::GameOverUpgradeShieldStage3TextString, &Texts::GameOverUpgradeShieldStage4TextString,
    &Texts::GameOverUpgradeShieldStage5TextString};

}  // namespace

void UnlockNotices::Show(int level) const {
  if (level == buyPowerUps->flaresUnlocksAtLevel) AnnounceFlares();
  if (level == kGunUnlocksAtLevel) AnnounceItem(*unlockImageBullet, Texts::GameOverBulletsTextString);
  AnnouncePlane(level);
  AnnounceUpgrades(level);
}

void UnlockNotices::Hide() const {
  for (Object* object : {panel, NewItemsUnlockedBG, &unlockText1->Owner(), &unlockText2->Owner(),
                         unlockImageFlares, unlockImageBullet, &unlockImagePlanes->Owner(), shopNotifier}) {
    object->Hide();
  }
  for (Object* image : upgradeImages) image->Hide();
}

// Writes the same count to the running game and to the store. It is set, not added to, so calling
// Show again at this level puts it back to 5.
void UnlockNotices::AnnounceFlares() const {
  AnnounceItem(*unlockImageFlares, Texts::GameOverFlaresTextString);
  shopNotifier->Show();
  PlayerManager::instance->flaresCount = kFirstFlares;
  Store::SetInt(StoreKey::kFlareCount, kFirstFlares);
  MissionManager::instance->SetFlaresBought("true");
}

void UnlockNotices::AnnouncePlane(int level) const {
  const std::vector<ShopItem*>& planes = ShopHandler::instance->shopItems;
  const auto found = std::ranges::find(planes, level, &ShopItem::unlocksAtLevel);
  // Only the first plane with this level is announced and marked.
  if (found == planes.end()) return;
  ShopItem& plane = **found;
  plane.unlocked1 = true;
  unlockImagePlanes->picture = plane.sprite->picture;
  AnnounceItem(unlockImagePlanes->Owner(), Texts::GameOverNewPlanesAvailableTextString + plane.Name());
  shopNotifier->Show();
}

void UnlockNotices::AnnounceUpgrades(int level) const {
  const std::array stageLevels{&buyPowerUps->shieldUpgradesUnlocksAtLevel,
                               &buyPowerUps->boosterUpgradeUnlocksAtLevel,
                               &buyPowerUps->ammoUpgradeUnlocksAtLevel};
  for (std::size_t kind = 0; kind < stageLevels.size(); ++kind) {
    const std::vector<int>& levels = *stageLevels[kind];
    // The position in the list is the stage: with levels 3, 7 and 12, level 7 is found at index 1
    // and gets the second text. A match at a sixth stage would make at() throw.
    const auto stage = std::ranges::find(levels, level);
    if (stage == levels.end()) continue;
    Announce(*upgradeImages[kind], *unlockText2, *kStageTexts.at(stage - levels.begin()));
    if (kind == kShield) NewItemsUnlockedBG->Show();
    shopNotifier->Show();
  }
}

void UnlockNotices::AnnounceItem(Object& picture, const std::string& text) const {
  Announce(picture, *unlockText1, text);
  NewItemsUnlockedBG->Show();
}

void UnlockNotices::Announce(Object& picture, Label& line, const std::string& text) const {
  panel->Show();
  picture.Show();
  line.Owner().Show();
  line.text = text;
}

}  // namespace zephrane
