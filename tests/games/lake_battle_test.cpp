// The lake battle over the scripted server's socket: the map roles of map changes and what they
// turn on at sea, the battle's course in the chat and the information window, the refusals in
// the message panel, the army ranking of 63/20 opened by 36/15, the news button of the chat bar,
// and hostile family-63 bodies cut at every length or with lying numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/water_battle_info.h"
#include "games/water_battle_manage.h"
#include "games/water_manage.h"
#include "games/wb_manage_org_manage.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/player/player.h"

namespace lake_battle_test {
namespace {
// The map changes name this id and the fixture is built with it, so every one of them moves the
// player himself.
constexpr int32_t LakeOwnId = 7901;
constexpr uint16_t LakeFlagship = 30801;  // an event NPC of the fixture's table, "Flagship"

// The body is the message number, the id as four bytes, then map, x, y and a closing zero as two
// bytes each: 13 bytes in all. The spot (600, 600) is the same for every map, since the tests look
// only at the map number.
std::string LakeMapChange(uint16_t mapNo) {
  return TBodyBuilder(12).I32(LakeOwnId).U16(mapNo).U16(600).U16(600).U16(0);
}

// A 63/20 row: the row number, a value never shown, the army name as a short text and the points.
std::string RankRow(uint8_t row, const std::string& name, int32_t points) {
  // The name is cut before its length is written, so the length byte never claims more than the 14
  // bytes that follow it.
  std::string name14 = name.substr(0, 14);
  // The length has to be taken here, ahead of the padding below: "Tigers" is sent as length 6,
  // while after the resize it would count as 14.
  std::string body = TBodyBuilder(63, 20).U8(row).U32(0x5A5A5A5A).U8(uint8_t(name14.size()));
  // Zero padding gives the name a fixed width, which keeps the points at byte 22 (2 + 1 + 4 + 1 +
  // 14) and every row at 26 bytes.
  name14.resize(14, '\0');
  // The builder is used only for its byte order of the number: substr(1) drops the message number
  // 0 that it puts in front of the four bytes of points.
  return body + name14 + std::string(TBodyBuilder(0).I32(points)).substr(1);
}

// Both helpers that send a message end in an ASSERT, which leaves only the helper itself. Tests
// therefore wrap the calls in ASSERT_NO_FATAL_FAILURE, or they would go on with a message that was
// never played.
class LakeBattle : public ItemsSocketTest {
 protected:
  LakeBattle() : ItemsSocketTest(LakeOwnId) {}
  void Prepare() override {
    NpcEntry flagship;
    flagship.npcId = LakeFlagship;
    flagship.name = "Flagship";
    flagship.kind = 4;
    // The file holds this single entry, so the id 999 used further down is an NPC the table does
    // not know.
    const std::vector<uint8_t> file = NpcFile({flagship});
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
  }
  // The server's message, then a fence: once the fence is played the message was.
  void Play(const std::string& body) {
    server_->Reply(body);
    server_->Reply(TBodyBuilder(11, 9));
    // The wait is for the server's queue and not for an effect, so it also serves bodies that are
    // expected to change nothing.
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes(); }));
    Frame();
  }
  // Unlike Play, this waits for an effect, the player's map number. It suits only a change to
  // another map: for the map the player already stands on, the number would be right before the
  // message was read.
  void ChangeMap(uint16_t mapNo) {
    server_->Reply(LakeMapChange(mapNo));
    ASSERT_TRUE(Settled([mapNo] { return Player->MapNo == mapNo; }));
    Frame();
  }
  static size_t ChatCount() { return TalkMsgForm->List->Messages.size(); }
  static std::string LastChat() {
    const auto& m = TalkMsgForm->List->Messages;
    // An empty list is answered with an empty text, because back() on an empty container is
    // undefined.
    return m.empty() ? std::string() : m.back().Text;
  }
  // The information window's lines as added, each ended by a carriage return.
  static std::vector<std::string> News() {
    std::vector<std::string> lines;
    const std::string& text = Nz_WaterBattleInFor->News.Text;
    for (size_t at = 0; at < text.size();) {
      // Without a further carriage return find gives npos, which min turns into the end of the
      // text; the next start then lies past the end and the loop stops. For "a\rb\r" the starts
      // are 0, 2 and 4, and 4 equals the size, so the last carriage return adds no empty line.
      const size_t end = std::min(text.find('\r', at), text.size());
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }
};

