/*
 * Keeps the tag texts in one place, so that code compares an object's tag with a constant and not
 * with a literal. The rotate buttons, for instance, choose their side this way.
 */
#pragma once

#include <string_view>

namespace zephrane {

// Tags decide every contact.
namespace Tag {

constexpr std::string_view kPlayer = "Player";
constexpr std::string_view kShockwave = "Shockwave";
constexpr std::string_view kFlares = "Flares";
constexpr std::string_view kPlayerBullets = "PlayerBullets";
constexpr std::string_view kMissile = "Missile";
constexpr std::string_view kEnemyPlanes = "EnemyPlanes";
constexpr std::string_view kEnemyBullets = "EnemyBullets";
// The text differs from the constant's name: an object must carry the full OpponentPlayer to
// match.
constexpr std::string_view kOpponent = "OpponentPlayer";
constexpr std::string_view kCoin = "Coin";
constexpr std::string_view kBonus = "Bonus";
constexpr std::string_view kLife = "Life";
constexpr std::string_view kLeftButton = "LeftButton";
constexpr std::string_view kRightButton = "RightButton";

}  // namespace Tag

}  // namespace zephrane
