/*
 * Exercises the message dispatcher at three depths: a code and body handed straight to
 * FConnect->Receive, a whole message put on RevQueue for the pump Hx_DelRevQueue, and frames a
 * scripted server sends through the socket. Receive lets a reader's error out to its caller, while
 * the pump catches it, adds a memo line and goes on to the next message. The socket tests
 * therefore declare beforehand, with ExpectSwallowed, how many errors the pump will catch. The
 * dispatch tables are also checked directly, without sending a message, for duplicate and missing
 * rows.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/body_reader.h"
#include "core/dispatch_cases.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/will_close_form.h"
#include "items/inn_ans_form.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "tests/kit/swallowed_check.h"
#include "tests/kit/wire_fixture.h"
#include "world/player/player.h"

#include "tests/kit/dispatch_fixture.h"

namespace {
// One disconnection and what the exit dialog must then show. The text is kept as UTF-8 for reading
// and goes through cp874 before the comparison; the four flags are the expected visibility of the
// buttons.
struct DispatcherReasonCase {
  const char* name;
  uint8_t reason;
  int32_t playerId;
  const char* text;  // UTF-8
  bool back, fix, exit, end;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the struct. It
// makes a failure print the row's name instead of raw bytes.
void PrintTo(const DispatcherReasonCase& c, std::ostream* os) {
  *os << c.name;
}

class DisconnectReasons : public DispatcherTest,
                          public ::testing::WithParamInterface<DispatcherReasonCase> {};

TEST_P(DisconnectReasons, StoreTheTextChooseTheButtonsAndGreetAgain) {
  const DispatcherReasonCase& c = GetParam();
  Player->Id = c.playerId;
  // Shown beforehand, so the row that expects it hidden, reason 17, passes only if the message
  // itself hides it.
  Ko_WillCloseForm1->EndButton.Visible = true;
  FConnect->Receive(0, std::string(1, char(c.reason)));
  EXPECT_EQ(FCtrl->DisconnectText, cp874(c.text));
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874(c.text));
  EXPECT_TRUE(Ko_WillCloseForm1->Visible);
  EXPECT_EQ(Ko_WillCloseForm1->BackButton.Visible, c.back);
  EXPECT_EQ(Ko_WillCloseForm1->FixButton.Visible, c.fix);
  EXPECT_EQ(Ko_WillCloseForm1->ExitButton.Visible, c.exit);
  EXPECT_EQ(Ko_WillCloseForm1->EndButton.Visible, c.end);
  ASSERT_EQ(SedQueue->Count(), 1);
  // The queued greeting is a whole frame: two fixed bytes, the body length with its low byte first
  // (01 00 is 1), then the body, a single zero byte. The explicit size 5 is needed because the
  // literal contains zeros.
  EXPECT_EQ((*SedQueue)[0], std::string("\xF4\x44\x01\x00\x00", 5));
  EXPECT_EQ(Form1->TransKind, 1);
}

// Reason 4 appears twice because the player's id decides the wording: id 7 gets the full text, id
// 100 the bare number. Reasons 0, 39, 57 and 200 cover values without a text of their own, inside
// and beyond the table, which all fall back to the text of 255. The names become test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Reasons, DisconnectReasons,
    ::testing::Values(
        DispatcherReasonCase{"private_text", 1, 100, "ตัดสาย:1", false, false, false, true},
        DispatcherReasonCase{"staff_sees_the_text", 4, 7, "4:ถูกตัดโดย Server", true, false, true,
                             true},
        DispatcherReasonCase{"player_sees_the_number", 4, 100, "ตัดสาย:4", true, false, true, true},
        DispatcherReasonCase{"everybody", 15, 100, "15:ลบสำเร็จโปรดเข้าเกมใหม่", true, false, true,
                             true},
        DispatcherReasonCase{"fix", 17, 100, "17:เวอร์ชั่นไม่ถูกต้อง,โปรดแก้ไขไฟล์ใหม่", false, true, true,
                             false},
        DispatcherReasonCase{"two_colons", 55, 100, "55::กำลังบันทึกข้อมูลการโยกย้ายลงใน Server เป้าหมาย ",
                             true, false, true, true},
        DispatcherReasonCase{"zero", 0, 100, "255:สายหลุดจาก Server", false, false, false, true},
        DispatcherReasonCase{"unlisted", 39, 100, "255:สายหลุดจาก Server", false, false, false,
                             true},
        DispatcherReasonCase{"past_the_table", 57, 100, "255:สายหลุดจาก Server", false, false, false,
                             true},
        DispatcherReasonCase{"far_past", 200, 100, "255:สายหลุดจาก Server", false, false, false,
                             true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatcherTest, InnRestHoldsOnlyWithTheInnWindow) {
  FConnect->Receive(31, std::string(1, '\x0A'));
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  INNAnsForm = new TINNAnsForm;
  FConnect->Receive(31, std::string("\x0B\x01", 2));
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  FConnect->Receive(31, std::string(1, '\x0A'));
  EXPECT_EQ(FCtrl->DispatchHold, 6);
  EXPECT_EQ(INNAnsForm->Resting, 1);
  // The window is a global this test created; it is deleted and cleared so that a later test does
  // not find it.
  delete INNAnsForm;
  INNAnsForm = nullptr;
}

// The codes the server's messages have no case for.
bool Ignored(int code) {
  return code == 10 || code == 17 || code == 18 || code == 21 || code == 28 || code == 34 ||
         (code >= 47 && code <= 49) || code == 68 || (code >= 73 && code <= 198) || code > 199;
}

TEST_F(DispatcherTest, CodesWithoutACaseDoNothingWhateverTheBody) {
  for (int code = 0; code < 256; ++code) {
    if (!Ignored(code)) continue;
    // With the empty body a case that read a field would throw; with the two bytes it would have
    // data to act on, which the checks after the loop would notice in the queue, the dialog or the
    // hold.
    for (const std::string& body : {std::string(), std::string("\x01\x02", 2)})
      EXPECT_NO_THROW(FConnect->Receive(uint8_t(code), body)) << code;
  }
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_FALSE(Ko_WillCloseForm1->Visible);
  EXPECT_EQ(FCtrl->DispatchHold, 0);
}

TEST_F(DispatcherTest, EveryCaseFailsAtItsFirstReadOfAnEmptyMessage) {
  // Stopping at 199 loses nothing, since Ignored holds for each code above it.
  for (int code = 0; code < 200; ++code) {
    if (Ignored(code)) continue;
    try {
      FConnect->Receive(uint8_t(code), "");
      ADD_FAILURE() << code << " read nothing";
    } catch (const EReaderError& e) {
      // Offset 0 means the very first read failed, so the case did not skip ahead or consume
      // anything before checking the length. The empty send queue below shows that no answer went
      // out before that read.
      EXPECT_EQ(e.Offset(), 0u) << code;
    }
  }
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(DispatcherTest, SubCodesWithoutAnEntryDoNothing) {
  const std::vector<std::pair<int, int>> none = {{2, 9},  {2, 10}, {31, 0},  {31, 255}, {13, 0},
                                                 {15, 3}, {63, 9}, {199, 1}, {56, 1}};
  // The body is the sub-code alone, so a row that existed for one of these pairs and read a
  // further field would throw here.
  for (const auto& [code, sub] : none)
    EXPECT_NO_THROW(FConnect->Receive(uint8_t(code), std::string(1, char(sub))));
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_FALSE(Ko_WillCloseForm1->Visible);
  EXPECT_EQ(FCtrl->DispatchHold, 0);
}

// What the pump swallows and no test declared fails the test, with the pump's
// place and the reader's text: a case that throws cannot pass unseen.
TEST_F(DispatcherTest, AFailureThePumpSwallowsUndeclaredFailsTheTest) {
  // Messages on RevQueue start with their code byte, unlike the body given to Receive. This one is
  // code 15 without its sub-code.
  RevQueue->Add(std::string(1, '\x0F'));
  Form1->Hx_DelRevQueue();
  EXPECT_EQ(Form1->Memo1->Lines.Count(), 1) << "the player's view is the memo line, as before";
  // The macro captures the failure that CheckSwallowed reports and requires exactly one containing
  // this text, so the expected failure does not count against this test.
  EXPECT_NONFATAL_FAILURE(
      CheckSwallowed(),
      "caught in TForm1::Hx_DelRevQueue: read of 1 bytes at offset 0 runs past the end (0 bytes)");
}

TEST(SignedAmount, TwoNegatesAnyOtherSignKeepsTheAmount) {
  EXPECT_EQ(TFConnect::SignedAmount(2, 5), -5);
  EXPECT_EQ(TFConnect::SignedAmount(1, 5), 5);
  EXPECT_EQ(TFConnect::SignedAmount(0, 5), 5);
  EXPECT_EQ(TFConnect::SignedAmount(255, 5), 5);
  EXPECT_EQ(TFConnect::SignedAmount(2, -7), 7);
  // The negation of INT32_MIN does not fit in 32 bits, and plain signed negation of it is
  // undefined in C++, so the result relies on arithmetic that wraps.
  EXPECT_EQ(TFConnect::SignedAmount(2, INT32_MIN), INT32_MIN) << "wraps, as the 32-bit field does";
}

// Server messages through the real socket, the transport and the dispatcher.
class ServerMessages : public WireTest {};

TEST_F(ServerMessages, GreetingArrivesAndRepliesAreDispatchedInOrder) {
  ExpectSwallowed dropped("TForm1::Hx_DelRevQueue", 1);
  FConnect->Send(0, 0);
  Connect();
  server_->Expect(std::string(1, '\0'));
  ASSERT_TRUE(Until([&] {
    TickLater();
    return server_->Received().size() == 1;
  }));
  EXPECT_EQ(TScriptedServer::Hex(server_->Received()[0]), "00");
  // Emptied here so that the count of one below covers just the burst.
  Form1->Memo1->Clear();

  // Three replies in pieces that cut every frame: a disconnection, a short
  // message, and a second disconnection whose text must be the last one kept.
  std::string burst = WireFrame(std::string("\x00\x04", 2)) + WireFrame(std::string(1, '\x0F')) +
                      WireFrame(std::string("\x00\x0F", 2));
  server_->Raw(burst, {3, 7, 9, 12});
  // Waiting for a text that is merely not empty could stop at the first disconnection, reason 4.
  // The prefix "15:" appears only after the second one has been dispatched, behind the short
  // message.
  ASSERT_TRUE(Until([] {
    Form1->Hx_DelRevQueue();
    return !FCtrl->DisconnectText.empty() && RevQueue->Count() == 0 &&
           FCtrl->DisconnectText.rfind("15:", 0) == 0;
  }));
  EXPECT_EQ(FCtrl->DisconnectText, "15:" + cp874("ลบสำเร็จโปรดเข้าเกมใหม่"));
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 1) << "the short message costs exactly one line";
  // The memo counts offsets from the code byte: the missing sub-code is at 1 here, though the
  // reader, which starts after the code, calls the same place 0.
  EXPECT_EQ(Form1->Memo1->Lines[0], "error: 15,\x0F at offset 1");
  // Each disconnection answers with a greeting, in the order they came.
  ASSERT_TRUE(Until([&] {
    TickLater();
    return server_->Received().size() == 3;
  }));
  EXPECT_EQ(TScriptedServer::Hex(server_->Received()[1]), "00");
  EXPECT_EQ(TScriptedServer::Hex(server_->Received()[2]), "00");
}

TEST_F(ServerMessages, ShortMessagesEachCostOneLineAndTheRestGoesOn) {
  ExpectSwallowed dropped("TForm1::Hx_DelRevQueue", 3);
  Connect();
  // Message 31/10 after three short ones: it still holds the pump.
  INNAnsForm = new TINNAnsForm;
  server_->Raw(WireFrame(std::string(1, '\x00')) + WireFrame(std::string(1, '\x0D')) +
               WireFrame(std::string(1, '\x03')) + WireFrame(std::string("\x1F\x0A", 2)));
  // All four messages must be waiting before the single tick, so that this one tick has to get
  // past three errors and still reach the fourth.
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 4; }));
  Form1->Memo1->Clear();
  Tick();
  EXPECT_EQ(RevQueue->Count(), 0);
  EXPECT_EQ(Form1->Memo1->Lines.Count(), 3);
  EXPECT_EQ(FCtrl->DispatchHold, 6);
  delete INNAnsForm;
  INNAnsForm = nullptr;
}
// The sets are filled across all the tables before they are compared, so a code claimed in two
// tables is found as surely as one claimed twice in the same table.
TEST(DispatchCases, EachCodeAndSubCodeHasOneCase) {
  std::set<int> whole, pairs, hooked, withSubCodes;
  for (const TDispatchCases& file : AllDispatchCases()) {
    for (const TCodeCase& c : file.Codes) EXPECT_TRUE(whole.insert(c.Code).second) << int(c.Code);
    for (const TSubCodeCase& c : file.SubCodes) {
      // Code and sub-code share one key: 31/10 becomes 31 * 256 + 10 = 7946, and shifting right by
      // 8 gives back 31.
      EXPECT_TRUE(pairs.insert(c.Code << 8 | c.SubCode).second)
          << int(c.Code) << "/" << int(c.SubCode);
      withSubCodes.insert(c.Code);
    }
    for (const TCodeHook& h : file.Hooks) {
      EXPECT_TRUE(hooked.insert(h.Code).second) << "two hooks for " << int(h.Code);
      EXPECT_TRUE(h.Before || h.After) << "an empty hook for " << int(h.Code);
    }
  }
  for (int pair : pairs) EXPECT_FALSE(whole.count(pair >> 8)) << "sub-codes of a whole-code case";
  // Checked after the loop because a hook and the rows it wraps may be in different tables.
  for (int code : hooked) EXPECT_TRUE(withSubCodes.count(code)) << "a hook without rows: " << code;
  // The event engine, the task items and the inn: every pair a row of its own.
  for (const auto& [code, count] : {std::pair{20, 56}, {24, 8}, {31, 14}}) {
    EXPECT_FALSE(whole.count(code)) << code;
    // Sub-codes count from 1, so code 24 needs rows 1 to 8; sub-code 0 is not asked for.
    for (int sub = 1; sub <= count; ++sub)
      EXPECT_TRUE(pairs.count(code << 8 | sub)) << code << "/" << sub;
  }
}

// The byte after the sub-code is body offset 2, the first byte of data after
// the sub-code: an action that ends takes no other field.
TEST_F(DispatcherTest, FieldOffsetsCountFromTheCodeByte) {
  Player->GrillState = 1;
  // Sub-code 53 and one data byte. Reading the field one place further on would run past the end
  // and throw out of Receive.
  FConnect->Receive(20, std::string("\x35\x02", 2));
  EXPECT_EQ(Player->GrillState, 0);
}
}  // namespace
