/*
 * Builds the two screens shown before a run, one for the career and one for the other modes. Both
 * start with BuildSharedPieces, which adds the screen's own PreGameGUI, header, tip and buttons,
 * and then fill a briefing card in their own way. Pointers to both end up in GUIManager, which
 * must already exist.
 */
#include "core/gui_manager.h"
#include "missions/mode_briefing.h"
#include "missions/pre_game_gui.h"
#include "scenes/builders.h"
#include "scenes/missions/pieces.h"

namespace zephrane {
namespace {

using namespace Theme;

// The card hangs from the top and the tip stands on the buttons, which leaves the plane in view between them.
Object& AddBriefingCard(Object& screen) {
  return ColumnCard(screen, At(Anchor::top, {0, -76}, {kCardWidth, 0}), 6);
}

PreGameGUI& BuildSharedPieces(Object& screen) {
  auto& preRun = screen.Add<PreGameGUI>();
  BuildCareerHeader(screen);

  Object& tip = Panel(screen, At(Anchor::bottom, {0, 132}, {kCardWidth, 96}), kGlass, 20).Owner();
  Caption(tip, "PreGameTipHeadingTextString", At(Anchor::top, {0, -10}, {200, 22}),
          kHeading.OfSize(16).With(kCoin));
  // The top inset of 34 clears the heading, which ends at 32, and leaves 52 of the 96 for the tip.
  preRun.tipText = &Text(tip, "", Inset(18, 34, 18, 10), kBody.With(kWhite));

  Object& buttons = ButtonRow(screen);
  IconButton(buttons, "home", "home", [&preRun] { preRun.OnHomeButtonClick(); });
  MainButton(buttons, "play", "play", [&preRun] { preRun.OnPlayButtonClick(); });
  IconButton(buttons, "shop", "shop", [&preRun] { preRun.OnShopButtonClick(); });
  return preRun;
}

PreGameGUI& BuildOtherModesScreen(Object& screen) {
  PreGameGUI& preRun = BuildSharedPieces(screen);
  Object& card = AddBriefingCard(screen);
  auto& briefing = screen.Add<ModeBriefing>();
  // Here the title is a small line above the large name that ModeBriefing holds; the career card
  // gives the large line to the title.
  preRun.MissionTitle = &Text(card, "", Sized(kCardInnerWidth, 20), kNote.OneLine());
  briefing.nameText = &Text(card, "", Sized(kCardInnerWidth, 44), kTitle);
  briefing.infoText = &Text(card, "", Sized(kCardInnerWidth, 68), kBody);
  return preRun;
}

PreGameGUI& BuildCareerScreen(Object& screen) {
  PreGameGUI& preRun = BuildSharedPieces(screen);
  Object& card = AddBriefingCard(screen);
  preRun.MissionTitle = &Text(card, "", Sized(kCardInnerWidth, 44), kTitle);
  preRun.indicator = BuildCardIndicator(card);
  preRun.list = BuildObjectiveList(card);
  // Must come after BuildObjectiveList, whose result replaces the whole list and brings
  // "ui/tick_wrong" with it.
  preRun.list.wrongTick = Picture::Load("ui/tick_open");  // nothing has been failed yet
  return preRun;
}

}  // namespace

void BuildPreRunScreens(Stage& stage) {
  auto& screens = stage.Get<GUIManager>();
  screens.preGameGUIO = &BuildOtherModesScreen(Screen(stage.canvas, "preGameGUIO"));
  screens.preGameGUI = &BuildCareerScreen(Screen(stage.canvas, "preGameGUI"));
}

}  // namespace zephrane
