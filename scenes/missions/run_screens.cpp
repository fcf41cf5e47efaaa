/*
 * Builds the two in-run screens and fills in the pointers through which the game reaches them.
 * BuildRunScreens first adds InGameSpecialButtons to the managers, because both screens fetch it
 * through BuildRunControls, then builds the career screen and the one for the other modes. Both
 * start with BuildSharedPieces, which creates the InGameGUI component. The later steps take that
 * component, hang their parts on its owner and store them in its fields, while some parts also go
 * to Settings, PlayerManager and BackHomeManager.
 */
#include <cmath>
#include "core/back_home_manager.h"
#include "core/gui_manager.h"
#include "core/settings.h"
#include "flight/player_manager.h"
#include "frontend/tutorial_gui.h"
#include "missions/in_game_gui.h"
#include "missions/in_game_special_buttons.h"
#include "missions/level_tutorials.h"
#include "missions/objective_complete_text.h"
#include "missions/plus10_text.h"
#include "missions/plus_timer_text.h"
#include "platform/scene/animation.h"
#include "scenes/builders.h"
#include "scenes/missions/pieces.h"
#include "scenes/missions/run_controls.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr Color kMetOnGlass = Color::Hex(0x8cf7b8);
constexpr float kSecondLine = -72;  // below the pills

// A short swell and return.
void AddBounce(Object& object, std::string trigger, float growth) {
  // The sine goes from 0 up to 1 and back to 0 as progress runs from 0 to 1, so the scale starts
  // and ends at 1. With a growth of 0.5 the object is 1.5 times its size at the halfway point.
  object.Add<Animation>().Define(std::move(trigger), 0.45f, [growth](Object& target, float progress) {
    target.localScale = Vec3(1 + growth * std::sin(progress * kPi));
  });
}

// The top offset is negative, as it counts downwards from the upper edge.
Button& AddCornerButton(Object& parent, const std::string& name, const std::string& icon, float top,
                        std::function<void()> onClick) {
  return AddButton(parent, name, At(Anchor::topRight, {-kMargin, top}, {48, 48}),
                   {.tone = Tone::glass, .icon = icon, .round = true}, std::move(onClick));
}

InGameGUI& BuildSharedPieces(Object& screen) {
  // Created before the other parts, since the pause handler refers to it and the fields below
  // belong to it.
  auto& run = screen.Add<InGameGUI>();
  const Pill coins = CoinPill(screen);
  run.coinImage = coins.plate;
  run.specialPointsText = coins.label;
  run.pauseButton =
      &AddCornerButton(screen, "pause", "pause", kSecondLine, [&run] { run.OnPauseButtonClick(); });
  run.Obj1Text = &Text(screen, " ", At(Anchor::top, {0, kSecondLine}, {100, 24}), kSkyText);
  Text(screen, "", Around(Anchor::center, {0, 110}, {200, 44}), kSkyTitle.With(kCoin))
      .Owner()
      .Add<Plus10Text>();
  return run;
}

// Gives the overlay that the options can switch off.
Object& BuildObjectiveRows(InGameGUI& run) {
  // There are two levels so that two holders can each switch their own: Settings is given the
  // overlay, the run its panel. Hiding the overlay leaves the panel's own state alone.
  Object& overlay = AddBox(run.Owner(), "objectiveOverlay", Fill());
  Object& panel = Column(overlay, At(Anchor::topLeft, {kMargin, kSecondLine}, {196, 0}), 0, 6);
  Panel(panel, Fill(), kGlass, 14);
  run.objectivesPanel = &panel;
  run.rowColors = {kWhite, kMetOnGlass};

  const TextStyle style = kSkyText.OfSize(15).OneLine();
  // Rows are pushed in index order, so a position in objectiveRows is the number of the objective
  // kind.
  for (int index = 0; index < kObjectiveKinds; ++index) {
    Object& row = AddBox(panel, "objective", Sized(172, 23));
    AddBounce(row, "Complete", 0.12f);
    Label& name = Text(row, "", At(Anchor::left, {0, 0}, {82, 23}), style.With(Align::left));
    name.weight = Weight::medium;
    // The name takes 82 and the value 88 of the row's 172, which leaves 2 between them. A wider
    // label on either side would run into the other.
    Label& value = Text(row, "", At(Anchor::right, {0, 0}, {88, 23}), style.With(Align::right));
    run.objectiveRows.push_back({&row, &name, &value});
  }
  return overlay;
}

void BuildLevelUpPrompt(InGameGUI& run) {
  Object& prompt = Overlay(run.Owner(), "levelUpPrompt");
  run.levelUpOrContinueGo = &prompt;
  Object& card = ColumnCard(prompt, Sized(kCardWidth, 0));
  Icon(card, "ui/trophy", Sized(84, 84));
  Caption(card, "ObjectivesCompletedString", Sized(kCardInnerWidth, 36), kHeading.OfSize(24).With(kGood));
  Caption(card, "DoYouWantToContinueString", Sized(kCardInnerWidth, 80), kNote);
  AddButton(card, "levelUp", Sized(280, 68),
            {.tone = Tone::action, .caption = "LevelUpString", .textSize = 24},
            [&run] { run.OnClickLevelUp(); });
  AddButton(card, "continue", Sized(280, 54),
            {.tone = Tone::mist, .caption = "ContinueString", .textSize = 18},
            [&run] { run.OnClickContinue(); });
}

