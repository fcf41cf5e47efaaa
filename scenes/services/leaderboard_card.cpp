/*
 * Lists leaderboards in one column: a caption for each, then its scores or a note that there are
 * none. The scores are read from StandInGames once, while the card is built, so an open card does
 * not follow later changes. The overlay is shown last, when the column is complete.
 */
#include "platform/desktop/stand_in_games.h"
#include "platform/services/service_settings.h"
#include "scenes/services/cards.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kInnerWidth = 342;

// The place decides the look: 1 gets the coin colour, the rest the plain one. Each row bears the
// current user's name, since a score comes without one.
void AddScoreRow(Object& list, int place, std::int64_t score) {
  const bool best = place == 1;
  Object& row = Panel(list, Sized(kInnerWidth, 34), best ? kCoin : kMist, 10).Owner();
  Text(row, std::to_string(place), At(Anchor::left, {8, 0}, {30, 30}), kHeading.OfSize(18));
  Text(row, GamesService::Current().UserName(), At(Anchor::left, {48, 0}, {160, 30}),
       kBody.With(Align::left).OneLine());
  Text(row, std::to_string(score), At(Anchor::right, {-14, 0}, {116, 30}),
       kHeading.OfSize(19).With(Align::right));
}

void AddBoard(Object& card, const std::string& leaderboard) {
  // Any id but the career one gets the multiplayer caption.
  const bool isCareer = leaderboard == ServiceSettings::Current().careerLeaderboard;
  Caption(card, isCareer ? "boardCareer" : "boardMultiplayer", Sized(kInnerWidth, 28), kHeading.OfSize(19));

  const auto scores = StandInGames::Scores(leaderboard);
  if (scores.empty()) {
    Caption(Panel(card, Sized(kInnerWidth, 64), kMist, 12).Owner(), "boardEmpty", Fill(8),
            kBody.With(kSlate));
  }
  // Raised before use, so the first score gets place 1. Scores are not sorted here: their order as
  // delivered is their ranking.
  int place = 0;
  for (const auto score : scores) AddScoreRow(card, ++place, score);
}

}  // namespace

void BuildLeaderboardCard(Object& layer, const std::vector<std::string>& leaderboards,
                          std::function<void()> close) {
  Object& overlay = Overlay(layer, "leaderboards");
  Object& card = ColumnCard(overlay, Sized(kCardWidth, 0), 6);
  Caption(card, "boardTitle", Sized(kInnerWidth, 48), kTitle.OfSize(30));
  for (const auto& leaderboard : leaderboards) AddBoard(card, leaderboard);
  Caption(card, "boardStandIn", Sized(kInnerWidth, 56), kNote.OfSize(14));
  AddButton(card, "close", Sized(220, 56), {.tone = Tone::action, .caption = "closeString"},
            std::move(close));
  overlay.Show();
}

}  // namespace zephrane
