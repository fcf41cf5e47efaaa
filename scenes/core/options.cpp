/*
 * Builds the settings overlay: a card with picture tiles, switches, help tiles, links and a close
 * button. Clicks go to methods of Settings, RateManager and ExternalLinks. In return Settings
 * receives pointers to the labels, icons and button faces that it has to change, along with the
 * pictures and colours to choose from. The helpers return small structs of such pointers, so each
 * Add function only joins widgets to fields.
 */
#include "core/settings.h"
#include "frontend/external_links.h"
#include "frontend/rate_manager.h"
#include "scenes/builders.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr float kInnerWidth = 342;
constexpr float kGap = 12;
// Three tiles and the two gaps between them fill the row: (342 - 2 * 12) / 3 = 106.
constexpr float kTileWidth = (kInnerWidth - 2 * kGap) / 3;

// The order matters, since the array is indexed: sound and vibration put their "off" picture at 0
// and "on" at 1.
std::array<Picture, 2> Icons(const std::string& first, const std::string& second) {
  return {Picture::Load("icons/" + first), Picture::Load("icons/" + second)};
}

// Borrowed pointers into the scene. They own nothing and hold only as long as the tile's objects
// do.
struct Tile {
  Image* icon;
  Label* label;
};

// A button with an icon, and its name below it.
Tile AddTile(Object& row, std::string name, const ButtonLook& look, std::function<void()> onClick) {
  // Of the 96 units of height the button takes 68 at the top and the label 22 at the bottom, which
  // leaves 6 between them.
  Object& tile = AddBox(row, "Tile", Sized(kTileWidth, 96));
  Button& button =
      AddButton(tile, std::move(name), At(Anchor::top, {}, {kTileWidth, 68}), look, std::move(onClick));
  Label& label = Text(tile, "", At(Anchor::bottom, {}, {kTileWidth, 22}), kNote.OneLine());
  return {button.image, &label};
}

// Borrowed pointers too: the label at the left, then the button's coloured face and the text on
// it.
struct Switch {
  Label* name;
  Image* face;
  Label* state;
};

// A row with an icon and a name, and at its end a button whose colour and text show the choice.
Switch AddSwitch(Object& card, const std::string& name, std::function<void()> onClick) {
  Object& row = Panel(card, Sized(kInnerWidth, 64), kMist).Owner();
  Icon(row, "icons/" + name, At(Anchor::left, {14, 0}, {30, 30}), kInk);
  // The label ends at 54 + 156 = 210 and the button starts at 342 - 10 - 114 = 218, so a longer
  // name has 8 units to spare before they meet.
  Label& label = Text(row, "", At(Anchor::left, {54, 0}, {156, 48}), kHeading.OfSize(19).With(Align::left));
  Button& button = AddButton(row, name, At(Anchor::right, {-10, 0}, {114, 46}),
                             {.tone = Tone::ink, .labelled = true, .textSize = 17}, std::move(onClick));
  return {&label, button.face, button.label};
}

// The click handlers outlive this call. They capture settings, itself a reference, and so reach
// the component and not a local; the component has to live as long as the buttons.
void AddPictureOptions(Object& card, Settings& settings) {
  Object& row = Row(card, Sized(kInnerWidth, 96), kGap);

  const Tile sound =
      AddTile(row, "sound", {.tone = Tone::powerUp, .icon = "sound_on"}, [&] { settings.Sound(); });
  settings.soundButtonimage = sound.icon;
  settings.soundText = sound.label;
  settings.soundSprite = Icons("sound_off", "sound_on");

  const Tile vibration = AddTile(row, "vibration", {.tone = Tone::powerUp, .icon = "vibration_on"},
                                 [&] { settings.ChangeVibrationImage(); });
  settings.vibrationButtonImage = vibration.icon;
  settings.vibrationText = vibration.label;
  settings.vibrationSprite = Icons("vibration_off", "vibration_on");

  const Tile steering =
      AddTile(row, "steering", {.tone = Tone::powerUp, .icon = "joystick"}, [&] { settings.Controls(); });
  settings.controlButtonimage = steering.icon;
  settings.controlText = steering.label;
  // Index 0 matches the joystick icon with which the tile is created.
  settings.controlSprite = Icons("joystick", "buttons");
}

void AddSwitches(Object& card, Settings& settings) {
  const Switch overlay = AddSwitch(card, "overlay", [&] { settings.OnClickOverlay(); });
  settings.overlayText = overlay.name;
  settings.overlayImg = overlay.face;
  settings.overlayStatusText = overlay.state;
  // As with the sprites, the position in the list carries the meaning: the muted colour is first
  // and the green one second.
  settings.overlayImgColors = {kSlate, kGood};

  const Switch side = AddSwitch(card, "side", [&] { settings.ConsolePosition(); });
  settings.positionText = side.name;
  settings.positionImg = side.face;
  settings.positionBtnText = side.state;
  settings.positionImgColor = {Color::Hex(0x7a5fe0), kPowerUp};
}

// Only the labels are handed to Settings, since the icons of these tiles stay as they are created.
void AddHelp(Object& card, Settings& settings, const RateManager& rating) {
  Object& row = Row(card, Sized(kInnerWidth, 96), kGap);
  settings.tutorialText =
      AddTile(row, "tutorial", {.tone = Tone::mist, .icon = "help"}, [&] { settings.Tutorial(); }).label;
  settings.rateusText =
      AddTile(row, "rate", {.tone = Tone::mist, .icon = "star"}, [&] { rating.rateGame(); }).label;
  settings.contactText =
      AddTile(row, "contact", {.tone = Tone::mist, .icon = "mail"}, [&] { settings.EmailUs(); }).label;
}

void AddLinks(Object& card, const ExternalLinks& links) {
  Object& row = Row(card, Sized(kInnerWidth, 48), kGap);
  // Two buttons and one gap share the row: (342 - 12) / 2 = 165 each.
  const Place half = Sized((kInnerWidth - kGap) / 2, 48);
  // Settings gets no pointer to these two labels, so their text is named here by the caption.
  AddButton(row, "terms", half, {.tone = Tone::mist, .caption = "termsOfService", .textSize = 14},
            [&] { links.OnClickTOS(); });
  AddButton(row, "privacy", half, {.tone = Tone::mist, .caption = "privacyPolicy", .textSize = 14},
            [&] { links.OnClickPP(); });
}

}  // namespace

void BuildOptions(Stage& stage) {
  // This component is looked up, not created, so BuildCore has to run first. The same goes for
  // RateManager and ExternalLinks below, which must exist before this screen is built.
  auto& settings = stage.Get<Settings>();
  settings.settingsGUI = &Overlay(stage.canvas, "settingsGUI");
  Object& card = ColumnCard(*settings.settingsGUI, Sized(kCardWidth, 0), kGap);

  settings.optionText = &Text(card, "", Sized(kInnerWidth, 48), kTitle);
  AddPictureOptions(card, settings);
  AddSwitches(card, settings);
  AddHelp(card, settings, stage.Get<RateManager>());
  AddLinks(card, stage.Get<ExternalLinks>());
  settings.closeText =
      AddButton(card, "close", Sized(220, 60), {.tone = Tone::action, .labelled = true}, [&] {
        settings.Home();
      }).label;
}

}  // namespace zephrane
