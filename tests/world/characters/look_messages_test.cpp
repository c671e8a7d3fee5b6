// New colours (23/53) and weapon looks (25/34) of characters on the map, and
// the local player's skill-tree marks and nodes (23/77, 23/78) and item bank
// level (29/9), as the server sends them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "hud/skill_tree_form.h"
#include "hud/status_info_form.h"
#include "items/bi_img_list.h"
#include "items/equip_form2.h"
#include "items/leave_word_form.h"
#include "items/thing_account_form.h"
#include "items/thing_manage.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "tests/world/characters/presence_fixture.h"
#include "tools/army_message_writer.h"
#include "tools/board_message_writer.h"
#include "ui/talk_msg_form_plus.h"

namespace presence_test {
namespace {
class LookMessages : public PresenceTest {};

TEST_F(LookMessages, NewColoursReachTheCharacterAndTheCache) {
  Qe_LeaveWordForm = new TQe_LeaveWordForm;
  TBoardWordRecord own, other;
  own.Name = Player->Name;
  own.Look1 = 111;
  own.Text = "mine";
  other.Name = Player->Name + "x";
  other.Look1 = 222;
  other.Text = "theirs";
  Deliver({AllLeaveWordsMessage({own, other}), LookMessage(Looking(7001)),
           LookMessage(Looking(7002, OwnMap + 1)), TBodyBuilder(23, 53).I32(7001).I32(123456789),
           TBodyBuilder(23, 53).I32(7002).I32(987000000),
           TBodyBuilder(23, 53).I32(OwnId).I32(5007)});
  EXPECT_EQ(PlayerOf(7001)->Dyes[0], 1);
  EXPECT_EQ(PlayerOf(7001)->Dyes[8], 9);
  EXPECT_EQ(WHumManage->GetById(7001)->Dyes[4], 5);
  EXPECT_EQ(WHumManage->GetById(7002)->Dyes[0], 9) << "a player off the map keeps its cache";
  EXPECT_EQ(WHumManage->GetById(7002)->Dyes[3], 0);
  EXPECT_EQ(Player->Dyes[8], 7);
  EXPECT_EQ(Player->Dyes[6], 0);
  const std::vector<TRoleFigureRecord>& rows = Qe_LeaveWordForm->WordList->Figures;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Look1, 5007u) << "the board's rows of the local player take the number";
  EXPECT_EQ(rows[1].Look1, 222u);
  // Whoever's looks changed, the board changes the local player's rows.
  Deliver(TBodyBuilder(23, 53).I32(31337).I32(1));
  EXPECT_EQ(rows[0].Look1, 1u);
  EXPECT_EQ(rows[1].Look1, 222u);
  delete Qe_LeaveWordForm;
  Qe_LeaveWordForm = nullptr;
}

// The army record with the local player as its commander.
std::string OwnArmy() {
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Entries = {TArmyMemberFixture{.Id = uint32_t(OwnId), .Name = "Own"}};
  return ArmyInfoBody(army);
}

// After the split of new colours the piece worn in slot 1 is worn again, without its report, so
// that the figure keeps the piece's colours over the new digits; the friend list's member record
// of the local player takes the number.
TEST_F(LookMessages, NewColoursKeepTheColoursOfThePieceWornInSlotOne) {
  FItem->ReadRecords(table_rows::ItemFile()
                         .Add(table_rows::Item(Helmet)
                                  .Picture(21)
                                  .Kind(1)
                                  .Look(1, 1, 123000000)
                                  .Look(1, 2, 456000000))
                         .Bytes());
  ThingManage = new TThingManage;
  Px_MsgPanel = new TPx_TalkMsgFormPlus;
  OrganManage = new THx_OrganManage;
  Vu_ICQList = new TVu_ICQList;
  Player->BodyType = 1;
  // The helmet comes into the bag with its attributes and is worn from there; the other player
  // wears one too.
  Deliver({TBodyBuilder(23, 6).U16(Helmet).U16(1).U8(5).U8(2).U8(103).U8(4).U32(77),
           TBodyBuilder(23, 17).U8(1), LookMessage(Looking(7001)),
           TBodyBuilder(5, 0).I32(7001).U16(Helmet), OwnArmy()});
  ASSERT_EQ(Player->Equipment[1].ItemId, Helmet);
  ASSERT_EQ(PlayerOf(7001)->Equipment[1].ItemId, Helmet);
  Px_MsgPanel->Hide();

  Deliver({TBodyBuilder(23, 53).I32(OwnId).I32(555666777),
           TBodyBuilder(23, 53).I32(7001).I32(111222333)});
  const std::array<uint8_t, 9> own{1, 2, 3, 6, 6, 6, 7, 7, 7};
  const std::array<uint8_t, 9> other{4, 5, 6, 2, 2, 2, 3, 3, 3};
  for (size_t i = 0; i < own.size(); ++i) {
    EXPECT_EQ(Player->Dyes[i], own[i]) << i;
    EXPECT_EQ(PlayerOf(7001)->Dyes[i], other[i]) << i;
  }
  const TEquip& helmet = Player->Equipment[1];
  EXPECT_EQ(helmet.A, 5) << "worn again with the slot's attributes";
  EXPECT_EQ(helmet.B, 2);
  EXPECT_EQ(helmet.C, 103);
  EXPECT_EQ(helmet.D, 4);
  EXPECT_EQ(helmet.Points, 77u);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "without the report of a wear";
  ASSERT_NE(OrganManage->FindMember(OwnId), nullptr);
  EXPECT_EQ(OrganManage->FindMember(OwnId)->Look1, 555666777u);

  delete Vu_ICQList;
  Vu_ICQList = nullptr;
  delete OrganManage;
  OrganManage = nullptr;
  delete Px_MsgPanel;
  Px_MsgPanel = nullptr;
  delete ThingManage;
  ThingManage = nullptr;
}

TEST_F(LookMessages, WeaponLooksReadWholeRecordsAndRedrawTheLocalPlayersWindows) {
  Px_EquipForm2 = new TPx_EquipForm2;
  Px_StatusInfoForm = new TPx_StatusInfoForm;
  TPlayers shownCopy(0);
  shownCopy.Kind = 1;
  Px_EquipForm2->Visible = true;
  Px_EquipForm2->ShownHuman = &shownCopy;
  Px_StatusInfoForm->ShownHuman = &shownCopy;  // hidden: left as it is
  Deliver(LookMessage(Looking(7001)));
  Deliver(TBodyBuilder(25, 34).I32(7001).U16(501).I32(31337).U16(502).U8(9));
  EXPECT_EQ(PlayerOf(7001)->ModelWord, 501);
  EXPECT_EQ(Px_EquipForm2->ShownHuman, &shownCopy) << "the local player was not among them";

  // 13 bytes after the sub-code: two records, the last byte ignored.
  Deliver(TBodyBuilder(25, 34).I32(OwnId).U16(601).I32(7001).U16(602).U8(1));
  EXPECT_EQ(Player->ModelWord, 601);
  EXPECT_EQ(PlayerOf(7001)->ModelWord, 602);
  EXPECT_EQ(Px_EquipForm2->ShownHuman, Player);
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, &shownCopy);
  delete Px_StatusInfoForm;
  Px_StatusInfoForm = nullptr;
  delete Px_EquipForm2;
  Px_EquipForm2 = nullptr;
}

