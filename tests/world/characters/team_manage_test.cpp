// Parties over the scripted server's socket: the join and invite checks, the
// requests they send, and what the replies make of every character's party
// fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/world/characters/map_wire_fixture.h"
#include "tools/body_builder.h"
#include "ui/fnpc_team_menu.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/team_manage.h"

namespace {

// The id the server's messages use for the local player here: a join or list record naming 9001
// lands in Player itself, which sits outside the table the other characters are kept in.
constexpr int32_t TeamOwnId = 9001;

// Stands the party code up on the map and socket of the base fixture. The tests either set party
// fields directly with Lead or let the server's messages set them with Receive, then read the
// fields, the message panel and the bodies the client sent.
class Parties : public MapWireTest {
 protected:
  void SetUp() override {
    MapWireTest::SetUp();
    Player->Name = cp874("เรา");
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    Px_MsgPanel->SetModal(false);
    Hx_FNpcTeamMenu = new THx_FNpcTeamMenu;
    Px_InputBar = new TPx_InputBar;
    Px_MainStatus = new TPx_MainStatus;
    TeamManage = new THx_TeamManage;
  }
  void TearDown() override {
    // Freed in the reverse of SetUp's order, and before the base fixture takes down the player and
    // the map these objects were built on.
    delete TeamManage;
    TeamManage = nullptr;
    delete Px_MainStatus;
    Px_MainStatus = nullptr;
    delete Px_InputBar;
    Px_InputBar = nullptr;
    delete Hx_FNpcTeamMenu;
    Hx_FNpcTeamMenu = nullptr;
    delete Px_MsgPanel;
    MapWireTest::TearDown();
  }
  // A hidden panel reads as an empty string, so a test can hide it and then tell a new message
  // from one left by an earlier step.
  static std::string Panel() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  // What the client sent for the action, up to a keep-alive sent after it.
  std::vector<std::string> SentFor(const std::function<void()>& action) {
    // The count taken here separates the action's bodies from earlier ones. With 3 bodies received
    // before and 2 sent by the action, the keep-alive is the sixth, and the bodies at 3 and 4 are
    // returned.
    const size_t before = server_->Received().size();
    action();
    // Serves as an end marker. Bodies arrive in the order they were sent, so once this one is
    // last, everything the action sent has arrived, and an action that sent nothing yields an
    // empty list instead of a wait that runs out.
    FConnect->Send(10, 1);
    std::vector<std::string> sent;
    EXPECT_TRUE(Until([&] {
      TickLater();
      const std::vector<std::string> all = server_->Received();
      // The size check has to stand beside the marker check: after an earlier call the last body
      // is already a keep-alive, and without it the wait would end at once with a range that
      // starts behind its end.
      if (all.size() <= before || all.back() != std::string("\x0A\x01", 2)) return false;
      sent.assign(all.begin() + long(before), all.end() - 1);
      return true;
    }));
    return sent;
  }
  // The requests of code 13 among what was sent.
  static std::vector<std::string> Party(const std::vector<std::string>& sent) {
    // The filter drops other traffic, such as the walk request that goes out ahead of a join. The
    // emptiness check comes before the first byte is read.
    std::vector<std::string> party;
    for (const std::string& body : sent)
      if (!body.empty() && body[0] == 13) party.push_back(body);
    return party;
  }
  // Writes a leader's party fields without any message. Members are stored from slot 1, and the
  // leader is not in its own list: Lead(leader, {7002}) gives a count of 1 and 7002 in Members[1].
  // The members' own fields stay untouched, so a test that needs them sets them itself.
  static void Lead(TBasePlayer& leader, const std::vector<int32_t>& members) {
    leader.TeamState = 1;
    leader.LeaderId = leader.Id;
    leader.MemberCount = uint8_t(members.size());
    for (size_t m = 0; m < members.size(); ++m) leader.Members[m + 1].Id = members[m];
  }
  void Receive(const std::vector<std::string>& bodies) { FromServer(bodies); }
};

// One reason for refusing a join. The setup changes a single thing on the local player or the
// target, and the text is what the panel must then show, converted to the Thai code page at the
// comparison.
struct CheckCase {
  const char* name;
  std::function<void(TPlayers& target)> setup;
  const char* text;
};

class JoinChecks : public Parties, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(JoinChecks, ARefusedJoinTellsWhyAndSendsNothing) {
  TPlayers& target = Other(7001);
  GetParam().setup(target);
  // Read after the setup, because the staff case renumbers the target from 7001 to 120 and the
  // request must name the new id.
  const int32_t id = target.Id;
  const std::vector<std::string> sent = SentFor([id] { TeamManage->RequestJoin(id); });
  // Empty means no walk request either: the refusal comes before the player is set moving.
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Panel(), cp874(GetParam().text));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
  // A refused join leaves no player marked as the one being asked.
  EXPECT_EQ(TeamManage->TargetId, 0);
}

