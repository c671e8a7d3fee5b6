// The local player's status messages over a real connection: the full status
// (5/3) with every field at its offset, transformations (5/5), level-ups
// (5/10), the automatic pills (11/7, 11/9), cultivation points (38/1) and
// the recoveries the chat window tells (23/37, 23/40).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fight/calculator.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/skill_form.h"
#include "items/money_menu.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/world/characters/presence_fixture.h"
#include "tools/body_builder.h"
#include "ui/button.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"

namespace presence_test {
namespace {
// Feeds the client server messages about the player's status and compares the player, the hud
// windows and the chat texts with what was sent. The fixture makes the windows those messages
// write to, and each test hands over its bodies with Deliver before it reads a result. For message
// 5/3 one table serves both directions: its values are laid out as bytes, and its stored functions
// read them back from the player. Tests that need another player put id 7001 on the map, while
// 7002 is never put there and stands for an unknown character.
constexpr int32_t StatusOther = 7001, StatusAbsent = 7002;

class PlayerStatus : public PresenceTest {
 protected:
  // The base fixture has to run first, because Player is used here without being made here. The
  // fixed name matters to the recovery lines, which begin with it.
  void SetUp() override {
    PresenceTest::SetUp();
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    TalkMsgForm = new TTalkMsgForm;
    Hx_MoneyMenu = new THx_MoneyMenu;
    Px_InputBar = new TPx_InputBar;
    Px_MainStatus = new TPx_MainStatus;
    Px_SkillForm = new TPx_SkillForm;
    Player->Name = cp874("เรา");
  }
  // Takes the windows down in the reverse order of SetUp and before the base fixture. Each global
  // goes back to null, so a later test cannot meet a pointer to a deleted window.
  void TearDown() override {
    delete Px_SkillForm;
    Px_SkillForm = nullptr;
    delete Px_MainStatus;
    Px_MainStatus = nullptr;
    delete Px_InputBar;
    Px_InputBar = nullptr;
    delete Hx_MoneyMenu;
    Hx_MoneyMenu = nullptr;
    delete TalkMsgForm;
    TalkMsgForm = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    PresenceTest::TearDown();
  }
  // A hidden panel counts as empty whatever text it still holds, so a test can hide it and then
  // tell whether a message showed it again.
  static std::string PanelText() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  static const std::vector<TPx_CharMsg::TMessage>& ChatLines() {
    return TalkMsgForm->List->Messages;
  }
};

// One field of the full status: where it stands in the body, how wide it is, the value sent and
// where the player keeps it.
struct StatusField {
  const char* name;
  // Counted from the start of the body, whose bytes 0 and 1 are the message and its sub-code, so
  // the first field stands at 2.
  size_t offset;
  int width;
  uint32_t value;
  // May stay empty for a field that is only sent, as in the experience test; only the test that
  // walks the whole table calls it.
  std::function<uint32_t(const TPlayer&)> stored;
};

// The fixed part of 5/3 laid out by the offsets of the fields: every byte a field does not
// cover stays 0, so a field read at the wrong offset reads a wrong value.
std::string FullStatus(const std::vector<StatusField>& fields, size_t length = 113) {
  // The default of 113 is the end of the last field: Stat216 starts at 111 and takes 2 bytes. An
  // empty field list gives a status of zeros, to which skill entries can be appended.
  std::string body(length, '\0');
  body[0] = 5;
  body[1] = 3;
  // The lowest byte goes first: Hp 0x0102 at offset 3 puts 02 at 3 and 01 at 4. A field has to end
  // within the length given, as the write checks no bound.
  for (const StatusField& f : fields)
    for (int i = 0; i < f.width; ++i) body[f.offset + size_t(i)] = char(f.value >> (8 * i));
  return body;
}

// The fields follow each other without a gap from byte 2 to byte 112. Values such as 0x0102 have
// different halves, so a swapped byte order or a neighbouring offset shows as a mismatch. Small
// values such as 96, 95, 21 and 49 sit on the level limits instead.
const std::vector<StatusField>& StatusFields() {
  using P = const TPlayer&;
  // Built once for the whole run. The functions take the player as a parameter, so the table keeps
  // no pointer to the player of an earlier test.
  static const std::vector<StatusField> fields = {
      {"Element", 2, 1, 3, [](P p) { return p.Element; }},
      {"Hp", 3, 2, 0x0102, [](P p) { return p.Hp; }},
      {"Sp", 5, 2, 0x0304, [](P p) { return p.Sp; }},
      {"Attributes1", 7, 2, 0x0506, [](P p) { return p.Attributes[1]; }},
      {"Attributes2", 9, 2, 0x0708, [](P p) { return p.Attributes[2]; }},
      {"Attributes3", 11, 2, 0x090A, [](P p) { return p.Attributes[3]; }},
      {"Attributes4", 13, 2, 0x0B0C, [](P p) { return p.Attributes[4]; }},
      {"Attributes5", 15, 2, 0x0D0E, [](P p) { return p.Attributes[5]; }},
      {"Attributes6", 17, 2, 0x0F10, [](P p) { return p.Attributes[6]; }},
      {"Level", 19, 1, 57, [](P p) { return p.Level; }},
      {"Stat36", 20, 4, 0x11121314, [](P p) { return p.Stat36; }},
      {"Stat37", 24, 2, 0x1516, [](P p) { return p.Stat37; }},
      {"Stat38", 26, 2, 0x1718, [](P p) { return p.Stat38; }},
      {"Experience", 28, 4, 100000, [](P p) { return p.Experience; }},
      {"MaxHp", 32, 2, 0x191A, [](P p) { return p.MaxHp; }},
      {"MaxSp", 34, 2, 0x1B1C, [](P p) { return p.MaxSp; }},
      {"Stat210", 36, 4, 0x21222324, [](P p) { return p.Stat210; }},
      {"Stat211", 40, 4, 0x25262728, [](P p) { return p.Stat211; }},
      {"Stat212", 44, 4, 0x292A2B2C, [](P p) { return p.Stat212; }},
      {"Stat214", 48, 4, 0x2D2E2F30, [](P p) { return p.Stat214; }},
      {"Stat207", 52, 4, 0x31323334, [](P p) { return p.Stat207; }},
      {"Stat208", 56, 4, 0x35363738, [](P p) { return p.Stat208; }},
      {"Stat50_1", 60, 2, 0x3940, [](P p) { return p.Stat50[1]; }},
      {"Stat50_2", 62, 2, 0x4142, [](P p) { return p.Stat50[2]; }},
      {"Stat50_3", 64, 2, 0x4344, [](P p) { return p.Stat50[3]; }},
      {"Stat50_4", 66, 2, 0x4546, [](P p) { return p.Stat50[4]; }},
      {"Stat50_5", 68, 2, 0x4748, [](P p) { return p.Stat50[5]; }},
      {"CultivationPoints", 70, 4, 96, [](P p) { return uint32_t(p.CultivationPoints); }},
      {"AutoPillCommand", 74, 1, 2, [](P p) { return p.AutoPillCommand; }},
      {"AutoPillFights", 75, 1, 9, [](P p) { return p.AutoPillFights; }},
      {"Work1", 76, 4, 95, [](P p) { return uint32_t(p.WorkRecords[1].Points); }},
      {"Work2", 80, 4, 0x51525354, [](P p) { return uint32_t(p.WorkRecords[2].Points); }},
      {"Work3", 84, 4, 0x55565758, [](P p) { return uint32_t(p.WorkRecords[3].Points); }},
      {"Work4", 88, 4, 0x595A5B5C, [](P p) { return uint32_t(p.WorkRecords[4].Points); }},
      {"Build1", 92, 4, 21, [](P p) { return uint32_t(p.BuildRecords[1].Points); }},
      {"Build2", 96, 4, 0x61626364, [](P p) { return uint32_t(p.BuildRecords[2].Points); }},
      {"Work5", 100, 4, 49, [](P p) { return uint32_t(p.WorkRecords[5].Points); }},
      {"OrganId", 104, 4, 0x65666768, [](P p) { return p.OrganId; }},
      {"AutoHpPillCount", 108, 1, 77, [](P p) { return p.AutoHpPillCount; }},
      {"Stat215", 109, 2, 0x6970, [](P p) { return p.Stat215; }},
      {"Stat216", 111, 2, 0x7172, [](P p) { return p.Stat216; }},
  };
  return fields;
}

TEST_F(PlayerStatus, TheFullStatusStoresEveryFieldAtItsOffsetWithItsLevels) {
  Deliver(FullStatus(StatusFields()));
  for (const StatusField& f : StatusFields())
    EXPECT_EQ(f.stored(*Player), f.value) << f.name << " at offset " << f.offset;
  // The levels that go with the points: 96 points reach level 3, 95 only 2 (21 + 28 + 47).
  EXPECT_EQ(Player->CultivationLevel, 3);
  EXPECT_EQ(Player->WorkRecords[1].Level, 2);
  // 21 points are exactly the price of the first level, so reaching a price is enough.
  EXPECT_EQ(Player->BuildRecords[1].Level, 1);
  // 49 is 21 + 28, the exact price of two levels.
  EXPECT_EQ(Player->WorkRecords[5].Level, 2);
  EXPECT_EQ(Player->WorkRecords[2].Level, 200) << "levels stop at 200";
  // 100000 lies between 9^5 (59049) and 10^5 (100000): the grade is 9.
  EXPECT_EQ(Player->Stat62, 9);
  EXPECT_EQ(Player->Emblem, -1) << "no army emblem is known";
  EXPECT_EQ(Px_MainStatus->ElementIndex, 3);
  EXPECT_EQ(Px_SkillForm->ShownCharacter, Player) << "the skill window shows the player again";
  EXPECT_FALSE(Px_InputBar->Extended) << "statistic 62 below 13";
}

// Each case sends a status of zeros and puts its skill entries behind the 113 fixed bytes, three
// bytes each: a two-byte id and a one-byte level. Only id 14003 with a level above 0 keeps the
// button.
TEST_F(PlayerStatus, TheStallSkillWithALevelBringsBackTheStallButton) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint16_t, uint8_t>> skills;
    bool shown;
  };
  const Case cases[] = {
      {"no skills", {}, false},
      {"stall skill of level 0", {{14003, 0}}, false},
      {"stall skill of level 1", {{14003, 1}}, true},
      {"another skill", {{14004, 5}}, false},
  };
  for (const Case& c : cases) {
    // Shown before each case, so a hidden button is the work of the message and not left over from
    // the case before.
    Hx_MoneyMenu->StallButton->SetVisible(true);
    TBodyBuilder body;
    body.Text(FullStatus({}));
    for (const auto& [id, level] : c.skills) body.U16(id).U8(level);
    // One byte of the three an entry needs; the result has to be the same as without it.
    body.U8(0xEE);  // a last entry cut short is no entry
    Deliver(body);
    EXPECT_EQ(Hx_MoneyMenu->StallButton->Visible, c.shown) << c.name;
  }
}

