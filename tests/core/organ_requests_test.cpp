// The requests of the armies, alliances, friends, weddings and mini-games as the server
// receives them over the socket: each body from its holder's values at the call.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/apparatus_menu.h"
#include "games/battle_form.h"
#include "games/battle_help.h"
#include "games/bi_da_xiao.h"
#include "games/chg_name.h"
#include "games/gs_form.h"
#include "games/lotto_manager.h"
#include "games/sbd_manager.h"
#include "games/street_lv_up_form.h"
#include "games/water_battle_help.h"
#include "games/zm_chess_main.h"
#include "social/army_create_form.h"
#include "social/army_form.h"
#include "social/army_weapon_bank.h"
#include "social/cash_gift_form.h"
#include "social/change_declare_form.h"
#include "social/donate_form.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "social/send_mail_form.h"
#include "social/wedding_friend_list.h"
#include "tests/kit/byte_string.h"
#include "tests/kit/wire_fixture.h"
#include "tools/body_builder.h"
#include "world/player/player.h"

namespace {
// Fills a global pointer with a new object for its own lifetime, then deletes the object and sets
// the pointer to null. The pointer's earlier value is overwritten without being freed, so a global
// takes one owner at a time, and a test must not delete the object itself.
template <typename T>
struct HeldOwner {
  explicit HeldOwner(T*& global) : global_(global) { global_ = new T; }
  ~HeldOwner() {
    delete global_;
    global_ = nullptr;
  }
  // Refers to the pointer variable and is no copy of its value, so the destructor clears the
  // global itself.
  T*& global_;
};

// Owns the objects the requests read their values from. GoogleTest builds a new fixture for each
// case, so values set for one case do not reach the next. Members are built in the order written,
// after the WireTest part, and destroyed in reverse: Player exists before the windows and is freed
// after them.
class OrganRequests : public WireTest {
 protected:
  HeldOwner<TPlayer> player_{Player};
  HeldOwner<THx_OrganManage> organ_{OrganManage};
  HeldOwner<TPx_ArmyCreateForm> create_{Px_ArmyCreateForm};
  HeldOwner<TPx_ArmyForm> army_{Px_ArmyForm};
  HeldOwner<TPx_ArmyWeaponBank> bank_{Px_ArmyWeaponBank};
  HeldOwner<TPx_CashGiftForm> gift_{Px_CashGiftForm};
  HeldOwner<TPx_ChangeDeclareForm> declare_{Px_ChangeDeclareForm};
  HeldOwner<TPx_DonateForm> donate_{Px_DonateForm};
  HeldOwner<TVu_ICQList> friends_{Vu_ICQList};
  HeldOwner<TPx_SendMailForm> mail_{Px_SendMailForm};
  HeldOwner<TPx_WeddingFriendList> wedding_{Px_WeddingFriendList};
  HeldOwner<TNz_StreetLvUpForm> building_{Nz_StreetLvUpForm};
  HeldOwner<TOy_BiDaXiao> dice_{Oy_BiDaXiao};
  HeldOwner<TSBDManager> threeDice_{SBDManager};
  HeldOwner<TOy_ZMChessMain> chess_{Oy_ZMChessMain};
  HeldOwner<TLottoManager> lotto_{LottoManager};
  HeldOwner<TNz_Battleform> battleGift_{Nz_Battleform};
  HeldOwner<TNz_BattleHelp> battleRules_{Nz_BattleHelp};
  HeldOwner<TNz_WaterBattleHelp> lakeRules_{Nz_WaterBattleHelp};
  HeldOwner<TTq_ApparatusMenu> box_{Tq_ApparatusMenu};
  HeldOwner<TUb_GSForm> shop_{Ub_GSForm};
  HeldOwner<TUb_ChgName> rename_{Ub_ChgName};