// A stall refuses the join whichever side has it open, with the same text. The fight state picks
// between two texts: 4 tells that the target is watching a fight, 1 that it is fighting.
INSTANTIATE_TEST_SUITE_P(
    Refusals, JoinChecks,
    ::testing::Values(
        CheckCase{"own_stall", [](TPlayers&) { Player->StallOpen = 1; },
                  "ในระหว่างตั้งแผงไม่สามารถตั้งกลุ่ม"},
        CheckCase{"target_stall", [](TPlayers& t) { t.StallOpen = 1; },
                  "ในระหว่างตั้งแผงไม่สามารถตั้งกลุ่ม"},
        CheckCase{"target_watching", [](TPlayers& t) { t.FightState = 4; },
                  "ฝ่ายตรงข้ามอยู่ระหว่างชมการต่อสู้,ไม่สามารถเข้าร่วม"},
        CheckCase{"target_fighting", [](TPlayers& t) { t.FightState = 1; },
                  "ฝ่ายตรงข้ามอยู่ในระหว่างการต่อสู้,ไม่สามารถเข้าร่วม"},
        CheckCase{"staff_target", [](TPlayers& t) { t.Id = 120; }, "ท่านไม่สามารถตั้งกลุ่มกับเขา"},
        CheckCase{"no_party_place", [](TPlayers&) { Player->NoParty = 1; }, "สถานที่นี้ไม่สามารถตั้งกลุ่ม"},
        CheckCase{"no_way", [](TPlayers& t) { t.TargetX = 5000; }, "ไม่สามารถตั้งกลุ่ม!!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Parties, AJoinGoesToThePlayerOrToTheLeaderOfAMember) {
  TPlayers& leader = Other(7001, 300, 200);
  TPlayers& member = Other(7002, 200, 300);
  Lead(leader, {7002});
  // State 2 with a leader id makes this a plain member. That is what redirects the join: 7002 is
  // asked for, 7001 goes out on the wire.
  member.TeamState = 2;
  member.LeaderId = 7001;
  TPlayers& single = Other(7003, 150, 150);
  (void)single;

  std::vector<std::string> sent = SentFor([] { TeamManage->RequestJoin(7002); });
  EXPECT_EQ(Party(sent), std::vector<std::string>{TBodyBuilder(13, 1).I32(7001).Bytes()});
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0][0], 6) << "the player walks to the leader first";
  // Compared by map cell, not by pixel: 300 / 20 is 15, so any goal from 300 to 319 passes. The
  // walk may end anywhere in the leader's column.
  EXPECT_EQ(Player->TargetX / 20, 300 / 20);
  // The menu's target moves to the leader as well, not to the member that was asked for.
  EXPECT_EQ(Hx_FNpcTeamMenu->TargetIndex, HumManage->IndexOfId(7001));

  sent = SentFor([] { TeamManage->RequestJoin(7003); });
  EXPECT_EQ(Party(sent), std::vector<std::string>{TBodyBuilder(13, 1).I32(7003).Bytes()});

  // An invitation goes only to a player in no party.
  sent = SentFor([] { TeamManage->Invite(7003); });
  EXPECT_EQ(Party(sent), std::vector<std::string>{TBodyBuilder(13, 7).I32(7003).Bytes()});
  Px_MsgPanel->Hide();
  // Unlike a refused join, an invitation to a player who is already in a party is dropped without
  // a text, and no target is remembered.
  sent = SentFor([] { TeamManage->Invite(7002); });
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Panel(), "");
  EXPECT_EQ(TeamManage->TargetId, 0);

  // A member of a party asks nobody to join.
  Lead(*Player, {7003});
  sent = SentFor([] { TeamManage->RequestJoin(7002); });
  EXPECT_TRUE(sent.empty());
}

