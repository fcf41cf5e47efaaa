/*
 * Passes a text straight to its label, and starts a download that fills the picture later.
 */
#include "core/test.h"

#include "online/picture_download.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {

void Test::SetText(const std::string& s) { testText->text = s; }

void Test::SetImage(const std::string& url) { Run(DownloadPicture(url, &testImg->picture)); }

}  // namespace zephrane
