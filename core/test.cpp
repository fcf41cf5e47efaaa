#include "core/test.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/web/web.h"

namespace zephrane {

void Test::SetText(const std::string& s) { testText->text = s; }

Routine Test::Download(std::string url) {
  const WebRequest request = Web::GetPicture(url);
  co_await request;
  if (!request.Failed()) testImg->picture = Picture::Decode(request.Body());
}

}  // namespace zephrane
