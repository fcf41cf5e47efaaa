/*
 * Builds the tournament screen: a tabbed card with two ranking lists and, in the middle of the
 * same card, a panel for messages and one for a prize. BuildTournamentScreen creates the
 * TournamentPregame component, and the helpers fill its fields. List 0 is the global one and list
 * 1 the country one, an order that the tabs, frames and labels all keep. The rows of the lists are
 * not made here; the component receives BuildRankingRow as the function for that.
 */
#include "online/award_collector.h"
#include "online/player_data.h"
#include "online/tournament_pregame.h"
#include "platform/ui/interface.h"
#include "platform/ui/scroll_view.h"
#include "scenes/online/online_screens.h"
#include "scenes/shop/plane_pictures.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

// Leaves the 12 on each side that the insets of the frames and of the list also use, so headers,
// rows and own row line up.
constexpr float kRowWidth = kCardWidth - 24;
constexpr float kRowHeight = 46;
constexpr float kBelowTabs = 64;

// The columns, which the headers share with the rows.
Place RankCell(float height) { return Cell(3, 45, height); }
// The columns run 3 to 48 for rank, 88 to 216 for name, 220 to 276 for score and 284 to 360 for
// country. The plane picture takes 50 to 82, between rank and name, and has no header.
Place NameCell(float height) { return Cell(88, 128, height); }
Place ScoreCell(float height) { return Cell(220, 56, height); }
Place CountryCell(float height) { return Cell(284, 76, height); }

// Used both for the rows of the lists and for the player's own row under them, so a change here
// shows in both. The object needs its box before the call, because the parts are placed within it.
PlayerData& FillRankingRow(Object& row) {
  const TextStyle style = TextStyle{}.OfSize(16).OneLine();
  auto& data = row.Add<PlayerData>();
  data.bgImg = &Panel(row, Fill(), kOwnRow, 12);
  data.rankText = &Text(row, "", RankCell(26), kHeading.OfSize(16));
  data.vehicleImg = AddPlanePicture(row, Cell(50, 32, 32)).image;
  data.idText = &Text(row, "", NameCell(24), style.With(Align::left));
  data.scoreText = &Text(row, "", ScoreCell(24), style.With(Align::right));

  // Country and prize share this cell, so they would overlap if shown together. The coin ends at
  // 26 and the prize text starts at 30.
  Object& last = AddBox(row, "countryOrPrize", CountryCell(26));
  data.countryText = &Text(last, "", Fill(), kNote.OfSize(13).OneLine());
  data.coinImg = &Icon(last, "ui/coin", Cell(6, 20, 20)).Owner();
  data.prizeText = &Text(last, "", Inset(30, 0, 0, 0), style.With(Align::left));
  return data;
}

void BuildRankingRow(Object& row) {
  row.name = "rankingRow";
  // A row arrives here without a box, unlike the own row, which gets one from AddBox.
  row.Add<Box>().SetPlace(Sized(kRowWidth, kRowHeight));
  FillRankingRow(row);
}

void AddTabs(Object& card, TournamentPregame& tournament) {
  Object& bar = TabBar(card, Anchor::top, {0, -12}, kRowWidth);
  const Button& global = AddTab(bar, "global", [&] { tournament.OnClickGlobal(); });
  const Button& country = AddTab(bar, "country", [&] { tournament.OnClickCountry(); });
  // Same order as the lists: global at 0, country at 1.
  tournament.typeImgs = {global.face, country.face};
  tournament.globalText = global.label;
  tournament.countryText = country.label;
}

// All that belongs to one list but its rows. Gives the label of its reset time.
Label& AddListFrame(Object& card, TournamentPregame& tournament, int list) {
  Object& frame = AddBox(card, "listFrame", Inset(12, kBelowTabs, 12, 8));
  // The list number is an index here, but the header texts below are appended. They match only if
  // the frame of list 0 is built before that of list 1.
  tournament.typesGo[list] = &frame;

  const TextStyle style = kNote.OfSize(12).OneLine();
  Object& headers = AddBox(frame, "headers", At(Anchor::top, {0, 0}, {kRowWidth, 22}));
  tournament.srankTexts.push_back(&Text(headers, "", RankCell(18), style));
  tournament.splayeridTexts.push_back(&Text(headers, "", NameCell(18), style.With(Align::left)));
  tournament.sscoreTexts.push_back(&Text(headers, "", ScoreCell(18), style.With(Align::right)));
  tournament.scountryTexts.push_back(&Text(headers, "", CountryCell(18), style));

  // Counted from the foot of the frame: the reset time takes 0 to 26, the own row 30 to 76, and
  // this line stands at 82.
  Panel(frame, At(Anchor::bottom, {0, 82}, {kRowWidth, 2}), kMist, 1);
  tournament.playerThis[list] =
      &FillRankingRow(AddBox(frame, "ownRow", At(Anchor::bottom, {0, 30}, {kRowWidth, kRowHeight})));

  Object& reset = Row(frame, At(Anchor::bottom, {0, 0}, {kRowWidth, 26}), 6);
  Caption(reset, "resetsIn", Sized(170, 22), style.OfSize(14).With(Align::right));
  Icon(reset, "icons/clock", Sized(18, 18), kSlate);
  return Text(reset, "", Sized(140, 22), style.OfSize(14).With(kInk).With(Align::left));
}

