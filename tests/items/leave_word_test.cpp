// The notice board over the scripted server's socket: the server sends the board (36/4) and
// opens it (36/3); the arrows page it, clicks choose the player's own rows, the buttons leave
// (36/1) and delete (36/2) messages and seek a sender; new and removed messages (36/5, 36/6)
// and the answer (36/7) keep it current.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "hud/input_bar.h"
#include "items/bi_img_list.h"
#include "items/leave_word_form.h"
#include "platform/codepage.h"
#include "platform/forms.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/swallowed_check.h"
#include "tools/bmp_writer.h"
#include "tools/board_message_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/pack_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

namespace leave_word_test {
namespace {
constexpr int32_t BoardOwnId = 4101, BoardFriendId = 3120;
constexpr double BoardDay = 46000.5;  // 2025/12/9 PM12:00

// Rows named "P0", "P1", ...; the rows at `own` are the local player's ("Me").
std::vector<TBoardWordRecord> BoardRows(int32_t n, std::vector<int32_t> own = {}) {
  std::vector<TBoardWordRecord> rows;
  for (int32_t i = 0; i < n; ++i) {
    TBoardWordRecord r;
    r.Name = "P" + std::to_string(i);
    for (int32_t k : own)
      if (k == i) r.Name = "Me";
    r.Kind = 1;
    r.Figure = uint8_t(i % 7);
    r.Text = "word " + std::to_string(i);
    r.When = BoardDay + i / 1440.0;
    rows.push_back(r);
  }
  return rows;
}

class Board : public ItemsSocketTest {
 protected:
  Board() : ItemsSocketTest(BoardOwnId) {}
  TQe_LeaveWordForm& Form() { return *Qe_LeaveWordForm; }
  TQe_RoleImgList& List() { return *Qe_LeaveWordForm->WordList; }
  // The server sends the board and opens it.
  void Open(const std::vector<TBoardWordRecord>& rows) {
    // A board still shown is put away first (Esc only hides it): while it is shown, the new
    // board's rows could arrive a frame before the server's opening (36/3) that pages them.
    if (Form().Visible) {
      Input().Key(vkEscape);
      ASSERT_TRUE(FramesUntil([this] { return !Form().Visible; }));
    }
    server_->Reply(AllLeaveWordsMessage(rows));
    server_->Reply(TBodyBuilder(36, 3));
    // The board the test sends, not one of the same size that is still up from before.
    const size_t n = rows.size();
    const std::string last = rows.empty() ? std::string() : rows.back().Text;
    ASSERT_TRUE(Settled([n, &last] {
      const auto& list = *Qe_LeaveWordForm->WordList;
      return Qe_LeaveWordForm->Visible && list.Names.size() == n &&
             (n == 0 || (!list.Lines.empty() && list.Lines.back() == last));
    }));
    Frame();
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> got;
    for (const std::string& f : ReceivedOf(36))
      if (f.size() >= 2 && (f[1] == 1 || f[1] == 2)) got.push_back(f);
    return got;
  }
  std::vector<std::string> Sent(size_t count) {
    EXPECT_TRUE(FramesUntil([&] { return Requests().size() >= count; }));
    return Requests();
  }
  void NothingSentSince(size_t before) {
    Idle();
    EXPECT_EQ(Requests().size(), before) << "nothing is sent";
  }
  void ClickRow(int32_t r) { ClickOn(List(), 150, 60 * r + 30); }
  void Pages(int32_t top, int32_t current, int32_t total) {
    EXPECT_EQ(List().TopIndex, top);
    EXPECT_EQ(Form().CurrentPage, current);
    EXPECT_EQ(Form().TotalPages, total);
  }
};

TEST_F(Board, TheWholeBoardFillsTheRowsWithTheirTimes) {
  std::vector<TBoardWordRecord> rows = BoardRows(2);
  rows[0].Text = std::string(70, 'x');
  rows[0].Look1 = 123456789;
  rows[0].Look2 = 987654321;
  rows[1].When = BoardDay + 0.25 + 7 / 1440.0;  // 18:07
  Open(rows);
  EXPECT_EQ(List().Lines, (std::vector<std::string>{std::string(60, 'x'), "word 1"}));
  EXPECT_EQ(List().Names, (std::vector<std::string>{"P0", "P1"}));
  EXPECT_EQ(List().RowData, (std::vector<std::string>{"2025/12/9 PM12:00", "2025/12/9 PM06:07"}));
  ASSERT_EQ(List().Figures.size(), 2u);
  EXPECT_EQ(List().Figures[0].Look1, 123456789u);
  EXPECT_EQ(List().Figures[0].Look2, 987654321u);
  EXPECT_EQ(List().Figures[1].Kind, 1);
  EXPECT_EQ(List().Figures[1].Figure, 1);
}

TEST(LeaveWordTime, TheTwelveHourClockAndTheDateWithoutLeadingZeros) {
  struct TTimeCase {
    double when;
    const char* text;
  };
  const TTimeCase cases[] = {{46000.0, "2025/12/9 AM12:00"},
                             {46000.0 + 1 / 1440.0, "2025/12/9 AM12:01"},
                             {46000.5 - 1 / 1440.0, "2025/12/9 AM11:59"},
                             {46000.75, "2025/12/9 PM06:00"},
                             {0.0, "1899/12/30 AM12:00"},
                             {45658.0 + 13.5 / 24, "2025/1/1 PM01:30"},
                             {-1.25, "1899/12/29 AM06:00"}};
  for (const TTimeCase& c : cases) EXPECT_EQ(LeaveWordTimeText(c.when), c.text) << c.when;
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -1e9})
    EXPECT_THROW(LeaveWordTimeText(bad), std::out_of_range) << bad;
}

