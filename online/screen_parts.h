#pragma once

#include <vector>

#include "platform/render/picture.h"

// What the lobby, the match result and the tournament screen have in common.
namespace zephrane {

class Label;
class Object;

int CoinBalance();
// Moves the coin count, with the plate it stands on, clear of the notch on three tall phones.
void LowerOnTallScreens(Label& coinsText);

// The id may be anything that a server sent.
const Picture& PictureOfPlane(int planeId, const std::vector<Picture>& pictures, const Picture& placeholder);

void LeaveForMainMenu(Object& screen);
void LeaveForShop(Object& screen);

}  // namespace zephrane