void AddRankings(Object& card, TournamentPregame& tournament) {
  // The top leaves 24 for the headers, which are 22 high. The bottom leaves 96: the frame's own 8,
  // then 84 up to the top of the line, then a gap of 4.
  Object& view = AddBox(card, "rankings", Inset(12, kBelowTabs + 24, 12, 96));
  tournament.scrollRect = &view.Add<ScrollView>();
  tournament.globalContent = &Column(view, At(Anchor::top, {0, 0}, {kRowWidth, 0}), 4);
  tournament.countryContent = &Column(view, At(Anchor::top, {0, 0}, {kRowWidth, 0}), 4);
  // Both lists hang in the one view, but it scrolls a single content and starts with the global
  // list. A change of tab has to switch this pointer as well.
  tournament.scrollRect->content = &Box::Of(*tournament.globalContent);
  tournament.globalResetText = &AddListFrame(card, tournament, 0);
  tournament.countryResetText = &AddListFrame(card, tournament, 1);

  // Handed over as a plain function, so it can use nothing but the row it is given.
  tournament.playerData = BuildRankingRow;
  tournament.bgColors = {kMist, kOwnRow};
  tournament.vehicleSprites = PlanePicturesById();
  tournament.nullSprite = Picture::Load("planes/unknown");
}

Object& AddCardMiddle(Object& card, float spacing) {
  // Moves the panel down by 64 / 2 - 6 = 26, as the tabs take up the top of the card. The info and
  // award panels both stand here, so they are meant to be seen one at a time.
  return Column(card, Around(Anchor::center, {0, -kBelowTabs / 2 + 6}, {kRowWidth, 0}), spacing);
}

void AddInfoPanel(Object& card, TournamentPregame& tournament) {
  Object& panel = AddCardMiddle(card, 8);
  tournament.infoGo = &panel;
  tournament.loading = &Spinner(panel, Sized(56, 56), kPowerUp);
  tournament.infoText = &Text(panel, "", Sized(330, 140), kBody.OfSize(18));
}

void AddAwardPanel(Object& card, TournamentPregame& tournament) {
  Object& panel = AddCardMiddle(card, 10);
  tournament.rewardGo = &panel;
  Icon(panel, "ui/trophy", Sized(120, 120));
  tournament.placeText = &Text(panel, "", Sized(330, 44), kTitle);
  tournament.rewardInfoText = &Text(panel, "", Sized(350, 36), kBody.OneLine());

  Object& prize = Panel(panel, Sized(180, 52), kMist, 26).Owner();
  Icon(prize, "ui/coin", Cell(9, 36, 36));
  // The coin ends at 9 + 36 = 45, so the amount starts at 48.
  tournament.rewardCoinsText = &Text(prize, "", Inset(48, 2, 18, 2), kTitle.OfSize(30));

  // In a slot of its own, so that the panel stays put when the button goes.
  Object& slot = AddBox(panel, "claimSlot", Sized(230, 66));
  // Keeps the button's object, so that the whole button can be hidden and not just its label.
  tournament.claimGo =
      &AddButton(slot, "claim", Inset(0, 6, 0, 0), {.tone = Tone::coin, .caption = "claimString"}, [&] {
         tournament.OnClickClaimReward();
       }).Owner();
}

void AddPopups(Object& screen, TournamentPregame& tournament) {
  tournament.rewardPopup = &Overlay(screen, "rewardPopup");
  Object& card = ColumnCard(*tournament.rewardPopup, Sized(340, 0));
  Icon(card, "ui/coin", Sized(88, 88));
  tournament.rewardText = &Text(card, "", Sized(300, 44), kHeading.OfSize(24));
  AddButton(card, "close", Sized(200, 58), {.tone = Tone::action, .caption = "PopupOkString"},
            [&] { tournament.rewardPopup->Hide(); });

  const Popup error = AddPopup(screen, "infoPopup", [&] { tournament.OnClickPopupOkay(); });
  tournament.infoPopup = error.overlay;
  tournament.infoTitleText = error.title;
  tournament.infoInfoText = error.message;
}

}  // namespace

Object& BuildTournamentScreen(Stage& stage) {
  Object& screen = Screen(stage.canvas, "tournamentPregame");
  auto& tournament = screen.Add<TournamentPregame>();
  // Placed among the managers and not on this screen, so hiding the screen leaves it alone.
  stage.managers.AddChild("AwardCollector").Add<AwardCollector>();

  Caption(screen, "tournamentString", At(Anchor::topLeft, {30, -kMargin}, {250, 40}),
          kSkyTitle.OfSize(28).With(Align::left));
  tournament.playerCoinsText = CoinPill(screen).label;
  Object& message = Panel(screen, At(Anchor::top, {0, -70}, {kCardWidth, 52}), kGlass).Owner();
  tournament.pregameMsgText = &Text(message, "", Inset(14, 4, 14, 4), kSkyText.OfSize(15));

  // Half of what the card leaves free on each side, which gives the card exactly kCardWidth while
  // its height follows the screen.
  const float side = (Interface::kWidth - kCardWidth) / 2;
  // The message plate above ends at 70 + 52 = 122, so starting at 132 leaves a gap of 10.
  Object& card = Card(screen, Inset(side, 132, side, 134));
  AddTabs(card, tournament);
  AddRankings(card, tournament);
  AddInfoPanel(card, tournament);
  AddAwardPanel(card, tournament);
  AddOnlineButtons(
      screen, [&] { tournament.OnClickHome(); }, [&] { tournament.OnClickPlay(); },
      [&] { tournament.OnClickShop(); });
  AddPopups(screen, tournament);
  return screen;
}

}  // namespace zephrane
