/*
 * Lays cards over the game, each on a layer object of its own, and keeps them in a list with the
 * newest last. The Show methods all end in Open, which makes the layer, records it with its close
 * function and lets a builder fill it. Closing only destroys the layer; its entry stays in the
 * list until ForgetClosed runs, at the start of the next Open or TakeBackKey.
 */
#include "scenes/services/service_cards.h"

#include "core/localization_manager.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/input/keys.h"
#include "platform/scene/template.h"
#include "platform/ui/interface.h"
#include "scenes/services/cards.h"
#include "scenes/theme/theme.h"

namespace zephrane {
namespace {

constexpr int kLowestOrder = 1000;     // above every layer of the game
constexpr float kMessageHeight = 130;  // room for the path of a file

}  // namespace

void ServiceCards::Show(const std::string& title, const std::string& message) {
  Open([&](Object& layer, const Close& close) {
    const auto popup = Theme::AddPopup(layer, "messageBox", close);
    popup.title->text = title;
    popup.message->text = message;
    Box::Of(*popup.message).size.y = kMessageHeight;
    popup.overlay->Show();
  });
}

void ServiceCards::ShowVideo(StandInAds& ads) {
  // CloseEarly runs for the button and the back key, which both go through close. A video that
  // ends by itself destroys the layer directly and skips it.
  Open([&](Object& layer, const Close& close) { BuildVideoCard(layer, ads, close); },
       [&ads] { ads.CloseEarly(); });
}

void ServiceCards::ShowLeaderboards(const std::vector<std::string>& leaderboards) {
  Open([&](Object& layer, const Close& close) { BuildLeaderboardCard(layer, leaderboards, close); });
}

void ServiceCards::ShowShared(const std::string& pictureFile) {
  const auto text = LocalizationManager::Text;
  const std::string picture =
      pictureFile.empty() ? text("sharePictureLost") : text("sharePictureSaved") + "\n" + pictureFile;
  Show(text("shareTitle"), text("shareTextCopied") + "\n" + picture);
}

void ServiceCards::TakeBackKey() {
  ForgetClosed();
  // The list is tested first, so with no card open the key is not taken.
  if (!cards.empty() && Keys::Take(Key::back)) cards.back().close();
}

void ServiceCards::Open(const std::function<void(Object&, const Close&)>& build, Close onClose) {
  ForgetClosed();
  Spawn([&](Object& layer) {
    layer.name = "Service card";
    layer.KeepAcrossScenes();
    Interface::MakeLayer(layer, kLowestOrder + static_cast<int>(cards.size()));

    const Close close = [&layer, onClose] {
      layer.Destroy();
      if (onClose) onClose();
    };
    cards.push_back({layer, close});
    build(layer, close);
  });
}

void ServiceCards::ForgetClosed() {
  // A closed layer may be doomed but not yet gone, so both states count as closed. Otherwise the
  // back key would go to a card that is already on its way out.
  std::erase_if(cards, [](const Card& card) { return !card.layer || card.layer->IsDoomed(); });
}

}  // namespace zephrane
