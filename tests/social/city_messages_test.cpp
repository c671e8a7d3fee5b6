// The siege cities driven through the server's code-41 replies: the city states and siege
// sides they keep, the notices, announcements and city texts the player reads, the siege
// participants, the development values and the donation bonus taken from them; hostile bodies
// cut at every length.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tests/kit/temp_folder.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace city_messages_test {
namespace {

// One 41/5 entry.
struct CityEntry {
  uint8_t city = 1;
  uint8_t level = 2;
  uint8_t warOn = 0;
  std::string owner = "Lions";
  // Four ids for each side, as the message has no count for them; a list of another length would
  // shift the fields that follow.
  std::vector<uint32_t> sideA = {11, 12, 13, 14};
  std::vector<uint32_t> sideB = {21, 22, 23, 24};
  uint32_t ownerId = 700;
  std::string rival = "Wolves";
  uint32_t rivalId = 800;
};

// Builds a 41/5 body: the entries stand back to back with no count in front, so the reader goes on
// until the body ends.
std::string CityOwners(const std::vector<CityEntry>& entries) {
  TBodyBuilder b(41, 5);
  for (const CityEntry& e : entries) {
    b.U8(e.city).U8(e.level).U8(e.warOn).LText(e.owner);
    for (uint32_t id : e.sideA) b.U32(id);
    for (uint32_t id : e.sideB) b.U32(id);
    b.U32(e.ownerId).LText(e.rival).U32(e.rivalId);
  }
  return b;
}

// Builds a 41/52 body: the city, then its development values in the order of their kinds. The
// first value lands in Development[1], so callers pass six values for kinds 1 to 6.
std::string Levels(uint8_t city, std::vector<uint8_t> values) {
  TBodyBuilder b(41, 52);
  b.U8(city);
  for (uint8_t v : values) b.U8(v);
  return b;
}

// Sets up the globals the replies write to or read from, after the base class has prepared the
// dispatcher. HumManage is not among them; tests that need characters on the map own it
// themselves.
class CityReplies : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(OrganManage);
    Own(CityManage);
  }
  // Answers a marker text for an empty list, as back() on an empty container is undefined.
  static std::string LastChat() {
    const auto& m = TalkMsgForm->List->Messages;
    return m.empty() ? std::string("(none)") : m.back().Text;
  }
  static size_t ChatCount() { return TalkMsgForm->List->Messages.size(); }
};

TEST_F(CityReplies, CityEntriesFillTheirCitiesAndKeepTheDevelopment) {
  // The development goes in before the owner entries, so that the check further down can tell
  // whether a 41/5 entry for the same city wipes it.
  Receive(Levels(2, {1, 2, 3, 0, 1, 2}));
  CityEntry first;
  CityEntry second;
  second.city = 2;
  second.level = 3;
  second.warOn = 1;
  second.owner = "Owls";
  second.ownerId = 900;
  second.rival.clear();
  second.rivalId = 0;
  Receive(CityOwners({first, second}));
  const TCityState& one = CityManage->Cities[1];
  EXPECT_EQ(one.OwnerName, "Lions");
  EXPECT_EQ(one.OwnerArmyId, 700u);
  EXPECT_EQ(one.RivalName, "Wolves");
  EXPECT_EQ(one.RivalArmyId, 800u);
  EXPECT_EQ(one.Level, 2);
  // The four ids of the message fill places 1 to 4; place 0 stays 0.
  EXPECT_EQ(one.SideA, (std::array<uint32_t, 5>{0, 11, 12, 13, 14}));
  EXPECT_EQ(one.SideB, (std::array<uint32_t, 5>{0, 21, 22, 23, 24}));
  EXPECT_EQ(one.OwnerEmblem, -1) << "no emblem is known for the army";
  const TCityState& two = CityManage->Cities[2];
  EXPECT_EQ(two.OwnerName, "Owls");
  EXPECT_TRUE(CityManage->IsWarOn(2));
  EXPECT_EQ(two.Development, (std::array<uint8_t, 7>{0, 1, 2, 3, 0, 1, 2})) << "untouched";
  // The first id of side B is the commander, so 21 has rank 1, while 23 in the third place is a
  // deputy with rank 2.
  EXPECT_EQ(CityManage->IsCityArmy(21, 1), 1);
  EXPECT_EQ(CityManage->IsCityArmy(23, 1), 2);
}

