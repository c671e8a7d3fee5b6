/*
 * Runs the client's socket layer against a scripted server on the local machine, with a clock that
 * the tests move by hand. Outgoing bodies get a header in Hx_AddSedQueue and wait in SedQueue,
 * from where a tick writes the head once the send interval has passed. Incoming bytes gather in
 * FCtrl->RecvBuf until a frame is whole; its body then moves to RevQueue, which a later tick
 * dispatches. The tests watch these two queues and the buffer between ticks, and then compare what
 * the server received. The rest covers lost and refused connections, the keep-alive message, the
 * scrambling of the bytes, and a second connection after a cut-off reply.
 */
#include "core/wire_transport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "core/cross_server.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "hud/will_close_form.h"
#include "items/inn_ans_form.h"
#include "platform/codepage.h"
#include "tests/kit/server_list_clicks.h"
#include "tests/kit/swallowed_check.h"
#include "tests/kit/wire_fixture.h"

namespace {
// The number follows the two codes as four bytes, so such a body has 6 bytes and its frame 10.
// Giving each message its own n makes order and loss visible.
std::string Body(uint8_t code, uint8_t sub, int n = 0) {
  return TBodyBuilder(code, sub).I32(n).Bytes();
}

// The length is two bytes, low byte first, and counts the body alone: 02 00 here, although the
// frame has 6 bytes. The queue holds the frame unscrambled.
TEST_F(WireTest, FrameIsMarkerLengthBody) {
  Form1->Hx_AddSedQueue(std::string("\x0A\x01", 2));
  ASSERT_EQ(SedQueue->Count(), 1);
  EXPECT_EQ((*SedQueue)[0], std::string("\xF4\x44\x02\x00\x0A\x01", 6));
}

TEST_F(WireTest, GreetingQueuedBeforeTheConnectLeavesAfterIt) {
  Open();
  // The connection has only been started here, so the request must be built and kept without a
  // finished connection.
  FConnect->Send(0, 0);
  ASSERT_EQ(SedQueue->Count(), 1);
  TickLater();
  EXPECT_EQ(SedQueue->Count(), 1) << "not connected yet: the frame waits at the head";
  ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
  TickLater();
  EXPECT_EQ(SedQueue->Count(), 0);
  ASSERT_TRUE(server_->WaitReceived(1, WaitMs));
  // The greeting's body is a single zero byte, so the expected string is built by count; a plain
  // literal would end at the zero and be empty.
  EXPECT_EQ(server_->Received()[0], std::string(1, '\0'));
}

TEST_F(WireTest, NothingIsBuiltBeforeAServerWasChosen) {
  // With this flag at 0 even the greeting is dropped at the call, not kept for a later connection.
  ConnectionOpen = 0;
  FConnect->Send(10, 1);
  FConnect->Send(0, 0);
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(WireTest, FramesLeaveAtLeast100msApart) {
  Connect();
  for (int i = 0; i < 3; ++i) Form1->Hx_AddSedQueue(Body(2, 1, i));
  TickLater();
  EXPECT_EQ(SedQueue->Count(), 2);
  Tick();
  EXPECT_EQ(SedQueue->Count(), 2);
  // The bound is inclusive: 99 ms after the last send nothing leaves, and one more millisecond
  // releases exactly one frame.
  TickLater(99);
  EXPECT_EQ(SedQueue->Count(), 2);
  TickLater(1);
  EXPECT_EQ(SedQueue->Count(), 1);
  TickLater();
  EXPECT_EQ(SedQueue->Count(), 0);
  ASSERT_TRUE(server_->WaitReceived(3, WaitMs));
  EXPECT_EQ(server_->Received(),
            (std::vector<std::string>{Body(2, 1, 0), Body(2, 1, 1), Body(2, 1, 2)}));
}

TEST_F(WireTest, PacingGoesOnAcrossTheTickCountWrap) {
  clock_->SetTick(0xFFFFFFFFu - 120);
  Connect();
  // Counts as a send made just now, so the first frame has to wait a full interval too: both
  // frames stay at 50 ms and one leaves at 100 ms.
  FCtrl->SendStamp = GetTickCount();
  Form1->Hx_AddSedQueue(Body(2, 1, 1));
  Form1->Hx_AddSedQueue(Body(2, 1, 2));
  TickLater(50);
  EXPECT_EQ(SedQueue->Count(), 2);
  TickLater(50);  // the tick count has wrapped to a small number
  EXPECT_EQ(SedQueue->Count(), 1);
  TickLater();
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_TRUE(server_->WaitReceived(2, WaitMs));
}

TEST_F(WireTest, PartialWriteResumesWithTheRest) {
  Connect();
  // While the server doesn't read, the socket's buffers fill up, until a write takes only the
  // front of a frame.
  server_->HoldReading(true);
  const std::string big(60000, 'z');
  std::vector<std::string> sent;
  bool partial = false;
  for (int i = 0; i < 2000 && !partial; ++i) {
    // A new frame is added only when the queue is empty, so the head is always the frame last put
    // in sent, and its length can be compared with the whole.
    if (SedQueue->Count() == 0) {
      sent.push_back(TBodyBuilder(23, 1).I32(i).Text(big).Bytes());
      Form1->Hx_AddSedQueue(sent.back());
    }
    TickLater();
    // The 4 is the header. A head shorter than header plus body means that the written bytes were
    // cut off its front.
    partial = SedQueue->Count() == 1 && (*SedQueue)[0].size() < sent.back().size() + 4;
  }
  ASSERT_TRUE(partial) << "the socket never took part of a frame";
  const size_t rest = (*SedQueue)[0].size();
  // What stays must be exactly the frame's tail. Any other cut would repeat or lose bytes and
  // shift the stream for the frames behind it.
  EXPECT_EQ((*SedQueue)[0], WireFrame(sent.back()).substr(WireFrame(sent.back()).size() - rest));

  server_->HoldReading(false);
  for (int i = 0; i < 20000 && SedQueue->Count() > 0; ++i) {
    TickLater();
    Application->ProcessMessages();
  }
  EXPECT_EQ(SedQueue->Count(), 0);
  ASSERT_TRUE(server_->WaitReceived(sent.size(), WaitMs));
  EXPECT_TRUE(server_->Received() == sent) << "every frame arrives whole and in order";
  // No bytes outside frames: the header wasn't written a second time when the rest was sent.
  EXPECT_EQ(server_->StrayBytes(), 0u);
}

TEST_F(WireTest, BodyBeyondTheLengthFieldIsRefusedAndTheStreamGoesOn) {
  Connect();
  Form1->Memo1->Clear();
  // Two code bytes plus MaxBodySize - 1 give 65536, one more than two length bytes can hold. The
  // body below has exactly 65535 bytes and so the length FF FF.
  const std::string tooLong = "\x17\x01" + std::string(MaxBodySize - 1, 'a');
  const std::string longest = "\x17\x02" + std::string(MaxBodySize - 2, 'b');
  ASSERT_EQ(tooLong.size(), 65536u);
  Form1->Hx_AddSedQueue(tooLong);
  // The refusal happens on queueing, before a header with a wrapped length could reach the stream.
  // The diagnostic line names the first body byte, 0x17, as 23.
  EXPECT_EQ(SedQueue->Count(), 0);
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 1);
  EXPECT_EQ(Form1->Memo1->Lines[0], "error: 23 not sent, 65536 bytes");

  Form1->Hx_AddSedQueue(longest);
  Form1->Hx_AddSedQueue(Body(2, 1, 7));
  ASSERT_EQ(SedQueue->Count(), 2);
  EXPECT_EQ((*SedQueue)[0].substr(0, FrameHeaderSize), std::string("\xF4\x44\xFF\xFF", 4));
  for (int i = 0; i < 20000 && SedQueue->Count() > 0; ++i) {
    TickLater();
    Application->ProcessMessages();
  }
  EXPECT_EQ(SedQueue->Count(), 0);
  ASSERT_TRUE(server_->WaitReceived(2, WaitMs));
  EXPECT_TRUE(server_->Received() == (std::vector<std::string>{longest, Body(2, 1, 7)}));
  EXPECT_EQ(server_->StrayBytes(), 0u);
  EXPECT_EQ(Form1->Memo1->Lines.Count(), 1);
}

TEST_F(WireTest, TwoFramesInOneReadAreBothQueued) {
  Connect();
  server_->Raw(WireFrame(Body(5, 1, 1)) + WireFrame(Body(5, 1, 2)));
  // Waiting for the first message is enough, because one read must queue all the whole frames it
  // brings. The count of 2 right after it checks that.
  ASSERT_TRUE(Until([] { return RevQueue->Count() > 0; }));
  EXPECT_EQ(RevQueue->Count(), 2);
  EXPECT_EQ((*RevQueue)[0], Body(5, 1, 1));
  EXPECT_EQ((*RevQueue)[1], Body(5, 1, 2));
  EXPECT_TRUE(FCtrl->RecvBuf.empty());
}

TEST_F(WireTest, FrameInThreeReadsIsQueuedByTheThird) {
  Connect();
  const std::string frame = WireFrame(Body(5, 1, 77));
  // The 10 bytes are cut inside the header (3), then inside the body (8 in total), and end with
  // the last 2. Neither a part of a header nor a part of a body may be queued.
  const std::vector<std::string> pieces = {frame.substr(0, 3), frame.substr(3, 5), frame.substr(8)};
  size_t have = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    server_->Raw(pieces[i]);
    have += pieces[i].size();
    ASSERT_TRUE(server_->WaitIdle(WaitMs));
    // The last piece is left out, since it completes the frame and empties the buffer, which would
    // then not reach 10 bytes for the check to see.
    if (i + 1 < pieces.size()) {
      ASSERT_TRUE(Until([&] { return FCtrl->RecvBuf.size() == have; }));
      EXPECT_EQ(RevQueue->Count(), 0) << "after piece " << i + 1;
    }
  }
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 1; }));
  EXPECT_EQ((*RevQueue)[0], Body(5, 1, 77));
  EXPECT_TRUE(FCtrl->RecvBuf.empty());
}

