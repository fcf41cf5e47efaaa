/*
 * Builds the tutorial screen: an opaque ground, then a card with a header, a picture with info
 * lines, and two rows of controls. The labels that change start empty; pointers to them and to the
 * buttons and pictures are stored in TutorialGUI, which the button callbacks call. Two small
 * components run late in each frame: GapIcon follows the header's text, and SkipTone follows
 * whether the hint section is shown.
 */
#include "core/gui_manager.h"
#include "frontend/tutorial_gui.h"
#include "platform/base/format.h"
#include "platform/ui/interface.h"
#include "scenes/builders.h"
#include "scenes/menu/effects.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

using namespace Theme;

constexpr int kPageCount = 7;

// Keeps an icon in the run of blanks that a header leaves for it, wherever the language puts that.
class GapIcon : public Component {
 public:
  GapIcon(const Label& header, Label& ruler, Object& icon) : header(header), ruler(ruler), icon(icon) {}

  void OnLateFrame() override {
    const std::string& text = header.text;
    const auto gap = text.find("   ");
    icon.SetShown(gap != std::string::npos);
    if (!icon.IsShown()) return;

    // In a centred line the middle of the gap lies (before - after) / 2 from the centre, whatever
    // the gap's own width. With 120 before and 60 after that is 30 to the right; if the header was
    // shrunk to 0.8 of its natural width, it is 24.
    const float before = WidthOf(text.substr(0, gap));
    // rfind gives the last three blanks, so a run longer than three counts wholly as gap.
    const float after = WidthOf(text.substr(text.rfind("   ") + 3));
    const float shrunk = header.InkRect().Size().x / WidthOf(text);
    icon.localPosition.x = (before - after) / 2 * shrunk / Interface::PixelsPerUnit();
  }

 private:
  float WidthOf(std::string text) {
    ruler.text = std::move(text);
    return ruler.InkRect().Size().x;
  }

  const Label& header;
  Label& ruler;  // never drawn, and wide enough never to shrink
  Object& icon;
};

// Skipping is the quiet choice beside the paging controls; on a single page it is the way on.
struct SkipTone : Component {
  explicit SkipTone(const TutorialGUI& tutorial) : tutorial(tutorial) {}
  void OnLateFrame() override {
    Repaint(*tutorial.Skip_Play_Button, tutorial.BottomSection->IsShown() ? Tone::action : Tone::mist);
  }
  const TutorialGUI& tutorial;
};

// Opaque: the title and the paging controls stand straight on it.
void BuildGround(Object& screen) {
  Box::Of(screen).takesTouches = true;
  Panel(screen, Fill(), Color::Hex(0x1f4380), 0);
  const Color haze = kWhite.WithAlpha(0.07f);
  Icon(screen, "sky/cloud1", At(Anchor::topRight, {30, -10}, {170, 100}), haze);
  Icon(screen, "sky/cloud3", At(Anchor::bottomLeft, {-50, 0}, {200, 110}), haze);
}

void BuildHeader(TutorialGUI& tutorial, Object& card) {
  // The header and its ruler share one style because GapIcon divides the width of one by that of
  // the other; a different size would be taken for shrinking.
  constexpr TextStyle kStyle = kHeading.OfSize(25);
  tutorial.headerText = &Text(card, "", At(Anchor::top, {0, -14}, {346, 56}), kStyle);
  Object& header = tutorial.headerText->Owner();

  auto& ruler = Text(header, "", Sized(900, 56), kStyle);
  ruler.SetEnabled(false);
  auto& joystick = Icon(header, "icons/joystick", Sized(50, 50), kAction);
  header.Add<GapIcon>(*tutorial.headerText, ruler, joystick.Owner());
}

