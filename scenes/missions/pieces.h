#pragma once

#include "missions/objective_indicator.h"
#include "missions/objective_list.h"
#include "scenes/theme/theme.h"

// What several of the screens around a run are made of.
namespace zephrane {

constexpr float kCardInnerWidth = 344;

// Both are for a card that is a column.
ObjectiveList BuildObjectiveList(Object& card);
ObjectiveIndicator BuildCardIndicator(Object& card);

// A short bar for each objective, as high as the place.
ObjectiveIndicator BuildObjectiveIndicator(Object& parent, const Place& place, float barWidth, Color pending,
                                           Color met);

// The level and coin pills, which keep themselves up to date.
void BuildCareerHeader(Object& screen, Color plateColor = Theme::kGlass);

}  // namespace zephrane
