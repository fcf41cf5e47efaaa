/*
 * Builds the main menu from top to bottom: level and coin pills, title and records, promotional
 * banners, the mode carousel, the play row and the foot buttons. Each builder creates widgets
 * under the menu's screen and stores pointers to those that change later in MainMenuGUI,
 * ModeSelector or PromoBanners, while button handlers call back into these components.
 * BuildMainMenu fetches the managers from the stage, so they have to be there before it runs. The
 * carousel is made before the banners, which need its scroll.
 */
#include "core/gui_manager.h"
#include "core/localization_manager.h"
#include "core/mode_selector.h"
#include "frontend/effects/text_fades.h"
#include "frontend/main_menu_gui.h"
#include "frontend/promo_banners.h"
#include "frontend/snap_scroll.h"
#include "frontend/tutorial_gui.h"
#include "missions/pause_gui.h"
#include "missions/sound_icon.h"
#include "platform/services/service_settings.h"
#include "scenes/builders.h"
#include "scenes/menu/effects.h"
#include "scenes/menu/menu_tile.h"
#include "scenes/menu/pager.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kWidth = 410;  // from margin to margin

// A plate that fades with the text on it.
struct FadesWith : Component {
  // Keeps a reference, so the label must live as long as this component. BuildHeader satisfies
  // that by placing the label on the plate itself.
  explicit FadesWith(const Label& text) : text(text) {}
  // The plate's alpha is a share of its usual one: text at alpha 0.5 leaves the plate at half of
  // kGlass.
  void OnLateFrame() override { Owner().Find<Image>()->color.a = kGlass.a * text.color.a; }
  const Label& text;
};

void BuildTopBar(MainMenuGUI& menu, ModeSelector& modes) {
  Object& screen = menu.Owner();
  // The mode shows and hides the outer box, and free play the pill inside it.
  modes.levelGo = &AddBox(screen, "level", Fill());
  const Pill level = LevelPill(*modes.levelGo);
  menu.levelbg = level.plate;
  menu.currentLevel = level.label;

  const Pill coins = CoinPill(screen);
  menu.specialPointsText = coins.label;
  const Vec2 pill = Box::Of(*coins.plate).Size();
  // The centre is 30 to the left of the pill. Half the button's width is 22, which leaves a gap of
  // 8, and half the pill's height lines the two up. The pill is measured, so a change to its size
  // moves the button along.
  AddButton(screen, "freeCoins",
            Around(Anchor::topRight, {-kMargin - pill.x - 30, -kMargin - pill.y / 2}, {44, 44}),
            {.tone = Tone::glass, .icon = "video", .round = true},
            [&menu] { menu.OnFreeCoinsButtonClick(); });
}

void BuildHeader(MainMenuGUI& menu, LocalizationManager& texts) {
  Object& screen = menu.Owner();
  texts.TitleImageRef = &Icon(screen, "", Around(Anchor::top, {0, -140}, {336, 140}));
  PopIn(screen, texts.TitleImageRef->Owner());

  auto& records = Panel(screen, Around(Anchor::top, {0, -232}, {340, 32}), kPaper, 17).Owner();
  constexpr TextStyle kRecord = kNote.With(kInk).OneLine();
  menu.highscoreText = &Text(records, "", At(Anchor::left, {12, 0}, {150, 30}), kRecord);
  menu.highscoreText->colorTags = true;
  Panel(records, Sized(2, 18), kMist, 1);
  menu.gamesPlayedText = &Caption(records, "gamesPlayed", At(Anchor::right, {-12, 0}, {150, 30}), kRecord);
  PopIn(screen, records, 0.1f);

  // The same colour without and with its alpha, for the text to fade between. Text and plate both
  // begin at alpha 0, so the line is invisible at first.
  menu.dailyBonusCoinsTextColors = {kCoin.WithAlpha(0), kCoin};
  auto& plate = Panel(screen, Around(Anchor::top, {0, -272}, {340, 32}), kGlass.WithAlpha(0), 17).Owner();
  menu.dailyBonusCoinsText =
      &Text(plate, "", Inset(14, 0, 14, 0), kHeading.OfSize(16).With(kCoin.WithAlpha(0)));
  plate.Add<FadesWith>(*menu.dailyBonusCoinsText);
}

// The two labels of a mode's page or banner.
struct Lines {
  Label* title;
  Label* tag;
};

