// The rename window as a player meets it over the scripted server's socket: opened by the rename
// item's double click or by the login reply 1/11, a name typed and confirmed, the request at the
// server, and the server's answer renaming the player or another character in every table that
// holds names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/select_server.h"
#include "games/chg_name.h"
#include "games/point_card_form.h"
#include "hud/status_info_form.h"
#include "items/thing_manage.h"
#include "platform/client_socket.h"
#include "platform/codepage.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "tests/games/services_fixture.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"

namespace rename_test {
namespace {
using namespace services_fixture;
constexpr int32_t RenameOwnId = 7301, RenameOtherId = 7302, RenameNearId = 7303;

class Rename : public ServicesTest {
 protected:
  Rename() : ServicesTest(RenameOwnId) {}
  void TearDown() override {
    PointGoods = {};
    ServicesTest::TearDown();
  }
  TUb_ChgName& Window() { return *Ub_ChgName; }
  // The rename item used from the bag: the window opens.
  void OpenByItem() {
    slot_ = Give(RenameItem);
    UseFromBag(slot_);
    ASSERT_TRUE(Window().Visible);
  }
  // The name typed into the window's editor.
  void Type(const std::string& utf8) {
    ClickOn(Window().NameEditor);
    Input().Text(utf8);
    Frame();
  }
  // The server's message, read and dispatched.
  void Reply(const std::string& body) {
    server_->Reply(body);
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes(); }));
    Frame();
  }
  static std::string LastChatLine() {
    const auto& m = TalkMsgForm->List->Messages;
    return m.empty() ? std::string() : m.back().Text;
  }
  uint8_t slot_ = 0;
};

TEST_F(Rename, TheItemOpensTheWindowAtTheItemsWindowsEdgeAndTheConfirmedNameGoesToTheServer) {
  OpenByItem();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Window().Left, Px_EquipForm2->GetRight());
  Type("Nova");
  ClickOn(Window().OkButton);
  EXPECT_EQ(Question(), cp874("ท่านยืนยันต้องการเปลี่ยนชื่อหรือไม่?"));
  Answer(true);
  EXPECT_EQ(Requests(67, 1),
            (std::vector<std::string>{TBodyBuilder(67, 1).U8(slot_).Text("Nova")}));
  EXPECT_TRUE(Window().NameEditor.Text.empty()) << "the editor is cleared when the request goes";

  // The server's answer renames the player, the status window and the chat's line.
  ClearPanel();
  Reply(TBodyBuilder(67, 1).U8(0).I32(RenameOwnId).Text("Nova"));
  EXPECT_EQ(Player->Name, "Nova");
  EXPECT_EQ(Panel(), cp874("แก้ไขสำเร็จ"));
  EXPECT_NE(LastChatLine().find(cp874("ขอแสดงความยินดี") + "Me" + cp874("แก้ดวงเปลี่ยนชื่อเป็น") + "Nova"),
            std::string::npos)
      << LastChatLine();
  EXPECT_FALSE(Window().Visible);
}

TEST_F(Rename, CancelOnTheConfirmationShowsTheWindowAgainAndSendsNothing) {
  OpenByItem();
  if (HasFatalFailure()) return;
  Input().Key(vkEscape);
  Frame();
  EXPECT_TRUE(Window().Visible) << "Esc does not close the rename window";
  Type("Nova");
  Input().Key(vkReturn);
  Frame();
  Answer(false);
  Frame();
  EXPECT_TRUE(Window().Visible);
  EXPECT_TRUE(Requests(67, 1).empty());
  ClickOn(Window().CancelButton);
  EXPECT_FALSE(Window().Visible);
  EXPECT_EQ(Window().BagSlot, 0);
  EXPECT_TRUE(Requests(67, 1).empty());
}

// The rename's local checks in their order, the server's answers, and the items-for-points
// window's refusals (a full bag before the points): what the player reads.
struct TRenameTextCase {
  const char* name;
  std::string typed;    // typed into the editor and submitted with Enter
  std::string answer;   // or the server's 67/1
  const char* text;     // the panel's text; null: none
  int32_t points = -1;  // or, from 0, the balance the goods window opens with: its first goods
                        // (10 points) double-clicked
  bool bagFull = false;
};

