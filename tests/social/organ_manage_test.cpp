// The army manager driven through the server's army and alliance replies: the member table,
// its posts and rights, the army list and its alliances, the texts shown and the jobs' times.
#include "social/organ_manage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/wire_transport.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "social/ally_list_form.h"
#include "social/army_command.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/city_manage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

namespace {

// Given to the local player in the fixture below. Putting 500 into a body as commander, deputy or
// member, or leaving it out, is how a test picks which branch of a reply runs.
constexpr uint32_t OwnArmyPlayer = 500;

// The name is derived from the id, so an expected text can be written by hand: when player 3
// leaves, the panel has to say N3.
TArmyMemberFixture ArmyMemberRow(uint32_t id) {
  return TArmyMemberFixture{.Id = id, .Name = "N" + std::to_string(id)};
}
// The army: commander, deputies and members by id.
std::string ArmyBody(uint32_t commander, std::vector<uint32_t> deputies,
                     std::vector<uint32_t> members) {
  // The body lists only the people who exist, commander first, then deputies, then members; the
  // deputy count is what separates the last two groups. Empty posts are not sent. ArmyBody(1, {2},
  // {5, 6, 7}) carries five entries, yet fills records 1, 2, 5, 6 and 7, because the table
  // reserves records 1 to 4 for the posts.
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Deputies = uint8_t(deputies.size());
  army.Entries.push_back(ArmyMemberRow(commander));
  for (uint32_t id : deputies) army.Entries.push_back(ArmyMemberRow(id));
  for (uint32_t id : members) army.Entries.push_back(ArmyMemberRow(id));
  return ArmyInfoBody(army);
}
// The ids of records 1 .. the count.
std::vector<uint32_t> RecordIds() {
  // The count takes in the four post records even when they are empty, so an empty post appears
  // here as 0. An army with a commander, one deputy and two members reads as {7, 8, 0, 0, 9, 10}.
  std::vector<uint32_t> ids;
  for (int32_t i = 1; i <= OrganManage->ArmyMemberCount; ++i)
    ids.push_back(OrganManage->ArmyMembers[size_t(i)].Id);
  return ids;
}
std::vector<uint32_t> PostList() {
  // Index 0 is skipped because posts are numbered from 1: post 1 is the commander, 2 to 4 the
  // deputies in order.
  return {OrganManage->PostIds.begin() + 1, OrganManage->PostIds.end()};
}

// Base for all the tests here. It owns the manager together with the panels, forms and character
// tables that the army replies reach, so the effects of a reply can be read from the real objects
// after Receive.
class ArmyTable : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(OrganManage);
    Own(Px_MainStatus);
    Own(Px_ArmyForm);
    Own(Px_ArmyList);
    Own(Px_ArmyCommand);
    Own(Px_AllyListForm);
    Own(Px_InputBar);
    Own(WHumManage);
    Own(CityManage);
    // The manager tells the player's own replies from those about others by this id, so it has to
    // be set before the first Receive.
    Player->Id = int32_t(OwnArmyPlayer);
  }
};

