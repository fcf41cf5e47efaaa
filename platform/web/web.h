#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/single.h"
#include "platform/web/web_request.h"

namespace zephrane {

// The fields of a POST, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

class TransferThread;
struct TransferOrder;

// Requests over http and https, with certificates verified. Transfers run beside the frame loop, and the
// game sees them finish only in Poll.
class Web : public Single<Web> {
 public:
  struct Options {
    std::chrono::milliseconds timeout{40'000};  // longer than any screen waits by its own clock
    std::size_t maxBytes = 1 << 20;
    std::size_t maxPictureBytes = 1 << 19;
    std::chrono::milliseconds closingTime{1500};  // what POSTs still in flight get when the game closes
  };

  Web();
  explicit Web(Options options);
  ~Web();

  static WebRequest Get(std::string_view url);
  static WebRequest Post(std::string_view url, const Form& form);

  // Over https only, also after a redirect. Body() holds the picture's file.
  static WebRequest GetPicture(std::string_view url);

  // Blocks until the request is done.
  static WebRequest GetNow(std::string_view url);

  // Blocks until the request is done or the time is up. It polls meanwhile, so others may finish too.
  static void WaitFor(const WebRequest& request, std::chrono::milliseconds limit);

  // Trusts the certificate for this origin ("https://127.0.0.1:8443") and for no other.
  void Trust(std::string_view origin, std::string certificatePem);

  // Once a frame; never blocks.
  void Poll();

  // Whether any request is not yet done.
  bool Busy() const;

  // Sleeps until Poll has a request to finish, or the time is up. Returns at once unless Busy.
  void WaitForActivity(std::chrono::milliseconds limit);
  void WaitForActivity(int milliseconds) { WaitForActivity(std::chrono::milliseconds(milliseconds)); }

 private:
  TransferOrder Order(std::string_view url) const;
  WebRequest Start(TransferOrder order);
  TransferThread& Transfers();

  Options options;
  std::map<std::string, std::string> certificates;  // by origin
  std::map<int, WebRequest> running;                // by the number of their transfer
  std::unique_ptr<TransferThread> transfers;        // started by the first request
};

}  // namespace zephrane