// Builds the career screen, which adds the level, the clock, the objectives and the level-up
// prompt to the shared pieces. Settings, PlayerManager and BackHomeManager must be on the stage,
// as each is given pointers into this screen.
InGameGUI& BuildCareerScreen(Stage& stage) {
  Object& screen = Screen(stage.canvas, "inGameGUIC");
  screen.Add<LevelTutorials>();  // first, so that a lesson stops the run before its first frame
  InGameGUI& run = BuildSharedPieces(screen);

  // The pause button is 48 high, so 58 further down leaves a gap of 10 under it.
  AddCornerButton(screen, "tutorial", "help", kSecondLine - 58,
                  [&run] { run.OnTutorialButtonClick(TutorialGUI::kFromRun); });

  const Pill level = LevelPill(screen);
  run.levelbg = level.plate;
  run.currentLevel = level.label;
  run.scoreText = ClockPill(screen).label;

  stage.Get<Settings>().overlayObj = &BuildObjectiveRows(run);
  run.indicator = BuildObjectiveIndicator(screen, Around(Anchor::top, {0, -64}, {112, 5}), 20,
                                          kWhite.WithAlpha(0.6f), kMetOnGlass);
  // The bounce belongs to the indicator's object, so the indicator has to be built first.
  AddBounce(*run.indicator.objIndicatorGo, "Scale", 0.5f);
  Text(screen, "", Around(Anchor::center, {0, 180}, {410, 40}), kSkyTitle.OfSize(24))
      .Owner()
      .Add<ObjectiveCompleteText>();

  auto& player = stage.Get<PlayerManager>();
  const FlareButton flare = BuildRunControls(stage, run);
  // PlayerManager holds a separate pair of flare fields for each screen. This screen fills the
  // pair ending in NC, BuildOtherModesScreen the plain pair; mixing them up would leave one
  // screen's count without its label.
  player.FlareButtonNC = flare.button;
  player.flareCountTextNC = flare.count;

  // Has to come before the next line, which copies the pointer that the prompt stores in the run.
  BuildLevelUpPrompt(run);
  stage.Get<BackHomeManager>().levelUpPanel = run.levelUpOrContinueGo;
  return run;
}

void BuildTournamentGroup(InGameGUI& run) {
  Object& plate = Panel(run.Owner(), At(Anchor::top, {0, -kMargin}, {150, 70}), kGlass, 20).Owner();
  run.tournamentGo = &plate;
  Caption(plate, "ScoreString", At(Anchor::top, {0, -6}, {130, 20}),
          kSkyText.OfSize(14).With(kCoin).OneLine());
  run.tscoreText = &Text(plate, "", At(Anchor::bottom, {0, 5}, {130, 42}), kSkyTitle);
}

void BuildMatchGroup(InGameGUI& run) {
  // The same slot that the tutorial button has on the career screen, one step below pause.
  constexpr float kExitTop = kSecondLine - 58;
  Object& group = Screen(run.Owner(), "multiGo");
  // BuildMatchScoreboard later reads this pointer and passes the group on to the match feed.
  run.multiGo = &group;
  run.multiTimerText = ClockPill(group).label;
  AddCornerButton(group, "exit", "exit", kExitTop, [&run] { run.OnClickExitButton(); });

  // The exit button is 48 wide, so 56 further in leaves a gap of 8 between the text and the
  // button.
  const Place besideExit = At(Anchor::topRight, {-kMargin - 56, kExitTop}, {104, 48});
  run.quitWarningText =
      &Text(group, "", besideExit,
            {.color = kWhite, .weight = Weight::black, .align = Align::right, .shadowed = true});
}

InGameGUI& BuildOtherModesScreen(Stage& stage) {
  Object& screen = Screen(stage.canvas, "inGameGUI");
  InGameGUI& run = BuildSharedPieces(screen);
  BuildTournamentGroup(run);
  BuildMatchGroup(run);
  Text(screen, "", At(Anchor::top, {0, -96}, {100, 32}), kSkyTitle.OfSize(24)).Owner().Add<PlusTimerText>();

  auto& player = stage.Get<PlayerManager>();
  const FlareButton flare = BuildRunControls(stage, run);
  player.FlareButton = flare.button;
  player.flareCountText = flare.count;
  return run;
}

}  // namespace

// Fills the two run screen pointers of GUIManager. The match scoreboard is attached through
// inGameGUI, so it can be built only after this has run.
void BuildRunScreens(Stage& stage) {
  // Not on a screen: each showing would take the ability away again.
  stage.managers.Add<InGameSpecialButtons>();

  auto& screens = stage.Get<GUIManager>();
  screens.inGameGUIC = &BuildCareerScreen(stage);
  screens.inGameGUI = &BuildOtherModesScreen(stage);
}

}  // namespace zephrane