// Both captions sit at fixed offsets from the top of the page, so the six pages line up while
// swiping.
Lines FillModePage(Object& page, const std::string& titleKey, const std::string& tagKey) {
  return {
      &Caption(page, titleKey, At(Anchor::top, {0, -9}, {310, 38}), kSkyTitle.OfSize(28)),
      &Caption(page, tagKey, At(Anchor::top, {0, -46}, {322, 24}), kBody.OfSize(15).With(kWhite).OneLine())};
}

SnapScroll& BuildModeCarousel(MainMenuGUI& menu, ModeSelector& modes) {
  // In the order of GameMode.
  constexpr std::pair<const char*, const char*> kPages[] = {
      {"MainMenuCareerModeString", "MainMenuCareerTagString"},
      {"tournamentString", "tournamentTagString"},
      {"modeMultiplayer", "tagMultiplayer"},
      {"modeSingle", "tagSingle"},
      {"modeSurvival", "tagSurvival"},
      {"modeTimeAttack", "tagTimeAttack"}};

  auto& plate = Panel(menu.Owner(), At(Anchor::bottom, {0, 202}, {kWidth, 98}), kGlass, 20).Owner();
  // The number of pages follows the table, so a new row there brings its own page.
  const Pager pager = BuildPager(plate, Fill(), std::size(kPages), {"previousMode", "nextMode"});
  pager.scroll.modeSelectorScript = &modes;

  std::vector<Lines> lines;
  // Before each push, lines.size() is the index of the page to fill: 0 for the first row, 1 for
  // the second.
  for (const auto& [title, tag] : kPages)
    lines.push_back(FillModePage(*pager.pages[lines.size()], title, tag));
  // Only the career and tournament labels are handed on, by their index in the table; reordering
  // the first two rows would swap them. The other pages keep the captions set above.
  menu.careerModeText = lines[0].title;
  modes.careerModeTagText = lines[0].tag;
  menu.tournamentText = lines[1].title;
  modes.tournamentTagText = lines[1].tag;

  auto& hint = AddBox(menu.Owner(), "hint", At(Anchor::bottom, {0, 303}, {300, 22}));
  Caption(hint, "swipeHint", Fill(), kSkyTitle.OfSize(14)).Owner().Add<FadeEffectText>();
  // The swipe hint goes once the mode is no longer career, which shows that the player has found
  // the other pages.
  DismissWhen(hint, [&modes] { return modes.gameMode != GameMode::career; });
  return pager.scroll;
}

// Adds a banner to the end of promo.banners and returns its two labels, empty, for the caller to
// fill or pass on.
Lines AddBanner(PromoBanners& promo, std::string name, std::string_view picture,
                std::function<void()> onClick) {
  // Each banner fills the whole spot, so they lie on top of one another and are meant to be seen
  // one at a time.
  auto& button = AddButton(promo.Owner(), std::move(name), Fill(), {.tone = Tone::glass}, std::move(onClick));
  promo.banners.push_back(&button.Owner());
  Icon(*button.cap, picture, At(Anchor::top, {0, -7}, {54, 54}));
  return {&Text(*button.cap, "", At(Anchor::top, {0, -62}, {106, 18}), kHeading.OfSize(13).With(kCoin)),
          &Text(*button.cap, "", Inset(3, 80, 3, 6), kBody.OfSize(12).With(kWhite))};
}

void BuildBanners(Object& screen, SnapScroll& carousel) {
  auto& spot = AddBox(screen, "banners", MenuTile(Anchor::left));
  auto& promo = spot.Add<PromoBanners>();
  promo.snapScroll = &carousel;
  // This assignment replaces the list, so it must come before AddBanner appends to it. It makes
  // the empty banner index 0, the tournament 1 and multiplayer 2.
  promo.banners = {&AddBox(spot, "noBanner", Fill())};

  const Lines tournament =
      AddBanner(promo, "tournamentBanner", "banners/tournament", [&promo] { promo.OnClickTournament(); });
  // PromoBanners gets these labels to write to, whereas the multiplayer texts below are set once,
  // here.
  promo.tournamentText = tournament.title;
  promo.menuTournamentMsg = tournament.tag;

  const Lines multiplayer =
      AddBanner(promo, "multiplayerBanner", "banners/multiplayer", [&promo] { promo.OnClickMultiplayer(); });
  multiplayer.title->text = LocalizationManager::Text("modeMultiplayer");
  multiplayer.tag->text = LocalizationManager::Text("tagMultiplayer");

  PopIn(screen, spot, 0.2f);
}

