/*
 * Fetches a picture and overwrites the target only once the address, the download and the decoding
 * have all succeeded.
 */
#include "online/picture_download.h"

#include "platform/web/web.h"

namespace zephrane {

Routine DownloadPicture(std::string url, Picture* picture) {
  if (url.empty()) co_return;
  const WebRequest download = Web::GetPicture(url);
  co_await download;
  if (download.Failed()) co_return;
  if (const Picture decoded = Picture::Decode(download.Body())) *picture = decoded;
}

}  // namespace zephrane