TEST_F(Parties, JoinsFillTheLeadersListUpToFourAndTellThePartysPlayers) {
  TPlayers& leader = Other(7001);
  // Four others and the local player make five candidates for a list that holds four.
  for (int32_t id = 7002; id <= 7005; ++id) Other(id);
  leader.Followers[1] = std::make_unique<TFollowNpc>(-1, &leader);
  leader.Followers[1]->Present = true;

  // Body 13/5 holds the leader's id and then the joining member's. The first join also makes the
  // party: 7001 goes to state 1, the leader's, and the local player to state 2, a member's.
  Receive({TBodyBuilder(13, 5).I32(7001).I32(TeamOwnId)});
  EXPECT_EQ(leader.TeamState, 1);
  EXPECT_EQ(leader.MemberCount, 1);
  EXPECT_EQ(leader.Followers[1]->Visible, 0) << "the leader's followers stay behind";
  EXPECT_EQ(Player->TeamState, 2);
  EXPECT_EQ(Player->LeaderId, 7001);
  EXPECT_EQ(Player->Members[1].Id, TeamOwnId);
  // Index 0 stands for the local player in a member list; other members carry their slot in the
  // player table.
  EXPECT_EQ(Player->Members[1].Index, 0);
  EXPECT_EQ(Player->X, leader.X) << "the member is put on its leader";
  EXPECT_EQ(Panel(), cp874("ยินดีต้อนรับ [เรา] เข้าร่วมกลุ่มนี้"));

  // With the local player already in slot 1, the first three joins fill slots 2 to 4, and the one
  // for 7005 finds the list full.
  Receive({TBodyBuilder(13, 5).I32(7001).I32(7002), TBodyBuilder(13, 5).I32(7001).I32(7003),
           TBodyBuilder(13, 5).I32(7001).I32(7004), TBodyBuilder(13, 5).I32(7001).I32(7005)});
  EXPECT_EQ(leader.MemberCount, 4) << "a fifth join is ignored";
  EXPECT_EQ(HumManage->OnMap(7005)->TeamState, 0);
  // Each member holds its own copy of the leader's list, so a join has to be written to the leader
  // and to every member, including those who joined earlier.
  for (int32_t id : {TeamOwnId, 7002, 7003, 7004}) {
    const TBasePlayer& m =
        id == TeamOwnId ? static_cast<const TBasePlayer&>(*Player) : *HumManage->OnMap(id);
    EXPECT_EQ(m.MemberCount, 4) << id;
    EXPECT_EQ(m.Members[4].Id, 7004) << id;
    EXPECT_EQ(m.Members[2].Index, HumManage->IndexOfId(7002)) << id;
  }
}