void BuildPlayRow(MainMenuGUI& menu) {
  auto& row = Row(menu.Owner(), At(Anchor::bottom, {0, 108}, {kWidth, 76}), 30);

  // The handler looks up pauseGUI when pressed, not now, because the main scene builds the pause
  // screen after this menu.
  auto& sound =
      AddButton(row, "sound", Sized(48, 48), {.tone = Tone::glass, .icon = "sound_on", .round = true},
                [] { GUIManager::instance->pauseGUI->OnSoundButtonClick(); });
  menu.audioBtn = &sound.Owner().Add<SoundIcon>();
  menu.audioBtn->soundButton = &sound;
  menu.audioBtn->soundEnabledImage = Picture::Load("icons/sound_on");
  menu.audioBtn->soundDisabledImage = Picture::Load("icons/sound_off");

  auto& play = AddButton(row, "play", Sized(220, 76), {.tone = Tone::action, .icon = "play"},
                         [&menu] { menu.OnPlayButtonClick(); });
  AddShine(*play.cap, Box::Of(*play.cap).Size());
  // Only the icon breathes; the button around it keeps its size, and so does the shine measured
  // from its cap.
  Breathe(menu.Owner(), play.image->Owner());

  AddButton(row, "tutorial", Sized(48, 48), {.tone = Tone::glass, .icon = "help", .round = true},
            [&menu] { menu.OnTutorialButtonClick(TutorialGUI::kFromMenu); });
}

void BuildFoot(MainMenuGUI& menu) {
  auto& row = Row(menu.Owner(), At(Anchor::bottom, {0, 30}, {kWidth, 58}), 24);
  // Captures the row by reference, which is enough as add is used only within this function. Five
  // buttons of 56 with four gaps of 24 take 376 of the 410 available.
  const auto add = [&row](const char* name, const char* icon, std::function<void()> onClick) {
    return &AddButton(row, name, Sized(56, 58), {.icon = icon}, std::move(onClick));
  };
  add("shop", "shop", [&menu] { menu.OnShopButtonClick(); });
  // The one foot button that the menu keeps a pointer to.
  menu.leaderboardBtn = add("leaderboard", "leaderboard", [&menu] { menu.OnLeaderboardButtonClick(); });
  menu.playservicesIcon = Picture::Load("icons/leaderboard");
  add("share", "share", [&menu] { menu.OnShareButtonClick("menu"); });
  add("rate", "star", [&menu] { menu.OnRateButtonClick(); });
  add("settings", "settings", [&menu] { menu.OnSettingsButtonClick(); });

  menu.gameVersion = &Text(menu.Owner(), "", At(Anchor::bottom, {0, 6}, {200, 18}), kSkyText.OfSize(12));
  auto& fade = menu.gameVersion->Owner().Add<TextFadeInEffect>();
  fade.text = menu.gameVersion;
  fade.fadeTimer = 0;
}

void BuildNoVideoPopup(Stage& stage, MainMenuGUI& menu) {
  // Beside the menu, not in it, so that it also covers what other builders add to the menu.
  const Popup popup = AddPopup(stage.canvas, "menuPopup", [&menu] { menu.ClosePopupPanel(); });
  // The title is fixed here, while the message label goes to the menu as noAdText.
  popup.title->text = LocalizationManager::Text("OMCNoVideosText");
  menu.noAdText = popup.message;
  menu.popupPanel = popup.overlay;
}

}  // namespace

void BuildMainMenu(Stage& stage) {
  auto& menu = Screen(stage.canvas, "mainMenuGUI").Add<MainMenuGUI>();
  stage.Get<GUIManager>().mainMenuGUI = &menu;
  menu.version = ServiceSettings::Current().version;
  menu.androidAppStoreUrl = ServiceSettings::Current().storePage;

  auto& modes = stage.Get<ModeSelector>();
  BuildTopBar(menu, modes);
  BuildHeader(menu, stage.Get<LocalizationManager>());
  // The carousel is an argument, so it is complete before BuildBanners starts and stores a pointer
  // to it.
  BuildBanners(menu.Owner(), BuildModeCarousel(menu, modes));
  BuildPlayRow(menu);
  BuildFoot(menu);
  BuildNoVideoPopup(stage, menu);
}

}  // namespace zephrane
