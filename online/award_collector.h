#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/web/web_request.h"

namespace zephrane {

// Credits claimed tournament awards. The server pays an award only once, so the wait for its answer lives
// here, on an object that is never hidden, and not on the screen, which the player may leave.
class AwardCollector : public Component {
 public:
  static inline Handle<AwardCollector> instance;

  void OnCreate() override { instance = this; }
  void OnFrame() override { CreditAnsweredClaims(); }

  void Expect(const WebRequest& claim, int winnings) { claims.push_back({claim, winnings}); }
  // For when the game closes: blocks a few seconds for each answer that is still on its way.
  void Finish();

 private:
  struct Claim {
    WebRequest request;
    int winnings;
  };

  void CreditAnsweredClaims();

  std::vector<Claim> claims;
};

}  // namespace zephrane
