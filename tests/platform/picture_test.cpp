/*
 * Pictures are encoded on the spot, whole, cut short or oversized, and offered to the decoder,
 * which answers an unusable one with a picture that tests false. Drawings are loaded by name from
 * the data folder, and there a failure is an exception instead. That folder is set for the whole
 * process, so a test that moves it has to put it back.
 */
#include "platform/render/picture.h"

#include <SDL_image.h>

#include "platform/data/data_files.h"
#include "platform/render/picture_source.h"
#include "tests/platform/fails_with.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

std::string Encoded(int width, int height, bool png) {
  const ScratchFolder folder;
  const std::string file = folder.path / "picture";
  const Pixels pixels(width, height);
  png ? IMG_SavePNG(pixels.AsSurface().get(), file.c_str())
      : IMG_SaveJPG(pixels.AsSurface().get(), file.c_str(), 80);
  return folder.Read("picture");
}

TEST(Picture, DecodesPngAndJpegUnlessHugeOrDamaged) {
  for (const bool png : {true, false}) {
    const std::string bytes = Encoded(40, 30, png);
    EXPECT_EQ(Picture::Decode(bytes).NativeSize(), Vec2(40, 30));
    // This has a mere 5000 pixels, so it is the length of a side that gets it refused, not the
    // area.
    EXPECT_FALSE(Picture::Decode(Encoded(5000, 1, png)));
    // The cuts fall at awkward places in a PNG header: 15 bytes end just before the width, 23 end
    // one byte short of the full height, and 45 hold the whole header but no complete image.
    for (const int length : {0, 3, 15, 23, 45}) EXPECT_FALSE(Picture::Decode(bytes.substr(0, length)));
  }
  EXPECT_FALSE(Picture::Decode(DataFiles::Read("pictures/ui/coin.svg")));
  EXPECT_FALSE(Picture::FromFile("/nowhere/picture.png"));
}

TEST(Picture, AMissingOrMalformedDrawingIsAFailureThatNamesIt) {
  const ScratchFolder folder;
  std::filesystem::create_directory(folder.path / "pictures");
  folder.Write("pictures/torn.svg", R"(<svg width="8" height="8"><path d="M0 0)");
  folder.Write("pictures/sizeless.svg", "<svg/>");
  DataFiles::UseFolder(folder.path);
  for (const std::string name : {"torn", "sizeless", "absent"}) {
    EXPECT_THAT([&] { Picture::Load(name); }, FailsWith(name + ".svg"));
  }
  // Without this, later tests would look for drawings in the scratch folder, which is deleted when
  // this test ends.
  DataFiles::UseFolder({});
}

TEST(Picture, EveryDrawingOfTheGameShowsSomething) {
  const auto folder = DataFiles::Path("pictures");
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".svg") continue;
    const std::string path = file.path().lexically_relative(folder).replace_extension();
    EXPECT_THAT(Picture::Load(path).GetSource()->Rasterise(32).values, testing::Contains(testing::Ne(0u)))
        << path;
  }
}

}  // namespace
}  // namespace zephrane