TEST_F(Board, TheArrowsPageFiveRowsAtATime) {
  struct TPageCase {
    int32_t rows;
    std::vector<bool> clicks;                   // true the next page, false the previous
    std::vector<std::array<int32_t, 3>> after;  // top, current, total after show and each click
  };
  const TPageCase cases[] = {
      {7, {false, false, true, true}, {{2, 2, 2}, {0, 1, 2}, {0, 1, 2}, {2, 2, 2}, {2, 2, 2}}},
      {5, {false, true}, {{0, 1, 1}, {0, 1, 1}, {0, 1, 1}}},
      {0, {true, false}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {12, {false, false, true, true}, {{7, 3, 3}, {2, 2, 3}, {0, 1, 3}, {5, 2, 3}, {7, 3, 3}}},
  };
  for (const TPageCase& c : cases) {
    SCOPED_TRACE(c.rows);
    Open(BoardRows(c.rows));
    Pages(c.after[0][0], c.after[0][1], c.after[0][2]);
    for (size_t k = 0; k < c.clicks.size(); ++k) {
      ClickOn(c.clicks[k] ? *Form().NextButton : *Form().PrevButton, 6, 6);
      Pages(c.after[k + 1][0], c.after[k + 1][1], c.after[k + 1][2]);
    }
  }
}

TEST_F(Board, LeavingSendsTheWholeTextOnceUntilTheAnswer) {
  Open(BoardRows(3));
  ClickOn(*Form().LeaveButton);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(36, 1).Text(cp874("ได้มายังที่นี้")).Bytes());
  EXPECT_EQ(Form().Waiting, 2);
  Form().MessageEditor->SetText("hello all");
  ClickOn(*Form().LeaveButton);
  NothingSentSince(1);
  server_->Reply(TBodyBuilder(36, 7).U8(0).U8(0));
  ASSERT_TRUE(FramesUntil([this] { return Form().Waiting == 0; }));
  // Enter in the message editor leaves too.
  ClickOn(*Form().MessageEditor, 20, 8);
  Input().Key(vkReturn);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(36, 1).Text("hello all").Bytes());
  EXPECT_EQ(Form().MessageEditor->Text, "hello all") << "the editor keeps its text";
}

TEST_F(Board, LeavingIsRefusedForAForbiddenTextAndPastThreeOwnMessages) {
  Open(BoardRows(9, {0, 1, 2}));
  ASSERT_EQ(List().TopIndex, 4) << "the own rows are out of view";
  ClearPanel();
  ClickOn(*Form().LeaveButton);
  EXPECT_EQ(Squeezed(Panel()), Squeezed(cp874("ฝากข้อความอย่างมากไม่สามารถเกิน 3")));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000);
  Open(BoardRows(9, {0, 1}));
  ClearPanel();
  Form().MessageEditor->SetText("ask the GM");
  ClickOn(*Form().LeaveButton);
  EXPECT_EQ(Panel(), cp874("ฝากข้อความมีตัวอักษรที่ไม่ถูกต้อง"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  Form().MessageEditor->SetText("");
  ClickOn(*Form().LeaveButton);
  NothingSentSince(0);
  EXPECT_EQ(Form().Waiting, 0);
}

TEST_F(Board, OnlyOwnRowsAreChosenAndDeleted) {
  Open(BoardRows(4, {2}));
  ClickRow(1);
  EXPECT_EQ(List().SelectedIndex, -1) << "another player's row is not chosen";
  ClickOn(*Form().DeleteButton);
  NothingSentSince(0);
  ClickRow(2);
  EXPECT_EQ(List().SelectedIndex, 2);
  ClickOn(*Form().DeleteButton);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(36, 2).U16(3).Bytes()) << "the server counts rows from 1";
  EXPECT_EQ(Form().Waiting, 1);
  // The close waits for the answer; the removal ends the wait.
  ClickOn(*Form().CloseButton);
  EXPECT_TRUE(Form().Visible);
  server_->Reply(TBodyBuilder(36, 6).U16(2));
  ASSERT_TRUE(FramesUntil([this] { return List().Names.size() == 3; }));
  EXPECT_EQ(List().Names, (std::vector<std::string>{"P0", "P1", "P3"}));
  EXPECT_EQ(List().SelectedIndex, -1);
  EXPECT_EQ(Form().Waiting, 0);
}