TEST_F(LakeBattle, AMapChangeGivesTheMapsLakeBattleRoleAndItsLayout) {
  struct Case {
    uint16_t mapNo;
    uint8_t role;
    uint8_t barMode;
  };
  // The plain map comes last on purpose: after two maps with bar mode 2, its zeros show that role
  // and bar are taken back, not merely that they were never set.
  for (const Case& c : {Case{49422, 2, 2}, Case{49439, 1, 2}, Case{49400, 0, 0}}) {
    SCOPED_TRACE(c.mapNo);
    ASSERT_NO_FATAL_FAILURE(ChangeMap(c.mapNo));
    EXPECT_EQ(Player->MapMode, c.role);
    EXPECT_EQ(Px_InputBar->BarMode, c.barMode);
  }
}

TEST_F(LakeBattle, LeavingTheSeaForAPlainMapClearsTheSeaAndTheChatBar) {
  ASSERT_NO_FATAL_FAILURE(ChangeMap(49401));
  // These two checks make sure there is something to undo later. The bar's mode is right as soon
  // as the map has changed, while the status bar needs more frames and is waited for.
  ASSERT_EQ(Px_InputBar->BarMode, 2);
  ASSERT_TRUE(Settled([] { return Px_MainStatus->StatusMode == 2; }));
  // The effect is added by hand and counted, so that the zero after the change to map 12000 means
  // a clearing.
  WaterManage->AddEffect(300, 300);
  ASSERT_EQ(WaterManage->EffectCount(), 1);
  ASSERT_NO_FATAL_FAILURE(ChangeMap(12000));
  EXPECT_EQ(Player->MapMode, 0);
  EXPECT_EQ(Player->AtSea, 0);
  EXPECT_EQ(Px_InputBar->BarMode, 0);
  EXPECT_EQ(WaterManage->EffectCount(), 0);
  EXPECT_EQ(WaterManage->BoatIcon, nullptr);
  EXPECT_EQ(WaterManage->TargetMark, nullptr);
  EXPECT_TRUE(Settled([] { return Px_MainStatus->StatusMode == 0; }))
      << "the status bar slides back to its own layout";
}

