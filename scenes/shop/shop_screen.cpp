/*
 * Builds the interface of the shop: pills for level and coins, two tabs of planes, the power-up
 * panel, the bottom buttons and the popup. The first tab only lays names, arrows and figures over
 * planes that stand in the world, while the second shows pictures on pages. Widgets are handed as
 * pointers to ShopGUI, PlanesSelectorMenu and the handlers that keep them up to date.
 * BuildCatalogue must have run before, since its ShopHandler, ShopItemContainer and ShopItems are
 * looked up here.
 */
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/sounds_manager.h"
#include "frontend/ads_manager.h"
#include "frontend/catalogue_dots.h"
#include "frontend/effects/text_fades.h"
#include "frontend/planes_selector_menu.h"
#include "frontend/shop_gui.h"
#include "frontend/shop_handler.h"
#include "frontend/shop_item_container.h"
#include "frontend/snap_scroll.h"
#include "frontend/special_plane_selector.h"
#include "scenes/builders.h"
#include "scenes/menu/effects.h"
#include "scenes/menu/pager.h"
#include "scenes/shop/plane_pictures.h"
#include "scenes/shop/plane_table.h"
#include "scenes/shop/shop_parts.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kStatsHeight = 52;
// As the pager on the other tab has them.
constexpr float kArrowSize = 44, kArrowRise = 8;

struct StatWidgets {
  Image* icon;
  Label* value;
};

// Speed, turning and fire rate.
std::vector<StatWidgets> AddStats(Object& showcase) {
  Object& plate = Panel(showcase, At(Anchor::bottom, {0, 6}, {kCardWidth, kStatsHeight}), kGlass).Owner();
  Object& row = Row(plate, Fill(), 0);
  std::vector<StatWidgets> stats;
  for (const auto& [caption, icon] :
       {std::pair{"speed", "speed"}, {"turning", "turning"}, {"fireRate", "fire_rate"}}) {
    Object& cell = AddBox(row, caption, Sized(126, kStatsHeight));
    Caption(cell, caption, At(Anchor::top, {0, -4}, {120, 19}), kSkyText.OfSize(13).OneLine());
    Object& line = Row(cell, At(Anchor::bottom, {0, 4}, {120, 26}), 3);
    stats.push_back({&Icon(line, icon, Sized(22, 22), kCoin),
                     &Text(line, "", Sized(56, 26), kSkyText.OfSize(19).OneLine())});
  }
  return stats;
}

// Both tabs use the same band. Its middle lies 142 above that of the screen and it is 284 high, so
// its lower edge falls exactly on the middle of the screen.
Object& AddShowcase(Object& screen, std::string name) {
  return AddBox(screen, std::move(name), Around(Anchor::center, {0, kShowcaseRise}, {450, kShowcaseHeight}));
}

Label& AddPlaneName(Object& showcase) {
  return Text(showcase, "", At(Anchor::top, {0, 0}, {kCardWidth, 38}), kSkyTitle.OfSize(30));
}

// The direction is -1 for left and 1 for right, and serves as both the side and the step. Half of
// the card's width less the arrow's puts the outer edge of the arrow on the edge of the card.
Image& AddArrow(Object& showcase, std::string name, std::string icon, int direction) {
  const Place place =
      Around(Anchor::center, {direction * (kCardWidth - kArrowSize) / 2, kArrowRise}, Vec2(kArrowSize));
  Object& arrow = Icon(showcase, "", place).Owner();
  AddButton(arrow, std::move(name), Fill(), {.tone = Tone::glass, .icon = std::move(icon), .round = true},
            WithClick([direction] { ShopHandler::instance->Step(direction); }));
  return *arrow.Find<Image>();
}

// One dot for each plane of the row, so the count must come from the same table as the catalogue.
void AddDots(Object& showcase, std::size_t count) {
  Object& row = Row(showcase, At(Anchor::bottom, {0, kStatsHeight + 12}, {kCardWidth, 16}), 6);
  auto& dots = row.Add<CatalogueDots>();
  dots.lit = Picture::Load("ui/dot_on");
  dots.unlit = Picture::Load("ui/dot_off");
  while (dots.dots.size() < count) dots.dots.push_back(&Icon(row, "", Sized(9, 9)));
}

void AddSwipeHint(Object& showcase, const ShopHandler& handler) {
  Object& hint = AddBox(showcase, "hint", Around(Anchor::center, {140, kArrowRise - 44}, {126, 38}));
  Label& text = Caption(hint, "planeSwipeHint", Fill(), kSkyText.OfSize(13));
  text.Owner().Add<TextFadeOutEffect>().text = &text;
  // Leaving the first plane, index 0, dismisses the hint, whether by a drag or an arrow. The
  // handler is held by reference and must outlive the hint.
  DismissWhen(hint, [&handler] { return handler.SelectedIndex() != 0; });
}

Object& BuildRowTab(Stage& stage, ShopGUI& shop, const PlaneTable& table) {
  Object& showcase = AddShowcase(shop.Owner(), "planes");
  shop.selectedItemText = &AddPlaneName(showcase);

  auto& handler = stage.Get<ShopHandler>();
  handler.leftArrow = &AddArrow(showcase, "previousPlane", "left", -1);
  handler.rightArrow = &AddArrow(showcase, "nextPlane", "right", 1);
  AddDots(showcase, table.row.size());
  AddSwipeHint(showcase, handler);

  const auto stats = AddStats(showcase);
  shop.speedImage = stats[0].icon;
  shop.turningRadiusImage = stats[1].icon;
  shop.fireRateImage = stats[2].icon;
  shop.speedMultiplierText = stats[0].value;
  shop.turningRadiusText = stats[1].value;
  shop.fireRateText = stats[2].value;
  return showcase;
}

