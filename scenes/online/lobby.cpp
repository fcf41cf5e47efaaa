/*
 * Builds the lobby, where a player sets a bet and waits for a match. BuildLobby puts a
 * MultiPregame on the screen, and the helpers store the labels, images and buttons they make in
 * its fields, while the buttons call back into the same component. The bet card and the
 * matchmaking card stand in the same place. Inside the second card, the search and the found match
 * are separate groups of one column. MultiGameManager is fetched from the stage, so the match
 * scoreboard, which adds it, comes first.
 */
#include "online/check_net_conn.h"
#include "online/get_ip_address.h"
#include "online/multi_game_manager.h"
#include "online/multi_pregame.h"
#include "scenes/online/online_screens.h"
#include "scenes/shop/plane_pictures.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kInner = kCardWidth - 40;
// From the top of one row to the top of the next: a row is 4 less, 50 high, and the column puts a
// space of 4 between rows. Five rows take 5 * 50 + 4 * 4 = 266.
constexpr float kLineUpPitch = 54;

// Both cards come from here, so they keep the same place and width when one takes over from the
// other.
Object& AddLobbyCard(Object& screen) {
  return ColumnCard(screen, Around(Anchor::center, {0, -6}, {kCardWidth, 0}));
}

void AddBetCard(Object& screen, MultiPregame& lobby) {
  Object& card = AddLobbyCard(screen);
  lobby.choosingGo = &card;
  Icon(card, "banners/multiplayer", Sized(96, 96));
  lobby.infoText = &Text(card, "", Sized(kInner, 88), kBody);
  Panel(card, Sized(kInner, 2), kMist, 1);
  lobby.betInstructionText = &Text(card, "", Sized(kInner, 58), kNote);

  Object& well = Panel(card, Sized(kInner, 96), kMist).Owner();
  // The handlers capture lobby, itself a reference, so they refer to the component and stay valid
  // after this function returns.
  lobby.decrementButton =
      &AddButton(well, "minus", At(Anchor::left, {14, 0}, {60, 60}), {.tone = Tone::powerUp, .icon = "minus"},
                 [&] { lobby.OnClickDecrementBet(); });
  lobby.incrementButton =
      &AddButton(well, "plus", At(Anchor::right, {-14, 0}, {60, 60}), {.tone = Tone::powerUp, .icon = "plus"},
                 [&] { lobby.OnClickIncrementBet(); });
  lobby.betTitleText = &Text(well, "", At(Anchor::top, {0, -8}, {180, 22}), kNote.OneLine());
  Object& amount = Panel(well, At(Anchor::bottom, {0, 12}, {182, 50}), kPaper, 25).Owner();
  Icon(amount, "ui/coin", Cell(9, 32, 32));
  // The coin ends at 9 + 32 = 41 from the left, so the amount starts at 44.
  lobby.betText = &Text(amount, "", Inset(44, 2, 16, 2), kTitle.OfSize(30));
  lobby.betText->colorTags = true;
}

void AddSearching(Object& card, MultiPregame& lobby) {
  Object& group = Column(card, Sized(kInner, 0), 16, 20);
  // This covers the spinner and the text together; the next field is the spinner alone, so it can
  // be hidden while the text stays.
  lobby.checkPlayerGo = &group;
  lobby.checkPlayerLoadingGo = &Spinner(group, Sized(64, 64), kPowerUp);
  lobby.checkPlayerText = &Text(group, "", Sized(kInner, 80), kBody.OfSize(20));
}

// One of the five in the line-up.
void AddPilot(Object& lineUp, Color color, Image*& picture, Label*& name, Label*& country, Image*& plane) {
  // The pointers are passed by reference, so the lobby's own fields are written, whichever set the
  // caller names.
  Object& row = Panel(lineUp, Sized(kInner, kLineUpPitch - 4), color, 12).Owner();
  picture = &Icon(row, "", Cell(8, 38, 38));
  // The name is raised by 9 and the country lowered by 12, which sets them as two lines beside the
  // picture that ends at 46.
  name = &Text(row, "", Cell(56, 230, 24, 9), TextStyle{}.OneLine().With(Align::left));
  country = &Text(row, "", Cell(56, 230, 18, -12), kNote.OfSize(13).OneLine().With(Align::left));
  plane = AddPlanePicture(row, At(Anchor::right, {-8, 0}, {46, 46})).image;
}