// The low value goes first, so the change of layout is seen to come from the second status. 371294
// is the smallest experience that gives 13, because 13^5 itself still counts as 12.
TEST_F(PlayerStatus, AGreatExperienceSwitchesTheChatBarToItsExtendedLayout) {
  Deliver(FullStatus({{"Experience", 28, 4, 0, {}}}));
  EXPECT_EQ(Player->Stat62, 0);
  EXPECT_FALSE(Px_InputBar->Extended);
  Deliver(FullStatus({{"Experience", 28, 4, 371294, {}}}));  // 13^5 is 371293
  EXPECT_EQ(Player->Stat62, 13);
  EXPECT_TRUE(Px_InputBar->Extended);
}

// The body ends after 5 of the 113 bytes, just behind Hp. A missing field is overwritten with 0
// and does not keep its old value, which is why Stat216 starts at 5. The skill list is treated the
// other way and stays as it was.
TEST_F(PlayerStatus, AShortFullStatusReadsZerosForWhatIsMissing) {
  Player->Stat216 = 5;
  Player->Skills[0] = {14003, 1};
  Deliver(TBodyBuilder(5, 3).U8(4).U16(300));
  EXPECT_EQ(Player->Element, 4);
  EXPECT_EQ(Player->Hp, 300);
  EXPECT_EQ(Player->Stat216, 0);
  EXPECT_EQ(Player->Skills[0].Id, 14003) << "no skill entry in a short body";
  // The stall skill left in Skills[0] does not show the button, since this body brought no skill
  // entry.
  EXPECT_FALSE(Hx_MoneyMenu->StallButton->Visible);
}

