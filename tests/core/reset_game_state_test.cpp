// Leaving for the server list, from the world and from the pre-world
// screens, on the main window as the program makes it.
#include "core/reset_game_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "hud/block_msg_list.h"
#include "hud/main_status.h"
#include "hud/skill_form.h"
#include "hud/will_close_form.h"
#include "media/ground.h"
#include "platform/codepage.h"
#include "tests/kit/main_window_fixture.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {

// Null slots are skipped, and a window without a name still yields an entry, so a nameless
// leftover shows up in the comparison instead of passing unnoticed.
std::vector<std::string> VisibleWindows() {
  std::vector<std::string> names;
  for (TPx_Component* f : Px_UIHandler->Forms)
    if (f && f->Visible) names.push_back(f->Name.empty() ? "(unnamed)" : f->Name);
  return names;
}

// Puts the two mark bytes and the body's length before the body, the form in which TakeReceived
// expects a frame once it is decoded.
std::string Frame(const std::string& body) {
  return std::string{char(FrameMark1), char(FrameMark2)} +
         TFConnect::WordToStr2(uint16_t(body.size())) + body;
}

class ResetGameStateTest : public MainWindowTest {
 protected:
  void Prepare() override { folder_.Write("Server.ini", "3.South*127.0.0.1\r\n"); }

  // What a session leaves behind: windows open, one of them modal, the
  // dispatcher held for an inn rest, half a frame and a message unread.
  void LeaveSessionState() {
    Player->AccountName = "QW5";
    Player->SavedPassword = "typed";
    Player->MapNo = 1201;
    Px_MainStatus->Show();
    TalkMsgForm->Show();
    TalkMsgForm->AddTalk(0, "hello", 0);
    ASSERT_NE(Px_BlockMsgList, nullptr);
    Px_BlockMsgList->BlockedIds = {7};
    Px_AskPanel->Show();
    Px_UIHandler->SetModalForm(true, Px_AskPanel);
    FCtrl->DispatchHold = 6;
    FCtrl->LoggedIn = 1;
    // Only the first five bytes are kept, so the buffer holds a frame whose body never completes.
    // Left in place, it would take bytes from whatever arrives next.
    FCtrl->RecvBuf = Frame("\x01\x09\x05").substr(0, 5);
    RevQueue->Add(std::string("\x01\x09\x05", 3));
  }

  // Holds what both ways of leaving have in common. The window list is compared as a whole, so a
  // window left open fails as surely as a missing server list.
  void ExpectCleanStart() {
    EXPECT_EQ(VisibleWindows(), std::vector<std::string>{Px_SelectServer->Name});
    EXPECT_EQ(Px_UIHandler->ModalForm, nullptr);
    EXPECT_EQ(FCtrl->DispatchHold, 0);
    EXPECT_EQ(FCtrl->LoggedIn, 0);
    EXPECT_TRUE(FCtrl->RecvBuf.empty());
    EXPECT_EQ(RevQueue->Count(), 0);
    EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
    EXPECT_TRUE(TalkMsgForm->AnnounceQueue.empty()) << "the ticker has nothing left to show";
    EXPECT_TRUE(Px_BlockMsgList->BlockedIds.empty());
    EXPECT_FALSE(Form1->OnTransitionDone);
  }
};

// The pointers are compared as well as the values, so a reset that built equal new objects would
// fail here. Account and map number are those LeaveSessionState put in.
TEST_F(ResetGameStateTest, BeforeTheWorldKeepsThePlayerAndTheMap) {
  LeaveSessionState();
  TPlayer* const player = Player;
  TMap* const map = Map;
  TGround* const ground = Ground;
  const int32_t choice = Ground->Choice;

  ResetGameState();

  ExpectCleanStart();
  EXPECT_EQ(Player, player);
  EXPECT_EQ(Map, map);
  EXPECT_EQ(Ground, ground);
  EXPECT_EQ(Ground->Choice, choice);
  EXPECT_EQ(Player->AccountName, "QW5");
  EXPECT_EQ(Player->MapNo, 1201);
}

