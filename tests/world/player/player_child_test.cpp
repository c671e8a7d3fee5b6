// The second-generation warrior's messages of code 69 through the dispatcher: the results in
// the chat, the gains and the child window's reaction, growth, death and age, its values, its
// skills and its whole record; and the skill-removal items' checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/wire_transport.h"
#include "items/child_skill_del_form.h"
#include "platform/codepage.h"
#include "platform/string_list.h"
#include "social/child_form.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/dispatch_sound.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace player_child_test {
namespace {
// An index into Player->Followers. It must not be 0, which as ChildKind means that there is no
// child.
constexpr uint8_t ChildSlot = 2;

// Receive hands a message body to the dispatcher, and the tests then read what it changed in
// Player, in the follower at ChildSlot and in the global forms.
class PlayerChild : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(Px_AskPanel);
    Own(TalkMsgForm);
    Own(Px_ChildForm);
    Own(Tq_ChildSkillDelForm);
    // Hidden at the start, so a visible panel later proves that the message under test showed it.
    Px_MsgPanel->Hide();
    Px_AskPanel->Hide();
    Tq_ChildSkillDelForm->Hide();
    Player->ChildKind = ChildSlot;
  }
  // Reads the fixed slot and not Player->ChildKind, so a test can change ChildKind to 0 or 9 and
  // still see whether this child was touched.
  static TFollowNpc& Child() { return *Player->Followers[ChildSlot]; }
  static std::string Panel() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  static const std::vector<TPx_CharMsg::TMessage>& Chat() { return TalkMsgForm->List->Messages; }
};

TEST_F(PlayerChild, ResultsOneToSixAreToldInTheChat) {
  const std::vector<const char*> lines = {
      "การขอรับเลี้ยงนักรบรุ่นที่สองสำเร็จ", "การขอรับเลี้ยงนักรบรุ่นที่สองล้มเหลว", "นักรบรุ่นที่สองเป็นขุนนางได้สำเร็จ",
      "นักรบรุ่นที่สองเป็นขุนนางไม่สำเร็จ",  "นักรบรุ่นที่สองของท่านคืนชีพสำเร็จ",   "ท่านได้รับเลี้ยงนักรบรุ่นที่สองแล้ว"};
  Receive(Sub(69, 1, 0));
  Receive(Sub(69, 1, 7));
  EXPECT_TRUE(Chat().empty()) << "results outside 1..6 tell nothing";
  for (uint8_t result = 1; result <= 6; ++result) {
    Receive(Sub(69, 1, result));
    // One line per result, so the chat's size equals the result number; the check also keeps
    // back() from an empty chat.
    ASSERT_EQ(Chat().size(), result);
    EXPECT_EQ(Chat().back().Channel, 0);
    EXPECT_EQ(Chat().back().SpeakerId, 0);
    EXPECT_NE(Chat().back().Text.find(cp874(lines[result - 1])), std::string::npos) << int(result);
  }
}

TEST_F(PlayerChild, GainsAreJoinedOnThePanelAndTheFirstAttributeSetsTheReaction) {
  struct Case {
    const char* name;
    std::string body;
    const char* text;
    int32_t reaction;
  };
  // Each record is an attribute code and a signed 32-bit amount. The reaction is the first
  // record's code less 26: 27 gives 1 and 31 gives 5, and the 28 behind the 27 in the first case
  // does not make it 2. A code without a name leaves the name out and gives no reaction.
  const std::vector<Case> cases = {
      {"two", TBodyBuilder(69, 2).U8(2).U8(27).I32(100).U8(28).I32(5),
       "ลูกของท่านได้รับ100ปัญญาค่าประสบการณ์กับ5พลังโจมตีค่าประสบการณ์", 1},
      {"unknown_code", TBodyBuilder(69, 2).U8(1).U8(40).I32(7), "ลูกของท่านได้รับ7ค่าประสบการณ์", 0},
      {"none", TBodyBuilder(69, 2).U8(0), "ลูกของท่านได้รับ", 0},
      {"stamina", TBodyBuilder(69, 2).U8(1).U8(31).I32(-3), "ลูกของท่านได้รับ-3สภาพร่างกายค่าประสบการณ์",
       5},
  };
  for (const Case& c : cases) {
    Px_ChildForm->Mood = 0;
    Px_ChildForm->MoodPhase = 3;
    Receive(c.body);
    EXPECT_EQ(Panel(), cp874(c.text)) << c.name;
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 4000u) << c.name;
    EXPECT_EQ(Px_ChildForm->Mood, c.reaction) << c.name;
  }
  // A count the body does not hold reads its records as 0, and the list still ends.
  Receive(TBodyBuilder(69, 2).U8(255));
  // rfind with position 0 can match only at the very beginning, so this checks how the text starts
  // and leaves the long rest uncompared.
  EXPECT_EQ(Panel().rfind(cp874("ลูกของท่านได้รับ0ค่าประสบการณ์กับ0ค่าประสบการณ์กับ"), 0), 0u);
  Px_ChildForm->Mood = 3;
  // Code 27 would set reaction 1 if none were showing.
  Receive(TBodyBuilder(69, 2).U8(1).U8(27).I32(1));
  EXPECT_EQ(Px_ChildForm->Mood, 3) << "a reaction already showing stays";
  EXPECT_EQ(Px_ChildForm->MoodPhase, 0);
}