TEST_F(LakeBattle, CourseRefusalsAndRankingRefusalsShowTheirTexts) {
  struct TextCase {
    const char* name;
    std::string body;
    const char* chat;   // UTF-8; null: no chat line
    const char* panel;  // UTF-8; null: the panel stays as it was
  };
  // The name of battlefield 1. A news line is put together from this name, the group's number, the
  // fixed words and the event; the body carries battlefield and group as the two bytes after the
  // state.
  const std::string field = "การศึกทะเลสาปผอหยาง";
  const std::string news3 = field + "‘ลำดับที่’3สนามรบข่าวการทหาร:";
  const std::string news4 = field + "‘ลำดับที่’4สนามรบข่าวการทหาร:";
  // These lines are kept in named strings because the table below stores only their c_str()
  // pointers, which must stay valid until the loop has ended.
  const std::string n4 = news3 + "Flagshipรบแพ้แล้ว";
  const std::string n5 = news4 + "เรือต่อสู้ผอหยางทางตะวันตกเฉียงเหนือล่าถอย";
  const std::string n6 = news3 + "ทัพหนุนของศัตรูFlagshipออกรบ!!";
  // An unknown NPC is treated differently by state: in state 6 the line appears with the name left
  // out, in state 4 there is no line at all.
  const std::string n6unknown = news3 + "ทัพหนุนของศัตรูออกรบ!!";
  // Battlefield 2 has no name in front, so its line starts directly with the group's number.
  const std::string otherField =
      std::string("‘ลำดับที่’2สนามรบข่าวการทหาร:") + "เรือต่อสู้ผอหยางทางตะวันตกเฉียงเหนือล่าถอย";
  // The id past 16 bits is 0x10000 + 30801 = 96337. Its low 16 bits are the flagship's own number,
  // so a lookup that cut the id short would find "Flagship" and print a line where none is
  // expected.
  const TextCase cases[] = {
      {"state 1", TBodyBuilder(63, 11).U8(1), "การรบทางน้ำใกล้เริ่มต้นแล้วนะ ขอเชิญผู้เล่นทุกท่านรีบเข้าสนามรบ",
       nullptr},
      {"state 2", TBodyBuilder(63, 11).U8(2), "การรบทางน้ำเริ่มต้นขึ้นแล้ว ขอเชิญผู้เล่นทุกท่านเข้าสนามรบเตรียมตัว",
       nullptr},
      {"state 3", TBodyBuilder(63, 11).U8(3), "การรบทางน้ำยุติลงแล้ว", nullptr},
      {"state 4", TBodyBuilder(63, 11).U8(4).U8(1).U8(3).U32(LakeFlagship), n4.c_str(), nullptr},
      {"state 4 of an unknown NPC", TBodyBuilder(63, 11).U8(4).U8(1).U8(3).U32(999), nullptr,
       nullptr},
      {"state 4 of an NPC id past 16 bits",
       TBodyBuilder(63, 11).U8(4).U8(1).U8(3).U32(0x10000u + LakeFlagship), nullptr, nullptr},
      {"state 5", TBodyBuilder(63, 11).U8(5).U8(1).U8(4), n5.c_str(), nullptr},
      {"state 5 of another battlefield", TBodyBuilder(63, 11).U8(5).U8(2).U8(2), otherField.c_str(),
       nullptr},
      {"state 6", TBodyBuilder(63, 11).U8(6).U8(1).U8(3).U32(LakeFlagship), n6.c_str(), nullptr},
      {"state 6 of an unknown NPC", TBodyBuilder(63, 11).U8(6).U8(1).U8(3).U32(999),
       n6unknown.c_str(), nullptr},
      {"state 7", TBodyBuilder(63, 11).U8(7), nullptr, nullptr},
      {"refusal 1", TBodyBuilder(63, 12).U8(1), nullptr, "กองทัพที่ท่านสังกัดเวลาก่อตั้งไม่พอ"},
      {"refusal 6", TBodyBuilder(63, 12).U8(6), nullptr, "พักผ่อนไม่ถึง3นาที,ไม่สามารถออกจากเขตเตรียมตัว"},
      {"refusal 13", TBodyBuilder(63, 12).U8(13), nullptr, "ยังไม่ได้กำหนดเรือรบที่จะออกรบ"},
      {"refusal 14", TBodyBuilder(63, 12).U8(14), nullptr, "บนตัวไม่มียันต์พยัคฆ์โยกทหาร!"},
      {"refusal 15", TBodyBuilder(63, 12).U8(15), nullptr, nullptr},
      {"refusal 0", TBodyBuilder(63, 12).U8(0), nullptr, nullptr},
      {"no army", TBodyBuilder(63, 13).U8(1), nullptr, "แม้แต่กองทัพท่านก็ไม่มียังคิดจะเข้าไปอีก!"},
      {"not of the side", TBodyBuilder(63, 13).U8(2), nullptr, "ท่านไม่ได้สังกัดกองทัพเฟิ่งอี้!"},
      {"ranking refusal 3", TBodyBuilder(63, 13).U8(3), nullptr, nullptr},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The panel is emptied for every case, otherwise a refusal's text would still stand there when
    // the next case expects none.
    ClearPanel();
    const size_t before = ChatCount();
    ASSERT_NO_FATAL_FAILURE(Play(c.body));
    if (c.chat) {
      ASSERT_EQ(ChatCount(), before + 1);
      // The text is searched for within the line, not compared with the whole of it, and is first
      // converted to code page 874, in which the chat keeps its Thai.
      EXPECT_NE(LastChat().find(cp874(c.chat)), std::string::npos) << LastChat();
    } else {
      EXPECT_EQ(ChatCount(), before);
    }
    if (c.panel) {
      EXPECT_TRUE(Px_MsgPanel->Visible);
      EXPECT_EQ(Panel(), cp874(c.panel));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200.0);
    } else {
      EXPECT_TRUE(Panel().empty()) << Panel();
    }
  }
}

