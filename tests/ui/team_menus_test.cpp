// The party questions and the follower menus in the headless registry,
// talking to the scripted server over a real socket: the server's question
// arrives as a message, the answer leaves as a request, clicks come through
// the display.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "hud/team_form.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "tests/kit/connection_globals.h"
#include "tests/kit/message_text.h"
#include "tests/ui/message_panel_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "tools/scripted_server.h"
#include "ui/ask_team_menu.h"
#include "ui/button.h"
#include "ui/fnpc_manage_menu.h"
#include "ui/fnpc_team_menu.h"
#include "ui/invite_team_menu.h"
#include "ui/riding_menu.h"
#include "ui/select_text.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/team_manage.h"
#include "world/player/player.h"

namespace ui_test {
namespace {

// Upper limit in milliseconds for one wait on the socket. A wait ends as soon as its condition
// holds, so only a failing test spends the ten seconds.
constexpr uint32_t WaitMs = 10000;
// SetUp puts a player with this id on the map. A question naming an id that is not there, such as
// 5555 below, is not shown.
constexpr int32_t Asker = 7001;

// Joins the party menus, the player table and a connected client socket to a scripted server in
// one process. Tests push a message in with FromServer, run frames, click, and read what the
// server received.
class TeamMenus : public MessagePanel {
 protected:
  void SetUp() override {
    MessagePanel::SetUp();
    // The skinned windows take the mouse only where their pictures have
    // pixels: without them no button of the instruction menu could be hit.
    folder.Write("pic\\menus.Bmg",
                 EncodePack({{"form_module.bmp", EncodeSolidBmp(200, 180, 0x406080)},
                             {"btn_module.bmp", EncodeSolidBmp(70, 25, 0x804060)},
                             {"editorBG.bmp", EncodeSolidBmp(50, 20, 0x202040)}}));
    PicDB->RegisterPack(AppPath + "pic\\menus.Bmg");
    // Settings go back to their defaults before the server is built, because the server takes its
    // wire key from them.
    ClientSettings = TClientSettings();
    connection_.emplace();
    server_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    ASSERT_TRUE(server_->Listening());
    MakeLocalPlayer();
    Player->Id = 9001;
    HumManage = new THumManage;
    TeamManage = new THx_TeamManage;
    Px_TeamForm = new TPx_TeamForm;
    Hx_AskTeamMenu = new THx_AskTeamMenu;
    Reg().Add(Hx_AskTeamMenu);
    Hx_InviteTeamMenu = new THx_InviteTeamMenu;
    Reg().Add(Hx_InviteTeamMenu);
    Hx_FNpcTeamMenu = new THx_FNpcTeamMenu;
    Reg().Add(Hx_FNpcTeamMenu);
    Hx_RidingMenu = new THx_RidingMenu;
    Reg().Add(Hx_RidingMenu);
    Px_AskPanel = new TPx_TalkMsgFormPlus;
    Reg().Add(Px_AskPanel);
    TPlayers* asker = HumManage->EnterPlayer(Asker);
    asker->Name = cp874("สมชาย");
    asker->PlaceAt(300, 300);
    Form1->ClientSocket1->Address = "127.0.0.1";
    Form1->ClientSocket1->Port = server_->Port();
    Form1->ClientSocket1->Open();
    // Connecting finishes through the message pump, so Until has to run it. The wait on the
    // server's side follows because a client can see itself connected before the server has
    // accepted.
    ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
    ASSERT_TRUE(server_->WaitConnections(1, WaitMs));
  }
  void TearDown() override {
    // The client's connection goes before the server it talks to, and the player table is emptied
    // while HumManage still exists.
    connection_.reset();
    server_.reset();
    delete Px_TeamForm;
    Px_TeamForm = nullptr;
    delete TeamManage;
    TeamManage = nullptr;
    THumManage::FreePlayerTable();
    delete HumManage;
    HumManage = nullptr;
    MessagePanel::TearDown();  // the registry frees the windows
    Hx_AskTeamMenu = nullptr;
    Hx_InviteTeamMenu = nullptr;
    Hx_FNpcTeamMenu = nullptr;
    Hx_RidingMenu = nullptr;
  }
  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, WaitMs);
  }
  // Frames with the network's steps, as the frame loop runs them.
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      Form1->Hx_DelSedQueue();
      Form1->Hx_DelRevQueue();
      Tick();
    }
  }
  // The wait is for exactly one queued message, so the queue must be empty on entry. The frame
  // that follows takes the message out and lets the windows react before the test goes on.
  void FromServer(const std::string& body) {
    server_->Raw(WireFrame(body));
    ASSERT_TRUE(Until([] { return RevQueue->Count() == 1; }));
    Frames(1);
  }
  // Frames until the server has read one more message, which it returns.
  std::string NextRequest() {
    const size_t before = server_->Received().size();
    EXPECT_TRUE(Until([&] {
      Frames(1);
      return server_->Received().size() > before;
    }));
    const std::vector<std::string> all = server_->Received();
    return all.size() > before ? all[before] : "";
  }
  // Frames until the server has read a marker sent after whatever came before it.
  std::vector<std::string> RequestsBeforeMarker() {
    const size_t before = server_->Received().size();
    FConnect->Send(10, 1);
    std::vector<std::string> sent;
    EXPECT_TRUE(Until([&] {
      Frames(1);
      const std::vector<std::string> all = server_->Received();
      // The size check matters on a second call in one test: the last message is then still the
      // previous marker, which must not end the wait.
      if (all.size() <= before || all.back() != std::string("\x0A\x01", 2)) return false;
      sent.assign(all.begin() + long(before), all.end() - 1);
      return true;
    }));
    return sent;
  }
  // A question takes a few frames to open after it becomes visible. Tests click its buttons after
  // Opened is set.
  void OpenQuestion(TPx_TalkMsgFormPlus& q) {
    Frames(3);
    ASSERT_TRUE(q.Opened);
  }

  // Optional, so that the globals are created after the base SetUp and dropped first in TearDown,
  // not with the fixture object.
  std::optional<ConnectionGlobals> connection_;
  std::unique_ptr<TScriptedServer> server_;
};

