#pragma once

#include <functional>
#include <string>
#include <vector>

// Each fills a layer of its own with one card, whose control "close" calls close.
namespace zephrane {

class Object;
class StandInAds;

// The layer destroys itself when the video ends.
void BuildVideoCard(Object& layer, const StandInAds& ads, std::function<void()> close);
void BuildLeaderboardCard(Object& layer, const std::vector<std::string>& leaderboards,
                          std::function<void()> close);

}  // namespace zephrane