TEST_F(Board, RemovalsKeepTheViewAtTheEnd) {
  struct TRemoveCase {
    int32_t rows;
    int32_t scrollTo;
    uint16_t index;
    int32_t top;
    int32_t current;
    int32_t total;
  };
  const TRemoveCase cases[] = {{7, 2, 3, 1, 2, 2},   // at the end: again at the end
                               {12, 2, 0, 2, 2, 3},  // not at the end: the view stays
                               {6, 1, 5, 0, 1, 1}};
  for (const TRemoveCase& c : cases) {
    SCOPED_TRACE(c.rows);
    Open(BoardRows(c.rows));
    List().SetTopIndex(c.scrollTo);
    server_->Reply(TBodyBuilder(36, 6).U16(c.index));
    const size_t left = size_t(c.rows - 1);
    ASSERT_TRUE(FramesUntil([this, left] { return List().Names.size() == left; }));
    Pages(c.top, c.current, c.total);
  }
}

TEST_F(Board, ANewMessageNamesItsSender) {
  // A player known to the world-player cache, a second group of looks left as drawn.
  TLookMessage known;
  known.Id = BoardFriendId;
  known.BodyType = 2;
  known.HeadNo = 6;
  known.Group1 = 111222333;
  known.Name = "Friend";
  known.MapNo = 1;
  known.X = 500;
  known.Y = 300;
  server_->Reply(OtherEnterMessage(known));
  ASSERT_TRUE(FramesUntil([] { return WHumManage->IndexOfId(BoardFriendId) > 0; }));
  Player->BodyType = 1;
  Player->HeadNo = 3;
  for (size_t k = 0; k < 18; ++k) Player->Dyes[k] = uint8_t(k % 10);
  Open(BoardRows(6));
  struct TSenderCase {
    int32_t id;
    std::string name;
    TRoleFigureRecord figure;
    int32_t top;
  };
  const TSenderCase cases[] = {
      {BoardFriendId, "Friend", {2, 6, 111222333, 444444444}, 1},
      {BoardOwnId, "Me", {1, 3, 12345678, 901234901}, 3},
      {99999, cp874("ไม่ทราบชื่อ"), {0, 0, 444444444, 444444444}, 3},
  };
  size_t n = 6;
  for (const TSenderCase& c : cases) {
    SCOPED_TRACE(c.id);
    Form().Waiting = 2;
    server_->Reply(LeaveWordMessage(c.id, BoardDay, "hi"));
    ++n;
    ASSERT_TRUE(FramesUntil([this, n] { return List().Names.size() == n; }));
    EXPECT_EQ(List().Names.back(), c.name);
    EXPECT_EQ(List().Lines.back(), "hi");
    EXPECT_EQ(List().RowData.back(), "2025/12/9 PM12:00");
    const TRoleFigureRecord& f = List().Figures.back();
    EXPECT_EQ(f.Kind, c.figure.Kind);
    EXPECT_EQ(f.Figure, c.figure.Figure);
    EXPECT_EQ(f.Look1, c.figure.Look1);
    EXPECT_EQ(f.Look2, c.figure.Look2);
    EXPECT_EQ(List().TopIndex, c.top) << "only the player's own message moves the view";
    EXPECT_EQ(Form().Waiting, 0);
  }
}

