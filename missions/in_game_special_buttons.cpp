/*
 * Shows the ability button of the selected plane and spends its charges. The three selection
 * methods go through Offer, which refills that plane's counter, and the three use methods go
 * through SpendCharge before they trigger the ability. All three abilities share the same bars and
 * fillAmt.
 */
#include "missions/in_game_special_buttons.h"

#include "core/save_manager.h"
#include "flight/plane.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zephrane {
namespace {

constexpr int kCharges = 10;

void SetShown(const std::vector<Object*>& objects, bool shown) {
  for (Object* object : objects) object->SetShown(shown);
}

}  // namespace

void InGameSpecialButtons::OnEnable() {
  fillAmt = 1;
  DisableAll();
}

void InGameSpecialButtons::OnStart() { instance = this; }

void InGameSpecialButtons::DisableAll() {
  for (const auto* objects : {&specialPowerUpLeftPanel, &specialPowerUpRightPanel, &bgPanel, &shieldButtons,
                              &boosterButtons, &shockwaveButtons}) {
    SetShown(*objects, false);
  }
}

void InGameSpecialButtons::ShieldPlaneSelected() {
  Offer(shieldButtons, shieldCount, Color::Bytes(0, 137, 255));
}

void InGameSpecialButtons::BoosterPlaneSelected() {
  Offer(boosterButtons, boosterCount, Color::Bytes(255, 138, 138));
}

void InGameSpecialButtons::ShockwavePlaneSelected() {
  Offer(shockwaveButtons, shockwaveCount, Color::Bytes(255, 207, 0));
}

void InGameSpecialButtons::OnUseShield() {
  if (SpendCharge(shieldCount)) Plane::instance->TriggerInvulnerability();
}

void InGameSpecialButtons::OnUseBooster() {
  if (SpendCharge(boosterCount)) Plane::instance->SpeedBooster();
}

void InGameSpecialButtons::OnUseShockwave() {
  if (SpendCharge(shockwaveCount)) Plane::instance->DestroyMissilesInRadiusOfPlane();
}

// Takes the counter by reference, so the refill lands in the caller's own member. DisableAll has
// to come first: it hides both sides and every button set, leaving visible only what is shown
// after it.
void InGameSpecialButtons::Offer(const std::vector<Object*>& buttons, int& charges, Color color) {
  DisableAll();
  SetShown(SaveManager::Instance->state.switchPos ? specialPowerUpLeftPanel : specialPowerUpRightPanel, true);
  SetShown(bgPanel, true);
  SetShown(buttons, true);
  for (Image* bar : powerColor) bar->color = color;
  charges = kCharges;
  ShowCharges(charges);
}

bool InGameSpecialButtons::SpendCharge(int& charges) {
  // Without a plane no charge is lost, and false keeps the caller from using the null handle.
  if (!Plane::instance) return false;
  ShowCharges(--charges);
  // The last charge hides the button but still returns true, so the tenth use fires its ability
  // too.
  if (charges <= 0) DisableAll();
  return true;
}

void InGameSpecialButtons::ShowCharges(int charges) {
  // The cast avoids integer division: 7 charges of 10 fill the bar to 0.7 rather than 0.
  fillAmt = charges > 0 ? static_cast<float>(charges) / kCharges : 0;
  for (Image* bar : powerColor) bar->fill = fillAmt;
}

}  // namespace zephrane