// Gives the world values that differ from those of a fresh one, so that a part the reset passes
// over is seen afterwards.
TEST_F(ResetGameStateTest, FromTheWorldMakesTheWorldAnew) {
  LeaveSessionState();
  FCtrl->SetInWorld(1);
  Player->FightState = 1;
  FightField = new TFightField;
  // A transition still pending. ExpectCleanStart wants the callback itself gone, not just the hold
  // at zero, because a later call would change the state of the next session.
  Form1->OnTransitionDone = [] { FCtrl->DispatchHold = 0; };
  HumManage->EnterPlayer(77);
  HumManage->WorldReady = true;
  // Entry 5 has to go with the world, while entry 0 must be there after the reset too.
  TWHumManage::MakeEntry(5);
  WHumManage->EntryCount = 1;
  Map->ViewX = 320;
  HumManage->SetClickObject(3);
  PlayerSkillBook[2][7] = {12001, 3};
  ChildSkillBook[4][8] = {14002, 2};
  GeneralSkillBook[1][2] = {11001, 1};

  ResetGameState();

  ExpectCleanStart();
  EXPECT_EQ(FCtrl->InWorld, 0);
  EXPECT_EQ(FightField, nullptr);
  // Account and password survive although the map number falls from 1201 to 0: the player is a new
  // object, and the two typed texts are copied into it.
  EXPECT_EQ(Player->AccountName, "QW5");
  EXPECT_EQ(Player->SavedPassword, "typed") << "carried over to the new player";
  EXPECT_EQ(Player->MapNo, 0) << "a new local player";
  EXPECT_EQ(Player->MarksChanged, 1);
  EXPECT_EQ(Map->ViewX, 0) << "a new map";
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_EQ(HumManage->HighestPlayerSlot, 0);
  EXPECT_EQ(Players[1], nullptr);
  EXPECT_EQ(WorldPlayers[5], nullptr);
  EXPECT_NE(WorldPlayers[0], nullptr) << "entry 0 stays";
  EXPECT_EQ(WHumManage->EntryCount, 0);
  EXPECT_FALSE(HumManage->WorldReady);
  EXPECT_EQ(HumManage->ClickId, -1);
  EXPECT_EQ(Px_MainStatus->Buttons[0].Hint, cp874("เงินทอง: 0 ตำลึง"));
  // Comparing with an empty book covers every slot, so the entry set at [2][7] must be gone and
  // nothing else may have appeared.
  EXPECT_EQ(PlayerSkillBook, TSkillBook<51>{}) << "the skill window's books";
  EXPECT_EQ(ChildSkillBook, TSkillBook<9>{});
  EXPECT_EQ(GeneralSkillBook, TSkillBook<3>{});
  EXPECT_FALSE(Ko_WillCloseForm1->Visible) << "the disconnect the close reported is hidden again";
}

// The bytes of the old connection neither run ahead of nor swallow the first
// frame of the next.
TEST_F(ResetGameStateTest, TheNextConnectionReadsOnlyItsOwnFrames) {
  // Both ways through the reset are tried, 0 from the pre-world screens and 1 from the world.
  for (const uint8_t inWorld : {0, 1}) {
    SCOPED_TRACE(int(inWorld));
    LeaveSessionState();
    FCtrl->SetInWorld(inWorld);
    ResetGameState();
    // The new body ends in 7, the two leftovers in 5, so the one queued message shows which
    // connection it came from. Had the half frame stayed, these bytes would have been read as its
    // rest.
    Form1->TakeReceived(TFCtrl::Encode(Frame(std::string("\x01\x09\x07", 3)), 0));
    ASSERT_EQ(RevQueue->Count(), 1);
    EXPECT_EQ((*RevQueue)[0], std::string("\x01\x09\x07", 3));
    RevQueue->Clear();
  }
}

}  // namespace