// An entry is a four-byte character id and a two-byte NPC id, and one message can carry several.
// NPC 0 gives the local player its whole look back, but another player only its body type.
TEST_F(PlayerStatus, ATransformationTakesTheNpcFigureAndNpcZeroGivesTheOwnBack) {
  Deliver(LookMessage(Looking(StatusOther)));
  TPlayers& other = *PlayerOf(StatusOther);
  // Entry 0 is where the local player's own look comes back from. The five values differ, so a
  // mix-up of fields would show.
  TWorldPlayer& own = *TWHumManage::MakeEntry(0);
  own.BodyType = 2;
  own.LookByte = 4;
  own.HeadNo = 5;
  own.LookNo = 6;
  own.Dyes.fill(7);
  other.LookNo = 33;
  other.Dyes.fill(8);
  // Without an NPC table the figure loaded is an empty one.
  Deliver(TBodyBuilder(5, 5)
              .I32(OwnId)
              .U16(4001)
              .I32(StatusOther)
              .U16(4001)
              .I32(StatusAbsent)
              .U16(4001));
  EXPECT_EQ(Player->BodyType, 0);
  EXPECT_EQ(Player->LookNo, 0);
  EXPECT_EQ(other.BodyType, 0);
  EXPECT_EQ(other.Dyes[0], 0);
  EXPECT_EQ(Player->RestPose, Player->Pose);
  EXPECT_EQ(Player->Action, 8);

  // Fresh values after the first change: if NPC 0 also reset the look or the dyes of another
  // player, 44 and 9 would be gone.
  other.LookNo = 44;
  other.Dyes.fill(9);
  Deliver(TBodyBuilder(5, 5).I32(OwnId).U16(0).I32(StatusOther).U16(0));
  EXPECT_EQ(Player->BodyType, 2);
  EXPECT_EQ(Player->LookByte, 4);
  EXPECT_EQ(Player->HeadNo, 5);
  EXPECT_EQ(Player->LookNo, 6);
  // An element far from the start shows that the dyes come back as a whole array.
  EXPECT_EQ(Player->Dyes[44], 7);
  EXPECT_EQ(other.BodyType, 2) << "the cached body type";
  EXPECT_EQ(other.LookNo, 44) << "another player keeps its look";
  EXPECT_EQ(other.Dyes[0], 9);
}

