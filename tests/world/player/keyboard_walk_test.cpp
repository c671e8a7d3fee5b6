// The keyboard step, the automatic walk and the reach test over a real connection: arrow keys
// held on the headless display, the server's 23/39, and the requests the server receives.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/anim_pack_level.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "platform/codepage.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/message_text.h"
#include "tests/kit/wire_fixture.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// The start is cell (50, 40) at 20 pixels a cell. The goal cells below are derived from it: 80
// pixels to the left is (1000 - 80) / 20 = cell 46.
constexpr int32_t StartX = 1000, StartY = 800;
// The start lies 400 by 300 pixels from this view origin.
constexpr int32_t ViewX = 600, ViewY = 500;
// The Windows virtual-key code of the left arrow.
constexpr uint8_t Left = 37;

// Builds a small world in the program's globals for each test, with a player, an empty map and a
// connection to the scripted server. Tests move the fake clock with Frame, read the effect on
// Player, and then compare what arrived at the server. The fixture owns the objects it puts into
// the globals.
class KeyboardWalk : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    // A global flag that outlives the test, so TearDown sets it back.
    AnimPackParts[9] = true;
    Form1->DXDraw1->Initialize();
    input_.emplace(*Form1->DXDraw1);
    Map = new TMap(nullptr, "");
    // The pixel size and the grid have to agree: 2000 / 20 = 100 columns and 1500 / 20 = 75 rows.
    Map->Width = 2000;
    Map->Height = 1500;
    Map->GridColumns = 100;
    Map->GridRows = 75;
    // Cell value 0 is open ground; the reach test writes 1 for its walls.
    for (auto& column : Map->Cells) column.fill(0);
    Map->ViewX = ViewX;
    Map->ViewY = ViewY;
    Player = new TPlayer;
    Player->Id = 0x01020304;
    Player->PlaceAt(StartX, StartY);
    HumManage = new THumManage;
    HumManage->WorldReady = true;
    FCtrl->InWorld = 1;
    // One second back is more than the 400 ms between steps, so the first Frame(0) of a test may
    // already walk.
    FCtrl->WalkStamp = GetTickCount() - 1000;
    Px_HInputDevice = new TPx_HInputDevice;
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    Connect();
  }
  // Frees in the reverse order of SetUp and nulls each global, so that the next test cannot meet a
  // dangling pointer. The base class goes last.
  void TearDown() override {
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete HumManage;
    HumManage = nullptr;
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
    input_.reset();
    AnimPackParts[9] = false;
    WireTest::TearDown();
  }
  // The frame loop's keyboard walk, after the time passed.
  void Frame(uint32_t ms) {
    // The clock moves before the walk, so Frame(399) lets the walk see all 399 ms.
    clock_->Advance(ms);
    Form1->KeyboardWalk();
  }
  // Sends what is queued; the requests the server received so far.
  std::vector<std::string> Received(size_t atLeast) {
    // The server's list grows through the whole test and is not emptied here. The wait accepts
    // more than atLeast requests and a timeout does not stop the test, so callers assert the exact
    // size before they index.
    EXPECT_TRUE(Until([&] {
      TickLater();
      return SedQueue->Count() == 0 && server_->Received().size() >= atLeast;
    }));
    return server_->Received();
  }
  // The server's message, dispatched by the next tick.
  void Deliver(const std::string& body) {
    server_->Reply(body);
    // The body arrives through the socket at its own time, so the tick waits until it is queued. A
    // failing ASSERT leaves this helper, not the calling test.
    ASSERT_TRUE(Until([&] { return RevQueue->Count() >= 1; }));
    Tick();
  }
  std::string Panel() const { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  static uint16_t TargetOf(const std::string& walk, size_t at) {
    // Low byte first: the bytes E8 03 give 232 + 3 * 256 = 1000. The caller checks the length
    // beforehand.
    return uint16_t(uint8_t(walk[at]) | uint8_t(walk[at + 1]) << 8);
  }
  std::optional<TInputDriver> input_;
};

