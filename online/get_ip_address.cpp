/*
 * Cuts the address out of the echo page, starting two characters after the first colon.
 */
#include "online/get_ip_address.h"

#include "platform/services/service_settings.h"
#include "platform/web/web.h"

namespace zephrane {

// The page reads "Current IP Address: 192.0.2.1<br>".
std::string GetIpAddress::GetIpAdd() {
  const WebRequest page = Web::GetNow(ServiceSettings::Current().ipEchoPage);
  // On a blank page the search gives npos, and npos + 1 wraps to 0, which leaves an empty body.
  const std::string body = page.Body().substr(0, page.Body().find_last_not_of(" \t\r\n") + 1);
  const std::size_t colon = body.find(':');
  // Without the size check, a page ending in its colon would make substr throw.
  if (page.Failed() || colon == std::string::npos || colon + 2 > body.size()) return "";
  const std::string rest = body.substr(colon + 2);
  return rest.substr(0, rest.find_first_of(":<"));
}

}  // namespace zephrane
