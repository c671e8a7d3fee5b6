// The announcement (36/2 the text, 36/1 the window) and the rankings (36/8) over the scripted
// server's socket, and what their close buttons tell the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/announce_form.h"
#include "items/bi_img_list.h"
#include "items/chart_order_form.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/board_message_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"

namespace notice_windows_test {
namespace {
constexpr int32_t NoticeOwnId = 4102;

// Holds what both windows share: the search for 20/6, which closing the announcement sends and
// closing the rankings does not, and a text long enough to need scrolling.
class NoticeWindows : public ItemsSocketTest {
 protected:
  NoticeWindows() : ItemsSocketTest(NoticeOwnId) {}
  bool EndOfServiceSent() const {
    for (const std::string& f : ReceivedOf(20))
      if (f == std::string{20, 6}) return true;
    return false;
  }
  static std::string LongText() {
    std::string text;
    // Forty lines, 0 to 39, each ended by a carriage return, the only line break used here.
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + " of the news\r";
    return text;
  }
};

TEST_F(NoticeWindows, TheAnnouncementShowsTheLastTextFromItsFirstLine) {
  TQe_AnnounceForm& form = *Qe_AnnounceForm;
  server_->Reply(TBodyBuilder(36, 1));
  ASSERT_TRUE(Settled([&] { return form.Visible; }));
  // The area may hold bare line breaks even when it is empty, so its text is searched for anything
  // else instead of being compared with "".
  EXPECT_TRUE(form.TextArea->Text.find_first_not_of('\r') == std::string::npos)
      << "no text came before: the area is empty";

  server_->Reply(TBodyBuilder(36, 2).Text(LongText()));
  ASSERT_TRUE(Settled([&] { return form.AnnounceText == LongText(); }));
  EXPECT_EQ(form.TextArea->Lines.front(), "line 0 of the news");
  EXPECT_GE(form.ScrollBar->Total, 40) << "the bar's range covers the lines below the area";
  EXPECT_GT(form.ScrollBar->Total, form.TextArea->VisibleRows);
  // Scrolled down, a new text shows from its first line again.
  // The bar dragged down: the area follows it on the next frame.
  form.ScrollBar->SetPosition(5);
  // The view has to be off the first line before the next text comes; otherwise the checks for 0
  // below would pass without any reset.
  ASSERT_TRUE(FramesUntil([&] { return form.TextArea->TopLine > 0; }));
  server_->Reply(TBodyBuilder(36, 2).Text("short news"));
  ASSERT_TRUE(Settled([&] { return form.AnnounceText == "short news"; }));
  EXPECT_EQ(form.TextArea->TopLine, 0);
  EXPECT_EQ(form.ScrollBar->Position, 0);
  EXPECT_EQ(form.TextArea->Lines.front(), "short news");

  // 36/2 without a text is a valid message and empties the area.
  server_->Reply(TBodyBuilder(36, 2));
  ASSERT_TRUE(Settled([&] { return form.AnnounceText.empty(); }));
  EXPECT_TRUE(form.TextArea->Text.find_first_not_of('\r') == std::string::npos);

  ClickOn(*form.CloseButton);
  EXPECT_FALSE(form.Visible);
  EXPECT_TRUE(FramesUntil([this] { return EndOfServiceSent(); }));
}

TEST_F(NoticeWindows, ARankingOpensTheWindowWithItsPlaces) {
  TQe_ChartOrderForm& form = *Qe_ChartOrderForm;
  TQe_RoleImgList& list = *form.RankList;
  // The second field is the level, running from 90 down to 84. Seven places are more than the five
  // rows shown at once, so the list can scroll.
  std::vector<TRankRecord> ranks;
  for (int i = 0; i < 7; ++i)
    ranks.push_back(
        {"Hero" + std::to_string(i), uint8_t(90 - i), uint8_t(i == 3 ? 0 : 1), uint8_t(i), 0, 0});
  server_->Reply(AllChartOrderMessage(ranks));
  ASSERT_TRUE(Settled([&] { return form.Visible && list.GetCount() == 7; }));
  EXPECT_EQ(list.Lines.front(), "Hero0");
  // Names holds the same "Lv." label for each row, RowData the level as text and Lines the
  // player's name.
  EXPECT_EQ(list.Names, std::vector<std::string>(7, "Lv."));
  EXPECT_EQ(list.RowData.front(), "90");
  EXPECT_EQ(list.RowData.back(), "84");
  EXPECT_EQ(list.Figures[3].Kind, 0) << "a row of kind 0 keeps its place without a figure";
  EXPECT_EQ(list.TopIndex, 0);
  // Scrolled to the end, a new ranking keeps the view.
  ClickOn(list, 150, 30);
  Input().Wheel(-1);
  Input().Wheel(-1);
  Input().Wheel(-1);
  // Three notches end at 2, because seven places in five visible rows leave only 7 - 5 = 2 steps.
  ASSERT_TRUE(FramesUntil([&] { return list.TopIndex == 2; }));
  // The new level is the sign that the second ranking has arrived, since the count stays at seven.
  ranks[0].Level = 99;
  server_->Reply(AllChartOrderMessage(ranks));
  ASSERT_TRUE(Settled([&] { return list.RowData.front() == "99"; }));
  EXPECT_EQ(list.TopIndex, 2);

  ClickOn(*form.CloseButton);
  EXPECT_FALSE(form.Visible);
  server_->Reply(AllChartOrderMessage({}));
  ASSERT_TRUE(Settled([&] { return form.Visible; }));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(list.Names.empty());
  EXPECT_EQ(list.TopIndex, 0) << "opened again, the window starts at the first place";
  ClickOn(*form.CloseSmall, 4, 4);
  EXPECT_FALSE(form.Visible);
  // Frames are run before the check so that a 20/6 from either close button would have arrived.
  Idle();
  EXPECT_FALSE(EndOfServiceSent()) << "the rankings are no NPC service";
}

// Digit d of the first place's strip and of the others' strip.
uint32_t FirstPlaceColour(int32_t d) {
  // Full red, with the digit in the green byte in steps of 28. Digit 9 gives 252, which still fits
  // the byte, and the steps are wide enough to stay apart in 16-bit colour, where green moves in
  // steps of 4.
  return 0xF80000u | uint32_t(d * 0x1C) << 8;
}
uint32_t PlaceColour(int32_t d) {
  // The same green steps over full blue, so one pixel tells both the strip and the digit.
  return 0x0000F8u | uint32_t(d * 0x1C) << 8;
}

// Ten digit cells of 26 x 35 side by side, each of its own colour.
std::vector<uint8_t> PlaceStrip(uint32_t (*colour)(int32_t)) {
  // The width is ten cells of 26, so x / 26 is the digit: columns 0 to 25 are digit 0 and column
  // 26 starts digit 1. The pixels are added row by row.
  BmpPicture bmp;
  bmp.width = 260;
  bmp.height = 35;
  for (int32_t y = 0; y < bmp.height; ++y)
    for (int32_t x = 0; x < bmp.width; ++x) bmp.pixels.push_back(colour(x / 26));
  return EncodeBmp(bmp);
}

// Puts a picture pack with coloured digit strips in the game folder, so that the tests can tell a
// drawn place number from one pixel.
class RankingPlaces : public NoticeWindows {
 protected:
  void Prepare() override {
    const std::vector<uint8_t> pack = EncodePack({{"Number_LR.bmp", PlaceStrip(FirstPlaceColour)},
                                                  {"Number_LB.bmp", PlaceStrip(PlaceColour)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  // The colour in the middle of the place number's digit beside visible row r.
  uint16_t PlaceDigit(int32_t r) {
    const TPoint at = Qe_ChartOrderForm->GetScreenPos();
    // The digit cell starts 25 from the window's left edge, and 10 more lies well inside its 26.
    // Rows are 60 apart, so row 0 is read at 74 and row 4 at 314.
    return Shown().Pixel(at.X + 25 + 10, at.Y + (r + 1) * 60 + 14);
  }
};

TEST_F(RankingPlaces, TheFirstPlaceHasItsOwnStripAndTheViewShowsItsPlaces) {
  std::vector<TRankRecord> ranks;
  for (int i = 0; i < 7; ++i) ranks.push_back({"Hero" + std::to_string(i), 50, 0, 0, 0, 0});
  server_->Reply(AllChartOrderMessage(ranks));
  TQe_RoleImgList& list = *Qe_ChartOrderForm->RankList;
  ASSERT_TRUE(Settled([&] { return Qe_ChartOrderForm->Visible && list.GetCount() == 7; }));
  Input().Move(5, 400);
  Frame();
  // The number drawn is TopIndex + r + 1. Unscrolled, row 0 is place 1 from the first strip and
  // rows 1 to 4 are places 2 to 5 from the other.
  EXPECT_EQ(PlaceDigit(0), Rgb565(FirstPlaceColour(1)));
  for (int32_t r = 1; r < 5; ++r) EXPECT_EQ(PlaceDigit(r), Rgb565(PlaceColour(r + 1))) << r;
  // Scrolled to the end: places 3 to 7, none of them in the first place's strip.
  ClickOn(list, 150, 30);
  for (int i = 0; i < 3; ++i) Input().Wheel(-1);
  ASSERT_TRUE(FramesUntil([&] { return list.TopIndex == 2; }));
  Input().Move(5, 400);
  Frame();
  // With TopIndex 2, row 0 shows place 3 and row 4 place 7. Comparing with the blue strip also
  // shows that the first strip follows the place and not the top row.
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(PlaceDigit(r), Rgb565(PlaceColour(r + 3))) << r;
  // An empty ranking draws no place.
  server_->Reply(AllChartOrderMessage({}));
  ASSERT_TRUE(Settled([&] { return list.GetCount() == 0; }));
  Frame();
  // These are the colours just seen on the same spots, so digits left over from the old ranking
  // would fail here.
  for (int32_t r = 0; r < 5; ++r) EXPECT_NE(PlaceDigit(r), Rgb565(PlaceColour(r + 3))) << r;
}
}  // namespace
}  // namespace notice_windows_test