TEST_F(PlayerChild, GrowthZeroIsDeathAndAge400IsTheThirdState) {
  // 1 is the smallest growth of a living child: it is stored without a word on the panel.
  Receive(TBodyBuilder(69, 3).U16(1));
  EXPECT_EQ(Player->ChildGrowth, 1);
  EXPECT_EQ(Player->ChildState, 0);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  Receive(TBodyBuilder(69, 3).U16(0));
  EXPECT_EQ(Player->ChildState, 2);
  EXPECT_EQ(Panel(), cp874("ลูกของท่านตายแล้ว"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);

  // Clears the death from above, so the age alone can change the state.
  Player->ChildState = 0;
  // 399 and 400 stand on either side of the limit; the age is stored in both cases, the state
  // changes at 400.
  Receive(TBodyBuilder(69, 8).U16(399));
  EXPECT_EQ(Player->ChildAge, 399);
  EXPECT_EQ(Player->ChildState, 0);
  Receive(TBodyBuilder(69, 8).U16(400));
  EXPECT_EQ(Player->ChildState, 3);
  // This message sets the state directly, without growth or age.
  Receive(TBodyBuilder(69, 11).U8(7));
  EXPECT_EQ(Player->ChildState, 7);
}

TEST_F(PlayerChild, ValuesAreStoredForTheSixAttributesOnly) {
  Receive(TBodyBuilder(69, 4).U16(321));
  EXPECT_EQ(Player->ChildWord, 321);
  // Code, byte value, word value. Codes 27 to 32 become entries 1 to 6 by taking off 26, so 32
  // lands in entry 6.
  Receive(TBodyBuilder(69, 5).U8(27).U8(9).U16(500));
  Receive(TBodyBuilder(69, 5).U8(32).U8(4).U16(60));
  Receive(TBodyBuilder(69, 5).U8(33).U8(1).U16(1));
  // 26 would become entry 0, which has to stay 0; 33 is one past the last attribute.
  Receive(TBodyBuilder(69, 5).U8(26).U8(1).U16(1));
  EXPECT_EQ(Player->ChildStats[1], 500);
  EXPECT_EQ(Player->ChildStatBytes[1], 9);
  EXPECT_EQ(Player->ChildStats[6], 60);
  EXPECT_EQ(Player->ChildStatBytes[6], 4);
  EXPECT_EQ(Player->ChildStats[0], 0);
}

TEST_F(PlayerChild, SkillsAreLearnedRaisedOrStoredSilently) {
  DoneSound sound;
  // Counts the effects now playing and checks on the way that each one is the done sound.
  const auto playing = [&] {
    const std::vector<std::string> files = sound.PlayingEffects();
    for (const std::string& file : files) EXPECT_EQ(file, DoneSound::FileName());
    return files.size();
  };
  // Entry, skill id, level. The skill is stored although level 0 gives neither text nor sound.
  Receive(TBodyBuilder(69, 6).U8(5).U16(3001).U8(0));
  EXPECT_EQ(Child().OwnSkills[5].Id, 3001);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "level 0 tells nothing";
  EXPECT_EQ(playing(), 0u);
  Receive(TBodyBuilder(69, 6).U8(1).U16(3002).U8(1));
  EXPECT_EQ(Panel(), cp874(" เรียนได้ [] ")) << "the skill table knows no names yet";
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 4000u);
  EXPECT_EQ(playing(), 1u);
  // Lets the first sound run out, so the next count of 1 belongs to the new skill.
  sound.Advance(2000);
  // Level 2 is told as a raise, where level 1 was told as learning.
  Receive(TBodyBuilder(69, 6).U8(9).U16(3003).U8(2));
  EXPECT_EQ(Panel(), cp874("ทักษะเลื่อนขั้น"));
  EXPECT_EQ(Child().OwnSkills[9].Level, 2);
  EXPECT_EQ(playing(), 1u);

  Receive(TBodyBuilder(69, 6).U8(10).U16(1).U8(1));
  Receive(TBodyBuilder(69, 6).U8(0).U16(1).U8(1));
  EXPECT_EQ(Child().OwnSkills[0].Id, 0) << "entries outside 1..9 change nothing";
  Player->ChildKind = 0;
  Receive(TBodyBuilder(69, 6).U8(2).U16(3004).U8(1));
  EXPECT_EQ(Child().OwnSkills[2].Id, 0) << "without a child nothing is stored";
  // Beyond the follower slots the value must be turned away before it is used as an index.
  Player->ChildKind = 9;
  Receive(TBodyBuilder(69, 6).U8(2).U16(3004).U8(1));
  EXPECT_EQ(Child().OwnSkills[2].Id, 0) << "a slot past the followers is none";
}

