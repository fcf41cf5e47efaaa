#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/web/transfer_order.h"
#include "platform/web/web_request.h"

namespace zephrane {

// One request on its way through libcurl. It follows redirects itself, because whom to trust and whether to
// use a proxy must be decided anew for each address.
class Transfer {
 public:
  Transfer(CURLM* multi, TransferOrder order);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  // Hands a message of the multi handle to the transfer that it is about.
  static void Deliver(const CURLMsg& message);

  bool IsPost() const { return order.form.has_value(); }
  bool IsDone() const { return done; }
  WebReply TakeReply() { return std::move(reply); }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);
  void Send();
  void TrustOnly(std::string& certificatePem);
  void Finish(CURLcode result);
  void Fail(const char* cause);

  CURLM* multi;
  CURL* easy = curl_easy_init();
  TransferOrder order;
  WebReply reply;
  int redirects = 0;
  bool done = false;
};

}  // namespace zephrane
