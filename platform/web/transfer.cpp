/*
 * Takes one web request through libcurl's multi interface. Send sets up the easy handle and queues
 * it, Receive gathers the body, and Deliver brings the result to Finish. A redirect makes Finish
 * call Send again with the new address; anything else sets done, and a failure does so with a
 * fresh reply. The multi handle is borrowed and must outlive the transfer, and libcurl holds the
 * transfer's address while it runs, so the object must stay where it is.
 */
#include "platform/web/transfer.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/base/format.h"
#include "platform/base/log.h"

namespace zephrane {
namespace {

constexpr int kMaxRedirects = 5;

// Parts are in lower case with the default port filled in, so an https address without a port
// equals the same one with port 443.
struct Origin {
  std::string scheme, host, port;
  bool operator==(const Origin&) const = default;
};

std::optional<Origin> OriginOf(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  // A NUL inside the text would end the C string early, and only the part before it would be
  // parsed.
  if (url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  const auto part = [&](CURLUPart which) {
    char* found = nullptr;
    curl_url_get(parsed.get(), which, &found, CURLU_DEFAULT_PORT);
    std::string text = found ? found : "";
    curl_free(found);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  return Origin{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  // The whole block counts, not one address: any IPv4 address whose first byte is 127. The IPv6
  // form below has brackets because libcurl's URL parser returns it with them.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

// Names and values are escaped, so separators inside them cannot split a field: a = "1 2" and b =
// "x&y" become a=1%202&b=x%26y.
std::string Encode(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += Format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
  }
  return body;
}

}  // namespace

// Send can fail at once, so a transfer may be done before libcurl has sent any message about it.
Transfer::Transfer(CURLM* multi, TransferOrder order) : multi(multi), order(std::move(order)) { Send(); }

Transfer::~Transfer() {
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
}

void Transfer::Deliver(const CURLMsg& message) {
  void* transfer = nullptr;
  curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
  // The result is read out before Finish runs, as removing the handle there ends the life of the
  // message.
  static_cast<Transfer*>(transfer)->Finish(message.data.result);
}

std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  // Exactly maxBytes still fits. One byte more aborts the transfer, and Fail then drops what had
  // arrived.
  if (self.reply.body.size() + count > self.order.maxBytes) return CURL_WRITEFUNC_ERROR;
  self.reply.body.append(bytes, count);
  return count;
}

void Transfer::Send() {
  using std::chrono::milliseconds;
  // The deadline spans all redirects, so each gets only the time that remains. Rounding up
  // matters: 0.3 ms becomes 1, whereas a timeout of 0 would mean no limit to libcurl.
  const auto timeLeft = std::chrono::ceil<milliseconds>(order.deadline - std::chrono::steady_clock::now());
  const auto origin = OriginOf(order.url);
  if (!origin) return Fail("malformed address");
  if (timeLeft <= milliseconds::zero()) return Fail("out of time");

  // The handle is used again after a redirect; the reset keeps the last address's form, proxy and
  // certificate settings from carrying over.
  curl_easy_reset(easy);
  curl_easy_setopt(easy, CURLOPT_URL, order.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, order.httpsOnly ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLeft.count()));
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a slow name server
  // When a reused connection dies libcurl sends the request again, and a POST must not arrive twice.
  curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);

  // libcurl must copy the body, since the encoded string is gone after this statement.
  if (order.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(*order.form).c_str());
  if (IsLoopback(origin->host)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  for (auto& [trusted, certificatePem] : order.certificates) {
    // A malformed key gives no origin and so matches nothing, as the request's own origin is known
    // to be valid here.
    if (OriginOf(trusted) == origin) TrustOnly(certificatePem);
  }
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) Fail("cannot start");
}

void Transfer::TrustOnly(std::string& certificatePem) {
  curl_blob blob{certificatePem.data(), certificatePem.size(), CURL_BLOB_COPY};
  curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  // Clears the default bundle and directory, so that their authorities do not count beside the
  // given certificate.
  curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

void Transfer::Finish(CURLcode result) {
  // Must come before Send, because libcurl refuses to add a handle that is still in a multi
  // handle.
  curl_multi_remove_handle(multi, easy);
  if (result != CURLE_OK) return Fail(curl_easy_strerror(result));

  long status = 0;
  const char* nextUrl = nullptr;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &nextUrl);
  if (!nextUrl) {
    reply.status = static_cast<int>(status);
    reply.failed = status >= 400;
    done = true;
    return;
  }

  if (++redirects > kMaxRedirects) return Fail("too many redirects");
  const bool keepsMethod = status == 307 || status == 308;
  // 307 and 308 repeat the POST with its form; other redirects go on as a GET, and IsPost is false
  // from then on.
  if (!keepsMethod) order.form.reset();
  // Copied before Send, whose reset may free nextUrl, which belongs to the easy handle.
  order.url = nextUrl;
  reply = {};
  Send();
}

void Transfer::Fail(const char* cause) {
  Log::Debug(Format("A web request failed: {}", cause));
  reply = {};
  done = true;
}

}  // namespace zephrane