TEST_F(WireTest, DrippedFrameIsQueuedOnce) {
  Connect();
  // Drip takes the bare body and frames it itself, unlike Raw, which sends the bytes as given.
  server_->Drip(Body(5, 2, 3));
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 1; }));
  EXPECT_EQ((*RevQueue)[0], Body(5, 2, 3));
}

struct StrayCase {
  const char* name;
  std::string stray;
};
// GoogleTest finds this through the argument's type, so it must stay in the same namespace.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const StrayCase& c, std::ostream* os) {
  *os << c.name;
}

class WireResync : public WireTest, public ::testing::WithParamInterface<StrayCase> {};

// An odd number of stray bytes shows why the search moves by one: in steps of two, "x" F4 44 would
// be read as the pairs "x" F4 and 44 .., and the marker would be missed. After F4 F4 the second F4
// must still be tried as a start.
TEST_P(WireResync, StrayBytesAheadOfAFrameAreSkippedOneByOne) {
  Connect();
  server_->Raw(GetParam().stray + WireFrame(Body(7, 1, 5)));
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 1; }));
  EXPECT_EQ((*RevQueue)[0], Body(7, 1, 5));
  EXPECT_TRUE(FCtrl->RecvBuf.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Strays, WireResync,
    ::testing::Values(StrayCase{"one", "x"}, StrayCase{"two", "xy"}, StrayCase{"three", "xyz"},
                      StrayCase{"false_marker_start", std::string("\xF4\xF4", 2)},
                      StrayCase{"marker_byte_alone", std::string("a\xF4q", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WireTest, IncompleteFrameWaitsForTheRest) {
  Connect();
  // The header announces 0x0010 = 16 bytes and 3 of them follow, so 4 + 3 = 7 bytes wait in the
  // buffer. The 13 sent later complete the body. "abc" is a literal of its own because a and b
  // would otherwise be read as digits of the \x escape.
  server_->Raw(std::string("\xF4\x44\x10\x00", 4) + "abc");
  ASSERT_TRUE(Until([] { return FCtrl->RecvBuf.size() == 7; }));
  EXPECT_EQ(RevQueue->Count(), 0);
  server_->Raw(std::string(13, 'd'));
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 1; }));
  EXPECT_EQ((*RevQueue)[0], "abc" + std::string(13, 'd'));
}

