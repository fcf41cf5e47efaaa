#pragma once

#include <functional>
#include <string>

#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The colours and the pieces that every screen is made of. Sizes are interface units: the screen is 450 wide
// and at least 800 tall, so hang things from the top, the middle or the bottom.
namespace zephrane::Theme {

constexpr Color kInk = Color::Hex(0x1b2a49);
constexpr Color kPaper = Color::Hex(0xf7faff);
constexpr Color kAction = Color::Hex(0xff6b4a);
constexpr Color kCoin = Color::Hex(0xffcf3f);
constexpr Color kDanger = Color::Hex(0xe5384f);
constexpr Color kPowerUp = Color::Hex(0x2fb4f0);
constexpr Color kGood = Color::Hex(0x12bf54);
constexpr Color kMist = Color::Hex(0xe6edf7);    // a well on paper
constexpr Color kSlate = Color::Hex(0x55658a);   // quiet text on paper
constexpr Color kGlass = kInk.WithAlpha(0.58f);  // a plate on the sky

constexpr float kMargin = 20;      // from the edge of the screen
constexpr float kCardWidth = 390;  // of a screen's main card

struct TextStyle {
  float size = 18;
  Color color = kInk;
  Weight weight = Weight::bold;
  Align align = Align::center;
  bool wraps = true;
  bool shadowed = false;  // for light text straight on the sky

  constexpr TextStyle With(Color other) const { return {size, other, weight, align, wraps, shadowed}; }
  constexpr TextStyle With(Align other) const { return {size, color, weight, other, wraps, shadowed}; }
  constexpr TextStyle OfSize(float other) const { return {other, color, weight, align, wraps, shadowed}; }
  constexpr TextStyle OneLine() const { return {size, color, weight, align, false, shadowed}; }
};

// On paper.
constexpr TextStyle kTitle{.size = 34, .weight = Weight::black, .wraps = false};
constexpr TextStyle kHeading{.size = 22, .weight = Weight::black, .wraps = false};
constexpr TextStyle kBody{.size = 17, .weight = Weight::medium};
constexpr TextStyle kNote{.size = 15, .color = kSlate};
// On the sky or on glass.
constexpr TextStyle kSkyTitle{
    .size = 34, .color = kWhite, .weight = Weight::black, .wraps = false, .shadowed = true};
constexpr TextStyle kSkyText{.size = 18, .color = kWhite};

// Screens start hidden and cover their parent.
Object& Screen(Object& parent, std::string name);
Object& Overlay(Object& parent, std::string name);  // dims what lies beneath and takes its touches

Image& Panel(Object& parent, const Place& place, Color color, float radius = 16);
Image& Ring(Object& parent, const Place& place, Color color, float thickness);  // fills clockwise
Object& Card(Object& parent, const Place& place);                               // paper, with a shadow
// Their children line up and hidden ones leave no gap. A column takes the height of its content; a row
// centres it.
Object& Column(Object& parent, const Place& place, float spacing, float padding = 0);
Object& Row(Object& parent, const Place& place, float spacing);
Object& ColumnCard(Object& parent, const Place& place, float spacing = 12);  // a card that is a column

// An empty name gives an image whose picture a component sets.
Image& Icon(Object& parent, std::string_view picture, const Place& place, Color tint = kWhite);
Object& Spinner(Object& parent, const Place& place, Color tint = kSlate);

Label& Text(Object& parent, std::string text, const Place& place, const TextStyle& style);
// A label that shows the text, label or caption of that key in the player's language.
Label& Caption(Object& parent, std::string key, const Place& place, const TextStyle& style);

enum class Tone { action, paper, mist, coin, powerUp, ink, glass };  // mist is the plain button on a card

struct ButtonLook {
  Tone tone = Tone::paper;
  std::string icon;       // a name in data/pictures/icons, or a whole picture path for a coloured one
  std::string caption;    // a key, as for Caption
  bool labelled = false;  // has a label although no caption: a component writes it
  bool round = false;
  float textSize = 20;
};
// The name is the one by which the driver and the keyboard find the control.
Button& AddButton(Object& parent, std::string name, const Place& place, const ButtonLook& look,
                  std::function<void()> onClick);

void Repaint(Button& raised, Tone tone);

// Two tabs on one track. Their owner tints the closed tab's face by half, which is the colour of the track.
Object& TabBar(Object& parent, Vec2 anchor, Vec2 offset, float width);
Button& AddTab(Object& bar, std::string name, std::function<void()> onClick);

// The row under the thumb at the foot of a screen, and the two kinds of button that stand in it.
Object& ButtonRow(Object& screen);
Button& IconButton(Object& row, std::string name, std::string icon, std::function<void()> onClick);
Button& MainButton(Object& row, std::string name, std::string icon, std::function<void()> onClick);

// A glass plate with one line of text, and an icon at its left end unless that is empty.
struct Pill {
  Image* plate;
  Image* icon;
  Label* label;
};
Pill AddPill(Object& parent, const Place& place, std::string_view icon = {});
Pill LevelPill(Object& screen);  // top left
Pill ClockPill(Object& screen);  // top middle
Pill CoinPill(Object& screen);   // top right

constexpr float kPopupButtonWidth = 260;

// A hidden overlay with a card: title, message and a row of buttons that ends with the control "close".
struct Popup {
  Object* overlay;
  Label* title;
  Label* message;
  Object* buttons;  // a column between the message and "close", for further choices
  Button* close;
};
Popup AddPopup(Object& parent, std::string name, std::function<void()> onClose);

}  // namespace zephrane::Theme
