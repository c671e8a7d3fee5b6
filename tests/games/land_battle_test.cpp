// The land battle through the dispatcher: the map role a map change takes from the battle table,
// the battle's course in the chat (63/1) and the server's refusals in the message panel (63/2),
// with a fixture NPC table and world-player cache; hostile bodies cut at every length.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/wire_transport.h"
#include "games/batter_manage.h"
#include "games/water_battle_manage.h"
#include "games/water_manage.h"
#include "platform/codepage.h"
#include "tests/games/battle_map_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace land_battle_test {
// The player's id, used for his map changes and for the praise of state 8, which then has to find
// his own name.
constexpr int32_t LandOwnId = 4712;
// An NPC of the fixture's NPC table, its name as long as the table holds (14 characters).
constexpr uint16_t LandGuardNpc = 31;
constexpr const char* LandGuardName = "YellowTurbanXY";
// The only id put into the world-player cache; 6301, one higher, serves as the player who is not
// cached.
constexpr int32_t CachedId = 6300;

// Messages are handed straight to the dispatcher, so a test can look at the result right after
// Receive, with no frames to wait for.
class LandBattle : public BattleMapTest {
 protected:
  void SetUp() override {
    // The override replaces the inherited SetUp, so the dispatcher's part is called by name. It
    // comes first, before the map and the NPC table are built on it.
    DispatcherTest::SetUp();
    NpcEntry guard;
    guard.name = LandGuardName;
    guard.npcId = LandGuardNpc;
    SetUpMap(LandOwnId, {guard});
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(WHumManage);
    // State 8 puts this name into the praise when the message carries the player's own id.
    Player->Name = "Me";
    // The entry number is past what a byte holds.
    Cache(300, CachedId, "Hero300");
  }
  static size_t ChatCount() { return TalkMsgForm->List->Messages.size(); }
};

struct LandRoleCase {
  const char* name;
  uint16_t mapNo;
  uint8_t role;
};

TEST_F(LandBattle, AMapChangeTakesTheMapsRoleInTheLandBattles) {
  // Role 2 is a battle map, 1 a camp and 0 neither. The cases sit on the edges of the ranges:
  // 49701 begins battle 1, 49720 and 49737 end battles 2 and 3 with their camps one number higher,
  // while battle 1's camp 49708 is set apart by 49707, which has no role.
  const LandRoleCase cases[] = {
      {"a battle map of battle 2", 49715, 2},
      {"the camp of battle 3", 49738, 1},
      {"past battle 1's maps", 49707, 0},
      {"the first battle map", 49701, 2},
      {"the camp of battle 1", 49708, 1},
      {"the last map of battle 2", 49720, 2},
      {"the camp of battle 2", 49721, 1},
      {"the last map of battle 3", 49737, 2},
      {"below the first battle", 49700, 0},
      {"past the last camp", 49739, 0},
      {"a plain map", 12000, 0},
  };
  // All cases run on one player, so each map change must overwrite the role of the last, also with
  // 0: 49707 follows directly on a camp.
  for (const LandRoleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Receive(TBodyBuilder(12).I32(LandOwnId).U16(c.mapNo).U16(600).U16(600).U16(0));
    // The role means something only once the move itself has been carried out, hence the ASSERT
    // before it.
    ASSERT_EQ(Player->MapNo, c.mapNo);
    EXPECT_EQ(Player->PkFlag, c.role);
  }
  // Map 0 would match entries that were never filled in if the lookup did not pass over them.
  EXPECT_EQ(NzBatterManage->RoleOf(0), 0) << "the empty entries hold no map";
}

// Where a message's text shows: a system announcement in the chat, or the message panel for
// 1,200 ms.
enum class LandShown { Chat, Panel };

// A null line and an empty one differ: null expects neither chat nor panel to change, an empty
// text expects one more chat line that says nothing.
struct LandLineCase {
  const char* name;
  std::string body;
  // The text (UTF-8, the NPC's and players' names in ASCII); null: nothing anywhere.
  const char* line;
  // The chat is the default, so only the refusals have to name their place.
  LandShown where = LandShown::Chat;
};
// GoogleTest finds this by the argument's namespace and prints the case's name in its reports;
// without it a failing case would be shown as raw bytes.
void PrintTo(const LandLineCase& c, std::ostream* os) {
  *os << c.name;
}

std::string State(uint8_t state) {
  return TBodyBuilder(63, 1).U8(state);
}
std::string State(uint8_t state, uint8_t battle) {
  return TBodyBuilder(63, 1).U8(state).U8(battle);
}