TEST_F(TeamMenus, AJoinRequestNobodyAnswersTimesOutAfterFiveSeconds) {
  FromServer(TBodyBuilder(13, 1).I32(Asker));
  ASSERT_TRUE(Hx_AskTeamMenu->Visible);
  EXPECT_EQ(TeamManage->RequesterId, Asker);
  EXPECT_EQ(ShownText(*Hx_AskTeamMenu), cp874("โปรดให้ข้าเข้าร่วมกลุ่มของท่านเถอะ!!"));
  EXPECT_EQ(Hx_AskTeamMenu->Speaker->Id, Asker);
  OpenQuestion(*Hx_AskTeamMenu);
  ASSERT_TRUE(Hx_AskTeamMenu->OkButton->Visible);

  // Counts a frame as 30 ms: 4900 / 30 is 163, less the 3 frames OpenQuestion ran, leaves 160.
  // Together with the frame in FromServer that is 164 frames or 4920 ms, just short of the limit.
  Frames(4900 / 30 - 3);
  EXPECT_TRUE(Hx_AskTeamMenu->Visible) << "still waiting before five seconds";
  // NextRequest runs the remaining frames past the limit. The answer byte 3 stands for no reply,
  // where the buttons send 1 or 2.
  EXPECT_EQ(NextRequest(), TBodyBuilder(13, 3).U8(3).I32(Asker).Bytes());
  EXPECT_FALSE(Hx_AskTeamMenu->Visible);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ท่านไม่ตอบกลับคำเชิญเข้าร่วมกลุ่มทหารเป็นเวลานานแล้ว,จึงถูกปิด"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1000u);
  EXPECT_TRUE(RequestsBeforeMarker().empty()) << "answered once";
}