void AddMatchFound(Object& card, MultiPregame& lobby) {
  Object& group = Column(card, Sized(kInner, 0), 8);
  lobby.onMatchGo = &group;
  lobby.matchFoundText = &Text(group, "", Sized(kInner, 32), kHeading);

  Object& lineUp = Column(group, Sized(kInner, 0), 4);
  AddPilot(lineUp, kOwnRow, lobby.playerPicMD, lobby.playerIdTextMD, lobby.playerCountryText,
           lobby.playerPlaneImage);
  // One slot number picks the same opponent in all four arrays, each of which needs room for
  // kOpponents entries.
  for (int slot = 0; slot < kOpponents; ++slot) {
    AddPilot(lineUp, kMist, lobby.oppPic[slot], lobby.opponentIdText[slot], lobby.oppCountryText[slot],
             lobby.oppPlaneImage[slot]);
  }

  // The texts on both sides are 120 wide, which keeps the coin in the middle of the row.
  Object& bet = Row(group, Sized(kInner, 34), 8);
  lobby.betTitleText1 = &Text(bet, "", Sized(120, 28), kNote.OfSize(18).OneLine().With(Align::right));
  Icon(bet, "ui/coin", Sized(28, 28));
  lobby.betValueText = &Text(bet, "", Sized(120, 32), kHeading.With(Align::left));
  lobby.matchStartsInText = &Text(group, "", Sized(kInner, 34), kHeading.OfSize(26).With(kAction));
}

void AddMatchmakingPanel(Object& screen, MultiPregame& lobby) {
  Object& card = AddLobbyCard(screen);
  lobby.matchMakingGo = &card;
  AddSearching(card, lobby);
  AddMatchFound(card, lobby);
  // Belongs to the card and not to either group, so it stays when a group is hidden.
  AddButton(card, "cancel", Sized(190, 50), {.tone = Tone::mist, .caption = "cancel"},
            [&] { lobby.OnClickCancleRequest(); });
}

// Both lobby popups close through the same OnPopupClose. The label of the close button is handed
// out too, so that its wording can be set along with the title and message.
void AddLobbyPopup(MultiPregame& lobby, std::string name, Object*& overlay, Label*& title, Label*& message,
                   Label*& ok) {
  const Popup popup = AddPopup(lobby.Owner(), std::move(name), [&] { lobby.OnPopupClose(); });
  overlay = popup.overlay;
  title = popup.title;
  message = popup.message;
  ok = popup.close->label;
}

}  // namespace

// Gives the component and not the screen, because BuildMatchResult needs it and reads its
// multiGameManager.
MultiPregame& BuildLobby(Stage& stage) {
  Object& screen = Screen(stage.canvas, "multiPregame");
  auto& lobby = screen.Add<MultiPregame>();
  lobby.checkNetConn = &screen.Add<CheckNetConn>();
  screen.Add<GetIpAddress>();
  lobby.multiGameManager = &stage.Get<MultiGameManager>();
  lobby.minCoins = MultiPregame::kLowestBet;
  lobby.planeSprites = PlanePicturesById();
  lobby.imageNotAvailable = Picture::Load("planes/unknown");
  lobby.noProfilePic = Picture::Load("ui/avatar");

  lobby.playerIdText =
      AddPill(screen, At(Anchor::topLeft, {kMargin, -kMargin}, {230, 38}), "icons/user").label;
  lobby.playerCoinsText = CoinPill(screen).label;
  lobby.titleText = &Text(screen, "", Around(Anchor::center, {0, 290}, {kCardWidth, 50}), kSkyTitle);
  AddBetCard(screen, lobby);
  AddMatchmakingPanel(screen, lobby);
  lobby.playButton = &AddOnlineButtons(
      screen, [&] { lobby.OnHomeButtonClick(); }, [&] { lobby.OnPlayButtonClick(); },
      [&] { lobby.OnShopButtonClick(); });

  AddLobbyPopup(lobby, "coinsPopup", lobby.coinsPopup, lobby.coinsPopupTitleText, lobby.coinsPopupInfoText,
                lobby.coinsPopupOkText);
  AddLobbyPopup(lobby, "connPopup", lobby.connPopup, lobby.connPopupTitleText, lobby.connPopupInfoText,
                lobby.connPopupOkText);
  return lobby;
}

}  // namespace zephrane
