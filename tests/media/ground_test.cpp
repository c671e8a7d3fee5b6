/*
 * Tests how TGround loads six background pictures and draws the chosen one on the back surface of
 * the main window. The fixture writes small JPEG files into a program folder and keeps the colour
 * each decodes to, then a test builds a TGround, sets Choice and reads pixels back. The files must
 * be written before the TGround is built, and drawing goes through the global Form1, which the
 * fixture sets up and clears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "media/ground.h"
#include "platform/application.h"
#include "platform/display.h"
#include "platform/random.h"
#include "tools/jpeg_writer.h"
#include "tools/program_folder.h"

namespace {

// Differs from the colours of the six pictures, so a pixel that still holds it was not drawn on.
constexpr uint16_t Untouched = 0x1234;

// Picture n of the six is (20 + n) x (10 + n) pixels of its own colour, so
// that its size tells which one was loaded and drawn.
JpegPicture Background(int n) {
  JpegPicture p;
  p.width = 20 + n;
  p.height = 10 + n;
  p.pixels.assign(size_t(p.width) * size_t(p.height), uint32_t(n * 40) << 16 | 0x8000 | 0x30);
  return p;
}

// A decoded pixel as the decoder gives RGB565: channels cut to 5, 6, 5 bits.
uint16_t As565(uint32_t rgb) {
  // For picture 1, 0x288030 gives 5, 32 and 6, packed as 0x2C06.
  return uint16_t(((rgb >> 19) & 31) << 11 | ((rgb >> 10) & 63) << 5 | ((rgb >> 3) & 31));
}

class GroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    Form1->DXDraw1->Initialize();
    Back().Fill(Untouched);
  }
  // The globals are cleared before their objects are destroyed, so neither is left dangling, and
  // the form goes before the application it was created under.
  void TearDown() override {
    Form1 = nullptr;
    form_.reset();
    Application = nullptr;
    app_.reset();
  }
  // Pictures count from 1, so the default of 0 leaves none out.
  void WritePictures(int missing = 0) {
    for (int n = 1; n <= 6; ++n) {
      if (n == missing) continue;
      const std::vector<uint8_t> file = EncodeJpeg(Background(n));
      folder_.Write("pic\\LogPic" + std::to_string(n) + ".jpg", file);
      int32_t w = 0, h = 0;
      // JPEG is lossy, so the expected colour comes from decoding the file, not from Background.
      // The picture is flat, so its first pixel stands for the rest.
      colours_[n] = As565(DecodeJpegWhole(file, w, h)[0]);
    }
  }
  TDirectDrawSurface& Back() { return *Form1->DXDraw1->Surface(); }

  ProgramFolder folder_;
  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TForm1> form_;
  uint16_t colours_[7] = {};
};

TEST_F(GroundTest, LoadsTheSixPicturesInOrderAndChoosesOneAtRandom) {
  WritePictures();
  for (uint32_t seed : {1u, 2u, 3u, 99u, 12345u}) {
    SetRandSeed(seed);
    TGround ground;
    EXPECT_GE(ground.Choice, 0);
    EXPECT_LE(ground.Choice, 5);
    // Seeding again repeats the sequence, which shows that Choice is the first Random(6) drawn
    // after the seed.
    SetRandSeed(seed);
    EXPECT_EQ(ground.Choice, Random(6));
    for (int n = 1; n <= 6; ++n) {
      EXPECT_EQ(ground.Picture(size_t(n - 1)).Width, 20 + n);
      EXPECT_EQ(ground.Picture(size_t(n - 1)).Height, 10 + n);
    }
  }
}

struct TChoiceCase {
  int32_t choice;
  int picture;  // 1 .. 6
};
void PrintTo(const TChoiceCase& c, std::ostream* os) {
  *os << "Choice " << c.choice;
}

class GroundChoice : public GroundTest, public ::testing::WithParamInterface<TChoiceCase> {};

TEST_P(GroundChoice, DrawsTheChosenPictureAtItsOwnSizeAtTheTopLeft) {
  WritePictures();
  TGround ground;
  ground.Choice = GetParam().choice;
  ground.Draw();
  const int n = GetParam().picture;
  const int w = 20 + n, h = 10 + n;
  // Two columns and two rows beyond the picture are checked as well, so a picture of the wrong
  // size shows up.
  for (int y = 0; y < h + 2; ++y)
    for (int x = 0; x < w + 2; ++x)
      ASSERT_EQ(Back().Pixel(x, y), x < w && y < h ? colours_[n] : Untouched) << x << "," << y;
  EXPECT_EQ(Back().Pixel(799, 599), Untouched);
}

// The cases follow choice % 6 + 1: 604 leaves 4, hence picture 5.
INSTANTIATE_TEST_SUITE_P(Choices, GroundChoice,
                         ::testing::Values(TChoiceCase{0, 1}, TChoiceCase{3, 4},
                                           TChoiceCase{5, 6},  // the sixth
                                           TChoiceCase{6, 1},  // one step more: the first again
                                           TChoiceCase{11, 6}, TChoiceCase{604, 5}));

TEST_F(GroundTest, AMissingPictureDrawsNothingAndTheOthersStillLoad) {
  WritePictures(3);
  TGround ground;
  // Picture counts from 0, so index 2 is the missing LogPic3.jpg.
  EXPECT_TRUE(ground.Picture(2).Pixels.empty());
  ground.Choice = 2;
  ground.Draw();
  EXPECT_EQ(Back().Pixel(0, 0), Untouched);
  ground.Choice = 3;
  ground.Draw();
  EXPECT_EQ(Back().Pixel(0, 0), colours_[4]);
}

TEST_F(GroundTest, AFileThatIsNoJpegDrawsNothing) {
  WritePictures();
  folder_.Write("pic\\LogPic1.jpg", std::string("not a picture"));
  TGround ground;
  ground.Choice = 0;
  ground.Draw();
  EXPECT_EQ(Back().Pixel(0, 0), Untouched);
}

TEST_F(GroundTest, APictureLargerThanTheScreenIsCutAtItsEdges) {
  WritePictures();
  JpegPicture wide;
  wide.width = 808;
  wide.height = 8;
  wide.pixels.assign(size_t(wide.width) * size_t(wide.height), 0xFFFFFF);
  folder_.Write("pic\\LogPic2.jpg", EncodeJpeg(wide));
  TGround ground;
  ground.Choice = 1;
  ground.Draw();
  EXPECT_EQ(Back().Pixel(799, 7), 0xFFFF);
  EXPECT_EQ(Back().Pixel(799, 8), Untouched);
}

TEST_F(GroundTest, WithoutTheMainWindowNothingIsDrawn) {
  WritePictures();
  TGround ground;
  Form1 = nullptr;
  ground.Draw();
  // Back() reads through Form1, so the pointer must be restored before the surface is checked.
  Form1 = form_.get();
  EXPECT_EQ(Back().Pixel(0, 0), Untouched);
}

}  // namespace
