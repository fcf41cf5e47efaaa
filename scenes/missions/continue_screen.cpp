/*
 * Builds the overlay that offers the player another life: three panels, each with a countdown, a
 * coin price and a way to give up, and a popup for too few coins. BeginPanel makes what the panels
 * share and returns the pieces as a DeathPanel; BuildPanels adds the other choices and stores the
 * pointers in OneMoreChanceGUI. The in-game screens must be built before this one, since their
 * pause buttons are looked up here.
 */
#include "core/back_home_manager.h"
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "missions/count_down.h"
#include "missions/in_game_gui.h"
#include "missions/one_more_chance_gui.h"
#include "platform/data/data_files.h"
#include "scenes/builders.h"
#include "scenes/missions/pieces.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kButtonWidth = 280;

// A panel in the making. Its captions have keys such as "OMCFirstPopupUseCoinsText".
struct DeathPanel {
  OneMoreChanceGUI& screen;
  std::string keyPrefix;
  Object* card = nullptr;
  CountDown* countDown = nullptr;
  Object* coinOption = nullptr;
};

CountDown& BuildCountDown(Object& card) {
  Object& dial = AddBox(card, "countDown", Sized(116, 116));
  auto& countDown = dial.Add<CountDown>();
  // This ring is the fixed track beneath the second one, which is handed to CountDown.
  Ring(dial, Fill(), kMist, 8);
  countDown.dial = &Ring(dial, Fill(), kAction, 8);
  Icon(dial, "ui/heart", Around(Anchor::center, {0, -3}, {76, 76}));
  countDown.text = &Text(dial, "", Sized(60, 40), kSkyTitle.OfSize(28));
  return countDown;
}

// The caption with the price that is really charged in the place of its number.
std::string Priced(std::string caption, int cost) {
  constexpr const char* kDigits = "0123456789";
  // Everything from the first digit to the last is replaced, so separators go too: "Use 1,000
  // coins" with a cost of 250 becomes "Use 250 coins". The caption must hold a single number, as
  // words between two would be lost. Without any digit, find_first_of gives npos and replace
  // throws std::out_of_range.
  const std::size_t first = caption.find_first_of(kDigits);
  return caption.replace(first, caption.find_last_of(kDigits) + 1 - first, std::to_string(cost));
}

DeathPanel BeginPanel(OneMoreChanceGUI& screen, const std::string& keyPrefix, int cost) {
  Object& card = ColumnCard(screen.Owner(), Sized(kCardWidth, 0));
  // Hidden until it is shown through the card pointer that BuildPanels stores.
  card.Hide();
  Caption(card, keyPrefix + "ExtraLifeText", Sized(kCardInnerWidth, 44), kTitle);
  CountDown& countDown = BuildCountDown(card);

  Object& option = Column(card, Sized(kCardInnerWidth, 0), 6);
  Caption(option, keyPrefix + "UseCoinsText", Sized(kCardInnerWidth, 24), kBody.OneLine());
  Button& coins = AddButton(option, "coins", Sized(kButtonWidth, 64),
                            {.tone = Tone::coin, .icon = "ui/coin", .labelled = true, .textSize = 22},
                            [&screen, &countDown, cost] {
                              // The countdown hears of the press before the screen acts on it. The
                              // cost is a copy, while screen and countDown are references to
                              // components of the same overlay that holds the button.
                              countDown.PressedUsedCoins();
                              screen.OnOneMoreChanceButtonClick(cost);
                            });
  coins.label->text = Priced(LocalizationManager::Text(keyPrefix + "CoinCostText"), cost);
  return {screen, keyPrefix, &card, &countDown, &option};
}

Object& AddGiveUp(const DeathPanel& panel) {
  // The capture binds to the screen itself and not to panel, which is a local of BuildPanels and
  // gone by the time of a click.
  return AddButton(*panel.card, "giveUp", Sized(200, 52),
                   {.tone = Tone::mist, .caption = panel.keyPrefix + "NoThanksText", .textSize = 17},
                   [&screen = panel.screen] { screen.OnGameOverButtonClick(); })
      .Owner();
}

