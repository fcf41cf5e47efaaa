#pragma once

#include "platform/scene/component.h"
#include "platform/web/web_request.h"

namespace zephrane {

// Credits a claimed tournament award. The server pays an award only once, so the wait for its answer lives
// here, on an object that is never hidden, and not on the screen, which the player may leave.
class AwardCollector : public Component {
 public:
  // The task ends once the claim is answered and, if it was paid, credited.
  Task Await(const WebRequest& claim, int winnings) { return Run(Credit(claim, winnings)); }

 private:
  static Routine Credit(WebRequest claim, int winnings);
};

}  // namespace zephrane