TEST_F(WireTest, SixtyMessagesDispatchFiftyThenTen) {
  Connect();
  std::string burst;
  for (int i = 0; i < 60; ++i) burst += WireFrame(Body(99, 1, i));
  server_->Raw(burst);
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 60; }));
  Tick();
  // One tick takes at most DispatchPerTick messages, so number 50 is now at the head.
  ASSERT_EQ(RevQueue->Count(), 10);
  EXPECT_EQ((*RevQueue)[0], Body(99, 1, 50));
  Tick();
  EXPECT_EQ(RevQueue->Count(), 0);
}

// A flood as 800 walkers of a crowded map bring it: every tick takes the 50
// oldest, in arrival order, and taking them moves none of those that wait,
// so that each message costs the same however long the queue is.
TEST_F(WireTest, ThirtyTwoThousandMessagesDrainFiftyATickInOrder) {
  constexpr int Flood = 32000;
  Connect();
  std::string burst;
  for (int i = 0; i < Flood; ++i) burst += WireFrame(Body(99, 1, i));
  server_->Raw(burst);
  ASSERT_TRUE(Until([] { return RevQueue->Count() == Flood; }));
  for (int taken = 0; taken < Flood; taken += DispatchPerTick) {
    ASSERT_EQ(RevQueue->Count(), Flood - taken);
    ASSERT_EQ((*RevQueue)[0], Body(99, 1, taken));
    // The address of the message that will be the head after this tick. It stays valid only if the
    // queue removes from the front without shifting the others. The last batch has no such
    // message: index 32000 would be past the end.
    const std::string* next =
        taken + DispatchPerTick < Flood ? &(*RevQueue)[DispatchPerTick] : nullptr;
    Tick();
    if (next) ASSERT_EQ(&(*RevQueue)[0], next) << "the waiting messages were moved";
  }
  EXPECT_EQ(RevQueue->Count(), 0);
}