TEST_F(Rename, EveryRefusalAndAnswerShowsItsText) {
  OpenByItem();
  if (HasFatalFailure()) return;
  const std::vector<TRenameTextCase> cases{
      {"empty", "", "", nullptr},
      // The editor keeps 14 characters of 15 typed: the name passes to the question, which is
      // cancelled.
      {"fifteen typed", std::string(15, 'a'), "", nullptr},
      {"own name", "Me", "", " ใช้ชื่อซ้ำซ้อน โปรดตั้งชื่อใหม่!"},
      {"filtered", "BOT1", "", "ชื่อไม่ถูกต้อง โปรดตั้งชื่อใหม่!"},
      {"result 1", "", TBodyBuilder(67, 1).U8(1), " ใช้ชื่อซ้ำซ้อน โปรดตั้งชื่อใหม่!"},
      {"result 2", "", TBodyBuilder(67, 1).U8(2), "ชื่อไม่ถูกต้อง โปรดตั้งชื่อใหม่!"},
      {"result 3", "", TBodyBuilder(67, 1).U8(3), "ท่านไม่สามารถเปลี่ยนชื่ออีกแล้ว!"},
      {"result 4", "", TBodyBuilder(67, 1).U8(4), "ชื่อซ้ำ โปรดตั้งชื่อใหม่!"},
      {"result 6", "", TBodyBuilder(67, 1).U8(6), "แก้ไขล้มเหลว"},
      {"result 255", "", TBodyBuilder(67, 1).U8(255), "แก้ไขล้มเหลว"},
      {"points short", "", "", "คะแนนไม่พอ", 9},
      {"bag full", "", "", "บนตัวไม่มีที่ว่างสามารถวางสิ่งของที่ซื้อมา", 0, true},
  };
  PointGoods[1].ItemId = FirstGoods;
  PointGoods[1].Price = 10;
  for (const TRenameTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearPanel();
    if (c.points >= 0) {
      if (c.bagFull)
        for (int32_t n = 0; n < 25; ++n) server_->Reply(BagAdd(uint16_t(FirstGoods + n), 1));
      server_->Reply(TBodyBuilder(23, 75).U32(uint32_t(c.points)));
      ASSERT_TRUE(Settled([&] {
        return PointCardForm->Visible && Player->ShopPoints == c.points &&
               (!c.bagFull || ThingManage->FirstFreeBagSlot() == 0);
      }));
      DoubleClickOn(PointCardForm->GoodsList, 200, 17);
      EXPECT_EQ(Panel(), cp874(c.text));
      EXPECT_FALSE(Px_AskPanel->Visible) << "no question";
      ClickOn(*PointCardForm->CloseButton);
      continue;
    }
    if (c.answer.empty()) {
      ClickOn(Window().NameEditor, 130, 8);
      Window().NameEditor.Clear();
      Input().Text(c.typed);
      Frame();
      Input().Key(vkReturn);
      Frame();
    } else {
      Reply(c.answer);
    }
    EXPECT_EQ(Panel(), c.text ? cp874(c.text) : std::string());
    if (c.typed.size() > 14) {
      EXPECT_EQ(Window().NameEditor.Text, c.typed.substr(0, 14));
      Answer(false);
      EXPECT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
    }
    EXPECT_FALSE(Px_AskPanel->Visible) << "no question";
    EXPECT_TRUE(Window().Visible) << "the window stays for another name";
  }
  EXPECT_TRUE(Requests(67, 1).empty());
  EXPECT_TRUE(Requests(23, 50).empty());
}

TEST_F(Rename, TheGeneralsOwnNameIsRefusedAndAnotherGoesThroughTheGeneralsWindow) {
  Recruit(1);
  if (HasFatalFailure()) return;
  server_->Reply(TBodyBuilder(69, 9).U8(1).U16(93).Text(std::string(93, '\0')));
  ASSERT_TRUE(Settled([] { return Player->ChildKind == 1; }));
  ASSERT_EQ(Player->Followers[1]->Name, "General1");
  slot_ = Give(GeneralRenameItem);
  UseFromBag(slot_);
  ASSERT_TRUE(Window().Visible);
  EXPECT_EQ(Window().Target, 1);
  ClearPanel();
  Type("General1");
  Input().Key(vkReturn);
  Frame();
  EXPECT_EQ(Panel(), cp874(" ใช้ชื่อซ้ำซ้อน โปรดตั้งชื่อใหม่!"));
  Window().NameEditor.Clear();
  Type("Zhang");
  Input().Key(vkReturn);
  Frame();
  Answer(true);
  EXPECT_FALSE(Window().Visible);
  EXPECT_TRUE(Requests(67, 1).empty()) << "the general's rename is the generals window's request";
  const std::vector<std::string> sent = Requests(15, 17);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("Zhang"), std::string::npos) << Hex(sent[0]);
}

TEST_F(Rename, ResultFiveLeavesTheServerForTheServerList) {
  OpenByItem();
  if (HasFatalFailure()) return;
  ClearPanel();
  server_->Reply(TBodyBuilder(67, 1).U8(5));
  ASSERT_TRUE(FramesUntil([] { return Px_SelectServer->Visible; }));
  EXPECT_TRUE(server_->WaitPeerClosed(SocketWaitMs)) << "the connection is closed";
  EXPECT_FALSE(Window().Visible);
  // The panel wraps the line at a blank.
  std::string shown = Panel();
  std::erase(shown, ' ');
  std::string text = cp874("เปลี่ยนชื่อสำเร็จแล้ว โปรด log in ใหม่!");
  std::erase(text, ' ');
  EXPECT_EQ(shown, text);
}

