#pragma once

#include <array>
#include <string>

namespace zephrane {

class BuyPowerUps;
class Image;
class Label;
class Object;

// What the game-over screen says a new career level brings: flares, the gun, a plane or an upgrade.
struct UnlockNotices {
  BuyPowerUps* buyPowerUps = nullptr;

  Object* panel = nullptr;               // holds the heading and the notices
  Object* NewItemsUnlockedBG = nullptr;  // not for a stage of the boost or the gun alone
  Label* unlockText1 = nullptr;          // flares, the gun or a plane
  Label* unlockText2 = nullptr;          // an upgrade stage
  Object *unlockImageFlares = nullptr, *unlockImageBullet = nullptr;
  Image* unlockImagePlanes = nullptr;
  std::array<Object*, 3> upgradeImages{};  // shield, boost, gun
  Object* shopNotifier = nullptr;          // a badge on the shop button

  // Also hands out the first flares and marks the announced plane as reached.
  void Show(int level) const;
  void Hide() const;

 private:
  void AnnounceFlares() const;
  void AnnounceItem(Object& picture, const std::string& text) const;
  void AnnouncePlane(int level) const;
  void AnnounceUpgrades(int level) const;
  void Announce(Object& picture, Label& line, const std::string& text) const;
};

}  // namespace zephrane
