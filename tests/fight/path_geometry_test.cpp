// The projectiles' path geometry: the eight directions and their bands, a path's directions, the
// Bezier curve's points, and a sprite drawn along a path: which cell of its sheet it shows where,
// the after-images' fading, and the codes that tell its effect when it arrives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/path_geometry.h"
#include "media/picture_store.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"

namespace {
struct DirectionCase {
  TPoint to;
  uint8_t direction;
};

TEST(PathGeometry, DirectionOfFallsIntoTheEightBands) {
  const DirectionCase cases[] = {{{10, 30}, 4},     {{10, 10}, 3},      {{-10, 2}, 6},
                                 {{0, 5}, 4},       {{0, -5}, 0},       {{0, 0}, 4},
                                 {{10, -30}, 0},    {{10, -10}, 1},     {{10, -2}, 2},
                                 {{10, 2}, 2},      {{-10, -30}, 0},    {{-10, -10}, 7},
                                 {{-10, -2}, 6},    {{-10, 10}, 5},     {{-10, 30}, 4},
                                 {{1000, 414}, 3},  {{1000, 413}, 2},   {{1000, 2410}, 4},
                                 {{1000, 2409}, 3}, {{-1000, -414}, 7}, {{-1000, -2410}, 0}};
  for (const DirectionCase& c : cases)
    EXPECT_EQ(DirectionOf({0, 0}, c.to), c.direction) << c.to.X << "," << c.to.Y;
  // Only the difference counts.
  EXPECT_EQ(DirectionOf({500, 300}, {510, 310}), 3);
}

TEST(PathGeometry, EachPointLeavesInItsSegmentsDirectionAndTheLastKeepsTheLastOne) {
  const std::vector<TPoint> path{{0, 0}, {10, 0}, {10, 10}, {0, 20}};
  EXPECT_EQ(PathDirections(path), (std::vector<uint8_t>{2, 4, 5, 5}));
  EXPECT_EQ(PathDirections(std::vector<TPoint>{{0, 0}, {0, -9}}), (std::vector<uint8_t>{0, 0}));
  // Too short a path has no segment to follow, yet a direction for each point.
  EXPECT_EQ(PathDirections(std::vector<TPoint>{{3, 3}}), (std::vector<uint8_t>{4}));
  EXPECT_TRUE(PathDirections({}).empty());
}

TEST(PathGeometry, BezierCurveRunsEvenlyInTFromTheFirstToTheLastControlPoint) {
  const std::vector<TPoint> controls{{0, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(BezierCurve(controls, 3), (std::vector<TPoint>{{0, 0}, {75, 25}, {100, 100}}));
  EXPECT_EQ(BezierCurve(controls, 1), (std::vector<TPoint>{{100, 100}}));
  EXPECT_TRUE(BezierCurve(controls, 0).empty());
  // t = 1/4 on the same curve: (1 - t)^2 * 0 + 2 t (1 - t) * 100 + t^2 * 100 = 43.75 -> 44, and
  // t^2 * 100 = 6.25 -> 6.
  EXPECT_EQ(BezierPoint(controls, 1, 4), (TPoint{44, 6}));
  // A straight line of two points; a halfway point rounds to even.
  EXPECT_EQ(BezierPoint(std::vector<TPoint>{{0, 0}, {5, 3}}, 1, 2), (TPoint{2, 2}));
  // A cubic curve's coefficients: 1, 3, 3, 1.
  EXPECT_EQ(BezierPoint(std::vector<TPoint>{{0, 0}, {0, 80}, {80, 80}, {80, 0}}, 1, 2),
            (TPoint{40, 60}));
  // Outside its range a parameter gives the last point, no control points the origin.
  EXPECT_EQ(BezierPoint(controls, 4, 4), (TPoint{100, 100}));
  EXPECT_EQ(BezierPoint({}, 0, 3), (TPoint{0, 0}));
}

// A sheet of 8 columns (directions) by 2 rows (frames), 10 x 10 cells, each cell its own colour,
// and a sheet one cell wide.
class PathSprite : public MainWindowTest {
 protected:
  static constexpr int32_t Cell = 10;
  static uint32_t CellColour(int32_t column, int32_t row) {
    return uint32_t(0x200000 * (column + 1)) | uint32_t(0x40 * (row + 1));
  }
  void Prepare() override {
    BmpPicture sheet;
    sheet.width = 8 * Cell;
    sheet.height = 2 * Cell;
    for (int32_t y = 0; y < sheet.height; ++y)
      for (int32_t x = 0; x < sheet.width; ++x)
        sheet.pixels.push_back(CellColour(x / Cell, y / Cell));
    const std::vector<uint8_t> pack =
        EncodePack({{"pathSheet.bmp", EncodeBmp(sheet)},
                    {"pathOne.bmp", EncodeSolidBmp(Cell, Cell * 2, 0x081018)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    sheet_ = PicDB->GetIndex("pathSheet");
    one_ = PicDB->GetIndex("pathOne");
    ASSERT_GE(sheet_, 0);
    ASSERT_GE(one_, 0);
    for (int32_t i = 0; i < 10; ++i) path_.push_back({100 + 40 * i, 300});
    directions_ = PathDirections(path_);
    directions_[3] = 6;
  }
  void Clear() {
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) Still(x, y) = 0;
  }
  uint8_t Draw(int32_t step, uint8_t blend, int32_t trail, int32_t picture = -1) {
    return DrawPathSprite(picture < 0 ? sheet_ : picture, Cell, Cell, step, path_, directions_,
                          blend, trail);
  }
  int32_t sheet_ = -1;
  int32_t one_ = -1;
  std::vector<TPoint> path_;
  std::vector<uint8_t> directions_;
};

TEST_F(PathSprite, TheCodesTellWhenTheHeadAndTheWholeTrailHaveArrived) {
  struct Case {
    int32_t trail;
    int32_t step;
    uint8_t code;
  };
  const Case cases[] = {{0, -1, 1}, {0, 0, 1}, {0, 8, 1},  {0, 9, 6},  {0, 10, 4}, {2, -3, 1},
                        {2, 8, 1},  {2, 9, 2}, {2, 10, 1}, {2, 11, 5}, {2, 12, 4}, {3, 9, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(Draw(c.step, 255, c.trail), c.code) << "trail " << c.trail << " step " << c.step;
}

TEST_F(PathSprite, TheSpriteShowsTheCellOfItsDirectionAndFrameCentredOnItsPoint) {
  Clear();
  EXPECT_EQ(Draw(3, 255, 0), 1);
  // Point 3 (220, 300) leaves to the left (6) in frame 3 mod 2 = 1.
  EXPECT_EQ(Still(220, 300), Rgb565(CellColour(6, 1)));
  EXPECT_EQ(Still(215, 295), Rgb565(CellColour(6, 1)));
  EXPECT_EQ(Still(214, 300), 0);
  EXPECT_EQ(Still(225, 300), 0);
  Clear();
  Draw(2, 255, 0);
  EXPECT_EQ(Still(180, 300), Rgb565(CellColour(2, 0)));
  // A sheet one cell wide shows its one column whatever the direction.
  Clear();
  Draw(3, 255, 0, one_);
  EXPECT_EQ(Still(220, 300), Rgb565(0x081018));
  // The last point is never drawn.
  Clear();
  Draw(9, 255, 0);
  EXPECT_TRUE(StillBufEmpty());
}

TEST_F(PathSprite, AfterImagesFollowBehindTheHeadEachFainter) {
  Clear();
  EXPECT_EQ(Draw(4, 16, 2, one_), 1);
  // The head at point 4, its images at points 3 and 2; added at 16 * 3 / 2, 16 * 2 / 2, 16 / 2.
  const uint16_t head = Still(260, 300), first = Still(220, 300), second = Still(180, 300);
  EXPECT_NE(head, 0);
  EXPECT_NE(first, 0);
  EXPECT_NE(second, 0);
  // One colour added at those levels: brightest at the head.
  EXPECT_GT(head & 31, first & 31) << head << " " << first;
  EXPECT_GT(first & 31, second & 31) << first << " " << second;
  EXPECT_EQ(Still(300, 300), 0);
  EXPECT_EQ(Still(140, 300), 0);
}

TEST_F(PathSprite, NoPathOrNoPictureDrawsNothingAndStillTellsTheCodes) {
  Clear();
  EXPECT_EQ(DrawPathSprite(sheet_, Cell, Cell, 0, {}, {}, 255, 0), 4);
  EXPECT_EQ(DrawPathSprite(-1, Cell, Cell, 3, path_, directions_, 255, 0), 1);
  EXPECT_EQ(DrawPathSprite(sheet_, Cell, 0, 3, path_, directions_, 255, 0), 1);
  // Directions shorter than the path take the first column.
  EXPECT_EQ(DrawPathSprite(sheet_, Cell, Cell, 5, path_, std::vector<uint8_t>{2}, 255, 0), 1);
  EXPECT_EQ(Still(300, 300), Rgb565(CellColour(0, 1)));
  Still(300, 300) = 0;
  Still(295, 295) = 0;
  for (int y = 295; y < 305; ++y)
    for (int x = 295; x < 305; ++x) Still(x, y) = 0;
  EXPECT_TRUE(StillBufEmpty());
}
}  // namespace