TEST_F(KeyboardWalk, HeldArrowSendsAWalkAtMostEvery400MsAndNoneForTheSameTarget) {
  input_->KeyDown(Left);
  Frame(0);
  EXPECT_FALSE(Player->Idle);
  EXPECT_EQ(Player->GoalCellX, (StartX - 80) / 20);
  EXPECT_EQ(Player->GoalCellY, StartY / 20);
  const int32_t first = Player->TargetX;
  // The target is a point inside the cell, anywhere from 920 to 939, so the cell is compared and
  // the exact value kept for later.
  EXPECT_EQ(first / 20, (StartX - 80) / 20) << "the walking point of the cell 80 pixels left";

  // PlaceAt also pulls the target back to the position, so a new step shows as a changed TargetX.
  Player->PlaceAt(StartX, StartY);
  Frame(399);
  EXPECT_EQ(Player->TargetX, StartX) << "too soon: no step";
  // Exactly 400 ms after the first step is late enough.
  Frame(1);
  EXPECT_EQ(Player->TargetX, first) << "the same target again: planned, not sent";
  // From 960 the arrow aims at 880, cell 44 instead of 46, so this step has a new target to send.
  Player->PlaceAt(StartX - 40, StartY);
  // 700 ms have passed since the first step but 300 since the unsent one. That no step follows
  // shows that a planned step restarts the interval even when nothing is sent.
  Frame(300);
  EXPECT_EQ(Player->TargetX, StartX - 40);
  Frame(100);
  const int32_t second = Player->TargetX;
  EXPECT_EQ(second / 20, (StartX - 120) / 20);
  input_->KeyUp(Left);
  // A full second rules out the interval as the reason for standing still.
  Frame(1000);
  EXPECT_EQ(Player->TargetX, second) << "no key, no step";

  const std::vector<std::string> got = Received(2);
  // Three steps were planned and two sent; the repeated target is the one left out.
  ASSERT_EQ(got.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_GE(got[i].size(), 7u);
    EXPECT_EQ(got[i].substr(0, 2), std::string("\x06\x01", 2));
    // The target's x stands at offset 3, behind the code pair and one more byte.
    EXPECT_EQ(TargetOf(got[i], 3), i == 0 ? first : second);
  }
}

TEST_F(KeyboardWalk, StallAndHiddenPlayersSendNothing) {
  Player->StallOpen = 1;
  input_->KeyDown(Left);
  Frame(0);
  EXPECT_EQ(Panel(), cp874("ในระหว่างตั้งแผงไม่สามารถเคลื่อนย้าย"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
  // Exactly 920: the stall refuses the step after the keys have set the target but before a way is
  // planned.
  EXPECT_EQ(Player->TargetX, StartX - 80) << "the target stays as the keys set it";
  EXPECT_TRUE(Player->Idle);

  Player->StallOpen = 0;
  Player->Hidden = 1;
  Frame(400);
  EXPECT_FALSE(Player->Idle) << "a hidden player walks straight there";
  EXPECT_EQ(Player->WaypointCount, 0);
  input_->KeyUp(Left);

  // A walk ends a production and a building work, each with its request.
  Player->Hidden = 0;
  Player->WorkKind = 2;
  Player->BuildKind = 1;
  Player->PlaceAt(StartX, StartY);
  Player->SetWalkTarget(StartX, StartY + 100);
  // The step is called directly with a target set by hand, so neither a key nor the 400 ms
  // interval plays a part.
  Player->KeyboardStep();
  EXPECT_EQ(Player->WorkKind, 0);
  EXPECT_EQ(Player->BuildKind, 0);
  const std::vector<std::string> got = Received(3);
  // Exactly three also proves that the stall and the hidden walk above sent nothing. The work's
  // end (39/50) and the building's end (39/51) come before the walk (6/1).
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], std::string("\x27\x32", 2));
  EXPECT_EQ(got[1], std::string("\x27\x33", 2));
  EXPECT_EQ(got[2].substr(0, 2), std::string("\x06\x01", 2));
}