void BuildSpecialTab(PlanesSelectorMenu& menu, const PlaneTable& table) {
  Object& showcase = AddShowcase(menu.Owner(), "planesSpecial");
  // Hidden from the start, so that the shop opens with the tab of the row.
  showcase.Hide();
  auto& selector = showcase.Add<SpecialPlaneSelector>();
  selector.planeNameText = &AddPlaneName(showcase);
  selector.planeSpecialityText =
      &Text(showcase, "", At(Anchor::top, {0, -37}, {kCardWidth, 24}), kSkyTitle.OfSize(17).With(kCoin));

  const Pager pager = BuildPager(showcase, At(Anchor::bottom, {0, kStatsHeight + 4}, {kCardWidth, 168}),
                                 table.special.size(), {"previousSpecial", "nextSpecial", true});
  pager.scroll.scrollContent = ScrollContent::specialPlanes;
  // The null takes index 0, so special planes count from 1: page 0 belongs to shopItems[1].
  selector.shopItems = {nullptr};
  for (std::size_t page = 0; page < table.special.size(); ++page) {
    // Setting the picture is enough: the switch on the image then shows the matching rotors.
    AddPlanePicture(*pager.pages[page], Sized(140, 140)).image->picture = table.special[page].picture;
    // The names come from the same table that the catalogue was built from, so the search fails
    // only if the catalogue is not there yet.
    selector.shopItems.push_back(&PlaneNamed(table.special[page].name));
  }

  const auto stats = AddStats(showcase);
  selector.specialSpeedMultiplierText = stats[0].value;
  selector.specialTurningRadiusText = stats[1].value;
  selector.specialFireRateText = stats[2].value;

  menu.planesSpecial = &showcase;
  menu.snapScroll = &pager.scroll;
}

void AddTabs(PlanesSelectorMenu& menu) {
  Object& bar = TabBar(menu.Owner(), Anchor::top, {0, -66}, kCardWidth);
  // Returns the face of the tab, which the menu keeps in buttonTabs, planes first and special
  // planes second. The bar is captured by reference, which is fine because this helper is used
  // only within AddTabs.
  const auto addTab = [&bar](const char* name, const char* caption, std::function<void()> open) {
    const Button& tab = AddTab(bar, name, WithClick(std::move(open)));
    tab.label->text = LocalizationManager::Text(caption);
    return tab.face;
  };
  menu.buttonTabs = {addTab("planesTab", "ShopPlanesHeader", [&] { menu.OnClickPlanes(); }),
                     addTab("specialTab", "ShopSpecialPlanesHeader", [&] { menu.OnClickPlanesSpecial(); })};
}

void AddButtons(ShopGUI& shop) {
  Object& row = ButtonRow(shop.Owner());
  // Back and play are passed bare: WithClick is for actions that make no sound of their own.
  AddButton(row, "back", Sized(72, 64), {.icon = "home"}, [&shop] { shop.OnBackButtonClick(); });
  shop.playButton = &MainButton(row, "play", "play", [&shop] { shop.onPlayButtonClick(); }).Owner();

  // Made without icon or caption, since both are placed by hand on its cap, one above the other.
  Button& video = AddButton(row, "video", Sized(72, 64), {.tone = Tone::coin}, WatchForFreeCoins);
  Icon(*video.cap, "video", At(Anchor::top, {0, -3}, {28, 28}), kInk);
  Caption(*video.cap, "ShopGetFreeCoinsText", At(Anchor::bottom, {0, 3}, {66, 26}), {.size = 12})
      .lineSpacing = 1;
}

}  // namespace

// The action is moved into the returned function, so a temporary may be passed. It must not be
// empty: calling an empty std::function throws, and that would come only at the press, after the
// sound.
std::function<void()> WithClick(std::function<void()> action) {
  return [action = std::move(action)] {
    SoundsManager::instance->PlayMenuButtonSound();
    action();
  };
}

void WatchForFreeCoins() {
  SoundsManager::instance->PlayMenuButtonSound();
  AdsManager::instance->ShowRewardVideo();
}

void BuildShop(Stage& stage) {
  const PlaneTable table = PlaneTable::Load();
  Object& screen = Screen(stage.canvas, "shopGUI");
  auto& shop = screen.Add<ShopGUI>();
  shop.boosterPlaneSpecialIndex = 4;
  // Both names are spelled as in the table of planes, and have to change along with it.
  shop.boosterPlaneName = "Quin Jet";
  shop.shockwavePlaneSpecialIndex = 5;
  shop.shockwavePlaneName = "Red Bird";
  stage.Get<GUIManager>().shopGUI = &shop;

  const Pill level = LevelPill(screen);
  shop.levelbg = level.plate;
  shop.currentLevel = level.label;
  shop.specialPointsText = CoinPill(screen).label;

  auto& menu = screen.Add<PlanesSelectorMenu>();
  AddTabs(menu);
  // The widgets and the world objects of the first tab go in together, because the tab consists of
  // both and they have to appear and disappear as one.
  menu.planes = {&BuildRowTab(stage, shop, table), &stage.Get<ShopItemContainer>().Owner()};
  BuildSpecialTab(menu, table);

  BuildPowerUpPanel(stage, screen);
  AddButtons(shop);
  // Needs the BuyPowerUps that BuildPowerUpPanel added above.
  BuildNotEnoughCoinsPopup(stage, screen);
}

}  // namespace zephrane