TEST_F(LakeBattle, TheOwnGroupsNewsReachesTheInformationWindowAnotherGroupsOnlyTheChat) {
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 10).U8(3)));
  // The 3 from 63/10 is the player's battlefield group, against which the group byte of later news
  // is held.
  ASSERT_EQ(Player->ExpBonusB, 3);
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 11).U8(2)));
  EXPECT_EQ(News(), std::vector<std::string>{cp874("ข้อมูลสนามรบ")}) << "state 2 starts the news";
  const size_t before = ChatCount();
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 11).U8(4).U8(1).U8(3).U32(LakeFlagship)));
  ASSERT_EQ(ChatCount(), before + 1);
  ASSERT_EQ(News().size(), 2u);
  // The window's line is contained in the chat's line, so both places tell the same event.
  EXPECT_NE(LastChat().find(News()[1]), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 11).U8(4).U8(1).U8(2).U32(LakeFlagship)));
  EXPECT_EQ(ChatCount(), before + 2);
  EXPECT_EQ(News().size(), 2u) << "group 2's news is not the player's";
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 11).U8(4).U8(1).U8(3).U32(999)));
  EXPECT_EQ(ChatCount(), before + 2);
  EXPECT_EQ(News().size(), 2u) << "an unknown NPC gives no line at all";
  // State 2 again throws away the collected news and leaves just the heading, so the count falls
  // from 2 to 1.
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 11).U8(2)));
  EXPECT_EQ(News().size(), 1u);
}

TEST_F(LakeBattle, TheNewsButtonOpensTheInformationWindowOnlyWithABattlefieldGroup) {
  ASSERT_NO_FATAL_FAILURE(ChangeMap(49401));
  TPx_FixedButton& news = Px_InputBar->ShipButtons[5];
  // The bar slides in after the map change; the click waits until the button is shown and the
  // slide is over, so that it meets a button at rest.
  ASSERT_TRUE(Settled([&] { return news.Visible && Px_InputBar->SlideStep == 0; }));
  ClickOn(news);
  EXPECT_FALSE(Nz_WaterBattleInFor->Visible) << "the player is in no group";
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 10).U8(1)));
  ClickOn(news);
  EXPECT_TRUE(Nz_WaterBattleInFor->Visible);
  ClickOn(Nz_WaterBattleInFor->CloseButton);
  EXPECT_FALSE(Nz_WaterBattleInFor->Visible);
}

// The chat bar's anchor button at sea: a ship lying still weighs anchor and tells the server
// nothing; a sailing one stops (6/2 to the server) and lies at anchor.
TEST_F(LakeBattle, TheAnchorButtonStopsASailingShipAndWeighsAnchorAgain) {
  ASSERT_NO_FATAL_FAILURE(ChangeMap(49422));
  TPx_FixedButton& anchor = Px_InputBar->ShipButtons[3];
  ASSERT_TRUE(Settled([&] { return anchor.Visible && Px_InputBar->SlideStep == 0; }));
  const auto stops = [this] {
    size_t n = 0;
    // Counts the family-6 messages whose second byte is 2. The size is tested first, so a body of
    // one byte is never read past its end.
    for (const std::string& f : ReceivedOf(6)) n += f.size() >= 2 && f[1] == 2;
    return n;
  };
  ASSERT_EQ(Player->ShipStopped, 1) << "a ship lies still until it sails";
  ClickOn(anchor);
  EXPECT_EQ(Player->ShipStopped, 0);
  ClickOn(anchor);
  // The request has to travel to the server, so the count is waited for, while the ship's own
  // state is read straight after it.
  EXPECT_TRUE(FramesUntil([&] { return stops() == 1; }));
  EXPECT_EQ(Player->ShipStopped, 1);
  ClickOn(anchor);
  EXPECT_EQ(Player->ShipStopped, 0);
  // Frames have to pass before the last count, or a second 6/2 still on its way would go
  // unnoticed.
  Idle();
  EXPECT_EQ(stops(), 1u) << "weighing anchor tells the server nothing";
}

