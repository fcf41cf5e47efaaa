#pragma once

#include <functional>
#include <string_view>

#include "scenes/stage.h"

// What the builders of the shop share.
namespace zephrane {

class ShopItem;

// The planes are shown in a band this high, whose middle lies this far above the middle of the screen.
constexpr float kShowcaseHeight = 284;
constexpr float kShowcaseRise = 142;
constexpr float kRowRise = 22;  // of the row, above the middle of that band

// Once the catalogue is built. An unknown name is a Failure.
ShopItem& PlaneNamed(std::string_view name);

void BuildPowerUpPanel(Stage& stage, Object& screen);
void BuildNotEnoughCoinsPopup(Stage& stage, Object& screen);

// For an action that makes no sound of its own.
std::function<void()> WithClick(std::function<void()> action);
void WatchForFreeCoins();

}  // namespace zephrane
