/*
 * Covers the layer with a dark screen that holds a countdown dial and a close button. A component
 * on the layer reads the remaining time from StandInAds every frame, and destroys the layer once
 * nothing is playing. The button calls close instead, so the two ways out stay separate.
 */
#include <cmath>

#include "platform/desktop/stand_in_ads.h"
#include "scenes/services/cards.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

// Counts the video's seconds down, and takes the card away with the last.
class VideoProgress : public Component {
 public:
  // Keeps references only: the dial and the label go with the layer, but the ads must outlive it.
  VideoProgress(const StandInAds& ads, Image& dial, Label& seconds)
      : ads(ads), dial(dial), seconds(seconds) {}

  // Fills in the label, which is built empty, without waiting for the first frame.
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    if (!ads.IsPlaying()) return Owner().Destroy();
    dial.fill = ads.SecondsLeft() / StandInAds::kVideoSeconds;
    // Rounded up, so 4.2 seconds left reads 5, and 0 never stands there while time remains.
    seconds.text = std::to_string(static_cast<int>(std::ceil(ads.SecondsLeft())));
  }

 private:
  const StandInAds& ads;
  Image& dial;
  Label& seconds;
};

}  // namespace

void BuildVideoCard(Object& layer, const StandInAds& ads, std::function<void()> close) {
  using namespace Theme;
  Object& screen = Panel(layer, Fill(), kInk, 0).Owner();
  Box::Of(screen).takesTouches = true;

  Icon(screen, "icons/video", Around(Anchor::center, {0, 235}, {72, 72}), kPowerUp);
  Caption(screen, "videoTitle", Around(Anchor::center, {0, 165}, {kCardWidth, 48}), kSkyTitle);

  Object& clock = AddBox(screen, "Clock", Around(Anchor::center, {0, 20}, {170, 170}));
  Ring(clock, Fill(), kWhite.WithAlpha(0.15f), 12);
  Image& dial = Ring(clock, Fill(), kCoin, 12);
  Label& seconds = Text(clock, "", Fill(20), kSkyTitle.OfSize(72));

  Caption(screen, "videoHint", Around(Anchor::center, {0, -125}, {350, 60}), kSkyText.OfSize(20));
  Caption(screen, "videoStandIn", At(Anchor::bottom, {0, 40}, {350, 60}),
          kNote.With(kWhite.WithAlpha(0.65f)));
  AddButton(screen, "close", At(Anchor::topRight, {-kMargin, -kMargin}, {48, 48}),
            {.icon = "close", .round = true}, std::move(close));

  // On the layer itself, because the component destroys its owner and the whole card has to go
  // with it.
  layer.Add<VideoProgress>(ads, dial, seconds);
}

}  // namespace zephrane
