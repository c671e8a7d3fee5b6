// The floating numbers over a fighter on the fake clock: their stagger, their straight, arc and
// shrinking flights, and what they put on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fight/fight_hum.h"
#include "fight/fight_number.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "tests/kit/software_store.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {
// The tests queue numbers on one fighter with AddNumber, move a fake clock forward and call
// UpdateNumbers, then check positions, delays and removal. Where the drawing matters, Screen must
// run first: it packs strips of plain coloured cells and loads them, and Frame then draws into a
// memory buffer and measures the box of changed pixels. Travel is speed in px per ms times the
// time passed on the fake clock, so the expected positions can be worked out by hand.
constexpr int32_t NumberScreenW = 800;
constexpr uint16_t NumberBack = 0x1111;
constexpr uint32_t NumberKey = 0x00FF00;

// A strip of cells in one colour each, the top left pixel of every cell the key.
std::vector<uint8_t> OneColourStrip(uint32_t colour, int32_t cells, int32_t cellW, int32_t cellH,
                                    bool vertical) {
  BmpPicture bmp;
  bmp.width = vertical ? cellW : cellW * cells;
  bmp.height = vertical ? cellH * cells : cellH;
  // With only its corner pixel in the key, a cell still has its colour in its outer rows and
  // columns, so the box Drawn finds spans the whole cell.
  for (int32_t y = 0; y < bmp.height; ++y)
    for (int32_t x = 0; x < bmp.width; ++x)
      bmp.pixels.push_back((x % cellW == 0 && y % cellH == 0) ? NumberKey : colour);
  return EncodeBmp(bmp);
}

// The box around every pixel that is not the background, empty when there is none.
TRect Drawn(const std::vector<uint16_t>& buffer) {
  // The box starts inside out, so the first differing pixel sets all four sides. With no such
  // pixel Right stays 0, which the inactive fighter's check relies on.
  TRect box{NumberScreenW, 600, 0, 0};
  for (size_t i = 0; i < buffer.size(); ++i) {
    if (buffer[i] == NumberBack) continue;
    const int32_t x = int32_t(i % NumberScreenW), y = int32_t(i / NumberScreenW);
    box.Left = std::min(box.Left, x);
    box.Top = std::min(box.Top, y);
    // Right and Bottom lie one past the last pixel, so Right - Left is the width: pixels 400 to
    // 451 give 452 - 400 = 52.
    box.Right = std::max(box.Right, x + 1);
    box.Bottom = std::max(box.Bottom, y + 1);
  }
  return box;
}

class FloatingNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_unique<TFakeClock>(100000);
    fighter_ = std::make_unique<TFightHum>(3);
    fighter_->Present = true;
  }
  void TearDown() override {
    // PicDB points at the fixture's own store_, so the global has to let go of it before the
    // fixture is destroyed.
    PicDB = nullptr;
    // The loaded picture numbers belong to that store too; -1 keeps the next test from using them.
    NumberPictures.fill(-1);
    WordPictures.fill(-1);
    fighter_.reset();
    clock_.reset();
  }
  void Screen() {
    StartSoftwareStore(draw_, store_, buffer_, NumberBack);
    folder_.Write("pic\\images.Bmg",
                  EncodePack({{"Number_MR.bmp", OneColourStrip(0x2040C0, 10, 12, 15, false)},
                              {"Number_LR.bmp", OneColourStrip(0x30A030, 10, 26, 35, false)},
                              {"Word_LR.bmp", OneColourStrip(0xC03020, 26, 27, 36, true)},
                              {"Word_SR.bmp", OneColourStrip(0xC0A020, 26, 24, 39, true)}}));
    store_.RegisterPack(AppPath + "pic\\images.Bmg");
    // The loaders below come after the pack is registered and PicDB is set, since the strips they
    // look up are in this store.
    PicDB = &store_;
    LoadNumberPictures();
    LoadWordPictures();
  }
  TRect Frame() {
    // The background is laid again before each drawing; otherwise the box would also cover what
    // the previous frame left.
    buffer_.assign(buffer_.size(), NumberBack);
    fighter_->DrawNumbers();
    return Drawn(buffer_);
  }
  // UpdateNumbers frees finished numbers, so fetch the reference again after each update. at()
  // throws when the number is already gone.
  TNumber& N(size_t i) { return *fighter_->Numbers.at(i); }

  std::unique_ptr<TFakeClock> clock_;
  std::unique_ptr<TFightHum> fighter_;
  ProgramFolder folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
};

TEST_F(FloatingNumbers, NumbersAddedTogetherFollowSeventyMillisecondsApart) {
  for (int i = 0; i < 3; ++i) fighter_->AddNumber("12", 3, 100, 400, 100, 200, 0.24, 4);
  fighter_->AddNumber("5", 3, 100, 350, 100, 200, 0.24, 4);
  ASSERT_EQ(fighter_->Numbers.size(), 4u);
  EXPECT_EQ(N(0).Delay, 0);
  EXPECT_EQ(N(1).Delay, 70);
  EXPECT_EQ(N(2).Delay, 140);
  EXPECT_EQ(N(3).Delay, 0) << "another start y starts at once";

  clock_->Advance(50);
  fighter_->UpdateNumbers();
  // 50 ms at 0.24 px per ms is 12 px, so 400 becomes 388.
  EXPECT_EQ(N(0).Y, 388);
  EXPECT_EQ(N(1).Y, 400);
  EXPECT_EQ(N(1).Delay, 70);
  clock_->Advance(20);
  fighter_->UpdateNumbers();
  EXPECT_EQ(N(1).Delay, 0) << "its wait is over";
  EXPECT_EQ(N(1).Y, 400) << "and it moves from the next frame";
  EXPECT_EQ(N(2).Delay, 140);
  clock_->Advance(100);
  fighter_->UpdateNumbers();
  // Only the 100 ms after the wait count: 24 px up from 400. The 70 ms spent waiting are not made
  // up.
  EXPECT_EQ(N(1).Y, 376);
  EXPECT_EQ(N(2).Delay, 0);
}