TEST_F(LookMessages, SkillTreeMarksNodesAndTheBankLevel) {
  Player->SkillTreeMarks.fill(1);
  Deliver(TBodyBuilder(23, 77).U8(3).U8(2).U8(5).U8(40));
  EXPECT_EQ(Player->SkillTreePoints, 3);
  for (size_t i = 0; i < Player->SkillTreeMarks.size(); ++i)
    EXPECT_EQ(Player->SkillTreeMarks[i], i == 2 || i == 5 ? 1 : 0) << i;

  Px_SkillTreeForm = new TPx_SkillTreeForm;
  Player->CartKind = 1;
  Deliver(TBodyBuilder(23, 78).U8(1).U16(700));
  EXPECT_EQ(SkillTreeNodes[6]->SkillId, 0) << "below cart kind 2 nothing changes";
  Player->CartKind = 2;
  Deliver(TBodyBuilder(23, 78).U8(1).U16(700).U8(255).U16(701).U8(8).U16(702).U8(4));
  EXPECT_EQ(SkillTreeNodes[6]->SkillId, 700);
  EXPECT_EQ(SkillTreeNodes[13]->SkillId, 702) << "slot 8, the last outer node";
  for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(SkillTreeNodes[i]->SkillId, 0) << "no slot " << i;
  delete Px_SkillTreeForm;
  Px_SkillTreeForm = nullptr;

  ThingAccountForm = new TThingAccountForm;
  Deliver(TBodyBuilder(29, 9).U8(4));
  EXPECT_EQ(ThingAccountForm->Level, 4);
  EXPECT_EQ(ThingAccountForm->Page, 2);
  delete ThingAccountForm;
  ThingAccountForm = nullptr;
}
}  // namespace
}  // namespace presence_test