// A 93-byte record with recognisable values at the offsets the client reads.
std::string Record(uint8_t state, uint16_t size = 93) {
  // The size is written as given and does not depend on the bytes that follow, so Record(1, 92)
  // announces 92 yet still holds 93.
  TBodyBuilder b(69, 7);
  b.U16(size).U8(state).U8(11).U8(0).U8(12).U8(0).U8(0).U8(0);
  // The nine skills start at offset 7 and take 3 bytes each, id then level; entry 9 begins at 7 +
  // 8 * 3 = 31.
  for (uint16_t k = 1; k <= 9; ++k) b.U16(uint16_t(4000 + k)).U8(uint8_t(k));
  for (int i = 0; i < 8; ++i) b.U8(0);
  // Growth at offset 42: 7 + 27 bytes of skills + 8 of filler.
  b.U16(77);
  for (int i = 0; i < 8; ++i) b.U8(0);
  // The word the client keeps as ChildWord, at offset 52.
  b.U16(88);
  // Six words from offset 54, then their six bytes from offset 66, both in the order of entries 1
  // to 6.
  for (uint16_t k = 1; k <= 6; ++k) b.U16(uint16_t(100 * k));
  for (uint8_t k = 1; k <= 6; ++k) b.U8(uint8_t(10 + k));
  // Age at offset 72; the 19 bytes behind it fill the record up to 93.
  b.U16(250);
  for (int i = 0; i < 19; ++i) b.U8(0);
  return b;
}

TEST_F(PlayerChild, ARecordOf93BytesReplacesTheChildAndTellsItsDeath) {
  // Checks the helper itself first: code pair, size word and 93 bytes of record.
  ASSERT_EQ(Record(1).size(), 1u + 1u + 2u + 93u);
  Receive(Record(1, 92));
  EXPECT_EQ(Player->ChildGrowth, 0) << "another size changes nothing";
  Receive(Record(1));
  EXPECT_EQ(Player->ChildState, 1);
  EXPECT_EQ(Player->ChildByteA, 11);
  EXPECT_EQ(Player->ChildByteB, 12);
  EXPECT_EQ(Player->ChildSkills[1].Id, 4001);
  EXPECT_EQ(Player->ChildSkills[9].Id, 4009);
  EXPECT_EQ(Player->ChildSkills[9].Level, 9);
  EXPECT_EQ(Player->ChildGrowth, 77);
  EXPECT_EQ(Player->ChildWord, 88);
  EXPECT_EQ(Player->ChildStats[6], 600);
  EXPECT_EQ(Player->ChildStatBytes[1], 11);
  EXPECT_EQ(Player->ChildAge, 250);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  // The death is told from the state inside the record, without a growth message.
  Receive(Record(2));
  EXPECT_EQ(Panel(), cp874("ลูกของท่านตายแล้ว"));
  // A record cut short reads its missing bytes as 0.
  Receive(TBodyBuilder(69, 7).U16(93).U8(1));
  // The 250 of the record before is gone, so the short record replaced the old values too.
  EXPECT_EQ(Player->ChildAge, 0);
}