// Fills some records with stale values first, then receives one army record and checks both what
// it overwrites and what it leaves alone. With one deputy and two members the layout is commander
// 7, deputy 8, two empty posts, then 9 and 10 in records 5 and 6.
TEST_F(ArmyTable, TheArmyRecordFillsThePostsAndTheMembersExactly) {
  // Each stale value covers a different kind of record: 5 is reused by a new member, 9 lies above
  // the new count of 6, and 3 becomes an empty post. A handler that cleared the whole table before
  // filling it would fail all three checks.
  OrganManage->ArmyMembers[5].Unread = 1;
  OrganManage->ArmyMembers[9].Id = 99;  // above the new count: kept
  OrganManage->ArmyMembers[3].Name = "old";
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Deputies = 1;
  army.Entries = {TArmyMemberFixture{.Id = 7, .Name = "Commander of all the armies"},
                  ArmyMemberRow(8), ArmyMemberRow(9),
                  TArmyMemberFixture{.Id = 10,
                                     .Name = "M",
                                     .Level = 40,
                                     .Element = 3,
                                     .BodyKind = 2,
                                     .Figure = 5,
                                     .Look1 = 123456789,
                                     .Look2 = 987654321,
                                     .Highlight = 1,
                                     .Merit = -5,
                                     .Rights = {0x81, 0, 0x10, 0, 0x80}}};
  army.Declaration = "rules";
  army.DissolveDate = 46000.5;
  army.FoundingDate = 45000.25;
  army.AllianceSwitch = 1;
  Receive(ArmyInfoBody(army));
  const THx_OrganManage& m = *OrganManage;
  EXPECT_EQ(m.ArmyName, "Lions");
  EXPECT_EQ(m.DeputyCount, 1);
  EXPECT_EQ(m.ArmyMemberCount, 6) << "two members and the four posts";
  EXPECT_EQ(RecordIds(), (std::vector<uint32_t>{7, 8, 0, 0, 9, 10}));
  EXPECT_EQ(m.ArmyMembers[3].Name, "old") << "an empty post only loses its id";
  EXPECT_EQ(PostList(), (std::vector<uint32_t>{7, 8, 0, 0}));
  EXPECT_EQ(Player->ArmyLeaderId, 7u);
  EXPECT_EQ(m.ArmyMembers[1].Name, "Commander of a") << "cut to 14 characters";
  EXPECT_EQ(m.ArmyMembers[5].Unread, 1) << "kept";
  EXPECT_EQ(m.ArmyMembers[9].Id, 99u) << "above the count: kept";
  // Record 6 is the second member, four posts plus two. Its fields were given differing values, so
  // two fields read in the wrong order would show up; Merit is negative to check that its sign
  // survives.
  const TArmyMember& r = m.ArmyMembers[6];
  EXPECT_EQ(r.Level, 40);
  EXPECT_EQ(r.Element, 3);
  EXPECT_EQ(r.BodyKind, 2);
  EXPECT_EQ(r.Figure, 5);
  EXPECT_EQ(r.Look1, 123456789u);
  EXPECT_EQ(r.Look2, 987654321u);
  EXPECT_EQ(r.Highlight, 1);
  EXPECT_EQ(r.Merit, -5);
  // The five rights bytes unpack to rights 1 to 40, lowest bit first: bit b of byte k is right 8k
  // + b + 1. Byte 2 is 0x10, bit 4, so it gives right 8 * 2 + 4 + 1 = 21. What is stored is the
  // bit's mask and not 1, which is why right 8 reads 0x80; code testing a right has to compare
  // with zero.
  std::vector<std::pair<int, int>> granted;
  for (int n = 1; n <= 40; ++n)
    if (r.Rights[size_t(n)] != 0) granted.emplace_back(n, r.Rights[size_t(n)]);
  EXPECT_EQ(granted,
            (std::vector<std::pair<int, int>>{{1, 0x01}, {8, 0x80}, {21, 0x10}, {40, 0x80}}));
  EXPECT_EQ(m.Declaration, "rules");
  EXPECT_EQ(m.DissolveDate, 46000.5);
  EXPECT_EQ(m.FoundingDate, 45000.25);
  // The byte sent as AllianceSwitch is stored as it comes, without being inverted, although the
  // two names suggest opposite senses.
  EXPECT_EQ(m.AllianceSwitchOff, 1);
  EXPECT_EQ(Px_MainStatus->ArmyLayout, 0) << "the local player is not in it";
  // A second army record replaces the first, this time with the local player as a plain member.
  // The layout was 0 just before, so the change to 1 can only come from this record.
  Receive(ArmyBody(7, {}, {OwnArmyPlayer}));
  EXPECT_EQ(Px_MainStatus->ArmyLayout, 1) << "a member's status bar turns to the army layout";
}

// One change to the army: the record that sets it up, the reply that alters it, and the whole
// state expected afterwards. Listing the full table instead of only the moved record also catches
// neighbours that were shifted by mistake.
struct PostCase {
  const char* name;
  std::string army;
  std::string change;
  std::vector<uint32_t> ids;    // records 1 .. the count
  std::vector<uint32_t> posts;  // PostIds 1..4
  // Does not count the commander, so it equals the number of nonzero posts minus one.
  uint8_t deputies;
  uint32_t leader;   // the local player's commander after the change
  const char* text;  // the message panel's, UTF-8 before the name; null when none
};
// googletest finds this overload by argument lookup and uses it to print the parameter. Without it
// a failing case would be printed as the raw bytes of the struct.
void PrintTo(const PostCase& c, std::ostream* os) {
  *os << c.name;
}

class ArmyPosts : public ArmyTable, public ::testing::WithParamInterface<PostCase> {};

// The first Receive builds the army, the second applies the change. The order matters: each change
// works by finding ids in the table that the first one filled.
TEST_P(ArmyPosts, ShiftTheRecordsAndThePostsAsTheServerTells) {
  const PostCase& c = GetParam();
  Receive(c.army);
  Receive(c.change);
  EXPECT_EQ(RecordIds(), c.ids);
  EXPECT_EQ(PostList(), c.posts);
  EXPECT_EQ(OrganManage->DeputyCount, c.deputies);
  EXPECT_EQ(OrganManage->ArmyMemberCount, int32_t(c.ids.size()));
  EXPECT_EQ(Player->ArmyLeaderId, c.leader);
  // Removing a member shifts the later records down, and the record freed at the end must lose its
  // id. In member_leaves the count drops from 6 to 5, so record 6 has to read 0; a copy left there
  // would still be found by a search over the whole table.
  for (int32_t i = OrganManage->ArmyMemberCount + 1; i < ArmyMemberSlots; ++i)
    ASSERT_EQ(OrganManage->ArmyMembers[size_t(i)].Id, 0u) << "record " << i;
  // The panel holds code page 874 text while the literals here are UTF-8, so the expected text is
  // converted before the comparison. A null text demands more than an empty one: the panel must
  // not have opened at all.
  if (c.text)
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
  else
    EXPECT_FALSE(Px_MsgPanel->Visible);
}