TEST_F(CityReplies, CitiesOutsideTheTableNameNoField) {
  CityEntry zero;
  zero.city = 0;
  CityEntry six;
  six.city = 6;
  CityEntry three;
  three.city = 3;
  three.owner = "Bears";
  // The two refused entries come first on purpose: their bytes must still be read in full, or the
  // entry for city 3 would start at the wrong place.
  Receive(CityOwners({zero, six, three}));
  EXPECT_EQ(CityManage->Cities[0].OwnerName, "");
  EXPECT_EQ(CityManage->Cities[3].OwnerName, "Bears") << "the entry after them is read";
  Receive(Levels(0, {3, 3, 3, 3, 3, 3}));
  Receive(Levels(6, {3, 3, 3, 3, 3, 3}));
  for (const TCityState& c : CityManage->Cities)
    EXPECT_EQ(c.Development, (std::array<uint8_t, 7>{}));
  // The last city and the last kind are still accepted, so the refusals above come from the city
  // number and not from the message.
  Receive(Levels(5, {1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(CityManage->GetCityValue(5, 6), 6);
}

TEST_F(CityReplies, SiegeSidesKeepTheDefenderAndOneAlly) {
  // The body holds the defender, a count of allies and then their ids, here 41 to 70.
  TBodyBuilder many(41, 4);
  many.U32(40).U8(30);
  for (uint32_t k = 0; k < 30; ++k) many.U32(41 + k);
  Receive(many);
  EXPECT_EQ(CityManage->DefenderArmyId, 40u);
  EXPECT_EQ(CityManage->AllyArmyId, 41u);
  EXPECT_EQ(CityManage->SideOf(42), 2) << "the further allies are not kept";
  // A new message replaces both sides: with a count of 0 the earlier ally 41 must not stay behind.
  Receive(TBodyBuilder(41, 4).U32(50).U8(0));
  EXPECT_EQ(CityManage->DefenderArmyId, 50u);
  EXPECT_EQ(CityManage->AllyArmyId, 0u);
}

TEST_F(CityReplies, SiegeSidesGiveTheAttackersCartsTheirColours) {
  Own(HumManage);
  // NPCs whose looks make siege units of kinds 1..8.
  const uint16_t looks[] = {10, 159, 162, 164, 163, 186, 161, 185};
  std::vector<NpcEntry> npcs;
  for (uint16_t k = 1; k <= 8; ++k) {
    NpcEntry e;
    e.npcId = uint16_t(30000 + k);
    e.name = "Unit";
    e.look = looks[k - 1];
    e.hp = 100;
    npcs.push_back(e);
  }
  const TempFolder folder;
  const std::vector<uint8_t> file = NpcFile(npcs);
  folder.Write("Npc.Dat", std::string(file.begin(), file.end()));
  // The table has to be loaded before the units arrive, because a unit's siege kind follows from
  // the look of its NPC.
  Own(FNpc).LoadFromFile((folder.Path() / "Npc.Dat").string());
  // Kinds 1..8 of an attacker at slots 11..18, and a cart of kind 3 of the defender at 19.
  TBodyBuilder units(41, 1);
  for (uint8_t k = 1; k <= 8; ++k)
    units.U8(uint8_t(10 + k)).I32(30000 + k).U16(100).U32(77).I32(100).I32(100).LText("");
  units.U8(19).I32(30003).U16(100).U32(40).I32(100).I32(100).LText("");
  Receive(units);
  for (size_t slot = 11; slot <= 19; ++slot) {
    ASSERT_NE(NpcHumans[slot], nullptr) << slot;
    // One known value in all dyes lets the checks below tell a recoloured unit, 9, 1, 0, from one
    // left alone, 4, 4, 4.
    NpcHumans[slot]->Dyes.fill(4);
  }
  // The sides arrive after the units are already standing, so this message itself has to go over
  // the existing units. Army 77 is neither defender nor ally and gets side 2; army 40 gets side 1.
  Receive(TBodyBuilder(41, 4).U32(40).U8(0));
  for (uint8_t k = 1; k <= 8; ++k) {
    const TGarNpc& unit = *NpcHumans[10u + k];
    ASSERT_EQ(unit.ChariotKind, k);
    EXPECT_EQ(unit.Side, 2) << int(k);
    // Kinds 2, 3, 4, 5 and 7 take the attackers' colours. Kinds 1, 6 and 8 get the side as well
    // but keep their dyes.
    const bool recoloured = k >= 2 && k <= 7 && k != 6;
    EXPECT_EQ(unit.Dyes[0], recoloured ? 9 : 4) << int(k);
    EXPECT_EQ(unit.Dyes[1], recoloured ? 1 : 4) << int(k);
    EXPECT_EQ(unit.Dyes[2], recoloured ? 0 : 4) << int(k);
  }
  EXPECT_EQ(NpcHumans[19]->Side, 1);
  EXPECT_EQ(NpcHumans[19]->Dyes[0], 4) << "the defender keeps its colours";
}

TEST_F(CityReplies, OccupiersBeforeAnyCityStateSayNobodyHoldsThem) {
  Receive(TBodyBuilder(41, 15));
  std::string expected;
  // One line for each city in table order, each ended by a carriage return, including the last.
  for (int c = 1; c <= 5; ++c)
    expected += CityTable[size_t(c)].Name + ": " + cp874("ไม่มีคนยึดครอง") + "\r";
  EXPECT_EQ(ShownText(*Px_MsgPanel), expected);
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 15000u);
  CityEntry first;
  Receive(CityOwners({first}));
  Receive(TBodyBuilder(41, 15));
  // The 8 is the length of ": Lions\r", so only the first city's line is compared; the others
  // still have no owner.
  EXPECT_EQ(ShownText(*Px_MsgPanel).substr(0, CityTable[1].Name.size() + 8),
            CityTable[1].Name + ": Lions\r");
}

struct CityInfoCase {
  const char* name;
  uint8_t size;
  const char* sizeName;
  std::vector<std::string> maxima;  // farming, livestock, mining, forestry, construction
};

TEST_F(CityReplies, CityInformationShowsTheAmountsOverTheSizesMaxima) {
  // The reply itself carries no city number: the city named in the panel's heading comes from the
  // map the player is on.
  Player->MapNo = CityTable[2].CityMap;
  const CityInfoCase cases[] = {
      {"small", 1, "เมืองขนาดเล็ก", {"13000", "10000", "7000", "4000", "170000"}},
      {"medium", 2, "เมืองขนาดกลาง", {"26000", "20000", "14000", "8000", "340000"}},
      {"large", 3, "เมืองขนาดใหญ่", {"------", "------", "------", "------", "------"}},
      {"unknown", 7, "", {"------", "------", "------", "------", "------"}},
  };
  // Only sizes 1 and 2 have maxima, those of size 2 being twice those of size 1. Size 3 has a name
  // but dashes for its maxima, and an unknown size has dashes and an empty name.
  for (const CityInfoCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The five amounts are signed and shown as they come, so -5 is not raised to 0. The two HP
    // values are unsigned 16-bit numbers, so 65535 must not turn into -1.
    Receive(TBodyBuilder(41, 11)
                .U8(c.size)
                .LText("Lions")
                .I32(100)
                .I32(200)
                .I32(300)
                .I32(400)
                .I32(-5)
                .U16(1200)
                .U16(65535));
    const std::string expected =
        CityTable[2].Name + "\r" + cp874("ขนาดเมือง:") + cp874(c.sizeName) + "\r" +
        cp874("ยึดกองทัพ:") + "Lions\r" + cp874("ระดับการบุกเบิก") + "\r" + cp874("กสิกรรม:") + "100/" +
        c.maxima[0] + "\r" + cp874("ปศุสัตว์:") + "200/" + c.maxima[1] + "\r" + cp874("เหมืองแร่:") +
        "300/" + c.maxima[2] + "\r" + cp874("ป่าไม้:") + "400/" + c.maxima[3] + "\r" +
        cp874("ก่อสร้าง:") + "-5/" + c.maxima[4] + "\r" + cp874("ระดับแข็งแกร่งประตูเมือง") + "\r" +
        cp874("หอระวังภัย: HP ") + "1200\r" + cp874("ประตูเมืองหลัก: HP ") + "65535\r";
    EXPECT_EQ(ShownText(*Px_MsgPanel), expected);
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 15000u);
  }
  // The cases above leave the panel open, so it is closed and emptied first; otherwise the check
  // for a hidden panel would see the old one.
  Px_MsgPanel->Hide();
  Px_MsgPanel->Lines.clear();
  // The siege map belongs to the same city but does not count as being in it.
  Player->MapNo = CityTable[2].SiegeMap;
  Receive(TBodyBuilder(41, 11).U8(1).LText("Lions"));
  EXPECT_FALSE(Px_MsgPanel->Visible) << "outside a city nothing is shown";
}

// The texts of the city replies, by notice or announcement: panel texts with their time, chat
// lines with the player's siege city held by an army whose name holds format marks.
struct CityTextCase {
  const char* name;
  std::string body;
  const char* panel;  // null: no panel
  uint32_t ms;
  std::string chat;  // code page 874; empty: no chat line
};
// Google Test finds this function through the argument's type and prints the case's name in its
// reports instead of the raw bytes of the struct.
void PrintTo(const CityTextCase& c, std::ostream* os) {
  *os << c.name;
}

class CityTexts : public CityReplies, public ::testing::WithParamInterface<CityTextCase> {};

TEST_P(CityTexts, ShowTheirText) {
  // City 4 is held by an army called "%s%d" and is made the player's siege city, so the calls that
  // name the holder must bring these marks out unchanged. A text that used the name as a format
  // string would fail here.
  CityEntry held;
  held.city = 4;
  held.owner = "%s%d";
  Receive(CityOwners({held}));
  Player->CampWarCity = 4;
  // Counted after the owner entry has been received, so that only the reply under test can change
  // the number.
  const size_t before = ChatCount();
  const CityTextCase& c = GetParam();
  Receive(c.body);
  if (c.panel) {
    EXPECT_TRUE(Px_MsgPanel->Visible);
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.panel));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  } else {
    EXPECT_FALSE(Px_MsgPanel->Visible);
  }
  if (c.chat.empty()) {
    EXPECT_EQ(ChatCount(), before);
    return;
  }
  // Stops the case when no line or more than one was added, as the last line would then not be the
  // one to compare.
  ASSERT_EQ(ChatCount(), before + 1);
  const std::string line = LastChat();
  // Only the end of the line is compared, so something may stand before the text. The min keeps
  // the subtraction from wrapping below zero: with a line of 10 bytes and an expected text of 30,
  // it starts at 0 and the whole short line is compared, which fails.
  EXPECT_EQ(line.substr(line.size() - std::min(line.size(), c.chat.size())), c.chat);
  EXPECT_EQ(TalkMsgForm->List->Messages.back().Channel, 0);
}

