#pragma once

#include <memory>
#include <string>

namespace zephrane {

// How a transfer ended.
struct WebReply {
  bool failed = true;
  int status = 0;
  std::string body;
};

// A handle on one transfer, cheap to copy. A routine can await it; dropping it does not stop the transfer.
class WebRequest {
 public:
  WebRequest() = default;  // done and failed

  bool IsDone() const { return state->done; }

  // The transport gave up, or the status is 400 or more. Until it is done, a request reads as failed.
  bool Failed() const { return state->reply.failed; }
  int Status() const { return state->reply.status; }  // 0 without a whole reply
  const std::string& Body() const { return state->reply.body; }

 private:
  friend class Web;
  struct State {
    bool done = true;
    WebReply reply;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace zephrane
