#pragma once

#include <string_view>

// The keys in the store that more than one component uses.
namespace zephrane::StoreKey {

inline constexpr std::string_view kCoins = "SPECIALPOINTS";
inline constexpr std::string_view kSoundStatus = "SoundStatus";  // "true" or "false"
inline constexpr std::string_view kControllerIndex = "controllerIndex";
inline constexpr std::string_view kFlareCount = "fcount";
inline constexpr std::string_view kShieldSeconds = "scount";
inline constexpr std::string_view kBoostSeconds = "bcount";
inline constexpr std::string_view kReloadSeconds = "acount";

}  // namespace zephrane::StoreKey