TEST_F(WireTest, HoldSetByAHandlerStopsThePumpAfterThatMessage) {
  INNAnsForm = new TINNAnsForm;
  Connect();
  // The second message is the one that sets the hold. Of the seven, it and the one before it are
  // taken, and the five behind it must stay although the tick's limit of 50 is far off.
  std::string burst = WireFrame(Body(99, 1, 0)) + WireFrame(std::string("\x1F\x0A", 2));
  for (int i = 1; i <= 5; ++i) burst += WireFrame(Body(99, 1, i));
  server_->Raw(burst);
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 7; }));
  Tick();
  EXPECT_EQ(FCtrl->DispatchHold, 6);
  ASSERT_EQ(RevQueue->Count(), 5);
  Tick();
  EXPECT_EQ(RevQueue->Count(), 5) << "held: nothing dispatched";
  EXPECT_EQ((*RevQueue)[0], Body(99, 1, 1));
  // The rest plays for seven seconds: it starts, its time runs out, it ends.
  INNAnsForm->UpdateRest();
  clock_->Advance(7000);
  INNAnsForm->UpdateRest();
  // The call that finds the time over doesn't release the hold yet; the next one does, and only
  // then may the pump go on.
  EXPECT_EQ(FCtrl->DispatchHold, 6);
  INNAnsForm->UpdateRest();
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  Tick();
  EXPECT_EQ(RevQueue->Count(), 0);
  delete INNAnsForm;
  INNAnsForm = nullptr;
}

TEST_F(WireTest, RaisingHandlerCostsOneDiagnosticLine) {
  ExpectSwallowed dropped("TForm1::Hx_DelRevQueue", 1);
  Connect();
  // Message 0 needs its reason byte; this one has none.
  server_->Raw(WireFrame(std::string(1, '\0')) + WireFrame(Body(99, 1, 1)));
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 2; }));
  // Connecting writes lines of its own into the memo, so it is cleared before lines are counted.
  Form1->Memo1->Clear();
  Tick();
  EXPECT_EQ(RevQueue->Count(), 0) << "the raising message is dropped, the next one dispatched";
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 1);
  // The message's raw zero byte is part of the line, so the length 22 is given; without it the
  // string would end after the comma.
  EXPECT_EQ(Form1->Memo1->Lines[0], std::string("error: 0,\0 at offset 1", 22));
}

TEST_F(WireTest, EmptyFrameIsDroppedWithADiagnosticLine) {
  Connect();
  server_->Raw(WireFrame("") + WireFrame(Body(99, 1, 1)));
  // A frame of length 0 is complete with its header and is queued like the others. It is dropped
  // only on dispatch.
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 2; }));
  Form1->Memo1->Clear();
  Tick();
  EXPECT_EQ(RevQueue->Count(), 0);
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 1);
  EXPECT_EQ(Form1->Memo1->Lines[0], "error: empty message");
}

TEST_F(WireTest, ConnectNotesTheAddresses) {
  Connect();
  EXPECT_EQ(FCtrl->RemoteAddress, "127.0.0.1");
  EXPECT_EQ(FCtrl->LocalAddress, "127.0.0.1");
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 2);
  EXPECT_EQ(Form1->Memo1->Lines[0], "Connect Server Port");
  EXPECT_EQ(Form1->Memo1->Lines[1], "127.0.0.1");
}

// What is set before the connection drops and what the dialog must show after it; text is compared
// only when shown is true.
struct DropCase {
  const char* name;
  uint8_t inWorld;
  std::string stored;
  bool dialogVisibleBefore;
  bool shown;
  std::string text;
};
void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.name;
}