// One question and one button. The flags pick the window and the button, and the test compares the
// whole list of bodies the server gets.
struct AnswerCase {
  // Becomes part of the test's name, so it must be unique and hold letters, digits and underscores
  // only.
  const char* name;
  bool invite;
  bool accept;
  // The local player's party size when the button is pressed. With 3 an invitation can still be
  // accepted; with 4 an acceptance sends nothing.
  uint8_t members;
  std::vector<std::string> sent;
};

class PartyAnswers : public TeamMenus, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PartyAnswers, TheButtonsAnswerTheServer) {
  const AnswerCase& c = GetParam();
  Player->MemberCount = c.members;
  // The two menus are different classes, so both sides are cast to their common base to give the
  // conditional one type.
  TPx_TalkMsgFormPlus& q = c.invite ? static_cast<TPx_TalkMsgFormPlus&>(*Hx_InviteTeamMenu)
                                    : static_cast<TPx_TalkMsgFormPlus&>(*Hx_AskTeamMenu);
  FromServer(TBodyBuilder(13, c.invite ? 9 : 1).I32(Asker));
  OpenQuestion(q);
  ClickOn(c.accept ? *q.OkButton : *q.CancelButton);
  EXPECT_EQ(RequestsBeforeMarker(), c.sent);
  Frames(10);
  EXPECT_FALSE(q.Visible);
  // 200 frames of 30 ms make six seconds, longer than the five-second limit. A timer still running
  // after the click would send its answer here.
  Frames(200);
  EXPECT_EQ(RequestsBeforeMarker(), std::vector<std::string>{}) << "no time-out after an answer";
}