TEST_F(Parties, AMemberLeavingMovesTheLaterMembersUpInEveryList) {
  TPlayers& leader = Other(7001);
  for (int32_t id = 7002; id <= 7004; ++id) Other(id);
  // Body 13/6 is a list record: the leader's id, a count byte, then that many member ids. The
  // local player is put second so that the removal below has to move it.
  Receive({TBodyBuilder(13, 6).I32(7001).U8(4).I32(7002).I32(TeamOwnId).I32(7003).I32(7004)});
  ASSERT_EQ(Player->TeamState, 2);
  Px_MsgPanel->Hide();

  // Only the id of the one who leaves is sent; the party is found from that character's own
  // fields. The list 7002, 9001, 7003, 7004 becomes 9001, 7003, 7004, 0.
  Receive({TBodyBuilder(13, 4).I32(7002)});
  EXPECT_EQ(HumManage->OnMap(7002)->TeamState, 0);
  const std::vector<const TBasePlayer*> all{&leader, Player, HumManage->OnMap(7004)};
  for (const TBasePlayer* m : all) {
    EXPECT_EQ(m->MemberCount, 3);
    EXPECT_EQ(m->Members[1].Id, TeamOwnId);
    EXPECT_EQ(m->Members[2].Id, 7003);
    EXPECT_EQ(m->Members[3].Id, 7004);
    // The slot freed at the end is cleared, so 7004 does not stand in the list twice.
    EXPECT_EQ(m->Members[4].Id, 0);
  }
  EXPECT_EQ(Panel(), HumManage->OnMap(7002)->Name + cp874("ออกจากกลุ่ม"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
}

// Whether the local player is in the party that ends. The party's fields are cleared either way;
// the text and the change of the chat channel belong to the player's own party alone.
struct DisbandCase {
  const char* name;
  bool localBelongs;
};

class Disband : public Parties, public ::testing::WithParamInterface<DisbandCase> {};

TEST_P(Disband, TheLeaderLeavingEndsThePartyAndFreesTheChannel) {
  TPlayers& leader = Other(7001);
  leader.Name = cp874("หัวหน้า");
  Other(7002);
  TBodyBuilder list(13, 6);
  // The count byte must match the ids that follow: 2 for 7002 and 9001, 1 for 7002 alone.
  list.I32(7001).U8(GetParam().localBelongs ? 2 : 1).I32(7002);
  if (GetParam().localBelongs) list.I32(TeamOwnId);
  Receive({list});
  Px_InputBar->Channel = 5;
  Px_MsgPanel->Hide();

  // The same message as for a member leaving. It ends the whole party because the id is the
  // leader's.
  Receive({TBodyBuilder(13, 4).I32(7001)});
  EXPECT_EQ(leader.TeamState, 0);
  EXPECT_EQ(HumManage->OnMap(7002)->TeamState, 0);
  EXPECT_EQ(HumManage->OnMap(7002)->LeaderId, 0);
  EXPECT_EQ(Player->TeamState, 0);
  EXPECT_EQ(Panel(), GetParam().localBelongs ? cp874("หัวหน้าสลายกลุ่ม") : "");
  // Channel 5 falls back to 2 when the player's own party ends; another party's end leaves the
  // chosen channel alone.
  EXPECT_EQ(Px_InputBar->Channel, GetParam().localBelongs ? 2 : 5);
  EXPECT_TRUE(Px_MainStatus->TeamHint);
}

INSTANTIATE_TEST_SUITE_P(Leaders, Disband,
                         ::testing::Values(DisbandCase{"own_party", true},
                                           DisbandCase{"another_party", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Parties, AListOfMoreThanFourKeepsFourAndNotesIt) {
  TPlayers& leader = Other(7001);
  for (int32_t id = 7002; id <= 7006; ++id) Other(id);
  Other(7010);
  // Two records in one body. All five ids of the first must be read although four are kept;
  // otherwise 7006 would be taken for the next record's leader. The second record has no members,
  // yet makes 7010 a leader.
  Receive({TBodyBuilder(13, 6)
               .I32(7001)
               .U8(5)
               .I32(7002)
               .I32(7003)
               .I32(7004)
               .I32(7005)
               .I32(7006)
               .I32(7010)
               .U8(0)});
  EXPECT_EQ(leader.MemberCount, 4);
  EXPECT_EQ(leader.Members[4].Id, 7005);
  EXPECT_EQ(HumManage->OnMap(7006)->TeamState, 0);
  EXPECT_EQ(HumManage->OnMap(7010)->TeamState, 1) << "the next record is read in its place";
  // Stops the test on an empty memo, where the index of the last line below would be -1.
  ASSERT_GE(Form1->Memo1->Lines.Count(), 1);
  EXPECT_NE(Form1->Memo1->Lines[Form1->Memo1->Lines.Count() - 1].find("7001"), std::string::npos);
}

// A count of 255 with the body ending early: the members read as 0 and the message ends.
TEST_F(Parties, AListCountOf255EndsWithTheBody) {
  TPlayers& leader = Other(7001);
  Receive({TBodyBuilder(13, 6).I32(7001).U8(255).I32(7002)});
  // The count is cut to 4, not to the ids really present: slot 1 holds 7002, and slots 2 to 4
  // count as members with id 0.
  EXPECT_EQ(leader.MemberCount, 4);
  EXPECT_EQ(leader.Members[1].Id, 7002);
  EXPECT_EQ(leader.Members[2].Id, 0);
}

TEST_F(Parties, MarksGoToOneMemberOfAPartyAtATime) {
  TPlayers& leader = Other(7001);
  Other(7002);
  Other(7003);
  Receive({TBodyBuilder(13, 6).I32(7001).U8(2).I32(7002).I32(7003)});
  Receive({TBodyBuilder(13, 11).I32(7002)});
  EXPECT_EQ(HumManage->OnMap(7002)->TeamMark, 1);
  // Giving the mark to 7003 takes it from 7002, since both are in the party of 7001. The second id
  // is on no map and is passed over.
  Receive({TBodyBuilder(13, 11).I32(7003).I32(424242)});
  EXPECT_EQ(HumManage->OnMap(7002)->TeamMark, 0);
  EXPECT_EQ(HumManage->OnMap(7003)->TeamMark, 1);
  // Body 13/12 takes a mark away, where 13/11 gives one.
  Receive({TBodyBuilder(13, 12).I32(7003)});
  EXPECT_EQ(HumManage->OnMap(7003)->TeamMark, 0);
  EXPECT_EQ(leader.TeamMark, 0);
}

// A refusal by the server. The scene matters because reasons 4 and 5 have different texts on
// different maps.
struct RefusalCase {
  const char* name;
  uint8_t reason;
  uint16_t scene;
  const char* text;  // empty: nothing shown
  uint32_t ms;
};

class Refusals : public Parties, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, EachReasonHasItsText) {
  const RefusalCase& c = GetParam();
  Player->MapNo = c.scene;
  Receive({TBodyBuilder(13, 13).U8(c.reason)});
  EXPECT_EQ(Panel(), cp874(c.text));
  // The silent rows carry 0 as a filler, so the display time is compared only where a text is
  // expected.
  if (*c.text) {
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
}

// Reasons 4 and 5 speak of contest rounds on 10991 and of the tower on 12921 and 12934. Scene
// 12935 has no text for reason 4, and reason 6 has none even on a contest map.
INSTANTIATE_TEST_SUITE_P(
    Reasons, Refusals,
    ::testing::Values(RefusalCase{"other_full", 1, 1, "กลุ่มฝ่ายตรงข้ามจำนวนคนเต็มแล้ว", 1200},
                      RefusalCase{"this_full", 2, 1, "จำนวนคนของกลุ่มนี้เต็มแล้ว", 1200},
                      RefusalCase{"busy", 3, 1, "ผู้เล่นกำลังยุ่ง,ไม่สามารถตั้งกลุ่มชั่วคราว", 1200},
                      RefusalCase{"contest_more", 4, 10991,
                                  "ไม่สามารถร่วมตั้งกลุ่มกับผู้เล่นที่จำนวนรอบแข่งขันชนะมากกว่าตัวเอง!", 2000},
                      RefusalCase{"tower_lower", 4, 12934,
                                  "ชั้นของหอทดสอบที่ท่านมาท้าทายต่ำกว่ากลุ่มนี้!ไม่สามารถตั้งกลุ่มกับกลุ่มนี้", 2000},
                      RefusalCase{"reason_4_elsewhere", 4, 12935, "", 0},
                      RefusalCase{"contest_fewer", 5, 10991,
                                  "ไม่สามารถให้ผู้เล่นที่จำนวนรอบแข่งขันชนะน้อยกว่าตัวเองเข้ากลุ่ม!", 2000},
                      RefusalCase{"tower_other_lower", 5, 12921,
                                  "ชั้นของหอทดสอบที่ฝ่ายตรงข้ามมาท้าทายต่ำกว่ากลุ่มนี้ จึงไม่สามารถเข้ากลุ่ม", 2000},
                      RefusalCase{"unknown", 6, 10991, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Parties, AnswersNameThePlayerAsked) {
  Other(7001).Name = cp874("สมชาย");
  const std::vector<std::string> sent = SentFor([] { TeamManage->RequestJoin(7001); });
  ASSERT_EQ(Party(sent).size(), 1u);
  // The answer carries a code and an id. The name in the text is looked up from that id on the
  // map, which is why the last answer, from 5555, shows nothing.
  Receive({TBodyBuilder(13, 3).U8(3).I32(7001)});
  EXPECT_EQ(Panel(), cp874("สมชายไม่ตอบกลับ"));
  Px_MsgPanel->Hide();
  Receive({TBodyBuilder(13, 10).U8(2).I32(7001)});
  EXPECT_EQ(Panel(), cp874("สมชายปฏิเสธคำเชิญของท่าน"));
  Px_MsgPanel->Hide();
  Receive({TBodyBuilder(13, 10).U8(1).I32(5555)});
  EXPECT_EQ(Panel(), "") << "an answer from a player not on the map";
}

}  // namespace