TEST_F(PlayerStatus, AnEntryCutShortAtTheEndOfATransformationIsNoEntry) {
  // Not 0, because an entry that was taken would set the body type to 0, as the transformation
  // without an NPC table does.
  Player->BodyType = 2;
  // Five of the six bytes of the entry: its NPC id would read partly past the end.
  Deliver(TBodyBuilder(5, 5).I32(OwnId).U8(1));
  EXPECT_EQ(Player->BodyType, 2);
}

TEST_F(PlayerStatus, ALevelUpRisesOverTheLocalPlayerAndOverPlayersOnTheMap) {
  Deliver(LookMessage(Looking(StatusOther)));
  // Three messages arrive in one delivery. The one for the absent character has no player to rise
  // over and has to be passed over.
  Deliver({TBodyBuilder(5, 10).I32(OwnId), TBodyBuilder(5, 10).I32(StatusOther),
           TBodyBuilder(5, 10).I32(StatusAbsent)});
  EXPECT_EQ(Player->RiseText, "LevelUP");
  EXPECT_EQ(PlayerOf(StatusOther)->RiseText, "LevelUP");
}

// The cases build on each other: 0 + 200 is 200, then 200 + 200 stops at 255, then 255 + 1 stays
// there. The count is a single byte, so without the limit 400 would wrap to 144. The command is
// replaced each time, and command 3 has no text.
TEST_F(PlayerStatus, AutoPillsAddTheirFightsUpTo255AndTellTheirCommand) {
  struct Case {
    uint8_t command, fights;
    uint8_t total;
    const char* panel;  // UTF-8; empty: nothing shown
  };
  const Case cases[] = {
      {1, 200, 200, "ใช้ยาเม็ดโจมตีอัตโนมัติ200ครั้ง"},
      {2, 200, 255, "ใช้ยาเม็ดF1โจมตีอัตโนมัติ255ครั้ง"},
      {3, 1, 255, ""},
  };
  for (const Case& c : cases) {
    // Without this, command 3 would seem to show the text of the case before.
    Px_MsgPanel->Hide();
    Deliver(TBodyBuilder(11, 7).U8(c.command).U8(c.fights));
    EXPECT_EQ(Player->AutoPillCommand, c.command);
    EXPECT_EQ(Player->AutoPillFights, c.total);
    EXPECT_EQ(PanelText(), cp874(c.panel)) << int(c.command);
    if (*c.panel) {
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
    }
  }
}