// A 41/6 body with nothing after the notice number. Most numbers used here open the panel, while
// 11, 12 and 15 go to the chat.
std::string Notice(uint8_t n) {
  return Sub(41, 6, n);
}
// A 41/9 body with only its number; announcements that also carry a city or a name are built in
// place in the list below.
std::string Announcement(uint8_t n) {
  return Sub(41, 9, n);
}

// The name of each case becomes part of its test's name, so it must be unique and hold only
// letters, digits and underscores. Notices 0, 17 and 200 expect neither panel nor chat. For city 0
// and city 6 the announcement still appears, just without a city name. Names sent with Text have
// no length in front and run to the end of the body.
INSTANTIATE_TEST_SUITE_P(
    Replies, CityTexts,
    ::testing::Values(
        CityTextCase{"notice1", Notice(1), "ท่านไม่สามารถเข้าเมืองนี้", 1200, ""},
        CityTextCase{"notice5", Notice(5), "พักผ่อนไม่ครบ 3 นาที,ไม่สามารถออกจากกระโจม", 1200, ""},
        CityTextCase{"notice10", Notice(10), "ไม่สามารถตั้งกลุ่ม!!", 1200, ""},
        CityTextCase{"notice16", Notice(16), "ไม่สามารถใช้ต่อเป้าหมายนั้นได้", 1200, ""},
        CityTextCase{"notice0", Notice(0), nullptr, 0, ""},
        CityTextCase{"notice17", Notice(17), nullptr, 0, ""},
        CityTextCase{"notice200", Notice(200), nullptr, 0, ""},
        CityTextCase{"call12", Notice(12), nullptr, 0,
                     "%s%d" + cp874("เหล่าสหายในกองทัพ ขอเพียงพวกเราร่วมแรงร่วมใจ หมื่นใจรวมเป็นหนึ่ง "
                                    "นั่นจะเป็นอาวุธอันน่าสะพรึงกลัวต่อศัตรูผู้มารุกราน "
                                    "ทุกคนประจัญบาน...พวกเราออกต้านศัตรูที่มาโจมตีเมืองกันเถอะ!!")},
        CityTextCase{"call11", Notice(11), nullptr, 0,
                     cp874("นี่ต้องเป็นกองทัพของ") + "%s%d" + cp874("กำลังดำเนินแผนร้ายอย่างแน่นอน")},
        CityTextCase{"call15", Notice(15), nullptr, 0,
                     cp874("ประตูเมืองแจ้งข่าวด่วน:ทหารศัตรูกำลังทลายประตูเมือง "
                           "ทุกคนต้องรับศึกอย่างระมัดระวัง")},
        CityTextCase{"ann1", Announcement(1), nullptr, 0,
                     cp874("ผู้เล่นที่รักทุกท่าน,สงครามโจมตีเมืองใกล้เริ่มแล้ว,"
                           "ทุกท่านโปรดรีบเตรียมตัวให้พร้อมนะ!")},
        CityTextCase{"ann3", TBodyBuilder(41, 9).U8(3).U8(2), nullptr, 0,
                     CityTable[2].Name + cp874("หอระวังภัยเมืองถูกโจมตีแล้ว!")},
        CityTextCase{"ann4", TBodyBuilder(41, 9).U8(4).U8(1).Text("%sLions"), nullptr, 0,
                     "%sLions" + cp874("กองทัพกลายเป็น") + CityTable[1].Name + cp874("ผู้ปกครองเมือง")},
        CityTextCase{"ann5", TBodyBuilder(41, 9).U8(5).U8(5).Text("Owls"), nullptr, 0,
                     "Owls" + cp874("กองทัพเฝ้าป้องกันสำเร็จ") + CityTable[5].Name},
        CityTextCase{"ann5_city0", TBodyBuilder(41, 9).U8(5).U8(0).Text("Owls"), nullptr, 0,
                     "Owls" + cp874("กองทัพเฝ้าป้องกันสำเร็จ")},
        CityTextCase{"ann9_city6", TBodyBuilder(41, 9).U8(9).U8(6), nullptr, 0, cp874("Npcโจมตีได้")},
        CityTextCase{"ann8", Announcement(8), nullptr, 0,
                     cp874("ผู้เล่นที่รักทุกท่าน,เวลาของสงครามโจมตีเมืองต้าม่อวันนี้ยุติลงแล้ว,"
                           "ทุกท่านโปรดพยายามต่อไปนะ~!")},
        CityTextCase{
            "ann12", TBodyBuilder(41, 9).U8(12).Text("Walker"), nullptr, 0,
            cp874("ขอแสดงความยินดี") + "Walker" + cp874("ผู้เล่นปราบจ้าวแห่งห้องลับ-ขุนพลใหญ่กระดูกแล้ว!")},
        CityTextCase{"ann13", TBodyBuilder(41, 9).U8(13).Text("Walker"), nullptr, 0,
                     "Walker" + cp874("กองทัพประกาศ:สหายศึกที่ลอบสังหารศัตรู "
                                      "ได้ถูกฝ่ายศัตรูสืบพบและโอบล้อมไว้ ทุกท่านรับมือศัตรูอย่างระวัง "
                                      "คอยหนุนช่วยตามสถานการณ์")},
        CityTextCase{"cart_gold", TBodyBuilder(41, 10).U16(350), "ทำลายรถศึกฝ่ายโจมตี,แม่ทัพได้รับ350ทอง",
                     2000, ""}),
    [](const ::testing::TestParamInfo<CityTextCase>& info) { return info.param.name; });

