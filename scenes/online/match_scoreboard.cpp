/*
 * Builds the scoreboard shown during a match and ties it to the run screen. BuildMatchScoreboard
 * reads inGameGUI from GUIManager, so the run screens must exist by then. It hangs a hidden plate
 * on that screen, adds the MultiGameManager to the plate and gives it the player's strip and one
 * row for each player. A MatchFeed on the run screen then receives the board and the exit group.
 */
#include "core/gui_manager.h"
#include "missions/in_game_gui.h"
#include "online/match_feed.h"
#include "online/multi_game_manager.h"
#include "online/plus_score_text.h"
#include "scenes/builders.h"
#include "scenes/online/online_screens.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kWidth = 184;
constexpr TextStyle kCell = kSkyText.OfSize(14).OneLine();

// Just off the plate's right edge.
PlusScoreText& AddScorePopup(Object& row) {
  Object& box = AddBox(row, "scorePopup", Cell(kWidth + 6, 56, 30));
  auto& popup = box.Add<PlusScoreText>();
  const TextStyle style = kHeading.With(Align::left);
  popup.text = &Text(box, "", At(Anchor::top, {0, 0}, {56, 16}), style.OfSize(15));
  popup.writtenScoretext = &Text(box, "", At(Anchor::bottom, {0, 1}, {56, 13}), style.OfSize(12));
  Box::Of(*popup.writtenScoretext).alpha = 0.75f;
  popup.text->lineSpacing = popup.writtenScoretext->lineSpacing = 1;
  popup.plusColor = kCoin;
  popup.minusColor = kDanger;
  return popup;
}

void AddStrip(Object& plate, MultiGameManager& board) {
  Object& strip = AddBox(plate, "strip", At(Anchor::top, {0, -2}, {kWidth, 36}));
  board.playerWrittenScoreText =
      &Text(strip, "", Cell(10, 110, 15, 8), kCell.OfSize(12).With(Align::left).With(kMist));
  board.playerIdText = &Text(strip, "", Cell(10, 110, 17, -7), kCell.OfSize(13).With(Align::left));
  // The name column ends at 120, where the score starts; the score ends at 174, 10 short of the
  // plate's edge.
  board.playerScoreText = &Text(strip, "", Cell(120, 54, 32), kHeading.With(kCoin).With(Align::right));
  board.playerPlusScoreText = &AddScorePopup(strip);
  Panel(plate, At(Anchor::top, {0, -38}, {kWidth - 20, 1}), kWhite.WithAlpha(0.3f), 0);
}

// The scoreboard moves the rows up and down; the place numbers stay.
void AddRow(Object& plate, MultiGameManager& board, int index) {
  // Rows are 28 high and 30 apart: index 0 is at -55, index 2 at -115. The plate's height of 194
  // has to grow with the number of players.
  const Place place = Around(Anchor::top, {0, -55.f - 30 * index}, {kWidth, 28});
  Text(AddBox(plate, "place", place), std::to_string(index + 1), Cell(8, 16, 22), kCell.With(kMist));

  Object& row = AddBox(plate, "row", place);
  // The colour is fixed to the row and not to the place, so the row of index 0 stays marked
  // wherever it moves.
  const TextStyle style = kCell.With(index == 0 ? kCoin : kWhite);
  board.playersGo[index] = &row;
  board.playerIdTexts[index] = &Text(row, "", Cell(28, 104, 22), style.With(Align::left));
  board.playerScoreTexts[index] = &Text(row, "", Cell(134, 40, 22), style.With(Align::right));
  // The popup is a child of the row, so it moves along with it.
  board.playersPlusScoreTexts[index] = &AddScorePopup(row);
}

}  // namespace

void BuildMatchScoreboard(Stage& stage) {
  InGameGUI& run = *stage.Get<GUIManager>().inGameGUI;
  Object& plate = Panel(run.Owner(), At(Anchor::topLeft, {kMargin, -72}, {kWidth, 194}), kGlass).Owner();
  plate.name = "scoreboard";
  plate.Hide();

  auto& board = plate.Add<MultiGameManager>();
  AddStrip(plate, board);
  for (int index = 0; index < kMatchPlayers; ++index) AddRow(plate, board, index);

  // Added after the screen's own component, which hides the exit group each time it is shown.
  auto& feed = run.Owner().Add<MatchFeed>();
  // The feed sits on the run screen and not on the plate, so hiding the plate does not hide the
  // feed's own object.
  feed.scoreboard = &board;
  feed.exitGroup = run.multiGo;
}

}  // namespace zephrane