// The text tells new minus old: 150 - 100 is 50, then 40 - 150 is -110. The level only counts up
// from the one reached, so it stays 3 at 40 points, which alone would pay for one level (21, the
// second needs 49). While CultivationShown is set, the points are stored without a text.
TEST_F(PlayerStatus, CultivationPointsTellTheirDifferenceUnlessTheCultivationShows) {
  Player->CultivationPoints = 100;
  Deliver(TBodyBuilder(38, 1).U32(150));
  EXPECT_EQ(Player->CultivationPoints, 150);
  EXPECT_EQ(Player->CultivationLevel, 3);
  EXPECT_EQ(PanelText(), cp874("ค่าบำเพ็ญพรตเพิ่มขึ้น50"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);

  Deliver(TBodyBuilder(38, 1).U32(40));
  EXPECT_EQ(PanelText(), cp874("ค่าบำเพ็ญพรตเพิ่มขึ้น-110")) << "a fall shows its negative difference";
  EXPECT_EQ(Player->CultivationLevel, 3) << "the level starts from the one reached";

  // The panel still shows the -110 text, which the check for an empty panel would otherwise read.
  Px_MsgPanel->Hide();
  Player->CultivationShown = 1;
  Deliver(TBodyBuilder(38, 1).U32(5000));
  EXPECT_EQ(Player->CultivationPoints, 5000);
  EXPECT_EQ(Player->CultivationLevel, 3);
  EXPECT_EQ(PanelText(), "");
  Deliver(TBodyBuilder(38, 2).U32(9));
  EXPECT_EQ(Player->CultivationPoints, 5000) << "other sub-codes of 38 change nothing";
}

// In 23/37 the first id is the helper and the second the healed, then come the HP and SP amounts.
// Equal ids leave out the helping words, and an amount of 0 gives no line. 23/40 has a follower
// slot in place of the ids, and its line has the local player as speaker.
TEST_F(PlayerStatus, RecoveriesAreToldInTheChatWindowWithTheHealedAsSpeaker) {
  TLookMessage m = Looking(StatusOther);
  m.Name = "Niran";
  Deliver(LookMessage(m));
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> lines;  // code page 874
    // Compared once per line, so the 0 of the cases without lines is not looked at.
    int32_t speaker;
  };
  const Case cases[] = {
      {"self, both",
       TBodyBuilder(23, 37).I32(OwnId).I32(OwnId).U16(120).U16(30),
       {cp874("เราฟื้นฟู HP:120"), cp874("เราฟื้นฟู SP:30")},
       OwnId},
      {"another helps",
       TBodyBuilder(23, 37).I32(OwnId).I32(StatusOther).U16(0).U16(45),
       {cp874("เราช่วยNiranฟื้นฟู SP:45")},
       StatusOther},
      {"not on the map", TBodyBuilder(23, 37).I32(StatusAbsent).I32(OwnId).U16(10).U16(10), {}, 0},
      {"a follower", TBodyBuilder(23, 40).U8(2).U16(7).U16(0), {cp874("Guanฟื้นฟู HP:7")}, OwnId},
      {"no follower there", TBodyBuilder(23, 40).U8(3).U16(7).U16(7), {}, 0},
      {"no such slot", TBodyBuilder(23, 40).U8(9).U16(7).U16(7), {}, 0},
  };
  Player->Followers[2]->Present = true;
  Player->Followers[2]->Name = "Guan";
  // Leaves a null pointer in slot 3, which the message has to cope with just as with slot 9.
  Player->Followers[3].reset();
  for (const Case& c : cases) {
    TalkMsgForm->List->ClearMessages();
    Deliver(c.body);
    // Has to end the test on a mismatch, because the loop below indexes the chat lines by the
    // expected count.
    ASSERT_EQ(ChatLines().size(), c.lines.size()) << c.name;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(ChatLines()[i].Text, c.lines[i]) << c.name;
      EXPECT_EQ(ChatLines()[i].Channel, 10) << c.name;
      EXPECT_EQ(ChatLines()[i].SpeakerId, c.speaker) << c.name;
    }
  }
}

// Names of 17 bytes fill the limits exactly, one byte per character in code page 874: 17 + 10 is
// 27 for the own line; 17 + 4 is 21, + 17 is 38 and + 10 is 48 for the helped one. The amount is
// added behind the limit, so it stays readable.
TEST_F(PlayerStatus, RecoveryTextsAreCutToTheirLengths) {
  TLookMessage m = Looking(StatusOther);
  m.Name = std::string(17, 'B');
  Deliver(LookMessage(m));
  Player->Name = std::string(17, 'A');
  Deliver(TBodyBuilder(23, 37).I32(OwnId).I32(OwnId).U16(1).U16(0));
  Deliver(TBodyBuilder(23, 37).I32(OwnId).I32(StatusOther).U16(2).U16(0));
  ASSERT_EQ(ChatLines().size(), 2u);
  const std::string hp = cp874("ฟื้นฟู HP:");
  EXPECT_EQ(ChatLines()[0].Text, (std::string(17, 'A') + hp).substr(0, 27) + "1");
  const std::string helped =
      ((std::string(17, 'A') + cp874("ช่วย")).substr(0, 21) + std::string(17, 'B')).substr(0, 38);
  EXPECT_EQ(ChatLines()[1].Text, (helped + hp).substr(0, 48) + "2");
}
}  // namespace
}  // namespace presence_test
