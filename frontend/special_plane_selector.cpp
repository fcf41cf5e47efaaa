/*
 * Fills the labels for the special plane on the carousel's current page and saves that plane as
 * the choice for the next run.
 */
#include "frontend/special_plane_selector.h"

#include <array>

#include "core/localization_manager.h"
#include "core/save_manager.h"
#include "frontend/shop_item.h"
#include "frontend/shop_item_properties.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

// In page order. These are pointers, so the text is read when a page is shown.
constexpr std::array kCaptions{
    &LocalizationManager::startWithShieldString, &LocalizationManager::startWithFlaresString,
    &LocalizationManager::continousFireBulletsString, &LocalizationManager::startWithBoosterString,
    &LocalizationManager::startWithShockWaveString};

void StoreChoice(int specialIndex) {
  if (!SaveManager::Instance) return;
  SaveManager::Instance->state.specialPlaneSelected = specialIndex;
  SaveManager::Instance->UpdateState();
}

}  // namespace

void SpecialPlaneSelector::ClearChoice() { StoreChoice(0); }

void SpecialPlaneSelector::OnSelectPlane(int index) {
  Percentage(index);
  // Shifted by one because 0 is stored for no special plane: page 2 is saved as 3.
  StoreChoice(index + 1);
}

void SpecialPlaneSelector::Percentage(int index) {
  // at() throws if the page has no matching item.
  const ShopItem& plane = *shopItems.at(index + 1);
  planeNameText->text = plane.Name();
  plane.Properties().Stats().Show(*specialSpeedMultiplierText, *specialTurningRadiusText,
                                  *specialFireRateText);
  // Pages after the fifth have no caption and leave the label as it is.
  if (index < std::ssize(kCaptions)) planeSpecialityText->text = *kCaptions[index];
}

}  // namespace zephrane