// Unlike an unknown notice, which shows nothing, an unknown announcement number still adds a line
// to the chat.
TEST_F(CityReplies, AnUnknownAnnouncementIsAnEmptyLine) {
  const size_t before = ChatCount();
  Receive(Announcement(99));
  EXPECT_EQ(ChatCount(), before + 1);
}

TEST_F(CityReplies, ParticipantsAreTheLocalPlayerAndPlayersOnTheMap) {
  Own(HumManage);
  TPlayers& walker = *HumManage->EnterPlayer(61);
  TPlayers& stander = *HumManage->EnterPlayer(62);
  // The local player, one off the map, Walker, and a cut id holding Stander's first bytes.
  Receive(TBodyBuilder(41, 51).I32(Player->Id).I32(99).I32(61).U8(62).U8(0).U8(0));
  EXPECT_EQ(Player->SiegeFlag, 1);
  // Id 99 before it belongs to nobody on the map; it must be passed over without ending the list,
  // or Walker would be missed.
  EXPECT_EQ(walker.SiegeFlag, 1);
  // The body ends with the bytes 62, 0, 0. Ids are little-endian, so a reader that filled the
  // missing fourth byte with 0 would get 62 and mark Stander.
  EXPECT_EQ(stander.SiegeFlag, 0) << "a cut id names nobody";
}