// All four posts taken, so an appointment finds no free one and must change nothing. Starts as {1,
// 2, 3, 4, 5, 6}.
std::string ThreeDeputies() {
  return ArmyBody(1, {2, 3, 4}, {5, 6});
}
// Two free posts and three members, which lets a member move from the middle of the list and shows
// how the one behind it closes up. Starts as {1, 2, 0, 0, 5, 6, 7}.
std::string OneDeputy() {
  return ArmyBody(1, {2}, {5, 6, 7});
}
// Two deputies, so that taking one away shows whether the other moves up. Starts as {1, 2, 3, 0,
// 5}.
std::string TwoDeputies() {
  return ArmyBody(1, {2, 3}, {5});
}
// Reply that carries just a player's id; the sub code says what happened to him: 6 he left, 12 he
// was made deputy, 13 he lost the post of deputy.
std::string IdReply(uint8_t sub, uint32_t id) {
  return TBodyBuilder(39, sub).U32(id);
}
// Hands the command to the player with this id. The kind says what becomes of the old commander: 0
// he leaves the army, 1 he takes a deputy's post, 2 he becomes a plain member.
std::string CommandReply(uint8_t kind, uint32_t id) {
  return TBodyBuilder(39, 14).U8(kind).U32(id);
}

// The rows fix where a moved player ends up. A vacated deputy post is closed by the deputies
// behind it, and the count stays, since posts are counted even when empty. A dismissed deputy goes
// to the end of the members. An old commander turned member depends on his successor: if a member
// took over, he gets that member's record, as in {6, 2, 0, 0, 5, 1, 7}, where 1 stands in 6's old
// place; if a deputy did, he is appended, as in {2, 3, 0, 0, 5, 1}. An unknown id changes nothing.
INSTANTIATE_TEST_SUITE_P(Items, ArmyPosts,
                         ::testing::Values(PostCase{"second_of_three_deputies_leaves",
                                                    ThreeDeputies(),
                                                    IdReply(6, 3),
                                                    {1, 2, 4, 0, 5, 6},
                                                    {1, 2, 4, 0},
                                                    2,
                                                    1,
                                                    "ผู้เล่น N3ออกจากรายชื่อสมาชิกกลุ่ม"},
                                           PostCase{"member_leaves",
                                                    ThreeDeputies(),
                                                    IdReply(6, 5),
                                                    {1, 2, 3, 4, 6},
                                                    {1, 2, 3, 4},
                                                    3,
                                                    1,
                                                    "ผู้เล่น N5ออกจากรายชื่อสมาชิกกลุ่ม"},
                                           PostCase{"stranger_leaves",
                                                    ThreeDeputies(),
                                                    IdReply(6, 77),
                                                    {1, 2, 3, 4, 5, 6},
                                                    {1, 2, 3, 4},
                                                    3,
                                                    1,
                                                    nullptr},
                                           PostCase{"appointed",
                                                    OneDeputy(),
                                                    IdReply(12, 6),
                                                    {1, 2, 6, 0, 5, 7},
                                                    {1, 2, 6, 0},
                                                    2,
                                                    1,
                                                    nullptr},
                                           PostCase{"appointed_without_a_free_post",
                                                    ThreeDeputies(),
                                                    IdReply(12, 5),
                                                    {1, 2, 3, 4, 5, 6},
                                                    {1, 2, 3, 4},
                                                    3,
                                                    1,
                                                    nullptr},
                                           PostCase{"dismissed",
                                                    ThreeDeputies(),
                                                    IdReply(13, 2),
                                                    {1, 3, 4, 0, 5, 6, 2},
                                                    {1, 3, 4, 0},
                                                    2,
                                                    1,
                                                    nullptr},
                                           PostCase{"commander_leaves_for_a_member",
                                                    OneDeputy(),
                                                    CommandReply(0, 6),
                                                    {6, 2, 0, 0, 5, 7},
                                                    {6, 2, 0, 0},
                                                    1,
                                                    6,
                                                    nullptr},
                                           PostCase{"commander_leaves_for_a_deputy",
                                                    TwoDeputies(),
                                                    CommandReply(0, 3),
                                                    {3, 2, 0, 0, 5},
                                                    {3, 2, 0, 0},
                                                    1,
                                                    3,
                                                    nullptr},
                                           PostCase{"commander_steps_down_to_deputy_for_a_member",
                                                    OneDeputy(),
                                                    CommandReply(1, 6),
                                                    {6, 2, 1, 0, 5, 7},
                                                    {6, 2, 1, 0},
                                                    2,
                                                    6,
                                                    nullptr},
                                           PostCase{"commander_steps_down_to_deputy_for_a_deputy",
                                                    TwoDeputies(),
                                                    CommandReply(1, 2),
                                                    {2, 3, 1, 0, 5},
                                                    {2, 3, 1, 0},
                                                    2,
                                                    2,
                                                    nullptr},
                                           PostCase{"commander_becomes_member_for_a_deputy",
                                                    TwoDeputies(),
                                                    CommandReply(2, 2),
                                                    {2, 3, 0, 0, 5, 1},
                                                    {2, 3, 0, 0},
                                                    1,
                                                    2,
                                                    nullptr},
                                           PostCase{"commander_becomes_member_for_a_member",
                                                    OneDeputy(),
                                                    CommandReply(2, 6),
                                                    {6, 2, 0, 0, 5, 1, 7},
                                                    {6, 2, 0, 0},
                                                    1,
                                                    6,
                                                    nullptr},
                                           PostCase{"command_to_a_stranger",
                                                    OneDeputy(),
                                                    CommandReply(2, 77),
                                                    {1, 2, 0, 0, 5, 6, 7},
                                                    {1, 2, 0, 0},
                                                    1,
                                                    1,
                                                    nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Storing a right and announcing it are separate: the flag is written for whichever member the
// reply names, but the panel opens only if that is the local player and he holds no post. The
// reply carries the right's number, the player's id and the new value.
TEST_F(ArmyTable, ARightFlagIsStoredAndToldOnlyToAMemberWithoutAPost) {
  // With the four posts reserved, the single member stands in record 5, where the checks below
  // look for his rights.
  Receive(ArmyBody(1, {}, {OwnArmyPlayer}));
  Receive(TBodyBuilder(39, 24).U8(2).U32(OwnArmyPlayer).U8(7));
  EXPECT_EQ(OrganManage->ArmyMembers[5].Rights[2], 0) << "only the byte 1 grants";
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ท่านถูกยกเลิกการนำพาทหาร"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 5000u);
  Receive(TBodyBuilder(39, 24).U8(9).U32(OwnArmyPlayer).U8(1));
  EXPECT_EQ(OrganManage->ArmyMembers[5].Rights[9], 1);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ท่านสามารถเป็นผู้นำขุนพลน้อยแกร่ง"));
  Receive(TBodyBuilder(39, 24).U8(1).U32(OwnArmyPlayer).U8(0));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ยกเลิกอำนาจบริหารกองทัพ"));
  Receive(TBodyBuilder(39, 24).U8(77).U32(OwnArmyPlayer).U8(1));
  EXPECT_EQ(ShownText(*Px_MsgPanel), "") << "a number without a notice opens an empty panel";
  // Hidden by hand because the previous reply left the panel open; otherwise the checks that
  // nothing is shown would fail. It stays hidden up to the end of the test, so the army record
  // received below must not open it either.
  Px_MsgPanel->Hide();
  Receive(TBodyBuilder(39, 24).U8(3).U32(1).U8(1));
  EXPECT_FALSE(Px_MsgPanel->Visible) << "another member's right is not told here";
  EXPECT_EQ(OrganManage->ArmyMembers[1].Rights[3], 1);
  // The local player now comes second in the body and so lands in record 2, a deputy's post. The
  // right is stored there just as for a member; only the notice is withheld.
  Receive(ArmyBody(1, {OwnArmyPlayer}, {5}));
  Receive(TBodyBuilder(39, 24).U8(2).U32(OwnArmyPlayer).U8(1));
  EXPECT_EQ(OrganManage->ArmyMembers[2].Rights[2], 1);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "a deputy is not told";
}

// The texts of the army and alliance replies, by result byte.
class ArmyTexts : public ArmyTable, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ArmyTexts, ShowTheTextOfTheResultForItsTime) {
  // The three names sit in different places, which shows where each reply looks. Tiger, 61, is
  // only in the name cache, Guest, 62, is a character on the map, and army 30 is in the army list
  // with Tiger as leader. An invitation answer for 61 therefore shows nothing, since he is not on
  // the map, while an accepted post finds his name in the cache.
  Cache(1, 61, "Tiger");
  Own(HumManage);
  TPlayers& guest = *HumManage->EnterPlayer(62);
  guest.Name = "Guest";
  Receive(ArmyListBody({{.AllianceId = 0, .ArmyId = 30, .LeaderId = 61, .Name = "Wolves"}}));
  Receive(GetParam().body);
  ExpectPanel(GetParam());
}

// For replies whose answer is a single byte. Those that also name a player or army are built in
// place, and their field order differs: sub 4 of code 39 sends the id before the result, subs 7
// and 25 send it after.
std::string ResultReply(uint8_t code, uint8_t sub, uint8_t result) {
  return Sub(code, sub, result);
}

// A null text with time 0 marks a result that opens no panel, as with create_6. That differs from
// alliance_leave_3, which has no text of its own but still opens an empty panel for 5000 ms, and
// from alliance_answer_6, which shows the two names with nothing after them.
INSTANTIATE_TEST_SUITE_P(
    Replies, ArmyTexts,
    ::testing::Values(
        PanelCase{"create_bad_name", ResultReply(39, 1, 1), "ชื่อกลุ่มไม่ถูกต้องจึงล้มเหลว", 6000},
        PanelCase{"create_name_taken", ResultReply(39, 1, 5), " ชื่อซ้ำซ้อนกับกลุ่มอื่น จึงล้มเหลว", 6000},
        PanelCase{"create_unknown", ResultReply(39, 1, 255), "ไม่ทราบสาเหตุชัดเจน จึงล้มเหลว", 6000},
        PanelCase{"create_6", ResultReply(39, 1, 6), nullptr, 0},
        PanelCase{"invite_accepted", TBodyBuilder(39, 4).I32(62).U8(1), "Guestตกลงเข้าร่วมกองทัพ",
                  1200},
        PanelCase{"invite_failed", TBodyBuilder(39, 4).I32(62).U8(4), "Guestเชิญล้มเหลว", 1200},
        PanelCase{"invite_answer_5", TBodyBuilder(39, 4).I32(62).U8(5), nullptr, 0},
        PanelCase{"invite_off_the_map", TBodyBuilder(39, 4).I32(61).U8(1), nullptr, 0},
        PanelCase{"leave_other", TBodyBuilder(39, 7).U8(0).I32(61), "ฝ่ายตรงข้ามออกจากกองทัพ", 1200},
        PanelCase{"leave_commander", ResultReply(39, 7, 2), "แม่ทัพไม่สามารถลาออกไป", 1200},
        PanelCase{"leave_other_reason", ResultReply(39, 7, 255), "เหตุผลอื่น", 1200},
        PanelCase{"leave_4", ResultReply(39, 7, 4), nullptr, 0},
        PanelCase{"dissolve_not_commander", ResultReply(39, 10, 3), "ไม่ใช่แม่ทัพ", 1200},
        PanelCase{"dissolve_other", ResultReply(39, 10, 255), "เหตุผลอื่น", 1200},
        PanelCase{"result_in_another_army", ResultReply(39, 15, 1), "อยู่ในกองทัพอื่นแล้ว", 1200},
        PanelCase{"result_not_open", ResultReply(39, 15, 27), "ยังไม่เปิดใช้", 1200},
        PanelCase{"result_no_right_to_build", ResultReply(39, 15, 100),
                  "ขอบเขตอำนาจไม่พอ,ไม่สามารถสร้าง", 1200},
        PanelCase{"result_building_stopped", ResultReply(39, 15, 101), "สิ่งของไม่พอ,หยุดการสร้าง",
                  1200},
        PanelCase{"result_255", ResultReply(39, 15, 255), "ไม่สามารถใช้ความสามารถนี้", 1200},
        PanelCase{"result_28", ResultReply(39, 15, 28), nullptr, 0},
        PanelCase{"donated", ResultReply(39, 22, 0), "บริจาคสำเร็จ", 1200},
        PanelCase{"donation_failed", ResultReply(39, 22, 1), "บริจาคล้มเหลว", 1200},
        PanelCase{"donation_2", ResultReply(39, 22, 2), nullptr, 0},
        PanelCase{"deputy_accepted", TBodyBuilder(39, 25).U8(1).I32(61),
                  "Tiger ตกลงรับตำแหน่งรองแม่ทัพ", 1500},
        PanelCase{"commander_accepted", TBodyBuilder(39, 25).U8(2).I32(61),
                  "Tiger ตกลงรับตำแหน่งแม่ทัพ", 1500},
        PanelCase{"post_accepted_by_a_stranger", TBodyBuilder(39, 25).U8(1).I32(99), nullptr, 0},
        PanelCase{"switch_off", ResultReply(39, 28, 3), "สวิทช์พันธมิตร ปิดแล้ว", 4000},
        PanelCase{"switch_on", ResultReply(39, 28, 0), "สวิทช์พันธมิตร เปิดแล้ว", 4000},
        PanelCase{"alliance_accepted", TBodyBuilder(43, 2).U8(1).U32(30).U32(5),
                  "Wolves Tiger ตกลงพันธมิตร", 6000},
        PanelCase{"alliance_switched_off", TBodyBuilder(43, 2).U8(5).U32(30),
                  "Wolves Tiger ฝ่ายตรงข้ามปิดสวิทช์พันธมิตร", 6000},
        PanelCase{"alliance_answer_6", TBodyBuilder(43, 2).U8(6).U32(30), "Wolves Tiger", 6000},
        PanelCase{"alliance_dissolved", ResultReply(43, 3, 0), "สลายพันธมิตร", 5000},
        PanelCase{"alliance_not_leader", ResultReply(43, 3, 2),
                  "นอกจากหัวหน้ากลุ่มแล้วผู้อื่นไม่สามารถใช้ความสามารถนี้", 5000},
        PanelCase{"alliance_leave_error", ResultReply(43, 3, 255), "ออกจากพันธมิตร พบผิดพลาดอื่นๆ",
                  5000},
        PanelCase{"alliance_leave_3", ResultReply(43, 3, 3), "", 5000},
        PanelCase{"siege_no_answer", ResultReply(43, 6, 2),
                  "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถตอบรับเป็นพันธมิตรกับผู้อื่น", 2000}),
    [](const auto& info) { return std::string(info.param.name); });

// A start reply together with the place it arrives in. The same reply can give different times, so
// the map and the city's development belong to the input just as the body does.
struct JobCase {
  const char* name;
  uint16_t map;
  uint8_t development6;
  std::string start;
  // In milliseconds, the unit of GetTickCount: 300000 is five minutes, 10800000 three hours.
  uint32_t duration;
};
void PrintTo(const JobCase& c, std::ostream* os) {
  *os << c.name;
}

class JobDurations : public ArmyTable, public ::testing::WithParamInterface<JobCase> {};

TEST_P(JobDurations, StartRepliesSetTheJobClock) {
  const JobCase& c = GetParam();
  Player->MapNo = c.map;
  // The player on map 11031 gets the value of this city. With 1 here building takes 300000, with 0
  // it takes 600000; on map 1 the value has no effect and building stays at 600000.
  CityManage->Cities[3].Development[6] = c.development6;  // as the development reply sets it
  // The exact tick at which the reply is handled cannot be known, so it is bracketed: the start
  // must lie between a reading taken before Receive and one taken after.
  const uint32_t before = GetTickCount();
  Receive(c.start);
  EXPECT_EQ(Player->WorkDuration, c.duration);
  EXPECT_GE(Player->WorkStart, before);
  EXPECT_LE(Player->WorkStart, GetTickCount());
}

// Kind 2 is logging and 5 building in the rows below. The 100 and the 3 are the points and the
// level, which have no influence on the time.
std::string WorkStartReply(uint8_t kind) {
  return TBodyBuilder(39, 51).U8(kind).I32(100).U16(3);
}

// Only logging and building depend on the place. For sub 55 the first byte picks the time, one
// hour for 1 and three hours for 2, and sub 58 gives one hour.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobDurations,
    ::testing::Values(
        JobCase{"logging_in_a_city", 11031, 0, WorkStartReply(2), 300000},
        JobCase{"logging_outside", 11035, 0, WorkStartReply(2), 600000},
        JobCase{"building_in_a_developed_city", 11031, 1, WorkStartReply(5), 300000},
        JobCase{"building_in_an_undeveloped_city", 11031, 0, WorkStartReply(5), 600000},
        JobCase{"building_outside", 1, 1, WorkStartReply(5), 600000},
        JobCase{"recruiting", 1, 0, TBodyBuilder(39, 55).U8(1).I32(0).U8(0).U16(4), 3600000},
        JobCase{"constructing", 1, 0, TBodyBuilder(39, 55).U8(2).I32(0).U8(0).U16(4), 10800000},
        JobCase{"feathers", 1, 0, TBodyBuilder(39, 58).I32(5).U8(1).U16(2), 3600000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArmyTable, StartRepliesKeepTheValuesAndTheTarget) {
  // The level is sent as 16 bits but just the low byte is kept, so 0x0107 has to arrive as 7. A
  // high byte of 1 makes the difference visible.
  Receive(TBodyBuilder(39, 51).U8(3).I32(250).U16(0x0107));
  EXPECT_EQ(Player->WorkKind, 3);
  EXPECT_EQ(Player->WorkRecords[3].Points, 250);
  EXPECT_EQ(Player->WorkRecords[3].Level, 7) << "the low byte";
  // The three values sent are points 90, level 2 and count 12. FeatherKind becomes 1 although no
  // field carries that number, so the handler sets it itself.
  Receive(TBodyBuilder(39, 58).I32(90).U8(2).U16(12));
  EXPECT_EQ(Player->FeatherKind, 1);
  EXPECT_EQ(Player->FeatherRecord.Points, 90);
  EXPECT_EQ(Player->FeatherRecord.Level, 2);
  EXPECT_EQ(Player->RecruitCount, 12u);
  // A kind past the records names no record.
  Receive(TBodyBuilder(39, 51).U8(200).I32(1).U16(1));
  Receive(TBodyBuilder(39, 54).U8(200).I32(1));
  // The kind is stored even when it has no record; only the access to the record is skipped. Code
  // that later uses WorkKind as an index has to check its range first.
  EXPECT_EQ(Player->WorkKind, 200);
}

TEST_F(ArmyTable, TheNoDissolutionLineComesOnlyFromTheDateMessage) {
  // A date of 0 in the date message adds one line to the talk list. The size is asserted first, so
  // that the check below can tell that the army record added no second one.
  Receive(TBodyBuilder(39, 16).Double(0.0));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  Receive(ArmyBody(1, {}, {}));
  EXPECT_EQ(TalkMsgForm->List->Messages.size(), 1u) << "an army record with no date says nothing";
}

TEST_F(ArmyTable, TheArmyListSortsAlliesFirstAndKeepsTheOwnArmyApart) {
  Cache(1, 61, "Tiger");
  // Has to come before the list: the own army is recognised by its leader, and this record makes 1
  // the player's commander. The entry led by 1 is then put into OwnArmyEntry instead of the list.
  Receive(ArmyBody(1, {}, {}));
  // The own army is in alliance 9, as is C, so C comes first in spite of its order of 5. B and A
  // are not allies and follow by order, 1 before 2, which gives CBA.
  Receive(ArmyListBody({{.AllianceId = 0, .ArmyId = 31, .LeaderId = 62, .Name = "B", .Order = 1},
                        {.AllianceId = 9, .ArmyId = 32, .LeaderId = 63, .Name = "C", .Order = 5},
                        {.AllianceId = 9, .ArmyId = 20, .LeaderId = 1, .Name = "Own", .Order = 0},
                        {.AllianceId = 4, .ArmyId = 30, .LeaderId = 61, .Name = "A", .Order = 2}}));
  auto order = [] {
    std::string names;
    for (const auto& e : OrganManage->ArmyList) names += e->Name;
    return names;
  };
  EXPECT_EQ(order(), "CBA");
  EXPECT_EQ(OrganManage->OwnArmyEntry.Name, "Own");
  EXPECT_EQ(OrganManage->FindArmyEntry(30)->LeaderName, "Tiger") << "from the cache";
  EXPECT_TRUE(OrganManage->IsAllyLeader(63));
  EXPECT_FALSE(OrganManage->IsAllyLeader(1)) << "the own army is not listed";
  // The own army's alliance accepted with itself changes only its own entry.
  Receive(TBodyBuilder(43, 2).U8(1).U32(20).U32(4));
  EXPECT_EQ(OrganManage->OwnArmyEntry.AllianceId, 4u);
  EXPECT_EQ(order(), "CBA");
  // Army 31 is B, which joins alliance 4, where the own army now is. The list is sorted again: B
  // with order 1 and A with order 2 are allies and lead, and C, still in alliance 9, drops to the
  // end.
  Receive(TBodyBuilder(43, 2).U8(1).U32(31).U32(4));
  EXPECT_EQ(order(), "BAC") << "the new ally and the old one of alliance 4 first";
  // Removes the entries that are not allies and returns how many are left. C goes, so two remain.
  EXPECT_EQ(OrganManage->PruneToAllies(), 2);
  EXPECT_EQ(order(), "BA");
  Receive(TBodyBuilder(43, 5).U32(31));
  EXPECT_EQ(order(), "AB") << "out of the alliance, back by order";
  // Leaving the alliance with one ally left takes that ally out too.
  Receive(Sub(43, 3, 0));
  EXPECT_EQ(OrganManage->OwnArmyEntry.AllianceId, 0u);
  EXPECT_EQ(OrganManage->FindArmyEntry(30)->AllianceId, 0u);
  // The own army and A both have alliance 0 now, yet A is removed. Two equal zeros mean that
  // neither has an alliance, not that they share one.
  EXPECT_EQ(OrganManage->PruneToAllies(), 0);
  EXPECT_TRUE(OrganManage->ArmyList.empty());
}

// The local player's own id in a leave reply ends his membership, while another id merely reports
// that someone left. It is tested as commander, with a deputy and a member, so there are posts,
// records and a leader id to clear.
TEST_F(ArmyTable, LeavingEmptiesTheArmyButKeepsTheParkedFields) {
  Receive(ArmyBody(OwnArmyPlayer, {2}, {5}));
  // Opened so that the last check proves something: a form that had not been shown would be
  // invisible anyway.
  Px_ArmyForm->Show();
  // Both fields get nonzero values because they must survive the leaving. Clearing the manager as
  // a whole would reset them along with the army's name, posts and members.
  OrganManage->TargetArmyId = 9;
  OrganManage->AllianceSwitchOff = 1;
  Receive(TBodyBuilder(39, 7).U8(0).I32(int32_t(OwnArmyPlayer)));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ท่านออกจากกองทัพแล้ว"));
  EXPECT_EQ(OrganManage->ArmyMemberCount, 0);
  EXPECT_EQ(PostList(), (std::vector<uint32_t>{0, 0, 0, 0}));
  EXPECT_EQ(OrganManage->ArmyMembers[2].Id, 0u);
  EXPECT_EQ(OrganManage->ArmyName, "");
  EXPECT_EQ(Player->ArmyLeaderId, 0u);
  EXPECT_EQ(OrganManage->TargetArmyId, 9u);
  EXPECT_EQ(OrganManage->AllianceSwitchOff, 1);
  EXPECT_EQ(Px_MainStatus->ArmyLayout, 0);
  EXPECT_FALSE(Px_ArmyForm->Visible);
}

// Bodies the server may cut short or fill with lying counts and keys write nothing outside
// the tables; the sanitizers of the test build see every store.
TEST_F(ArmyTable, HostileBodiesStayInsideTheTables) {
  const std::string army = ArmyBody(1, {2, 3, 4}, {5, 6, 7});
  const std::string list = ArmyListBody({{.AllianceId = 1,
                                          .ArmyId = 2,
                                          .LeaderId = 3,
                                          .LeaderName = "Leader",
                                          .Name = "Army name",
                                          .Order = 4},
                                         {.AllianceId = 5,
                                          .ArmyId = 6,
                                          .LeaderId = 7,
                                          .LeaderName = "L2",
                                          .Name = "N2",
                                          .Order = 1}});
  std::vector<std::string> bodies = {army, list};
  // Tries each sub code from 0 to 63, known or not, with a first byte of 200. Handlers that take
  // that byte as a kind, key or right number get one well beyond their tables.
  for (uint8_t sub = 0; sub < 64; ++sub) bodies.push_back(TBodyBuilder(39, sub).U8(200).U32(5));
  for (uint8_t sub = 0; sub < 8; ++sub) bodies.push_back(TBodyBuilder(43, sub).U8(1).U32(6).U32(7));
  for (const std::string& body : bodies)
    for (size_t n = 2; n <= body.size(); ++n) {
      // The full army is received again before each cut body, so a round starts from a filled
      // table and does not inherit what the previous cut left behind. The cuts begin at 2 to keep
      // the code and sub code, without which no handler would be reached, and end with the whole
      // body.
      Receive(army);
      Receive(body.substr(0, n));
      // Record 0 is not used, so the highest valid count is one less than the number of slots. The
      // deputies are limited to 3 by the posts 2 to 4.
      ASSERT_LE(OrganManage->ArmyMemberCount, ArmyMemberSlots - 1) << n;
      ASSERT_LE(OrganManage->DeputyCount, 3) << n;
    }
  // A list announcing 255 members (and so 259 records) and enough entries for them all.
  TArmyInfoFixture big;
  // The deputy count is out of range as well, so both it and the member count have to be limited
  // by the tables and not by what the body claims.
  big.Deputies = 255;
  for (uint32_t id = 1; id <= 300; ++id) big.Entries.push_back(ArmyMemberRow(id));
  big.CountByte = 255;
  Receive(ArmyInfoBody(big));
  EXPECT_EQ(OrganManage->ArmyMemberCount, ArmyMemberSlots - 1);
  // Joins past index 103.
  for (uint32_t id = 1; id <= 120; ++id) Cache(id, int32_t(1000 + id), "J");
  Receive(ArmyBody(1, {}, {}));
  for (uint32_t id = 1; id <= 120; ++id) Receive(TBodyBuilder(39, 8).U32(1000 + id));
  EXPECT_EQ(OrganManage->ArmyMemberCount, ArmyMemberSlots - 1);
  // A commander alone gives a count of 4, so the first join, 1001, goes to record 5 and player
  // 1000 + n to record 4 + n. Record 103 is the last and holds 1099; the joins from 1100 to 1120
  // are dropped without replacing anyone.
  EXPECT_EQ(OrganManage->ArmyMembers[ArmyMemberSlots - 1].Id, 1099u);
  // Dismissing and handing over with a full table keeps it full.
  Receive(ArmyBody(1, {2}, {}));
  for (uint32_t id = 1; id <= 120; ++id) Receive(TBodyBuilder(39, 8).U32(1000 + id));
  // A dismissed deputy is normally appended to the members, but here that would be record 104,
  // which does not exist, so the count has to stay at 103.
  Receive(TBodyBuilder(39, 13).U32(2));
  // The new commander comes from the members, so the old one can take over the record he vacates
  // and no further record is needed.
  Receive(TBodyBuilder(39, 14).U8(2).U32(1001));
  EXPECT_EQ(OrganManage->ArmyMemberCount, ArmyMemberSlots - 1);
  // Keys outside the counters.
  for (uint8_t key : {0, 8, 9, 15, 255}) {
    // The same keys go to three tables of different sizes, so not each of them is out of range
    // everywhere: 8 is a valid weapon key, and 8 and 9 lie within the store. Keys 0, 15 and 255
    // fit none of the three.
    Receive(TBodyBuilder(39, 21).U8(key).I32(7));
    Receive(TBodyBuilder(39, 26).U8(key).I32(7));
    Receive(TBodyBuilder(39, 27).U8(key).I32(7));
  }
  // Valid keys near the upper end must still be stored, so a range check that is too strict by one
  // fails here. Each value is ten times its key plus one, which shows a value landing in the wrong
  // slot.
  Receive(TBodyBuilder(39, 21).U8(7).I32(71));
  Receive(TBodyBuilder(39, 26).U8(8).I32(81));
  Receive(TBodyBuilder(39, 27).U8(14).I32(141));
  EXPECT_EQ(OrganManage->Resources[7], 71);
  EXPECT_EQ(OrganManage->Weapons[8], 81);
  EXPECT_EQ(OrganManage->Store[14], 141);
  // One sum covers the three slots: key 0 was sent with the value 7, so a store into index 0 would
  // leave at least 7 here.
  EXPECT_EQ(OrganManage->Resources[0] + OrganManage->Weapons[0] + OrganManage->Store[0], 0);
  // An army list cut inside a name.
  Receive(list.substr(0, 20));
  // The entry that was cut is kept with the part of the name that arrived, and the second one, of
  // which nothing arrived, is not added. Asserted because the next line reads the first entry.
  ASSERT_EQ(OrganManage->ArmyList.size(), 1u);
  EXPECT_EQ(OrganManage->ArmyList[0]->LeaderName, "Leade");
}

}  // namespace