void AddVideoChoices(const DeathPanel& panel) {
  OneMoreChanceGUI& screen = panel.screen;
  Object& video = Column(*panel.card, Sized(kCardInnerWidth, 0), 6);
  Caption(video, "or", Sized(kCardInnerWidth, 20), kNote);
  Caption(video, "OMCExtraLifeText", Sized(kCardInnerWidth, 24), kBody.OneLine());
  AddButton(
      video, "video", Sized(kButtonWidth, 64),
      {.tone = Tone::action, .icon = "video", .caption = panel.keyPrefix + "WatchVideoText", .textSize = 22},
      [&screen] { screen.OnOneMoreChanceVideoButtonClick(); });
  // This points to the whole column, so hiding it takes the "or" line and the caption along with
  // the button.
  screen.wvButton = &video;
  screen.noVideosText = &Caption(*panel.card, "OMCNoVideosText", Sized(kCardInnerWidth, 24), kNote).Owner();

  // The thanks and the button share a column, so they come and go together through continueButton.
  Object& thanks = Column(*panel.card, Sized(kCardInnerWidth, 0), 12);
  Caption(thanks, "OMCThankyouVideoText", Sized(kCardInnerWidth, 84), kBody);
  AddButton(thanks, "continue", Sized(kButtonWidth, 68),
            {.tone = Tone::action, .caption = "OMCContinuePlayingButton", .textSize = 24},
            [&screen] { screen.ContinuePlaying(); });
  screen.continueButton = &thanks;
}

void BuildPanels(OneMoreChanceGUI& screen) {
  // The list must have a price for each of the three panels, in the order in which they are built.
  const Json costs = DataFiles::Load("continues.json")["costs"];
  const DeathPanel first = BeginPanel(screen, "OMCFirstPopup", costs[0].Int());
  // The video choices go in before the give-up button because the column stacks its children in
  // the order they are added.
  AddVideoChoices(first);
  screen.coinsButton = first.coinOption;
  screen.noThankyouButton = &AddGiveUp(first);
  screen.FDPopup = first.card;
  screen.countd = first.countDown;

  const DeathPanel second = BeginPanel(screen, "OMCSecondPopup", costs[1].Int());
  AddGiveUp(second);
  screen.SDPopup = second.card;
  screen.countd2 = second.countDown;

  const DeathPanel third = BeginPanel(screen, "OMCThirdPopup", costs[2].Int());
  AddGiveUp(third);
  screen.TDPopup = third.card;
  screen.countd3 = third.countDown;
}

void BuildNoCoinsPopup(OneMoreChanceGUI& screen) {
  const Popup popup = AddPopup(screen.Owner(), "noCoinsPopup", [&screen] { screen.ClosePopupPanel(); });
  popup.title->text = LocalizationManager::Text("OMCNoCoinsPopupText1");
  popup.message->text = LocalizationManager::Text("OMCNoCoinsPopupText6");
  popup.close->label->text = LocalizationManager::Text("OMCNoCoinsPopupText4");
  AddButton(*popup.buttons, "freeCoins", Sized(kPopupButtonWidth, 58),
            {.tone = Tone::coin, .icon = "video", .caption = "OMCNoCoinsPopupText7"},
            [&screen] { screen.OnFreeCoinsButtonClick(); });
  screen.noCoinsPopup = popup.overlay;
}

}  // namespace

void BuildContinueScreen(Stage& stage) {
  Object& root = Overlay(stage.canvas, "oneMoreChanceGUI");
  auto& screen = root.Add<OneMoreChanceGUI>();
  auto& screens = stage.Get<GUIManager>();
  screens.oneMoreChanceGUI = &screen;
  screen.pauseBtn = &screens.inGameGUIC->pauseButton->Owner();
  screen.pauseBtn2 = &screens.inGameGUI->pauseButton->Owner();

  // Solid plates, since the run's own pills lie just beneath.
  BuildCareerHeader(root, kInk);
  const Pill clock = ClockPill(root);
  clock.plate->color = kInk;
  screen.timerImage = &clock.plate->Owner();
  screen.scoreText = clock.label;

  BuildPanels(screen);
  BuildNoCoinsPopup(screen);
  // Must follow BuildNoCoinsPopup, which sets the pointer copied here.
  stage.Get<BackHomeManager>().notEnoughCoinsOMCPopup = screen.noCoinsPopup;
}

}  // namespace zephrane