  // Returns the bodies the server received for one request, without the end marker. An empty
  // result means that the request sent nothing and not that the wait was too short, since the
  // marker queued behind it did arrive.
  std::vector<std::string> Sent(uint8_t code, uint8_t subCode) {
    // Both sends come before Connect, so they wait in the queue in this order and the request, if
    // there is one, leaves ahead of the greeting.
    FConnect->Send(code, subCode);
    FConnect->Send(0, 0);  // a greeting after it marks the end
    Connect();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to return one.
    EXPECT_TRUE(Until([&] {
      TickLater();
      // The emptiness check must stand before back(), which needs an element. The greeting's body
      // is the single byte 0.
      return SedQueue->Count() == 0 && !server_->Received().empty() &&
             server_->Received().back() == std::string(1, '\0');
    }));
    std::vector<std::string> bodies = server_->Received();
    // After a wait that failed the list can be empty, and pop_back needs an element too.
    if (!bodies.empty()) bodies.pop_back();
    return bodies;
  }
};

// One row holds the code pair to send, the way to fill the holders and the body expected. prepare
// is a function because the rows are built before the fixture, when the holders do not exist yet;
// it runs inside the test.
struct OrganRequestCase {
  const char* name;
  uint8_t code, subCode;
  std::function<void()> prepare;
  std::string body;  // empty: nothing is sent
};
// Shows the row's name in failure reports in place of the struct's raw bytes.
void PrintTo(const OrganRequestCase& c, std::ostream* os) {
  *os << c.name;
}

class OrganRequestBodies : public OrganRequests,
                           public ::testing::WithParamInterface<OrganRequestCase> {};

// Fills the holders, sends, and expects exactly one body. The comparison is made in hex so that a
// difference can be read, as the bodies contain control and zero bytes.
TEST_P(OrganRequestBodies, CarryTheHoldersValues) {
  const OrganRequestCase& c = GetParam();
  c.prepare();
  const std::vector<std::string> sent = Sent(c.code, c.subCode);
  if (c.body.empty()) {
    EXPECT_TRUE(sent.empty());
    return;
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TScriptedServer::Hex(sent[0]), TScriptedServer::Hex(c.body));
}

void Nothing() {}
// The fields get different values with different bytes, so a swapped field or a wrong byte order
// shows: TargetId goes out as 04 03 02 01 and TargetArmyId as 0D 0C 0B 0A. Rows of code 39 that
// carry an id expect the first, those of code 43 the second.
void Target() {
  OrganManage->TargetId = 0x01020304;
  OrganManage->Answer = 3;
  OrganManage->TargetArmyId = 0x0A0B0C0D;
  OrganManage->RightNumber = 9;
  OrganManage->RightValue = 1;
}
// Shared by three requests: 14/1 and 39/4 send the id and the text, while 39/5 is expected to
// carry the text alone although the id is set.
void Mail() {
  Px_SendMailForm->RecipientId = 77;
  Px_SendMailForm->Text.Text = "hi";
}
// 14/2 and 14/3 carry InviteId, the latter with InviteAnswer behind it, and 14/4 carries DeleteId.
// Different numbers show which field was taken.
void Friends() {
  Vu_ICQList->InviteId = 0x0102;
  Vu_ICQList->InviteAnswer = 4;
  Vu_ICQList->DeleteId = 99;
}
// A counting pattern makes a shifted or shortened emblem visible. The cast wraps after 255, so
// byte 256 is 0 again and the last one, 287, is 31.
void Emblem() {
  for (size_t i = 0; i < Px_ArmyForm->EditorEmblem.size(); ++i)
    Px_ArmyForm->EditorEmblem[i] = uint8_t(i);
}
// 0x27 and 0x12 are 39 and 18. The size 288 is written out and not taken from the form, so a form
// of another size makes the comparison fail.
std::string EmblemBody() {
  std::string body = "\x27\x12";
  for (size_t i = 0; i < 288; ++i) body += char(uint8_t(i));
  return body;
}

// Starts an expected body with its code pair, and the rows chain the fields onto it. Text adds no
// length byte: in the rename row, U8(3) and Text("Nu") stand for the three bytes 03 4E 75.
TBodyBuilder Pair(uint8_t code, uint8_t sub) {
  return TBodyBuilder(code, sub);
}

// Some holders keep a finished byte string that goes out unchanged: the donation's 64 00 00 00 02
// 07 is I32(100), U8(2), U8(7). Strings with zero bytes are built with a length, since a plain
// literal would end at the first zero. The rows 39/20 and 68/1 have an empty body and expect that
// nothing is sent. The function at the end makes each row's name part of the test's name, so the
// names must differ.
INSTANTIATE_TEST_SUITE_P(
    Requests, OrganRequestBodies,
    ::testing::Values(
        OrganRequestCase{"mail_to_a_friend", 14, 1, Mail, Pair(14, 1).I32(77).Text("hi")},
        OrganRequestCase{"close_friend", 14, 2, Friends, Pair(14, 2).I32(0x0102)},
        OrganRequestCase{"close_friend_kind", 14, 3, Friends, Pair(14, 3).I32(0x0102).U8(4)},
        OrganRequestCase{"friend_removed", 14, 4, Friends, Pair(14, 4).I32(99)},
        OrganRequestCase{"create_army", 39, 1, [] { Px_ArmyCreateForm->NameText = "Lions"; },
                         Pair(39, 1).Text("Lions")},
        OrganRequestCase{"invite", 39, 2, Target, Pair(39, 2).U32(0x01020304)},
        OrganRequestCase{"invitation_answer", 39, 3, Target, Pair(39, 3).U32(0x01020304).U8(3)},
        OrganRequestCase{"army_mail", 39, 4, Mail, Pair(39, 4).I32(77).Text("hi")},
        OrganRequestCase{"army_group_mail", 39, 5, Mail, Pair(39, 5).Text("hi")},
        OrganRequestCase{"leave", 39, 6, Nothing, Pair(39, 6)},
        OrganRequestCase{"remove", 39, 7, Target, Pair(39, 7).U32(0x01020304)},
        OrganRequestCase{"dissolve", 39, 8, Nothing, Pair(39, 8)},
        OrganRequestCase{"declaration", 39, 9,
                         [] { Px_ChangeDeclareForm->DeclarationText = "rules"; },
                         Pair(39, 9).Text("rules")},
        OrganRequestCase{"appoint", 39, 10, Target, Pair(39, 10).U32(0x01020304)},
        OrganRequestCase{"dismiss", 39, 11, Target, Pair(39, 11).U32(0x01020304)},
        OrganRequestCase{"hand_over", 39, 12, Target, Pair(39, 12).U32(0x01020304)},
        OrganRequestCase{"commander_answer", 39, 13, Target, Pair(39, 13).U32(0x01020304).U8(3)},
        OrganRequestCase{"deputy_answer", 39, 14, Target, Pair(39, 14).U32(0x01020304).U8(3)},
        OrganRequestCase{"donation", 39, 15,
                         [] { Px_DonateForm->DonationString = std::string("\x64\0\0\0\x02\x07", 6); },
                         Pair(39, 15).I32(100).U8(2).U8(7)},
        OrganRequestCase{"right", 39, 16, Target, Pair(39, 16).U8(9).U32(0x01020304).U8(1)},
        OrganRequestCase{"alliance_switch", 39, 17, Target, Pair(39, 17).U8(3)},
        OrganRequestCase{"emblem_upload", 39, 18, Emblem, EmblemBody()},
        OrganRequestCase{"emblem_request", 39, 19,
                         [] { OrganManage->EmblemRequest = std::string("\x05\0\0\0", 4); },
                         Pair(39, 19).I32(5)},
        OrganRequestCase{"bank_take_out", 39, 52,
                         [] { Px_ArmyWeaponBank->BankString = std::string("\x03\x0A\0", 3); },
                         Pair(39, 52).U8(3).U16(10)},
        OrganRequestCase{"bank_put_in", 39, 53, [] { Px_ArmyWeaponBank->BankString = "\x04\x09"; },
                         Pair(39, 53).U8(4).U8(9)},
        OrganRequestCase{"build", 39, 55, [] { Nz_StreetLvUpForm->Kind = 6; },
                         Pair(39, 55).U8(6)},
        OrganRequestCase{"demolish", 39, 56, [] { Nz_StreetLvUpForm->Kind = 2; },
                         Pair(39, 56).U8(2)},
        OrganRequestCase{"sub_code_20_of_39", 39, 20, Target, ""},
        OrganRequestCase{"alliance_proposal", 43, 1, Target, Pair(43, 1).U32(0x0A0B0C0D)},
        OrganRequestCase{"alliance_answer", 43, 2, Target, Pair(43, 2).U32(0x0A0B0C0D).U8(3)},
        OrganRequestCase{"leave_alliance", 43, 3, Nothing, Pair(43, 3)},
        OrganRequestCase{"army_list", 43, 4, Nothing, Pair(43, 4)},
        OrganRequestCase{"wedding_invitations", 45, 1,
                         [] { Px_WeddingFriendList->RequestText = "\x01\x02"; },
                         Pair(45, 1).U8(1).U8(2)},
        OrganRequestCase{"cash_gift", 45, 2, [] { Px_CashGiftForm->RequestText = "\x07"; },
                         Pair(45, 2).U8(7)},
        OrganRequestCase{"couples", 45, 4, Nothing, Pair(45, 4)},
        OrganRequestCase{"game_start", 57, 1, Nothing, Pair(57, 1)},
        OrganRequestCase{"big_small", 58, 7,
                         [] {
                           // Side stands where the other rows have the sub-code: the request is
                           // sent as 58/7, but its body begins 3A 02 and contains no 7.
                           Oy_BiDaXiao->Side = 2;
                           // 500 is 0x01F4, so the bet's four bytes are F4 01 00 00.
                           Oy_BiDaXiao->Bet = 500;
                         },
                         Bytes({0x3A, 0x02, 0xF4, 0x01, 0x00, 0x00})},
        OrganRequestCase{"three_dice", 59, 1, [] { SBDManager->Stake = 1000; },
                         Pair(59, 1).I32(1000)},
        OrganRequestCase{"chess", 60, 1, [] { Oy_ZMChessMain->Request = "\x03\x04"; },
                         Pair(60, 1).U8(3).U8(4)},
        OrganRequestCase{"chess_leave", 60, 2, Nothing, Pair(60, 2)},
        OrganRequestCase{"lotto", 61, 1, [] { LottoManager->Chosen = {3, 9, 14, 21, 30}; },
                         Bytes({0x3D, 0x01, 0x03, 0x09, 0x0E, 0x15, 0x1E})},
        OrganRequestCase{"battle_gift", 63, 1, [] { Nz_Battleform->SelectedItemId = 0x0201; },
                         Pair(63, 1).U16(0x0201)},
        OrganRequestCase{"battle_join", 63, 2,
                         [] {
                           // The battle number takes one byte and the player's id four: 4444 is
                           // 0x115C and goes out as 5C 11 00 00.
                           Nz_BattleHelp->BattleNo = 2;
                           Player->Id = 4444;
                         },
                         Pair(63, 2).U8(2).I32(4444)},
        OrganRequestCase{"lake_battle_join", 63, 3, [] { Nz_WaterBattleHelp->Group = 5; },
                         Pair(63, 3).U8(5)},
        OrganRequestCase{"auto_fight", 65, 1,
                         [] {
                           // The expected 1 2 3 4 matches the first two values of this row
                           // followed by the first two of the next. The 5 does not appear in the
                           // body.
                           Tq_ApparatusMenu->Rows[1] = {1, 2, 3};
                           Tq_ApparatusMenu->Rows[2] = {3, 4, 5};
                           // Five flags are set but four bytes expected: 1 0 0 1 are the flags at
                           // index 1 to 4, and the one at index 0 is left out.
                           Tq_ApparatusMenu->ReturnFlags = {false, true, false, false, true};
                         },
                         Bytes({65, 1, 1, 2, 3, 4, 1, 0, 0, 1})},
        OrganRequestCase{"auto_fight_2", 65, 2, Nothing, Pair(65, 2)},
        OrganRequestCase{"auto_fight_3", 65, 3, Nothing, Pair(65, 3)},
        OrganRequestCase{"shop_1", 66, 1, [] { Ub_GSForm->RequestText = "\x05"; },
                         Pair(66, 1).U8(5)},
        OrganRequestCase{"shop_2", 66, 2, [] { Ub_GSForm->RequestText = "\x06"; },
                         Pair(66, 2).U8(6)},
        OrganRequestCase{"shop_31", 66, 31, Nothing, Pair(66, 31)},
        // The rename window's text: the item's bag slot and the name, or the name alone.
        OrganRequestCase{"rename", 67, 1, [] { Ub_ChgName->RequestText = "\x03Nu"; },
                         Pair(67, 1).U8(3).Text("Nu")},
        OrganRequestCase{"rename_forced", 67, 2, [] { Ub_ChgName->RequestText = "Ma"; },
                         Pair(67, 2).Text("Ma")},
        OrganRequestCase{"row", 70, 1, Nothing, Pair(70, 1)},
        OrganRequestCase{"slot_1", 72, 1, Nothing, Pair(72, 1)},
        OrganRequestCase{"slot_4", 72, 4, Nothing, Pair(72, 4)},
        OrganRequestCase{"no_teleport_request", 68, 1, Nothing, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls BuildRequest directly, without queue or socket, so the army form is the only holder
// needed. Two code bytes and 288 emblem bytes make 290, here with the emblem as a new form has it.
TEST(OrganRequestLayouts, TheEmblemUploadIsAlways290Bytes) {
  HeldOwner<TPx_ArmyForm> army{Px_ArmyForm};
  const std::optional<std::string> body = BuildRequest(39, 18);
  // Fatal, because the next line reads through the optional.
  ASSERT_TRUE(body);
  EXPECT_EQ(body->size(), 290u);
}

}  // namespace
