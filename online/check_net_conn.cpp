/*
 * Probes the network either in a routine, where any answer that did not fail counts, or blocking
 * in CheckNet, which also wants the marker near the start of the page.
 */
#include "online/check_net_conn.h"

#include "platform/base/utf8.h"
#include "platform/services/service_settings.h"
#include "platform/web/web.h"

namespace zephrane {

Routine CheckNetConn::checkInternetConnection() {
  const WebRequest probe = Web::Get(ServiceSettings::Current().probePage);
  co_await probe;
  isConnected = !probe.Failed();
}

std::string CheckNetConn::GetHtmlFromUri(const std::string& resource) {
  constexpr std::size_t kCharacters = 80;
  const WebRequest page = Web::GetNow(resource);
  if (page.Status() < 200 || page.Status() > 298) return "";
  std::u32string start = Utf8::Decode(page.Body());
  // This also pads short pages, so even an empty page returns 80 characters and an empty result
  // means a refused status.
  start.resize(kCharacters, U'\0');
  return Utf8::Encode(start);
}

bool CheckNetConn::CheckNet() {
  const ServiceSettings& settings = ServiceSettings::Current();
  const std::string html = GetHtmlFromUri(settings.probePage);
  return !html.empty() && html.find(settings.probeMarker) != std::string::npos;
}

}  // namespace zephrane