TEST_F(Board, FiveHundredRowsAtMost) {
  struct TCapCase {
    int32_t rows;
    int32_t sender;
    size_t count;
    const char* first;
    int32_t top;
  };
  const TCapCase cases[] = {{500, BoardFriendId + 1, 500, "P1", 100},
                            {499, BoardFriendId + 1, 500, "P0", 100},
                            {500, BoardOwnId, 500, "P1", 495}};
  for (const TCapCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " " + std::to_string(c.sender));
    Open(BoardRows(c.rows));
    List().SetTopIndex(100);
    const std::string before = List().Lines.back();
    server_->Reply(LeaveWordMessage(c.sender, BoardDay, "newest"));
    ASSERT_TRUE(FramesUntil([this] { return List().Lines.back() == "newest"; }));
    EXPECT_EQ(List().Names.size(), c.count);
    EXPECT_EQ(List().Lines.size(), c.count);
    EXPECT_EQ(List().RowData.size(), c.count);
    EXPECT_EQ(List().Names.front(), c.first);
    EXPECT_EQ(List().TopIndex, c.top);
  }
}

TEST_F(Board, SeekingFindsTheNextSenderAndStartsAgainAfterAMiss) {
  std::vector<TBoardWordRecord> rows = BoardRows(12, {9});
  rows[1].Name = "Kaew";
  rows[8].Name = "Kaewta";
  Open(rows);
  Form().NameEditor->SetText("Kaew");
  ClickOn(*Form().SeekButton);
  EXPECT_EQ(List().SelectedIndex, 1);
  EXPECT_EQ(List().TopIndex, 0) << "no row was chosen: the search starts at the top";
  Pages(0, 1, 3);
  ClickOn(*Form().SeekButton);
  EXPECT_EQ(List().SelectedIndex, 8);
  EXPECT_EQ(List().TopIndex, 5);
  Pages(5, 2, 3);
  ClearPanel();
  ClickOn(*Form().SeekButton);
  EXPECT_EQ(Panel(), cp874("จากนี้ลงไปหาข้อความฝากไว้ที่สอดคล้องไม่พบ"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000);
  EXPECT_EQ(List().SelectedIndex, -1);
  ClearPanel();
  ClickOn(*Form().SeekButton);
  EXPECT_EQ(List().SelectedIndex, 1) << "the next search starts again from row 0";
  EXPECT_EQ(List().TopIndex, 0);
}

TEST_F(Board, ADoubleClickWhispersToAnOnlineSender) {
  TLookMessage known;
  known.Id = BoardFriendId;
  known.Name = "P1";
  known.MapNo = 1;
  known.X = 500;
  known.Y = 300;
  server_->Reply(OtherEnterMessage(known));
  ASSERT_TRUE(FramesUntil([] { return WHumManage->IndexOfId(BoardFriendId) > 0; }));
  Open(BoardRows(3, {0}));
  ASSERT_EQ(List().TopIndex, 0);
  ClearPanel();
  DoubleClickOn(List(), 150, 30);
  EXPECT_EQ(Panel(), cp874("ไม่สามารถสนทนาส่วนตัวกับเขา"));
  EXPECT_EQ(Px_InputBar->PartnerId, 0);
  ClearPanel();
  DoubleClickOn(List(), 150, 60 * 2 + 30);
  EXPECT_EQ(Panel(), cp874("ผู้เล่นนี้ไม่ได้ออนไลน์,ไม่สามารถสนทนากับเขา"));
  EXPECT_EQ(Px_InputBar->PartnerId, 0);
  ClearPanel();
  DoubleClickOn(List(), 150, 60 + 30);
  EXPECT_EQ(Px_InputBar->PartnerId, BoardFriendId);
}

TEST_F(Board, TheCloseEndsTheServiceAndEscOnlyHides) {
  Open(BoardRows(2));
  ClickOn(*Form().CloseButton);
  EXPECT_FALSE(Form().Visible);
  EXPECT_TRUE(FramesUntil([this] {
    for (const std::string& f : ReceivedOf(20))
      if (f == std::string{20, 6}) return true;
    return false;
  })) << "the event engine tells the server that the service ended";
  const size_t ends = ReceivedOf(20).size();
  Open(BoardRows(2));
  Input().Key(vkEscape);
  EXPECT_TRUE(FramesUntil([this] { return !Form().Visible; }));
  Idle();
  EXPECT_EQ(ReceivedOf(20).size(), ends);
}

TEST_F(Board, ThePlayersNewLooksReachItsRows) {
  Open(BoardRows(3, {1}));
  // A new head number (23/71) and new looks (23/69: head, group 1, group 5, cart kind and
  // variant), whoever's they are, go to the local player's rows.
  server_->Reply(TBodyBuilder(23, 71).I32(BoardOwnId).U8(9));
  ASSERT_TRUE(FramesUntil([this] { return List().Figures[1].Figure == 9; }));
  server_->Reply(TBodyBuilder(23, 69).I32(BoardFriendId).U8(4).I32(123123123).I32(0).U8(0).U8(0));
  ASSERT_TRUE(FramesUntil([this] { return List().Figures[1].Look1 == 123123123u; }));
  EXPECT_EQ(List().Figures[0].Look1, 0u);
  EXPECT_EQ(List().Figures[0].Figure, 0);
  EXPECT_EQ(List().Figures[2].Figure, 2);
}

TEST_F(Board, AFailingMessageLeavesALineInTheMemo) {
  Open(BoardRows(3));
  Form().Waiting = 2;
  ExpectSwallowed swallowed("TQe_LeaveWordForm::Rev", 2);
  server_->Reply(LeaveWordMessage(BoardFriendId, std::nan(""), "lost"));
  server_->Reply(TBodyBuilder(36, 6).U16(3));
  ASSERT_TRUE(FramesUntil([] {
    return Form1->Memo1->Lines.Count() > 0 &&
           Form1->Memo1->Lines[Form1->Memo1->Lines.Count() - 1].find("RevClearLeaveWord") !=
               std::string::npos;
  }));
  const int32_t n = Form1->Memo1->Lines.Count();
  const std::string newWord = Form1->Memo1->Lines[n - 2];
  const std::string removal = Form1->Memo1->Lines[n - 1];
  EXPECT_NE(newWord.find("In <procedure TQe_LeaveWordForm.RevLeaveWord>"), std::string::npos);
  EXPECT_EQ(removal,
            "List index out of bounds (3)In <procedure TQe_LeaveWordForm.RevClearLeaveWord>");
  EXPECT_EQ(List().Names.size(), 3u) << "nothing is lost";
  EXPECT_EQ(Form().Waiting, 0);
}

TEST_F(Board, AWholeBoardThatFailsKeepsTheRowsBeforeTheFault) {
  std::vector<TBoardWordRecord> rows = BoardRows(4);
  rows[2].When = std::numeric_limits<double>::infinity();
  ExpectSwallowed swallowed("TQe_LeaveWordForm::RevAllLeaveWord", 1);
  server_->Reply(AllLeaveWordsMessage(rows));
  ASSERT_TRUE(FramesUntil([] {
    const int32_t n = Form1->Memo1->Lines.Count();
    return n > 0 && Form1->Memo1->Lines[n - 1].find("RevAllLeaveWord") != std::string::npos;
  }));
  EXPECT_EQ(List().Names, (std::vector<std::string>{"P0", "P1"}));
  EXPECT_EQ(List().Lines.size(), 2u);
  EXPECT_EQ(List().RowData.size(), 2u);
}

// Digit d of the page numbers' strip.
uint32_t PageDigitColour(int32_t d) {
  return 0x00F800u | uint32_t(d * 0x18) << 16;
}

class BoardPages : public Board {
 protected:
  void Prepare() override {
    // Ten digit cells of 10 x 12, eleven pixels apart.
    BmpPicture strip;
    strip.width = 110;
    strip.height = 12;
    for (int32_t y = 0; y < strip.height; ++y)
      for (int32_t x = 0; x < strip.width; ++x) strip.pixels.push_back(PageDigitColour(x / 11));
    const std::vector<uint8_t> pack = EncodePack({{"Number_MB2.bmp", EncodeBmp(strip)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  // The digit drawn at (x, 408) of the board.
  uint16_t DigitAt(int32_t x) {
    const TPoint at = Form().GetScreenPos();
    return Shown().Pixel(at.X + x + 4, at.Y + 408 + 6);
  }
  void ExpectPages(const std::vector<std::pair<int32_t, int32_t>>& digits) {
    Input().Move(5, 500);
    Frame();
    for (const auto& [x, d] : digits) EXPECT_EQ(DigitAt(x), Rgb565(PageDigitColour(d))) << x;
  }
};

TEST_F(BoardPages, ThePageNumbersStandBesideTheLabelAndTheCurrentOneGrowsLeft) {
  Open(BoardRows(0));
  ExpectPages({{176, 0}, {202, 0}});
  Open(BoardRows(12));
  ExpectPages({{176, 3}, {202, 3}});
  ClickOn(*Form().PrevButton, 6, 6);
  ExpectPages({{176, 2}, {202, 3}});
  Open(BoardRows(50));
  ExpectPages({{164, 1}, {174, 0}, {202, 1}, {212, 0}});
}
}  // namespace
}  // namespace leave_word_test
