/*
 * Hands each request to one transfer thread and returns a handle whose state is shared with the
 * entry kept in running. Get, Post and GetPicture fill in an order and go through Start; Poll
 * later takes the replies on the caller's thread and writes them into that shared state. GetNow
 * skips running altogether and blocks for its own reply.
 */
#include "platform/web/web.h"

#include "platform/web/transfer_order.h"
#include "platform/web/transfer_thread.h"

namespace zephrane {

Web::Web() : Web(Options{}) {}
Web::Web(Options options) : options(options) {}
Web::~Web() = default;

WebRequest Web::Get(std::string_view url) { return Current().Start(Current().Order(url)); }

WebRequest Web::Post(std::string_view url, const Form& form) {
  auto order = Current().Order(url);
  order.form = form;
  return Current().Start(std::move(order));
}

WebRequest Web::GetPicture(std::string_view url) {
  auto order = Current().Order(url);
  order.httpsOnly = true;
  order.maxBytes = Current().options.maxPictureBytes;
  return Current().Start(std::move(order));
}

WebRequest Web::GetNow(std::string_view url) {
  auto& thread = Current().Transfers();
  WebRequest request;
  // The state keeps done = true from its default, so the handle comes back finished and Poll has
  // no entry to look up.
  request.state->reply = thread.AwaitReply(thread.Start(Current().Order(url)));
  return request;
}

void Web::WaitFor(const WebRequest& request, std::chrono::milliseconds limit) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + limit;
  while (!request.IsDone() && steady_clock::now() < deadline) {
    // Rounded up, so that the last 0.4 ms, say, become a wait of 1 ms and not a spin on waits of
    // zero.
    Current().WaitForActivity(ceil<milliseconds>(deadline - steady_clock::now()));
    Current().Poll();
  }
}

void Web::Trust(std::string_view origin, std::string certificatePem) {
  certificates[std::string(origin)] = std::move(certificatePem);
}

void Web::Poll() {
  // Also guards transfers, which stays null until the first request; an entry in running proves
  // that the thread exists.
  if (!Busy()) return;
  for (auto& [number, reply] : transfers->TakeReplies()) {
    *running.at(number).state = {.done = true, .reply = std::move(reply)};
    // Drops only this copy of the handle. Copies held by the game share the state and keep the
    // reply.
    running.erase(number);
  }
}

bool Web::Busy() const { return !running.empty(); }

void Web::WaitForActivity(std::chrono::milliseconds limit) {
  if (Busy()) transfers->WaitForAnyReply(limit);
}

TransferOrder Web::Order(std::string_view url) const {
  return {.url = std::string(url),
          .maxBytes = options.maxBytes,
          .deadline = std::chrono::steady_clock::now() + options.timeout,
          .certificates = certificates};
}

WebRequest Web::Start(TransferOrder order) {
  WebRequest request;
  request.state->done = false;
  running.emplace(Transfers().Start(std::move(order)), request);
  return request;
}

TransferThread& Web::Transfers() {
  if (!transfers) transfers = std::make_unique<TransferThread>(options.closingTime);
  return *transfers;
}

}  // namespace zephrane