struct BonusCase {
  std::vector<uint8_t> values;  // development of kind 2 of cities 1..5, all held by army 700
  double rate;
};

TEST_F(CityReplies, TheDonationBonusFollowsTheHeldCitiesDevelopment) {
  // One city at 3 gives 1.0 and each further one at 3 adds 0.5, so five of them give 1.0 + 4 * 0.5
  // = 3.0. A value of 4 gives nothing by itself and also lowers the rest: {3, 3} gives 1.5, but
  // {4, 3, 3} only 0.5.
  const BonusCase cases[] = {
      {{3, 3, 3, 0, 0}, 2.0}, {{1, 0, 0, 0, 0}, 0.2}, {{2, 1, 0, 0, 0}, 0.5},
      {{3, 0, 0, 0, 0}, 1.0}, {{3, 3, 0, 0, 0}, 1.5}, {{3, 3, 3, 3, 0}, 2.5},
      {{3, 3, 3, 3, 3}, 3.0}, {{0, 0, 0, 0, 0}, 0.0}, {{4, 0, 0, 0, 0}, 0.0},
      {{4, 3, 3, 0, 0}, 0.5},
  };
  for (const BonusCase& c : cases) {
    std::vector<CityEntry> held;
    for (uint8_t city = 1; city <= 5; ++city) {
      CityEntry e;
      e.city = city;
      held.push_back(e);
      // The value stands in the second place, which is kind 2, and the other kinds stay 0. All
      // five cities are sent in every case, so nothing is left over from the case before.
      Receive(Levels(city, {0, c.values[city - 1u], 0, 0, 0, 0}));
    }
    // The entries keep their default owner, army 700, and leave the development just received as
    // it is.
    Receive(CityOwners(held));
    EXPECT_DOUBLE_EQ(OrganManage->DonationBonus(700, 2), c.rate)
        << int(c.values[0]) << int(c.values[1]) << int(c.values[2]) << int(c.values[3])
        << int(c.values[4]);
    EXPECT_EQ(OrganManage->DonationBonus(700, 1), 0.0) << "another kind";
    EXPECT_EQ(OrganManage->DonationBonus(0, 2), 0.0);
    EXPECT_EQ(OrganManage->DonationBonus(700, 6), 0.0);
    EXPECT_EQ(OrganManage->DonationBonus(701, 2), 0.0) << "an army that holds nothing";
  }
}