TEST_F(PlayerChild, TheRemovalItemsAskOnlyForAGroupWithSkills) {
  struct Case {
    uint16_t item;
    size_t filled;  // an entry of OwnSkills holding a skill, 0 none
    const char* panel;
    const char* question;
    uint8_t group;
  };
  // Item 65026 stands for group 1, 65027 for group 2 and 65028 for group 3. A skill in another
  // group does not count: entry 3 is no help to 65027, nor entry 4 to 65028. 65029 belongs to no
  // group and must change nothing.
  const std::vector<Case> cases = {
      {65027, 0, "นักรบรุ่นที่สองของท่านยังไม่ได้เรียนรู้ทักษะจุติใดๆ", nullptr, 0},
      {65027, 3, "นักรบรุ่นที่สองของท่านยังไม่ได้เรียนรู้ทักษะจุติใดๆ", nullptr, 0},
      {65027, 5, nullptr, "เมื่อใช้อุปกรณ์นี้ จะลบทักษะจุติทั้งหมดของนักรบรุ่นที่สอง", 2},
      {65026, 0, "นักรบรุ่นที่สองของท่านยังไม่ได้เรียนรู้ทักษะทั่วไปใดๆ", nullptr, 0},
      {65026, 1, nullptr, "เมื่อใช้อุปกรณ์นี้ จะลบทักษะทั่วไปทั้งหมดของนักรบรุ่นที่สอง", 1},
      {65028, 4, "นักรบรุ่นที่สองของท่านยังไม่ได้เรียนรู้ทักษะวีรบุรุษใดๆ", nullptr, 0},
      {65028, 9, nullptr, "เมื่อใช้อุปกรณ์นี้ จะลบทักษะวีรบุรุษทั้งหมดของนักรบรุ่นที่สอง", 3},
      {65029, 9, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Starts each case with no skills, so the one entry filled below decides alone.
    Child().OwnSkills = {};
    if (c.filled) Child().OwnSkills[c.filled].Id = 3001;
    Px_MsgPanel->Hide();
    Px_AskPanel->Hide();
    // 7 is a marker: a refusal sets it to 0, while a question keeps it because the later request
    // needs the bag slot.
    Tq_ChildSkillDelForm->ItemSlot = 7;
    Tq_ChildSkillDelForm->SkillGroup = 0;
    Player->CheckChildSkillItem(c.item);
    const std::string what = std::to_string(c.item) + " entry " + std::to_string(c.filled);
    EXPECT_EQ(Panel(), c.panel ? cp874(c.panel) : "") << what;
    if (c.panel) {
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u) << what;
    }
    EXPECT_EQ(Tq_ChildSkillDelForm->ItemSlot, c.panel ? 0 : 7) << what;
    EXPECT_EQ(Px_AskPanel->Visible, c.question != nullptr) << what;
    if (c.question) {
      EXPECT_EQ(ShownText(*Px_AskPanel), cp874(c.question)) << what;
    }
    EXPECT_EQ(Tq_ChildSkillDelForm->SkillGroup, c.group) << what;
  }
  // Its OK asks the server to remove the group's skills for the item of the bag slot.
  Child().OwnSkills[7].Id = 3001;
  // Bag slot 12 is the last byte, 0c, of the request below.
  Tq_ChildSkillDelForm->ItemSlot = 12;
  Player->CheckChildSkillItem(65028);
  ASSERT_TRUE(Px_AskPanel->OnOK);
  // The queue may already hold requests, so the new one is found at the old count.
  const int32_t before = SedQueue->Count();
  Px_AskPanel->OnOK();
  ASSERT_EQ(SedQueue->Count(), before + 1);
  // The first four bytes of the queued entry are skipped; then come 69/2, group 3 and slot 12.
  EXPECT_EQ((*SedQueue)[before].substr(4), std::string("\x45\x02\x03\x0c", 4));
  // Declining the question leaves the window without an item or a group.
  Child().OwnSkills[5].Id = 3001;
  Player->CheckChildSkillItem(65027);
  ASSERT_TRUE(Px_AskPanel->OnCancel);
  Px_AskPanel->OnCancel();
  EXPECT_EQ(Tq_ChildSkillDelForm->ItemSlot, 0);
  EXPECT_EQ(Tq_ChildSkillDelForm->SkillGroup, 0);
  // This item opens the window itself, which SetUp had hidden.
  Player->CheckChildSkillItem(65025);
  EXPECT_TRUE(Tq_ChildSkillDelForm->Visible);
}
}  // namespace
}  // namespace player_child_test