// Each case gets a fixture of its own, so no line or panel text is carried over from the case
// before.
class LandBattleLines : public LandBattle, public ::testing::WithParamInterface<LandLineCase> {};

TEST_P(LandBattleLines, ShowInTheChatOrTheMessagePanel) {
  const LandLineCase& c = GetParam();
  const size_t before = ChatCount();
  Receive(c.body);
  // A null line makes this false even though its place is the chat by default, so such a case
  // takes the branch that demands an unchanged chat.
  const bool chat = c.line && c.where == LandShown::Chat;
  // A chat case passes null here, which checks that its text did not show in the panel as well.
  ExpectPanel({c.name, c.body, chat ? nullptr : c.line, 1200});
  if (!chat) {
    EXPECT_EQ(ChatCount(), before);
    return;
  }
  // Must hold before back() is used below, as the list could otherwise be empty.
  ASSERT_EQ(ChatCount(), before + 1);
  const TPx_CharMsg::TMessage& m = TalkMsgForm->List->Messages.back();
  // Speaker 0 and channel 0 mark the line as a system announcement, not something a player said.
  EXPECT_EQ(m.SpeakerId, 0);
  EXPECT_EQ(m.Channel, 0);
  EXPECT_EQ(SaidPart(m.Text), cp874(c.line));
}

// With a null text the panel must stay as it was, which is how the numbers outside 1 to 10 (0, 11
// and 255) are tested.
LandLineCase Refusal(const char* name, uint8_t number, const char* text) {
  return {name, Sub(63, 2, number), text, LandShown::Panel};
}

// Battles 0 to 3 give a line, 0 without a name; battle 4 gives none. An unknown result or alarm
// level, such as 7 or 7000, still adds an empty line, whereas an unknown NPC or player adds
// nothing. The large NPC id is 0x10000 + 31 = 65567, whose low 16 bits are the guard's 31, so an
// id cut to 16 bits would wrongly find him.
INSTANTIATE_TEST_SUITE_P(
    Cases, LandBattleLines,
    ::testing::Values(
        LandLineCase{"started", State(1), "การรบเริ่มต้นขึ้นแล้ว, ขอให้ผู้เล่นทุกท่านเฝ้ารักษาสนามรบ!!"},
        LandLineCase{"about to start", State(2),
                     "การรบกำลังจะเริ่มต้นขึ้นแล้ว ขอให้ผู้เล่นทุกท่านรีบเข้าสนามรบเตรียมตัว"},
        LandLineCase{"battle 2 won", TBodyBuilder(63, 1).U8(3).U8(2).U8(1), "การศึกที่จวี้ลู่ชนะแล้ว!"},
        LandLineCase{"battle 1 lost", TBodyBuilder(63, 1).U8(3).U8(1).U8(2), "การศึกเขาต้าซิงแพ้แล้ว!"},
        LandLineCase{"battle 0 names nothing", TBodyBuilder(63, 1).U8(3).U8(0).U8(1), "ชนะแล้ว!"},
        LandLineCase{"another result passes an empty text", TBodyBuilder(63, 1).U8(3).U8(3).U8(7),
                     ""},
        LandLineCase{"battle 4 does nothing", TBodyBuilder(63, 1).U8(3).U8(4).U8(1), nullptr},
        LandLineCase{"a camp damaged", State(4, 3), "ศึกปราบตั๋งโต๊ะข่าวการทหาร:กระโจมทหารเสียหาย!"},
        LandLineCase{"reinforcements", TBodyBuilder(63, 1).U8(5).U8(1).U32(LandGuardNpc),
                     "การศึกเขาต้าซิง:ทัพหนุนศัตรูYellowTurbanXYออกรบ!!"},
        LandLineCase{"reinforcements of an unknown NPC", TBodyBuilder(63, 1).U8(5).U8(1).U32(99),
                     nullptr},
        LandLineCase{"an NPC id past what the table indexes",
                     TBodyBuilder(63, 1).U8(5).U8(1).U32(0x10000u + LandGuardNpc), nullptr},
        LandLineCase{"a grave alarm", TBodyBuilder(63, 1).U8(6).U32(LandGuardNpc).U16(5000),
                     "YellowTurbanXYสถานการณ์วิกฤตแล้ว ขอให้ทุกคนป้องกันสุดชีวิต"},
        LandLineCase{"an urgent alarm", TBodyBuilder(63, 1).U8(6).U32(LandGuardNpc).U16(10000),
                     "YellowTurbanXYสถานการณ์คับขัน โปรดรีบช่วยโดยด่วน"},
        LandLineCase{"another alarm level passes an empty text",
                     TBodyBuilder(63, 1).U8(6).U32(LandGuardNpc).U16(7000), ""},
        LandLineCase{"an alarm of an unknown NPC", TBodyBuilder(63, 1).U8(6).U32(99).U16(5000),
                     nullptr},
        LandLineCase{"a general fell", TBodyBuilder(63, 1).U8(7).U8(2).U32(LandGuardNpc),
                     "การศึกที่จวี้ลู่ข่าวการทหาร:YellowTurbanXYรบแพ้แล้ว"},
        LandLineCase{"an unknown general fell", TBodyBuilder(63, 1).U8(7).U8(2).U32(99), nullptr},
        LandLineCase{"a cached player is praised", TBodyBuilder(63, 1).U8(8).I32(CachedId),
                     "ขอแสดงความยินดีHero300ผู้เล่นมีผลงานการรบอันยอดเยี่ยม ได้รับพระราชทานจอก 1จอก!"},
        LandLineCase{"the player is praised", TBodyBuilder(63, 1).U8(8).I32(LandOwnId),
                     "ขอแสดงความยินดีMeผู้เล่นมีผลงานการรบอันยอดเยี่ยม ได้รับพระราชทานจอก 1จอก!"},
        LandLineCase{"a player not cached", TBodyBuilder(63, 1).U8(8).I32(6301), nullptr},
        LandLineCase{"state 9", State(9), nullptr}, LandLineCase{"state 0", State(0), nullptr},
        Refusal("over", 1, "การรบยุติลงแล้ว!"), Refusal("not in", 2, "ท่านไม่ได้เข้าร่วมการรบนี้!"),
        Refusal("rest before leaving", 3, "พักผ่อนไม่ถึง3นาที,ไม่สามารถออกจากเขตเตรียมตัว"),
        Refusal("full", 4, "จำนวนผู้เข้าร่วมรบเต็มแล้ว"),
        Refusal("rest before a group", 5, "พักผ่อนไม่ถึง3นาที,ไม่สามารถตั้งกลุ่ม"),
        Refusal("the other side rests", 6, "ฝ่ายตรงข้ามพักผ่อนไม่ถึง3นาที"),
        Refusal("not joined", 7, "ยังไม่ได้เข้าร่วมการรบ,ไม่สามารถตั้งกลุ่ม"),
        Refusal("the other side not joined", 8, "ฝ่ายตรงข้ามยังไม่ได้เข้าร่วมการรบ,ไม่สามารถตั้งกลุ่ม"),
        Refusal("in another battle", 9, "ท่านได้เข้าร่วมการรบอื่นแล้ว"),
        Refusal("no charm", 10, "บนตัวไม่มียันต์พยัคฆ์โยกทหาร!"), Refusal("refusal 0", 0, nullptr),
        Refusal("refusal 11", 11, nullptr), Refusal("refusal 255", 255, nullptr)));