TEST_F(KeyboardWalk, TheAutomaticWalkCirclesItsStartAndEndsWhenItsTimeIsUp) {
  Deliver(TBodyBuilder(23, 39).U8(2));
  EXPECT_EQ(Panel(), cp874("เดินแบบอัตโนมัติ120วินาที"));
  EXPECT_EQ(Player->AutoWalking, 1);
  // A figure of eight around (1000, 800): four legs to the left and back, four to the right and
  // back. The ninth leg equals the first, so the round repeats.
  const std::array<std::pair<int32_t, int32_t>, 9> legs = {{{900, 700},
                                                            {800, 800},
                                                            {900, 900},
                                                            {1000, 800},
                                                            {1100, 700},
                                                            {1200, 800},
                                                            {1100, 900},
                                                            {1000, 800},
                                                            {900, 700}}};
  for (size_t leg = 0; leg < legs.size(); ++leg) {
    EXPECT_EQ(Player->GoalCellX, legs[leg].first / 20) << "leg " << leg;
    EXPECT_EQ(Player->GoalCellY, legs[leg].second / 20) << "leg " << leg;
    // The player has not arrived yet, so this call must keep the goal.
    Player->AutoWalkFrame();
    EXPECT_EQ(Player->GoalCellX, legs[leg].first / 20) << "no new leg while walking";
    Player->PlaceAt(Player->TargetX, Player->TargetY);  // arrived
    // Not called after the last leg, which would choose a tenth.
    if (leg + 1 < legs.size()) Player->AutoWalkFrame();
    clock_->Advance(500);
  }
  EXPECT_EQ(Px_HInputDevice->MouseX, 0) << "the mouse position is given back";

  Deliver(TBodyBuilder(23, 39).U8(1));
  // One more minute on the two: 180 s less nine half seconds is 175.5 s, shown as 175.
  EXPECT_EQ(Panel(),
            cp874("เดินแบบอัตโนมัติ") + std::to_string((180000 - 9 * 500) / 1000) + cp874("วินาที"));

  // More than the 175.5 s left, so the next frame ends the walk.
  clock_->Advance(180000);
  Player->AutoWalkFrame();
  EXPECT_EQ(Player->AutoWalking, 0);
  const std::string ended("\x17\x30", 2);  // 23/48 tells the end
  EXPECT_TRUE(Until([&] {
    TickLater();
    const std::vector<std::string> got = server_->Received();
    return !got.empty() && got.back() == ended;
  }));
}

TEST_F(KeyboardWalk, TheAutomaticWalkTellsTheSecondsLeft) {
  Deliver(TBodyBuilder(23, 39).U8(2));
  EXPECT_EQ(Panel(), cp874("เดินแบบอัตโนมัติ120วินาที"));
  clock_->Advance(5000);
  // 120 s less 5 plus 60 gives 175.
  Deliver(TBodyBuilder(23, 39).U8(1));
  EXPECT_EQ(Panel(), cp874("เดินแบบอัตโนมัติ175วินาที"));
  Player->StallOpen = 1;
  // The missing minutes count as 0, so the panel repeats 175, yet an open stall is still closed
  // and reported with 23/31.
  Deliver(TBodyBuilder(23, 39));  // cut: no minutes more
  EXPECT_EQ(Player->StallOpen, 0) << "the stall is given up";
  EXPECT_EQ(Panel(), cp874("เดินแบบอัตโนมัติ175วินาที"));
  const std::string givenUp("\x17\x1F", 2);
  EXPECT_TRUE(Until([&] {
    TickLater();
    const std::vector<std::string> got = server_->Received();
    return !got.empty() && got.back() == givenUp;
  }));
}

TEST_F(KeyboardWalk, CanReachFindsTheWayWithoutWalkingOrSending) {
  // A walled square of cells 70..74 x 50..54 around the point (1440, 1040).
  for (int32_t c = 70; c <= 74; ++c) {
    // The walls are a ring one cell thick; the nine cells inside stay open. The point is cell (72,
    // 52), free itself, so the refusal comes from the missing way and not from a blocked goal.
    Map->Cells[size_t(c)][50] = 1;
    Map->Cells[size_t(c)][54] = 1;
  }
  for (int32_t r = 50; r <= 54; ++r) {
    Map->Cells[70][size_t(r)] = 1;
    Map->Cells[74][size_t(r)] = 1;
  }
  EXPECT_TRUE(Player->CanReach(1200, 900));
  EXPECT_FALSE(Player->CanReach(1440, 1040));
  // The search must leave no trace: position, target and waypoints are as before the call.
  EXPECT_EQ(Player->X, StartX);
  EXPECT_EQ(Player->TargetX, StartX);
  EXPECT_EQ(Player->TargetY, StartY);
  EXPECT_EQ(Player->WaypointCount, 0);
  clock_->Advance(1000);
  Tick();
  EXPECT_EQ(SedQueue->Count(), 0) << "no request";
}

TEST_F(KeyboardWalk, HaltingStopsOnTheCellAndTheChariotQuestionAsks) {
  Player->SetWalkTarget(StartX + 200, StartY);
  // Makes the walk look as if the server already knew of it.
  Player->SentTargetX = StartX + 200;
  Player->HaltOrStep(3);
  EXPECT_TRUE(Player->Idle);
  EXPECT_EQ(Player->TargetX, StartX);
  HumManage->ClickIndex = 3;
  Player->AskEnterChariot();
  EXPECT_EQ(Player->ChariotRequestPending, 1);
  const std::vector<std::string> got = Received(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].substr(0, 2), std::string("\x06\x02", 2));
  // The 3 is the ClickIndex set above. The stop (6/2) goes out before the question (41/1).
  EXPECT_EQ(got[1], std::string("\x29\x01\x03", 3));
}
}  // namespace
