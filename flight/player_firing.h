#pragma once

#include <map>
#include <string>

#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace zephrane {

class Button;
class Image;
class Label;

// What one plane fires.
struct Volley {
  int guns = 2;
  Template flash, bullet;
};

// The fire-button gun, with a magazine that reloads by itself once it is empty. Each gun panel has one.
class PlayerFiring : public Component {
 public:
  static inline Handle<PlayerFiring> instance;  // the gun whose panel was shown last
  static constexpr int kMagazine = 100;

  std::map<std::string, Volley> volleys;  // by plane name
  Volley plainVolley;                     // for a plane without a row

  Image* bulletPower = nullptr;
  Picture bulletsEmpty, bulletsFilled;
  Button* fireBulletBtn = nullptr;
  Image* magazineIcon = nullptr;
  Label* countdownText = nullptr;
  Image* emptyIndication = nullptr;
  Image* emptyIndication2 = nullptr;

  float bulletFireRate = 0;  // tenths of a second between volleys
  int bulletCount = kMagazine;
  bool isFiring = false;
  float bulletPowerUpTime = 30;  // reload seconds left
  float increaseReloadTime = 30;

  void TriggerFire(bool held) { isFiring = held; }
  void StartFire();
  void ResetFiring();

  void OnEnable() override;
  void OnFrame() override;

 private:
  void FireGuns();
  void ClickEmpty();
  void Reload();
  void ShowLoaded(bool loaded);
  void ShowEmptyIndicators(bool on);
  void UpdateMagazineBar();

  double nextFire = 0;
  float flashTime = 1;
};

}  // namespace zephrane
