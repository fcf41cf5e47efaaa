/*
 * Builds the objective list, the objective indicator and the career header for the screens around
 * a run. The list and the indicator are returned as structs of pointers into the object tree, with
 * one entry per objective kind, while the header's component stays on the screen.
 */
#include "scenes/missions/pieces.h"

#include "missions/career_header.h"
#include "missions/objective.h"

namespace zephrane {

ObjectiveList BuildObjectiveList(Object& card) {
  constexpr float kTickSize = 26, kIndent = kTickSize + 14;
  ObjectiveList list;
  list.rightTick = Picture::Load("ui/tick_right");
  list.wrongTick = Picture::Load("ui/tick_wrong");

  Object& rows = Theme::Column(card, Sized(kCardInnerWidth, 0), 2);
  for (int row = 0; row < kObjectiveKinds; ++row) {
    // The text takes 304 of the 344 and starts at 40. The tick is its child, placed 36 left of
    // that edge, so it covers 4 to 30 of the row and is hidden along with the text.
    const Place line = At(Anchor::right, {0, 0}, {kCardInnerWidth - kIndent, 40});
    Label& text = Theme::Text(rows, "", line, {.size = 17, .align = Align::left});
    list.missionsText.push_back(&text);
    list.ObjTickObjects.push_back(
        &Theme::Icon(text.Owner(), "", At(Anchor::left, {4 - kIndent, 0}, {kTickSize, kTickSize})));
  }
  return list;
}

ObjectiveIndicator BuildCardIndicator(Object& card) {
  return BuildObjectiveIndicator(card, Sized(kCardInnerWidth, 6), 44, Theme::kSlate.WithAlpha(0.25f),
                                 kMetColor);
}

ObjectiveIndicator BuildObjectiveIndicator(Object& parent, const Place& place, float barWidth, Color pending,
                                           Color met) {
  // Taken from the place's size, so the height must be given there and not by stretched anchors.
  // At 6, the bars lie 5 apart and have corners of radius 3.
  const float height = place.size.y;
  ObjectiveIndicator indicator;
  indicator.objIndicatorGo = &Theme::Row(parent, place, height - 1);
  // Index 0 is pending and 1 is met; the bars start as pending.
  indicator.objColor = {pending, met};
  for (int bar = 0; bar < kObjectiveKinds; ++bar) {
    indicator.objImages.push_back(
        &Theme::Panel(*indicator.objIndicatorGo, Sized(barWidth, height), pending, height / 2));
  }
  return indicator;
}

void BuildCareerHeader(Object& screen, Color plateColor) {
  const Theme::Pill level = Theme::LevelPill(screen), coins = Theme::CoinPill(screen);
  level.plate->color = coins.plate->color = plateColor;

  auto& header = screen.Add<CareerHeader>();
  header.levelbg = &level.plate->Owner();
  header.currentLevel = level.label;
  header.specialPointsText = coins.label;
}

}  // namespace zephrane
