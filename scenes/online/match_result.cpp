/*
 * Builds the result screen of an online match: one card with the verdict and the bet at the top, a
 * comparison of two players below, and a table of all players at the foot. BuildMatchResult
 * creates the MultiGameOver component, and three helpers store their labels and images in it.
 * Nearly all the texts start empty and are left for the component to fill. The lobby has to be
 * finished first, since its component and its manager are both linked here.
 */
#include "online/multi_game_over.h"
#include "online/multi_pregame.h"
#include "scenes/online/online_screens.h"
#include "scenes/shop/plane_pictures.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kInner = kCardWidth - 30;
constexpr TextStyle kName = TextStyle{}.OfSize(16).OneLine().With(Align::left);
constexpr TextStyle kSmall = kNote.OfSize(12).OneLine().With(Align::left);

// The parts follow each other by fixed offsets from the card's top: title 12 to 58, bet row 58 to
// 92, note 92 to 128, and the comparison from 132. Making one taller means moving those below it.
void AddVerdict(Object& card, MultiGameOver& result) {
  result.titleText = &Text(card, "", At(Anchor::top, {0, -12}, {kInner, 46}), kTitle);
  // The order matters to whoever picks by index: 0 is the danger colour, 1 the good one.
  result.titleTextColors = {kDanger, kGood};

  Object& bet = Row(card, At(Anchor::top, {0, -58}, {kInner, 34}), 8);
  result.betText = &Text(bet, "", Sized(170, 28), kNote.OfSize(18).OneLine().With(Align::right));
  Icon(bet, "ui/coin", Sized(28, 28));
  result.betAmtText = &Text(bet, "", Sized(140, 34), kHeading.OfSize(26).With(Align::left));
  result.betAmtInfoText = &Text(card, "", At(Anchor::top, {0, -92}, {kInner, 36}), kNote.OfSize(13));
}

void AddComparison(Object& well, int line, Label*& own, Label*& caption, Label*& rival) {
  // Lines start at 64, 89 and 114 for 0, 1 and 2. The last ends at 138, inside the well's height
  // of 146, so a fourth would not fit.
  Object& row = AddBox(well, "comparison", At(Anchor::top, {0, -64.f - 25 * line}, {kInner - 20, 24}));
  own = &Text(row, "", Cell(0, 100, 24), kHeading.OfSize(18));
  caption = &Text(row, "", Sized(136, 22), kNote.OfSize(13).OneLine());
  rival = &Text(row, "", At(Anchor::right, {0, 0}, {100, 24}), kHeading.OfSize(18));
}

void AddHeadToHead(Object& card, MultiGameOver& result) {
  Object& well = Panel(card, At(Anchor::top, {0, -132}, {kInner, 146}), kMist).Owner();
  Object& top = AddBox(well, "pilots", At(Anchor::top, {0, -6}, {kInner, 52}));
  result.playerPlaneImage = AddPlanePicture(top, Cell(8, 44, 44)).image;
  // The two halves mirror each other about 180. The player's plane takes 8 to 52 and the name 56
  // to 162; the rival's name takes 198 to 304 and the plane 308 to 352. These count from the left,
  // so a new card width means new numbers for the right half.
  result.playerIdText = &Text(top, "", Cell(56, 106, 22, 10), kName.OfSize(15));
  result.playerPic = &Icon(top, "", Cell(56, 20, 20, -12));
  // Starts at 80 to clear the small picture, which ends at 76. The rival has no such picture, so
  // that country gets the full 106.
  result.playerCountryText = &Text(top, "", Cell(80, 82, 18, -12), kSmall);
  Icon(top, "icons/versus", Sized(28, 28), kAction);
  result.opponentIdText = &Text(top, "", Cell(198, 106, 22, 10), kName.OfSize(15).With(Align::right));
  result.oppCountryText = &Text(top, "", Cell(198, 106, 18, -12), kSmall.With(Align::right));
  result.oppPlaneImage = AddPlanePicture(top, Cell(308, 44, 44)).image;
  Panel(well, At(Anchor::top, {0, -60}, {kInner - 24, 2}), kPaper, 1);

  AddComparison(well, 0, result.playerScoreText, result.scoreText, result.oppScoreText);
  AddComparison(well, 1, result.playerHitText, result.hitText, result.oppHitText);
  AddComparison(well, 2, result.playerDeathText, result.deathText, result.oppDeathText);
}

void AddTable(Object& card, MultiGameOver& result) {
  // The screen sets the rows from 150 above this point to 70 below it.
  Object& table = AddBox(card, "table", Around(Anchor::bottom, {0, 110}, {kInner, 0}));
  // The rows are all made in the same place and lie on top of each other until the screen spreads
  // them. Row 0 has the colour of the player's own row.
  for (int index = 0; index < kMatchPlayers; ++index) {
    Object& row = Panel(table, Sized(kInner, 50), index == 0 ? kOwnRow : kMist, 12).Owner();
    result.playersGos[index] = &row;
    result.playersPosTexts[index] = &Text(row, "", Cell(8, 28, 30), kHeading.OfSize(20));
    result.playersPlaneImgs[index] = AddPlanePicture(row, Cell(38, 42, 42)).image;
    result.playersIdTexts[index] = &Text(row, "", Cell(88, 170, 22, 9), kName);
    result.playersCountryTexts[index] = &Text(row, "", Cell(88, 116, 18, -12), kSmall);
    result.playersScoreTexts[index] =
        &Text(row, "", Cell(262, 86, 26, 9), kHeading.OfSize(20).With(Align::right));
    // Ends at 208 + 140 = 348, the same right edge as the score above it, 262 + 86.
    result.playersMissilesHitText[index] = &Text(row, "", Cell(208, 140, 18, -12), kSmall.With(Align::right));
  }
}

}  // namespace

MultiGameOver& BuildMatchResult(Stage& stage, MultiPregame& lobby) {
  Object& screen = Screen(stage.canvas, "multiGameOver");
  auto& result = screen.Add<MultiGameOver>();
  result.multiPregame = &lobby;
  // Copied once, here, so a manager given to the lobby later would not reach this screen.
  result.multiGameManager = lobby.multiGameManager;
  result.playerCoinsText = CoinPill(screen).label;

  Object& card = Card(screen, Around(Anchor::center, {0, 30}, {kCardWidth, 574}));
  AddVerdict(card, result);
  AddHeadToHead(card, result);
  AddTable(card, result);
  AddOnlineButtons(
      screen, [&] { result.OnClickHome(); }, [&] { result.OnClickPlay(); }, [&] { result.OnClickShop(); });
  return result;
}

}  // namespace zephrane