class WireDrop : public WireTest, public ::testing::WithParamInterface<DropCase> {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    // The dialog must exist before the drop, whose handling writes to it.
    Ko_WillCloseForm1 = new TKo_WillCloseForm1;
  }
  void TearDown() override {
    delete Ko_WillCloseForm1;
    Ko_WillCloseForm1 = nullptr;
    WireTest::TearDown();
  }
};

TEST_P(WireDrop, ShowsTheStoredTextInTheWorldAndDiscardsTheSendQueue) {
  const DropCase& c = GetParam();
  Connect();
  FCtrl->SetInWorld(c.inWorld);
  FCtrl->DisconnectText = c.stored;
  Ko_WillCloseForm1->Visible = c.dialogVisibleBefore;
  // A known text, so that a case in which the dialog is left alone can be told from one that
  // rewrites it.
  Ko_WillCloseForm1->TextEditor.SetText("before");
  server_->HoldReading(true);
  for (int i = 0; i < 3; ++i) Form1->Hx_AddSedQueue(Body(2, 1, i));
  server_->Drop();
  ASSERT_TRUE(Until([] { return !Form1->ClientSocket1->Active(); }));
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_EQ(Ko_WillCloseForm1->Visible, c.shown || c.dialogVisibleBefore);
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, c.shown ? c.text : "before");
  EXPECT_EQ(FCtrl->DisconnectShown, c.shown ? 1 : 0);
  // Kind 1 is the fade to black, which starts only together with the dialog.
  EXPECT_EQ(Form1->TransKind, c.shown ? 1 : 0);
  if (c.shown) {
    EXPECT_TRUE(Ko_WillCloseForm1->BackButton.Visible);
    EXPECT_TRUE(Ko_WillCloseForm1->ExitButton.Visible);
    EXPECT_FALSE(Ko_WillCloseForm1->FixButton.Visible) << "it would stand over the back button";
  }
}

