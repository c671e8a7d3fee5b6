/*
 * Sends the dispatcher the disconnect message, code 0 with a reason byte, and checks the closing
 * window it opens. The player's id decides between the full text and a short one with the bare
 * number, while the reason decides the buttons, so the id is set before the message arrives. A
 * second test sends two reasons in a row to show that buttons left over from the first are
 * rearranged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/wire_transport.h"
#include "hud/will_close_form.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "world/player/player.h"

namespace {
// End shows the stop button alone. BackExit shows back and exit and leaves the stop button as it
// was. FixExit shows fix and exit and hides the stop button.
enum class Buttons { End, BackExit, FixExit };

struct ReasonCase {
  uint8_t reason;
  int32_t playerId;
  const char* shown;  // UTF-8
  Buttons buttons;
};
// GoogleTest finds this by argument lookup and prints the row with it; without it a failure would
// show the struct's raw bytes.
void PrintTo(const ReasonCase& c, std::ostream* os) {
  *os << "reason " << int(c.reason) << " for id " << c.playerId;
}

class DisconnectReasonTable : public DispatcherTest,
                              public ::testing::WithParamInterface<ReasonCase> {};

// The edges of the staff ids and of the reason sets, beyond the main cases
// the dispatcher's own tests hold.
TEST_P(DisconnectReasonTable, ShowTheirTextAndButtonsAndAnswerWithTheGreeting) {
  const ReasonCase& c = GetParam();
  Player->Id = c.playerId;
  // The stop button keeps its state where back and exit are offered.
  Ko_WillCloseForm1->EndButton.SetVisible(true);
  // For reason 4 an id of 5 gets the full server text, while 17 gets the short line ending in
  // ":4".
  Receive(TBodyBuilder(0).U8(c.reason));

  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874(c.shown));
  EXPECT_EQ(FCtrl->DisconnectText, cp874(c.shown)) << "kept for the socket's own events";
  EXPECT_TRUE(Ko_WillCloseForm1->Visible);
  const TKo_WillCloseForm1& w = *Ko_WillCloseForm1;
  EXPECT_EQ(w.BackButton.Visible, c.buttons == Buttons::BackExit);
  EXPECT_EQ(w.FixButton.Visible, c.buttons == Buttons::FixExit);
  EXPECT_EQ(w.ExitButton.Visible, c.buttons != Buttons::End);
  EXPECT_EQ(w.EndButton.Visible, c.buttons != Buttons::FixExit);
  // An assertion that stops the test, because the next line reads the first queued frame.
  ASSERT_EQ(SedQueue->Count(), 1);
  // The frame's first four bytes are its marker and length; what follows is a single zero byte. It
  // is built by count because the literal "\0" would convert to an empty string.
  EXPECT_EQ((*SedQueue)[0].substr(4), std::string(1, '\0'));
}

// Reason 4 is tried on both sides of each staff limit, ids 4, 5, 16 and 17, and its buttons stay
// the same for all four. Reason 41 is shown under the number 255, not its own.
INSTANTIATE_TEST_SUITE_P(
    Edges, DisconnectReasonTable,
    ::testing::Values(
        // Hidden from ordinary players, shown to the staff ids 5..16.
        ReasonCase{4, 5, "4:ถูกตัดโดย Server", Buttons::BackExit},
        ReasonCase{4, 16, "4:ถูกตัดโดย Server", Buttons::BackExit},
        ReasonCase{4, 17, "ตัดสาย:4", Buttons::BackExit},
        ReasonCase{4, 4, "ตัดสาย:4", Buttons::BackExit},
        ReasonCase{1, 9, "1:ข้อมูล packet มากเกินไปตัดสาย", Buttons::End},
        ReasonCase{2, 100, "ตัดสาย:2", Buttons::BackExit},
        ReasonCase{16, 100, "ตัดสาย:16", Buttons::End},
        ReasonCase{25, 100, "ตัดสาย:25", Buttons::BackExit},
        ReasonCase{29, 6, "29:ข้อมูลสะสมมากเกินไป ", Buttons::End},
        ReasonCase{37, 100, "ตัดสาย:37", Buttons::BackExit},
        ReasonCase{40, 100, "ตัดสาย:40", Buttons::End},
        ReasonCase{42, 100, "ตัดสาย:42", Buttons::End},
        ReasonCase{47, 100, "ตัดสาย:47", Buttons::BackExit},
        ReasonCase{49, 100, "ตัดสาย:49", Buttons::End},
        ReasonCase{52, 8, "52:ไม่สามารถล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", Buttons::End},
        // Everybody sees these.
        ReasonCase{3, 100, "3:Login  ผิด  3  ครั้ง", Buttons::End},
        ReasonCase{19, 100, "19:ล็อคอินซ้ำซ้อน ตัดสาย", Buttons::BackExit},
        ReasonCase{31, 100, "31:ID ที่ล็อคอินยังไม่เปิดใช้ตัดสาย", Buttons::End},
        ReasonCase{45, 100, "45:หมายเลขแอ็คเคาท์ถูกยุติเพราะทำผิดระเบียบ", Buttons::End},
        ReasonCase{53, 100, "53:ล๊อคอินเข้าสู่Serverที่ยังไม่เปิด", Buttons::BackExit},
        ReasonCase{54, 100, "54:กิจกรรมเวทีประลองยุติ", Buttons::BackExit},
        ReasonCase{56, 100, "56:Serverกำลังยุ่งโปรดรอสักครู่", Buttons::BackExit},
        // No text of their own: the lost line, as reason 255, with the stop button.
        ReasonCase{41, 100, "255:สายหลุดจาก Server", Buttons::End},
        ReasonCase{255, 7, "255:สายหลุดจาก Server", Buttons::End}));

// Both messages reach the same open window. Reason 17 must come first: it hides the stop button,
// so the button seen after reason 20 was brought back by that message and is not a leftover.
TEST_F(DispatcherTest, TheFixArrangementHidesTheStopButtonAndTheNextReasonBringsItBack) {
  Receive(TBodyBuilder(0).U8(17));
  EXPECT_FALSE(Ko_WillCloseForm1->EndButton.Visible);
  Receive(TBodyBuilder(0).U8(20));
  EXPECT_TRUE(Ko_WillCloseForm1->EndButton.Visible);
  EXPECT_FALSE(Ko_WillCloseForm1->FixButton.Visible);
  EXPECT_FALSE(Ko_WillCloseForm1->ExitButton.Visible);
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874("ตัดสาย:20"));
}

}  // namespace