TEST_F(LandBattle, HostileBodiesOfEveryStateCutAtEveryLengthReadNothingOutsideTheTables) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int state = 0; state <= 255; ++state) {
    // 0 and 3 are the ends of the accepted battle numbers, 4 is the first beyond them and 255 the
    // largest a byte holds.
    for (const uint8_t battle : {uint8_t(0), uint8_t(3), uint8_t(4), uint8_t(255)}) {
      // The body is 11 bytes long, enough for the fields of every state, and its numbers are the
      // largest possible. State 6 has no battle byte, so there the battle's value becomes part of
      // the NPC id.
      const std::string whole =
          TBodyBuilder(63, 1).U8(uint8_t(state)).U8(battle).U32(0xFFFFFFFFu).U16(0xFFFF).U8(0xFF);
      // The first two bytes always stay, so each cut still reaches the land battle's reader; that
      // makes ten bodies for each pair of state and battle.
      for (size_t cut = 2; cut <= whole.size(); ++cut) Receive(whole.substr(0, cut));
    }
  }
  for (int number = 0; number <= 255; ++number) Receive(Sub(63, 2, uint8_t(number)));
  // A refusal that ends before its number.
  Receive(TBodyBuilder(63, 2));
  // The manager is whole after the storm: a good message still says its line.
  TalkMsgForm->List->ClearMessages();
  // Counted after the list has been emptied, so lines left by the bodies above cannot pass for the
  // good message's answer.
  const size_t before = ChatCount();
  Receive(TBodyBuilder(63, 1).U8(3).U8(2).U8(1));
  ASSERT_EQ(ChatCount(), before + 1);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages.back().Text), cp874("การศึกที่จวี้ลู่ชนะแล้ว!"));
}
}  // namespace land_battle_test