// Each body cut at every length, and lying about its counts, writes nothing outside the tables.
TEST_F(CityReplies, CutAndLyingBodiesStayInsideTheTables) {
  Own(HumManage);
  HumManage->EnterPlayer(61);
  CityEntry six;
  six.city = 6;
  CityEntry lying;
  // The length in front of the name says 200, but the cut to 40 bytes below leaves only 34 of
  // them: two bytes of code, three of numbers and the length itself come first.
  lying.owner = std::string(200, 'x');
  TBodyBuilder allies(41, 4);
  // Announces 255 allies and brings one.
  allies.U32(40).U8(255).U32(41);
  const std::vector<std::string> bodies = {
      CityOwners({CityEntry{}, six, CityEntry{}}),
      CityOwners({lying}).substr(0, 40),
      allies,
      Levels(6, {1, 2, 3, 4, 5, 6}),
      Levels(0, {1, 2, 3, 4, 5, 6}),
      TBodyBuilder(41, 51).I32(61).I32(Player->Id).U8(7),
      TBodyBuilder(41, 11).U8(2).U8(250).Text("Lions"),
      TBodyBuilder(41, 9).U8(4).U8(6).Text("Owls"),
  };
  // City information is shown only on a city's map, so the player is put on one; otherwise the
  // 41/11 body would not get as far as building its text.
  Player->MapNo = CityTable[1].CityMap;
  // The cuts start at 2 bytes, so the code and sub-code are always there and each piece reaches
  // its handler; the last pass sends the body whole. The state is not reset in between, so every
  // piece meets what the earlier ones left.
  for (const std::string& body : bodies)
    for (size_t n = 2; n <= body.size(); ++n) Receive(body.substr(0, n));
  // Entry 0 stands for no city, so no entry, whole or cut, may leave an owner there.
  EXPECT_EQ(CityManage->Cities[0].OwnerName, "");
}

}  // namespace
}  // namespace city_messages_test