INSTANTIATE_TEST_SUITE_P(Drops, WireDrop,
                         ::testing::Values(DropCase{"stored_text", 1, cp874("4:ถูกตัดโดย Server"),
                                                    false, true, cp874("4:ถูกตัดโดย Server")},
                                           DropCase{"default_text", 1, "", false, true,
                                                    cp874("สายหลุดจาก Server")},
                                           DropCase{"before_the_world", 0, "", false, false, ""},
                                           DropCase{"dialog_already_up", 1, "x", true, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drop empties only the send queue. Messages received before it are still dispatched on the next
// tick.
TEST_F(WireTest, ReceivedMessagesOutliveTheDrop) {
  Connect();
  server_->Raw(WireFrame(Body(99, 1, 1))).Drop();
  ASSERT_TRUE(Until([] { return !Form1->ClientSocket1->Active(); }));
  EXPECT_EQ(RevQueue->Count(), 1);
  Tick();
  EXPECT_EQ(RevQueue->Count(), 0);
}

// A connection refused by a port where nobody listens.
struct ErrorCase {
  // The state before the failed connection and the expected dialog; buttons lists the visible ones
  // in order, each followed by a space, and is compared only when shown is true.
  const char* name;
  bool serverList;  // the server list is on screen
  bool dialogUp;    // the dialog shows the stop button already
  bool shown;       // the dialog shows the lost line
  const char* buttons;
};
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class WireError : public WireTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(WireError, ClosesAndTellsWithTheWayBackUnlessTheServerListIsUp) {
  const ErrorCase& c = GetParam();
  Ko_WillCloseForm1 = new TKo_WillCloseForm1;
  Px_SelectServer = new TPx_SelectServer;
  Px_SelectServer->Visible = c.serverList;
  if (c.dialogUp) {
    // Leaves the stop button as the only visible one, so that the failure must keep this set
    // instead of putting back and exit in its place.
    Ko_WillCloseForm1->BackButton.Hide();
    Ko_WillCloseForm1->FixButton.Hide();
    Ko_WillCloseForm1->ExitButton.Hide();
    Ko_WillCloseForm1->EndButton.Show();
    Ko_WillCloseForm1->Show();
  }
  // The port is read before the server goes. Once nothing listens on it, the connection is
  // refused.
  const uint16_t port = server_->Port();
  server_.reset();
  Form1->ClientSocket1->Address = "127.0.0.1";
  Form1->ClientSocket1->Port = port;
  Form1->ClientSocket1->Open();
  ASSERT_TRUE(Until([] { return !Form1->ClientSocket1->Active(); }));
  EXPECT_EQ(Ko_WillCloseForm1->Visible, c.shown);
  if (c.shown) {
    EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874("สายหลุดจาก Server"));
    EXPECT_EQ(ShownButtons(*Ko_WillCloseForm1), c.buttons);
  }
  delete Px_SelectServer;
  Px_SelectServer = nullptr;
  delete Ko_WillCloseForm1;
  Ko_WillCloseForm1 = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, WireError,
    ::testing::Values(ErrorCase{"OpensTheDialog", false, false, true, "back exit "},
                      ErrorCase{"KeepsTheButtonsOfAReasonShown", false, true, true, "stop "},
                      ErrorCase{"LeavesTheServerListAlone", true, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WireTest, KeepAliveLeavesEveryTenMinutesInTheWorld) {
  Connect();
  clock_->SetTick(1000);
  FCtrl->KeepAlive();
  EXPECT_EQ(SedQueue->Count(), 0) << "not in the world";
  FCtrl->SetInWorld(1);
  FCtrl->KeepAlive();
  EXPECT_EQ(SedQueue->Count(), 0) << "the stamp starts at 0: due once the tick passes 600,000";
  clock_->SetTick(600000);
  FCtrl->KeepAlive();
  ASSERT_EQ(SedQueue->Count(), 1);
  TickLater();
  ASSERT_TRUE(server_->WaitReceived(1, WaitMs));
  EXPECT_EQ(server_->Received()[0], std::string("\x0A\x01", 2));
  // TickLater has already moved the clock by SendIntervalMs since the last keep-alive, so this
  // brings the distance to 599,999 ms, one short of due.
  clock_->Advance(599999 - SendIntervalMs);
  FCtrl->KeepAlive();
  EXPECT_EQ(SedQueue->Count(), 0);
  clock_->Advance(1);
  FCtrl->KeepAlive();
  EXPECT_EQ(SedQueue->Count(), 1);
}

TEST_F(WireTest, ScramblingIsOneXorBothWays) {
  const std::string plain("\xF4\x44\x01\x00\x07", 5);
  // A key of 0 stands for the configured WireKey; another value, such as 0x11 below, is used as it
  // is.
  EXPECT_EQ(TFCtrl::Encode(plain, 0), WireScramble(plain, ClientSettings.WireKey));
  EXPECT_EQ(TFCtrl::Decode(TFCtrl::Encode(plain, 0), 0), plain);
  EXPECT_EQ(TFCtrl::Encode(plain, 0x11), WireScramble(plain, 0x11));
}
class NewConnection : public ServerListClicks {
 protected:
  void TearDown() override {
    // The chosen server's number is global and would otherwise carry over into the next test.
    ServerNo = 0;
    ServerListClicks::TearDown();
  }
};

// Seven bytes of the first connection are left over, of which three belong to a body of 16. If
// they stayed in the buffer, the next reply's 7-byte frame would be taken as more of that body: 3
// + 7 = 10 is still short of 16, so the reply would never be dispatched.
TEST_F(NewConnection, AFrameCutOffByTheDropDoesNotSwallowTheNextServersReply) {
  const std::string greeting(1, '\0');
  // The start of a frame of 16 bytes, and the connection ends.
  server_->Expect(greeting)
      .Reply(std::string("\x01\x09\x03", 3))
      .Raw(std::string("\xF4\x44\x10\x00"
                       "abc",
                       7))
      .Drop()
      .Expect(greeting)
      .Reply(std::string("\x01\x09\x04", 3));
  ClickAt(ServerLineX, ServerLineY(ListeningLine));
  // Waits for both the handled reply and the noticed drop, so that the second click starts a new
  // connection instead of meeting the old one.
  ASSERT_TRUE(Until([] { return Px_IDPassored->Visible && !Form1->ClientSocket1->Active(); }));
  EXPECT_EQ(ServerNo, 3);

  ClickAt(CancelX, CancelY);
  ASSERT_TRUE(Px_SelectServer->Visible);
  ASSERT_FALSE(Px_IDPassored->Visible);
  ClickAt(ServerLineX, ServerLineY(ListeningLine));
  ASSERT_TRUE(Until([] { return Px_IDPassored->Visible; }));
  EXPECT_EQ(ServerNo, 4);
  EXPECT_TRUE(server_->Failures().empty()) << testing::PrintToString(server_->Failures());
}

}  // namespace
