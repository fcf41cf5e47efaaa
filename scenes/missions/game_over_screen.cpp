/*
 * Builds the screen shown at the end of a run: a card with the result, scores, objectives, unlock
 * notices and bonus, and around it a title bar, an ad slot and a row of buttons. The builders
 * leave pointers to the changeable pieces in GameOverGUI or its notices, and the figures start
 * empty. The card is a column, so the order of the builder calls is the order on the card.
 * GUIManager and BuyPowerUps must already be on the stage.
 */
#include "core/gui_manager.h"
#include "frontend/buy_power_ups.h"
#include "frontend/game_ad.h"
#include "missions/game_over_gui.h"
#include "platform/services/service_settings.h"
#include "scenes/builders.h"
#include "scenes/menu/effects.h"
#include "scenes/missions/pieces.h"
#include "scenes/shop/plane_pictures.h"

namespace zephrane {
namespace {

using namespace Theme;

// A well with a caption over a large figure; gives the figure.
Label& AddFigure(Object& row, std::string captionKey) {
  // The caption takes 10 to 32 from the top and the figure 32 to 80, so they just meet; a taller
  // caption needs a higher well.
  Object& well = Panel(row, Sized(166, 88), kMist).Owner();
  Caption(well, std::move(captionKey), At(Anchor::top, {0, -10}, {146, 22}), kNote.OfSize(16).OneLine());
  return Text(well, "", At(Anchor::bottom, {0, 8}, {146, 48}), kTitle.OfSize(38));
}

void BuildScores(Object& card, GameOverGUI& screen) {
  // Two wells of 166 and a gap of 12 make up the card's inner width of 344.
  screen.scorePanel = &Row(card, Sized(kCardInnerWidth, 88), 12);
  screen.scoreText = &AddFigure(*screen.scorePanel, "GameOverScoreLabel");
  screen.highScoreText = &AddFigure(*screen.scorePanel, "GameOverHighScoreLabel");
  // Relies on AddFigure putting the label straight into the well, so that its parent is the well
  // with the caption. With a box in between, this would be the wrong object.
  screen.highScorePanel = screen.highScoreText->Owner().Parent();

  // A separate column from the score row, so that either can be shown without the other.
  Object& tournament = Column(card, Sized(kCardInnerWidth, 0), 8);
  screen.tournamentPanel = &tournament;
  screen.tscoreText = &AddFigure(tournament, "ScoreString");
  Object& status = AddBox(tournament, "status", Sized(kCardInnerWidth, 96));
  screen.tInfoText = &Text(status, "", Fill(), kBody.OfSize(16));
  screen.tloading = &Spinner(status, At(Anchor::bottom, {0, -2}, {28, 28}));
}

void BuildNotices(Object& card, UnlockNotices& notices) {
  constexpr float kLineWidth = kCardInnerWidth - 24;
  Object& well = Column(card, Sized(kCardInnerWidth, 0), 4, 10);
  notices.panel = &well;
  Panel(well, Fill(), kMist);  // shows when the notice is only of an upgrade
  notices.NewItemsUnlockedBG = &Panel(well, Fill(), Color::Hex(0xfff2c4)).Owner();
  Caption(well, "GameOverNewItemsUnlockedTextString", Sized(kLineWidth, 26), kHeading.OfSize(19));

  // Five pictures of 54, one of 68 and five gaps of 10 come to 388, more than the row's 320, so it
  // has room for just some of them at a time.
  Object& pictures = Row(well, Sized(kLineWidth, 68), 10);
  const auto addPicture = [&pictures](const char* name) {
    return &Icon(pictures, name, Sized(54, 54)).Owner();
  };
  notices.unlockImageFlares = addPicture("pickups/flares");
  notices.unlockImageBullet = addPicture("pickups/gun");
  notices.unlockImagePlanes = AddPlanePicture(pictures, Sized(68, 68)).image;
  // A braced list is evaluated from left to right, so the pictures also enter the row in this
  // order. The gun here is a second object beside unlockImageBullet, and each can be shown by
  // itself.
  notices.upgradeImages = {addPicture("pickups/shield"), addPicture("pickups/boost"),
                           addPicture("pickups/gun")};

  notices.unlockText1 = &Text(well, "", Sized(kLineWidth, 24), kBody.OfSize(16).OneLine());
  notices.unlockText2 = &Text(well, "", Sized(kLineWidth, 24), kBody.OfSize(16).OneLine());
}

void BuildBonus(Object& card, GameOverGUI& screen) {
  Panel(card, Sized(kCardInnerWidth, 2), kMist, 1);
  Object& line = AddBox(card, "bonus", Sized(kCardInnerWidth, 40));
  // The caption is aligned right and the reward left, so both close in on the coin: caption up to
  // 152, coin 164 to 198, reward from 206.
  Caption(line, "GameOverBonusLabel", At(Anchor::left, {0, 0}, {152, 40}),
          kHeading.OfSize(19).With(kSlate).With(Align::right));
  Icon(line, "ui/coin", At(Anchor::left, {164, 0}, {34, 34}));
  screen.rewardText =
      &Text(line, "", At(Anchor::right, {0, 0}, {138, 40}), kTitle.OfSize(28).With(Align::left));

  screen.GetCoinButton =
      &AddButton(card, "video", Sized(280, 62), {.tone = Tone::coin, .icon = "video", .labelled = true},
                 [&screen] { screen.OnGetCoinButtonClick(); });
  screen.freeCoinsText = screen.GetCoinButton->label;
  // The pulse is on the icon alone, not on the button as a whole.
  AddPulse(screen.GetCoinButton->image->Owner());
}

void BuildTitleBar(GameOverGUI& screen) {
  Object& root = screen.Owner();
  screen.diamondText = CoinPill(root).label;
  const auto addButton = [&root](const char* name, float left, std::function<void()> onClick) {
    AddButton(root, name, At(Anchor::topLeft, {left, -16}, {46, 46}),
              {.tone = Tone::glass, .icon = name, .round = true}, std::move(onClick));
  };
  addButton("share", kMargin, [&screen] { screen.OnShareButtonClick("gameover"); });
  // The step of 58 is the button's 46 and a gap of 12.
  addButton("leaderboard", kMargin + 58, [&screen] { screen.OnLeaderboardButtonClick(); });
}

void BuildHouseAd(GameOverGUI& screen) {
  Button& slot = AddButton(screen.Owner(), "houseAd", At(Anchor::top, {0, -16}, {46, 46}),
                           {.tone = Tone::glass, .icon = "ui/app_icon"}, [&screen] { screen.GameAdClick(); });
  auto& ad = screen.Owner().Add<GameAd>();
  ad.adImage = &slot.Owner().Add<Image>();
  ad.url = ServiceSettings::Current().houseAd;
}

void BuildButtons(GameOverGUI& screen) {
  Object& row = ButtonRow(screen.Owner());
  IconButton(row, "home", "home", [&screen] { screen.OnMainMenuButtonClick(); });
  screen.playButton = &MainButton(row, "play", "play", [&screen] { screen.OnPlayButtonClick(); });
  screen.retryButton = &MainButton(row, "retry", "retry", [&screen] { screen.OnRetryButtonClick(); });
  Button& shop = IconButton(row, "shop", "shop", [&screen] { screen.OnBallShopClick(); });
  screen.notices.shopNotifier = &Icon(*shop.cap, "ui/badge", At(Anchor::topRight, {8, 8}, {26, 26})).Owner();
}

}  // namespace

void BuildGameOverScreen(Stage& stage) {
  Object& root = Screen(stage.canvas, "gameOverGUI");
  auto& screen = root.Add<GameOverGUI>();
  stage.Get<GUIManager>().gameOverGUI = &screen;
  screen.notices.buyPowerUps = &stage.Get<BuyPowerUps>();

  Object& card = ColumnCard(root, Around(Anchor::center, {0, 28}, {kCardWidth, 0}), 10);
  screen.WinLooseText = &Text(card, "", Sized(kCardInnerWidth, 52), kTitle.OfSize(40));
  BuildScores(card, screen);
  screen.list = BuildObjectiveList(card);
  BuildNotices(card, screen.notices);
  BuildBonus(card, screen);

  BuildTitleBar(screen);
  BuildHouseAd(screen);
  BuildButtons(screen);
}

}  // namespace zephrane
