#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/services/message_box.h"

namespace zephrane {

class Object;
class StandInAds;

// What the player sees of the stand-in services: cards that lie over the game, in any scene, until they are
// closed. The plainest of them is the message box.
class ServiceCards : public MessageBox {
 public:
  void Show(const std::string& title, const std::string& message) override;
  void ShowVideo(StandInAds& ads);
  void ShowLeaderboards(const std::vector<std::string>& leaderboards);
  void ShowShared(const std::string& pictureFile);

  // Before the game's frame: the top card, if there is one, takes the back key.
  void TakeBackKey();

 private:
  using Close = std::function<void()>;
  struct Card {
    Handle<Object> layer;
    Close close;
  };

  void Open(const std::function<void(Object& layer, const Close& close)>& build, Close onClose = {});
  void ForgetClosed();

  std::vector<Card> cards;  // the top one last
};

}  // namespace zephrane
