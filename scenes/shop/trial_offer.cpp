/*
 * Builds both faces of the plane trial: a button on the main menu and a hidden panel over the
 * canvas. BuildTrialOffer makes one TrialPlane, gives it its planes, then passes it to the
 * helpers, which store pointers to their labels, images and buttons in it and send clicks back to
 * it. The texts start empty. The main menu and the BackHomeManager must have been built before,
 * since Stage::Get throws for what it cannot find.
 */
#include "core/back_home_manager.h"
#include "frontend/main_menu_gui.h"
#include "frontend/shop_item.h"
#include "frontend/trial_plane.h"
#include "scenes/builders.h"
#include "scenes/menu/effects.h"
#include "scenes/menu/menu_tile.h"
#include "scenes/shop/plane_pictures.h"
#include "scenes/shop/plane_table.h"
#include "scenes/shop/shop_parts.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kLineWidth = 320;

// The rotors go to the end of their lists, so these follow the order of the calls: the menu's
// preview comes first and the panel's second, as in previewShopItemImg.
Image* AddPreview(TrialPlane& trial, Object& parent, const Place& place) {
  const PlanePicture picture = AddPlanePicture(parent, place);
  trial.heliBlades.push_back(picture.apacheRotor);
  trial.usNavyBlades.push_back(picture.ospreyRotors);
  return picture.image;
}

void AddMenuButton(TrialPlane& trial) {
  Button& button = AddButton(*trial.menuUI, "trial", MenuTile(Anchor::right), {.tone = Tone::glass},
                             [&trial] { trial.OnClickTrialPlane(); });
  // A glass button has no raised edge, so its cap covers the whole tile and the places below are
  // measured from the full tile.
  Object& cap = *button.cap;
  trial.freeTrialText = &Text(cap, "", At(Anchor::top, {0, -62}, {106, 18}), kHeading.OfSize(13).With(kCoin));

  trial.previewShopItemImg[0] = AddPreview(trial, cap, At(Anchor::top, {0, -8}, {52, 52}));
  trial.MenuTimerText = &Text(cap, "", At(Anchor::bottom, {0, 10}, {100, 22}), kSkyText.OfSize(17).OneLine());
}

void AddPanel(TrialPlane& trial, Object& canvas) {
  trial.trialPanel = &Overlay(canvas, "trialPanel");
  // The card is a column that takes the height of its content, hence the 0. Its children line up
  // in the order of the calls below.
  Object& card = ColumnCard(*trial.trialPanel, Sized(370, 0), 8);

  Object& header = AddBox(card, "header", Sized(kLineWidth + 10, 48));
  // The right inset of 54 keeps the title 8 clear of the close button, which is 46 wide.
  trial.tryThisPlaneText = &Text(header, "", Inset(4, 0, 54, 4), kTitle.OfSize(26).With(Align::left));
  AddButton(header, "close", At(Anchor::topRight, {}, {46, 46}), {.tone = Tone::mist, .icon = "close"},
            [&trial] { trial.OnClickCancle(); });

  Object& window = Panel(card, Sized(kLineWidth + 10, 190), kPowerUp, 20).Owner();
  trial.previewShopItemImg[1] = AddPreview(trial, window, Sized(160, 160));
  AddShine(window, {kLineWidth + 10, 190});

  trial.tryThisPlaneForText = &Text(card, "", Sized(kLineWidth, 26), kNote.OfSize(17).OneLine());
  trial.mins10Text = &Text(card, "", Sized(kLineWidth, 44), kTitle.OfSize(36).With(kAction));
  trial.afterShortVideoAdText = &Text(card, "", Sized(kLineWidth, 26), kNote.OfSize(17).OneLine());

  Object& clock = Panel(card, Sized(kLineWidth + 10, 62), kMist).Owner();
  trial.offerEndsInText =
      &Text(clock, "", At(Anchor::top, {0, -6}, {kLineWidth, 20}), kNote.OfSize(13).OneLine());
  trial.panelTimerText = &Text(clock, "", At(Anchor::bottom, {0, 6}, {kLineWidth, 30}), kHeading);

  // The slot counts as one child of the column, so both buttons can share one place in it instead
  // of being stacked.
  Object& slot = AddBox(card, "action", Sized(kLineWidth + 10, 74));
  const Place place = At(Anchor::bottom, {}, {kLineWidth + 10, 66});
  trial.watchButton =
      &AddButton(slot, "video", place, {.tone = Tone::action, .icon = "video", .labelled = true},
                 [&trial] { trial.OnClickWatchAd(); });
  // There is a label to point at only because the look says labelled; the caption is empty.
  trial.startFreeTrialText = trial.watchButton->label;
  Button& use = AddButton(slot, "play", place, {.tone = Tone::action, .icon = "play", .labelled = true},
                          [&trial] { trial.OnClickUsePlane(); });
  trial.useButton = &use.Owner();
  trial.selectThisPlaneText = use.label;
}

}  // namespace

void BuildTrialOffer(Stage& stage) {
  // Not on the menu, or a player who never went back there would keep the plane for good.
  auto& trial = stage.managers.Add<TrialPlane>();
  const PlaneTable table = PlaneTable::Load();
  for (const std::string& name : table.trial) trial.trailShopItems.push_back(&PlaneNamed(name));
  // The table must list at least one trial plane and one row, because front() needs a list that is
  // not empty.
  trial.todayShopItem = trial.trailShopItems.front();
  trial.defaultItem = &PlaneNamed(table.row.front().name);
  trial.menuUI = &stage.Get<MainMenuGUI>().Owner();

  AddMenuButton(trial);
  AddPanel(trial, stage.canvas);
  // Must follow AddPanel, which sets trialPanel.
  stage.Get<BackHomeManager>().trailOfferPanel = trial.trialPanel;
}

}  // namespace zephrane