TEST_F(FloatingNumbers, AStraightNumberArrivesAndIsGone) {
  fighter_->AddNumber("Miss", 3, 100, 400, 160, 200, 0.24, 4);
  clock_->Advance(250);
  fighter_->UpdateNumbers();
  // 60 px across and 200 up: 60 of the line's steps, the slope 200 / 60.
  EXPECT_EQ(N(0).X, 117);
  // 250 ms at 0.24 is 60 px along the slanted line, not upwards. The line is about 209 px long, so
  // the number is about 0.29 of the way: 17 px across and 57 up.
  EXPECT_EQ(N(0).Y, 343);
  EXPECT_EQ(N(0).Finished, 0);
  // Another 240 px brings the travel to 300, past the 209 px of the line.
  clock_->Advance(1000);
  fighter_->UpdateNumbers();
  EXPECT_TRUE(fighter_->Numbers.empty()) << "on the end point it is freed";
}

TEST_F(FloatingNumbers, ANumberWhoseStartIsItsEndIsDoneInItsFirstFrame) {
  fighter_->AddNumber("3", 5, 100, 100, 100, 100, 0.24, 5);
  // A zero length leaves no direction or slope to work out, so the number has to end without a
  // step along its line.
  EXPECT_EQ(N(0).Distance, 0);
  clock_->Advance(30);
  fighter_->UpdateNumbers();
  EXPECT_TRUE(fighter_->Numbers.empty());
}

TEST_F(FloatingNumbers, AnArcIsHighestHalfWayAndDrawsFromItsLift) {
  Screen();
  fighter_->AddNumber("7", 4, 100, 300, 300, 300, 0.25, 5);
  EXPECT_EQ(N(0).Distance, 200);
  clock_->Advance(200);
  fighter_->UpdateNumbers();
  EXPECT_EQ(N(0).X, 150);
  EXPECT_EQ(N(0).BaseY, 300);
  // The lift is read before Frame, because drawing puts Y back on the base line.
  const int32_t quarter = 300 - N(0).Y;
  Frame();
  EXPECT_EQ(N(0).Y, 300);
  clock_->Advance(200);
  fighter_->UpdateNumbers();
  EXPECT_EQ(N(0).X, 200);
  EXPECT_EQ(N(0).Y, 217) << "lifted by 83 half way";
  EXPECT_GT(300 - N(0).Y, quarter);
  const TRect box = Frame();
  EXPECT_EQ(box.Top, 217) << "drawn where the lift puts it";
  EXPECT_EQ(N(0).Y, 300) << "and back on its line after the drawing";
  // 800 ms in all at 0.25 is 200 px, the whole distance.
  clock_->Advance(400);
  fighter_->UpdateNumbers();
  EXPECT_TRUE(fighter_->Numbers.empty());
}

TEST_F(FloatingNumbers, AShrinkingNumberDrawsSmallerOnItsWayAndAWaitingOneNothing) {
  Screen();
  fighter_->AddNumber("25", 5, 400, 400, 400, 200, 0.25, 5);
  fighter_->AddNumber("25", 5, 400, 400, 400, 200, 0.25, 5);
  ASSERT_EQ(N(1).Delay, 70);
  const TRect start = Frame();
  EXPECT_EQ(start.Right - start.Left, 52) << "two digits of size 5, the waiting number unseen";
  EXPECT_EQ(start.Top, 400);
  clock_->Advance(50);
  fighter_->UpdateNumbers();
  // The waiting number is dropped before its 70 ms are over. Later it would be drawn at full size
  // and widen the box measured below.
  fighter_->Numbers.pop_back();
  clock_->Advance(400);
  fighter_->UpdateNumbers();
  // 450 ms at 0.25 is 112.5 px of the 200, which leaves Y at 288 and 88 px to go.
  EXPECT_EQ(N(0).Y, 288);
  const TRect half = Frame();
  EXPECT_EQ(half.Right - half.Left, 32) << "size 3 with 88 of 200 px left";
  EXPECT_EQ(half.Top, 288);
}

TEST_F(FloatingNumbers, HpNumbersHaveTheirLabelAndWordsTheirLetters) {
  Screen();
  fighter_->AddNumber("40", 3, 400, 300, 400, 100, 0.24, 4);
  const TRect labelled = Frame();
  EXPECT_LT(labelled.Left, 400 - 20) << "the label left of the point";
  EXPECT_EQ(labelled.Right, 450) << "two digits of size 4 centred 30 px right of the point";
  // The list is emptied so the box holds the word alone and no earlier number from the same start
  // can delay it.
  fighter_->Numbers.clear();
  fighter_->AddNumber("Miss", 5, 400, 300, 400, 100, 0.24, 4);
  const TRect word = Frame();
  EXPECT_EQ(word.Top, 300);
  EXPECT_GE(word.Bottom - word.Top, 36) << "a word keeps its letters' size whatever the kind";
  fighter_->Present = false;
  EXPECT_EQ(Frame().Right, 0) << "an inactive fighter shows nothing";
}
}  // namespace