// The info lines lie where the pictures leave room for them.
void BuildPicture(TutorialGUI& tutorial, Object& card) {
  // The files count from 1 but the vector from 0, so page 1 is tutorialPages[0].
  for (int page = 1; page <= kPageCount; ++page) {
    tutorial.tutorialPages.push_back(Picture::Load(Format("tutorial/page{}", page)));
  }
  tutorial.TutorialPages = &Icon(card, "tutorial/page1", At(Anchor::top, {0, -76}, {340, 300}));
  Object& picture = tutorial.TutorialPages->Owner();

  // Insets run left, top, right, bottom within the 340 by 300 picture: the first text gets 214 by
  // 260, the second 198 by 50 and the third 316 by 44. Pictures with other free areas need other
  // insets.
  tutorial.Info1Text = &Text(picture, "", Inset(116, 20, 10, 20), kSkyTitle.OfSize(20).With(Align::left));
  tutorial.Info1Text->lineSpacing = 1.5f;
  tutorial.Info2Text = &Text(picture, "", Inset(132, 215, 10, 35), kSkyTitle.OfSize(30).With(Align::left));
  tutorial.Info3Text = &Text(picture, "", Inset(12, 248, 12, 8), kSkyTitle.OfSize(20));
}

// Two rows, one in the foot of the card and one below it, at the heights between which the back control
// moves.
void BuildControls(TutorialGUI& tutorial, Object& card) {
  // A box without size, 65 above the card's foot, is the origin of both rows. The first row then
  // spans 20 to 80 above the foot, the second 41 to 101 below it.
  auto& rows = AddBox(card, "controls", Around(Anchor::bottom, {0, 65}, {0, 0}));
  const auto inCard = [](float x, float width) { return Around(Anchor::center, {x, -15}, {width, 60}); };
  const auto belowCard = [](float x, float width) { return Around(Anchor::center, {x, -136}, {width, 60}); };
  const auto close = [&tutorial] { tutorial.OnCloseButtonClick(); };

  tutorial.Skip_Play_Button =
      &AddButton(rows, "skip", inCard(0, 220), {.tone = Tone::mist, .labelled = true}, close);
  rows.Add<SkipTone>(tutorial);
  // Starts at x -34, so a back control centred at -78, which ends at -46, fits beside it with 12
  // to spare. The skip button, -110 to 110, overlaps this one and has the same callback.
  tutorial.ContinueBtn = &AddButton(rows, "continue", inCard(42, 152),
                                    {.tone = Tone::action, .caption = "ContinueString"}, close);
  AddPulse(tutorial.ContinueBtn->Owner());

  tutorial.Backward = &AddButton(rows, "previous", belowCard(-78, 64), {.tone = Tone::mist, .icon = "left"},
                                 [&tutorial] { tutorial.SwitchTutorialPagesBackward(); });
  tutorial.PageNoText = &Text(rows, "", belowCard(0, 84), kSkyTitle.OfSize(22));
  tutorial.Forward = &AddButton(rows, "next", belowCard(78, 64), {.tone = Tone::action, .icon = "right"},
                                [&tutorial] { tutorial.SwitchTutorialPagesForward(); });

  // Lies over the paging row: 85 to 175 below the origin, against 106 to 166 for those controls.
  tutorial.BottomSection = &AddBox(rows, "hint", Around(Anchor::center, {0, -130}, {kCardWidth, 90}));
  tutorial.followText =
      &Text(*tutorial.BottomSection, "", At(Anchor::top, {}, {kCardWidth, 34}), kSkyTitle.OfSize(24));
  tutorial.arrow = &Icon(*tutorial.BottomSection, "", Around(Anchor::bottom, {0, 24}, {48, 48}));
  AddPulse(tutorial.arrow->Owner());
  tutorial.yellowArrow = Picture::Load("arrows/yellow");
  tutorial.blueArrow = Picture::Load("arrows/blue");
}

}  // namespace

void BuildTutorial(Stage& stage) {
  auto& screen = Screen(stage.canvas, "tutorialGUI");
  auto& tutorial = screen.Add<TutorialGUI>();
  stage.Get<GUIManager>().tutorialGUI = &tutorial;

  BuildGround(screen);
  auto& card = Card(screen, Around(Anchor::center, {0, 14}, {kCardWidth, 476}));
  Caption(card, "TutorialTitleText", Around(Anchor::top, {0, 48}, {250, 48}), kSkyTitle);
  AddButton(card, "home", Around(Anchor::topLeft, {26, 46}, {52, 56}), {.icon = "home"},
            [&tutorial] { tutorial.onHomeButtonClick(); });
  BuildHeader(tutorial, card);
  BuildPicture(tutorial, card);
  BuildControls(tutorial, card);
}

}  // namespace zephrane