// Message 13 carries the whole exchange: a join request is answered with 3 and an invitation with
// 8, then the byte 1 for yes or 2 for no and the asker's id. An empty list means the server must
// hear nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, PartyAnswers,
    ::testing::Values(
        AnswerCase{"request_accepted", false, true, 0, {TBodyBuilder(13, 3).U8(1).I32(Asker)}},
        AnswerCase{"request_refused", false, false, 0, {TBodyBuilder(13, 3).U8(2).I32(Asker)}},
        AnswerCase{"request_accepted_when_full", false, true, 4, {}},
        AnswerCase{"invitation_accepted", true, true, 3, {TBodyBuilder(13, 8).U8(1).I32(Asker)}},
        AnswerCase{"invitation_refused", true, false, 0, {TBodyBuilder(13, 8).U8(2).I32(Asker)}},
        AnswerCase{"invitation_accepted_when_full", true, true, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Id 5555 was never entered in HumManage. The 200 frames outlast the time-out, so this also shows
// that no late answer goes out for a question that was not shown.
TEST_F(TeamMenus, AQuestionFromAPlayerNotOnTheMapIsNotAsked) {
  FromServer(TBodyBuilder(13, 1).I32(5555));
  FromServer(TBodyBuilder(13, 9).I32(5555));
  Frames(200);
  EXPECT_FALSE(Hx_AskTeamMenu->Visible);
  EXPECT_FALSE(Hx_InviteTeamMenu->Visible);
  EXPECT_TRUE(RequestsBeforeMarker().empty());
}

TEST_F(TeamMenus, RidingAsksThroughTheQuestionPanelAndSendsTheMountsId) {
  Player->Followers[3] = std::make_unique<TFollowNpc>(-1, Player);
  Player->Followers[3]->Id = 30777;
  // The slot and the follower go in, but the request carries the follower's own id: 30777, not 3.
  Hx_RidingMenu->AskRide(3, *Player->Followers[3]);
  EXPECT_EQ(ShownText(*Px_AskPanel), cp874("ต้องการขี่หรือไม่?"));
  EXPECT_EQ(Px_AskPanel->Speaker->Id, 30777);
  OpenQuestion(*Px_AskPanel);
  ClickOn(*Px_AskPanel->OkButton);
  EXPECT_EQ(RequestsBeforeMarker(), std::vector<std::string>{TBodyBuilder(15, 4).I32(30777)});

  // Asks again through the same panel. Cancelling sends nothing at all, unlike a refused party
  // question, which is reported to the server.
  Hx_RidingMenu->AskRide(3, *Player->Followers[3]);
  OpenQuestion(*Px_AskPanel);
  ClickOn(*Px_AskPanel->CancelButton);
  EXPECT_TRUE(RequestsBeforeMarker().empty());
}

// One button of the instruction menu, the fighting state it needs in order to be shown, and the
// messages its click must send.
struct InstructionCase {
  const char* name;
  bool fighting;
  // A pointer to a member, because the parameters are built before SetUp creates the menu. The
  // test applies it to the live window.
  TPx_Button* THx_FNpcTeamMenu::*button;
  std::vector<std::string> sent;
};

constexpr int32_t General = 40123;
// Not 0, since the test uses slot 0 to say that no general is fighting.
constexpr uint8_t GeneralSlot = 2;

class Instructions : public TeamMenus, public ::testing::WithParamInterface<InstructionCase> {};

// The menu opened from the follower list for a general; each button closes
// it, and the server hears what it says.
TEST_P(Instructions, EachButtonClosesTheMenuAndTellsTheServer) {
  const InstructionCase& c = GetParam();
  Player->Followers[GeneralSlot] = std::make_unique<TFollowNpc>(-1, Player);
  Player->Followers[GeneralSlot]->Id = General;
  Player->Followers[GeneralSlot]->Name = "general";
  Player->FollowerCount = 1;
  // A general counts as fighting when the selected slot is his own. This decides which of the go
  // and stop buttons the menu shows.
  Player->SelectedFollowerSlot = c.fighting ? GeneralSlot : 0;
  // The generals' window holds the slot it acts on.
  Px_TeamForm->SelectedSlot = GeneralSlot;
  Hx_FNpcTeamMenu->OpenForFollower(GeneralSlot);
  Frames(1);
  ASSERT_TRUE(Hx_FNpcTeamMenu->Visible);
  EXPECT_EQ(Hx_FNpcTeamMenu->GoFightButton->Visible, !c.fighting);
  EXPECT_EQ(Hx_FNpcTeamMenu->StopFightButton->Visible, c.fighting);
  EXPECT_FALSE(Hx_FNpcTeamMenu->JoinButton->Visible);
  TPx_Button& button = *(Hx_FNpcTeamMenu->*c.button);
  ASSERT_TRUE(button.Visible);

  ClickOn(button);
  EXPECT_FALSE(Hx_FNpcTeamMenu->Visible);
  EXPECT_FALSE(Hx_FNpcTeamMenu->IsOpen);
  EXPECT_EQ(RequestsBeforeMarker(), c.sent);
}

// The messages name the general in different ways: leaving sends his slot, going to fight sends
// his id, and stopping sends neither. The last button just closes the menu.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Instructions,
    ::testing::Values(
        InstructionCase{
            "leave", false, &THx_FNpcTeamMenu::LeaveButton, {TBodyBuilder(15, 2).U8(GeneralSlot)}},
        InstructionCase{"go_fight",
                        false,
                        &THx_FNpcTeamMenu::GoFightButton,
                        {TBodyBuilder(19, 1).I32(General)}},
        InstructionCase{
            "stop_fight", true, &THx_FNpcTeamMenu::StopFightButton, {TBodyBuilder(19, 2)}},
        InstructionCase{"no", false, &THx_FNpcTeamMenu::NoButton, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The follower list as the game-master panel shows it, with two generals:
// the one walking first sits in slot 3, the second in slot 1.
class FollowerListMenu : public TeamMenus {
 protected:
  void SetUp() override {
    TeamMenus::SetUp();
    FNpcManage = new TFNpcManage;
    Hx_FNpcManageMenu = new THx_FNpcManageMenu;
    Reg().Add(Hx_FNpcManageMenu);
    Follow(3, 1, 40001, "Guan");
    Follow(1, 2, 40002, "ZhangFeiOfTheNorthGate");
    Player->FollowerCount = 2;
    Hx_FNpcManageMenu->Show();
  }
  void TearDown() override {
    delete FNpcManage;
    FNpcManage = nullptr;
    TeamMenus::TearDown();
    Hx_FNpcManageMenu = nullptr;
  }
  // Fills one follower slot. Order sets the place in the list whatever the slot: slot 3 with order
  // 1 becomes row 0, slot 1 with order 2 becomes row 1.
  void Follow(size_t slot, uint8_t order, int32_t id, const char* name) {
    auto& f = Player->Followers[slot];
    f = std::make_unique<TFollowNpc>(-1, Player);
    f->Present = true;
    f->Order = order;
    f->Id = id;
    f->Name = name;
  }
  std::vector<std::string> Lines() const { return Hx_FNpcManageMenu->FollowerList->Lines; }
  // A left click on a row of the list, from the top.
  void ClickRow(int32_t row) {
    const TRect r = Hx_FNpcManageMenu->FollowerList->GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, r.Top + row * 20 + 10);
  }
};

TEST_F(FollowerListMenu, TheListFollowsTheServerAndCloseHidesIt) {
  EXPECT_EQ(Hx_FNpcManageMenu->GetScreenRect().Left, 290);
  EXPECT_EQ(Hx_FNpcManageMenu->GetScreenRect().Top, 60);
  // The server sends the general in slot 1 to fight: its line is marked,
  // cut to 23 bytes.
  FromServer(TBodyBuilder(19, 1).I32(40002));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Guan", "ZhangFeiOfTheNorthGate("}));
  // It stops fighting: the mark goes.
  FromServer(TBodyBuilder(19, 2));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Guan", "ZhangFeiOfTheNorthGate"}));
  EXPECT_EQ(Hx_FNpcManageMenu->FollowerList->Colors, (std::vector<uint16_t>{64512, 64512}));

  ClickOn(*Hx_FNpcManageMenu->CloseButton);
  EXPECT_FALSE(Hx_FNpcManageMenu->Visible);
  EXPECT_FALSE(Hx_FNpcTeamMenu->Visible);
}

TEST_F(FollowerListMenu, AClickOnAGeneralOpensItsInstructionMenu) {
  FromServer(TBodyBuilder(19, 1).I32(40002));
  Frames(1);
  // Two generals fill rows 0 and 1, so row 2 is the empty space below them.
  ClickRow(2);
  EXPECT_TRUE(Hx_FNpcManageMenu->Visible) << "a row without a general does nothing";
  EXPECT_FALSE(Hx_FNpcTeamMenu->Visible);

  // Row 1 holds the second general by order, the one with id 40002 whom the server has just sent
  // to fight.
  ClickRow(1);
  EXPECT_FALSE(Hx_FNpcManageMenu->Visible);
  ASSERT_TRUE(Hx_FNpcTeamMenu->Visible);
  EXPECT_TRUE(Hx_FNpcTeamMenu->IsOpen);
  EXPECT_EQ(Hx_FNpcTeamMenu->FollowerId, 40002);
  // The general fights, so the menu offers to stop it; the server hears so.
  ASSERT_TRUE(Hx_FNpcTeamMenu->StopFightButton->Visible);
  ClickOn(*Hx_FNpcTeamMenu->StopFightButton);
  EXPECT_EQ(RequestsBeforeMarker(), std::vector<std::string>{TBodyBuilder(19, 2)});

  // Picking a general hid the list, so it is shown again. Guan was not sent to fight, so his menu
  // offers the go button.
  Hx_FNpcManageMenu->Show();
  Frames(1);
  ClickRow(0);
  ASSERT_TRUE(Hx_FNpcTeamMenu->Visible);
  EXPECT_EQ(Hx_FNpcTeamMenu->FollowerId, 40001);
  EXPECT_TRUE(Hx_FNpcTeamMenu->GoFightButton->Visible);
}

}  // namespace
}  // namespace ui_test