TEST_F(LakeBattle, TheRankingListsNamedRowsInRowOrder) {
  // Rows are sent out of order, and only numbers 1 to 6 are kept: 0, 7 and 255 are dropped. Row 2
  // is in range but has no name, so its 7000 points are not listed.
  for (const std::string& row :
       {RankRow(3, "Cranes", 900), RankRow(1, "Tigers", 50), RankRow(2, "", 7000),
        RankRow(6, "Wolves", -3), RankRow(0, "Nobody", 1), RankRow(7, "Nobody", 1),
        RankRow(255, "Nobody", 1)})
    ASSERT_NO_FATAL_FAILURE(Play(row));
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(36, 15)));
  ASSERT_TRUE(Nz_WBManageOrgManage->Visible);
  const TQe_BiImgList& list = Nz_WBManageOrgManage->List;
  // The order is that of the row numbers, not of the points: Tigers with 50 stand before Cranes
  // with 900.
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"Tigers", "Cranes", "Wolves"}));
  const std::string town = cp874("เมืองเ");
  // The min keeps the unsigned subtraction from wrapping when the town is longer than 6 bytes.
  // Here it has exactly 6 in code page 874, so the pad is empty.
  const std::string pad(6 - std::min<size_t>(6, town.size()), ' ');
  // Points are left-aligned in 9 places ("50" and seven blanks), followed by ten blanks, so the
  // town begins at byte 19 whatever the number's length or sign.
  EXPECT_EQ(list.Column2, (std::vector<std::string>{
                              "50       " + std::string(" ") + std::string(9, ' ') + pad + town,
                              "900      " + std::string(" ") + std::string(9, ' ') + pad + town,
                              "-3       " + std::string(" ") + std::string(9, ' ') + pad + town}));
  // A row sent again replaces what it held.
  ASSERT_NO_FATAL_FAILURE(Play(RankRow(3, "", 0)));
  // The list is opened anew before it is read, since 36/15 is what fills it from the stored rows.
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(36, 15)));
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"Tigers", "Wolves"}));
  ClickOn(Nz_WBManageOrgManage->CloseButton);
  EXPECT_FALSE(Nz_WBManageOrgManage->Visible);
}

TEST_F(LakeBattle, BattleFieldsReachThePlayer) {
  // Each message carries a different value, so two fields swapped by mistake would show. The pairs
  // do not follow the numbering: 63/3 and 63/4 belong to A, 63/10 and 63/6 to B.
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 3).U8(2)));
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 10).U8(5)));
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 4).I32(11)));
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 5).I32(22)));
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(63, 6).I32(33)));
  EXPECT_EQ(Player->ExpBonusA, 2);
  EXPECT_EQ(Player->ExpBonusB, 5);
  EXPECT_EQ(Player->ExpBonusTimeA, 11);
  EXPECT_EQ(Player->BattlePoints, 22);
  EXPECT_EQ(Player->ExpBonusTimeB, 33);
}

// Every family-63 body this side reads, cut at every length: nothing is written outside the
// tables (the sanitizer watches) and the rows stay whole records.
TEST_F(LakeBattle, HostileBodiesCutAtEveryLengthStayInsideTheTables) {
  const std::vector<std::string> bodies = {
      RankRow(6, "Longest name!!", 0x7FFFFFFF),
      TBodyBuilder(63, 7).U8(0).U16(500),
      TBodyBuilder(63, 7).U8(200).U16(500),
      TBodyBuilder(63, 11).U8(4).U8(1).U8(3).U32(LakeFlagship),
      TBodyBuilder(63, 11).U8(6).U8(9).U8(255).U32(0xFFFFFFFF),
      TBodyBuilder(63, 12).U8(14),
      TBodyBuilder(63, 13).U8(2),
      TBodyBuilder(63, 3).U8(3),
      TBodyBuilder(63, 4).I32(-1),
      TBodyBuilder(63, 10).U8(255),
  };
  // Cutting starts at 2 so that family and number stay and the body still reaches its reader; the
  // last round plays it whole. The 26-byte ranking row alone gives 25 bodies.
  for (const std::string& whole : bodies)
    for (size_t n = 2; n <= whole.size(); ++n) ASSERT_NO_FATAL_FAILURE(Play(whole.substr(0, n)));
  // A row that was cut short must be either refused or stored at full size, because later reads
  // take its fields from fixed places.
  for (const std::string& row : Nz_WBManageOrgManage->Rows)
    EXPECT_TRUE(row.empty() || row.size() == TNz_WBManageOrgManage::RowSize);
  // A row of a long name of lying length keeps at most 14 characters.
  ASSERT_NO_FATAL_FAILURE(
      Play(std::string(TBodyBuilder(63, 20).U8(1).U32(0).U8(200)) + std::string(30, 'x')));
  // The length byte says 200 while 30 characters follow. The name takes the first 14 of them, and
  // the four after those stand where the points belong.
  EXPECT_EQ(WBRankRowName(Nz_WBManageOrgManage->Rows[1]).size(), 14u);
}
}  // namespace
}  // namespace lake_battle_test