TEST_F(Rename, TheForcedRenameSendsWithoutACheckAndItsCancelLeavesTheServer) {
  server_->Reply(TBodyBuilder(1, 11));
  ASSERT_TRUE(FramesUntil([this] { return Window().Visible; }));
  EXPECT_EQ(Window().Mode, 1);
  // The player's own name: the server judges a forced rename.
  Type("Me");
  Input().Key(vkReturn);
  Frame();
  EXPECT_FALSE(Px_AskPanel->Visible);
  EXPECT_EQ(Requests(67, 2), (std::vector<std::string>{TBodyBuilder(67, 2).Text("Me")}));
  // 1/11 again while the window is shown changes nothing but the mode it already has.
  server_->Reply(TBodyBuilder(1, 11));
  ClickOn(Window().CancelButton);
  ASSERT_TRUE(FramesUntil([] { return Px_SelectServer->Visible; }));
  EXPECT_TRUE(server_->WaitPeerClosed(SocketWaitMs));
  EXPECT_FALSE(Window().Visible);
}

TEST_F(Rename, TheNoticeRenamesEveryTableThatHoldsTheNameCutToItsField) {
  // One player known only in the cache (on another map), one on this map, both friends and
  // army members.
  TLookMessage far;
  far.Id = RenameOtherId;
  far.Name = "Far";
  far.MapNo = 77;
  far.X = 400;
  far.Y = 300;
  server_->Reply(OtherEnterMessage(far));
  TLookMessage near = far;
  near.Id = RenameNearId;
  near.Name = "Near";
  near.MapNo = 1;
  server_->Reply(OtherEnterMessage(near));
  ASSERT_TRUE(Settled([] {
    return WHumManage->IndexOfId(RenameOtherId) != 0 && HumManage->IndexOfId(RenameNearId) != 0;
  }));
  ASSERT_EQ(HumManage->IndexOfId(RenameOtherId), 0) << "the far player is not on the map";
  for (const int32_t id : {RenameOtherId, RenameNearId}) {
    FriendList[size_t(++FriendCount)].Id = uint32_t(id);
    OrganManage->MemberAdded(id);
  }
  const std::string longName = "ABCDEFGHIJKLMNOPQRST";  // 20 characters
  Reply(TBodyBuilder(67, 1).U8(0).I32(RenameOtherId).Text(longName));
  EXPECT_EQ(WHumManage->GetById(RenameOtherId)->Name, longName.substr(0, 17));
  EXPECT_EQ(FriendList[1].Name, longName.substr(0, 14));
  EXPECT_EQ(OrganManage->FindMember(RenameOtherId)->Name, longName.substr(0, 14));
  EXPECT_NE(LastChatLine().find(cp874("ขอแสดงความยินดี") + "Far"), std::string::npos);
  EXPECT_EQ(HumManage->IndexOfId(RenameOtherId), 0) << "no map character is made";

  Reply(TBodyBuilder(67, 1).U8(0).I32(RenameNearId).Text(longName));
  EXPECT_EQ(HumManage->OnMap(RenameNearId)->Name, longName.substr(0, 17));
  EXPECT_EQ(WHumManage->GetById(RenameNearId)->Name, longName.substr(0, 17));
  EXPECT_EQ(FriendList[2].Name, longName.substr(0, 14));
  EXPECT_EQ(OrganManage->FindMember(RenameNearId)->Name, longName.substr(0, 14));

  // The player's own: the player and the status window's name take 17 characters.
  Px_StatusInfoForm->CopyFigure(*Player);
  Reply(TBodyBuilder(67, 1).U8(0).I32(RenameOwnId).Text(longName));
  EXPECT_EQ(Player->Name, longName.substr(0, 17));
  EXPECT_EQ(Px_StatusInfoForm->Figure->Name, longName.substr(0, 17));

  // A character in none of the tables: nothing changes, no line is added.
  const size_t lines = TalkMsgForm->List->Messages.size();
  Reply(TBodyBuilder(67, 1).U8(0).I32(9999).Text("Ghost"));
  EXPECT_EQ(TalkMsgForm->List->Messages.size(), lines);
}

// A notice of 14 characters, the longest the editor and the check take, is stored whole.
TEST_F(Rename, AFourteenCharacterNameIsStoredWhole) {
  FriendList[size_t(++FriendCount)].Id = uint32_t(RenameOwnId);
  // The player commands an army of its own: the army record holds it.
  TArmyInfoFixture army;
  army.Name = "Own";
  army.Entries.push_back(TArmyMemberFixture{.Id = uint32_t(RenameOwnId), .Name = "Sample"});
  Reply(ArmyInfoBody(army));
  ASSERT_NE(OrganManage->FindMember(RenameOwnId), nullptr);
  const std::string name = "ABCDEFGHIJKLMN";
  Reply(TBodyBuilder(67, 1).U8(0).I32(RenameOwnId).Text(name));
  EXPECT_EQ(Player->Name, name);
  EXPECT_EQ(OrganManage->FindMember(RenameOwnId)->Name, name);
}
}  // namespace
}  // namespace rename_test
