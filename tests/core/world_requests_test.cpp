// The world's requests as the server receives them over the socket: each
// body from its holder's values at the call.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/request_table.h"
#include "fight/fight_field.h"
#include "fight/fight_form1.h"
#include "fight/fight_manage.h"
#include "games/cart_form.h"
#include "games/cart_to_inn_form.h"
#include "games/me_extractor.h"
#include "games/tactics_form.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_question_form.h"
#include "hud/emotiom_form.h"
#include "hud/gm_form.h"
#include "hud/hot_key_form.h"
#include "hud/input_bar.h"
#include "hud/officer_view.h"
#include "hud/option_form.h"
#include "hud/question.h"
#include "hud/ship_skill_tree_form.h"
#include "hud/skill_form.h"
#include "hud/skill_tree_form.h"
#include "hud/system_form.h"
#include "hud/team_form.h"
#include "hud/vu_question.h"
#include "items/thing_manage.h"
#include "platform/random.h"
#include "social/icq_list.h"
#include "tests/kit/byte_string.h"
#include "tests/kit/wire_fixture.h"
#include "ui/ask_team_menu.h"
#include "ui/invite_team_menu.h"
#include "world/characters/hum_manage.h"
#include "world/characters/team_manage.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
// Owns the object behind a global pointer for as long as the holder lives. It keeps a reference to
// the pointer itself, so the destructor can set the global back to null and leave no dangling
// pointer for the next test.
template <typename T>
struct Held {
  explicit Held(T*& global) : global_(global) { global_ = new T; }
  ~Held() {
    delete global_;
    global_ = nullptr;
  }
  T*& global_;
};

// The holders are members, so they are built before SetUp and destroyed after TearDown, in reverse
// order: the player is created first and goes last. The bodies are built from these globals, so a
// test has only to fill in the fields its request reads.
class WorldRequests : public WireTest {
 protected:
  Held<TPlayer> player_{Player};
  Held<TPx_InputBar> bar_{Px_InputBar};
  Held<THx_TeamManage> team_{TeamManage};
  Held<TPx_TeamForm> teamForm_{Px_TeamForm};
  Held<THx_AskTeamMenu> ask_{Hx_AskTeamMenu};
  Held<THx_InviteTeamMenu> invite_{Hx_InviteTeamMenu};
  Held<TVu_Question> gmQuiz_{Vu_Question};
  Held<TEp_Question> quiz_{Ep_Question};
  Held<TLv_day55QuestionForm> day55_{Lv_day55QuestionForm};
  Held<TLv_day55hardQuestion> day55Hard_{Lv_day55hardQuestion};
  Held<TLv_Day55EasyForm> day55Easy_{Lv_Day55EasyForm};
  Held<TEventManage> events_{EventManage};
  Held<THx_OptionForm> options_{Hx_OptionForm};
  Held<TYm_OfficerView> officers_{Ym_OfficerView};
  Held<TVu_ICQList> friends_{Vu_ICQList};
  Held<TFightForm1> fightForm_{FightForm1};
  Held<TFightManage> fights_{FightManage};
  Held<TFightField> field_{FightField};
  Held<TLv_CartForm> cart_{Lv_CartForm};
  Held<TLv_CartToInnForm> cartToInn_{Lv_CartToInnForm};
  Held<TThingManage> things_{ThingManage};
  Held<TPx_SystemForm> system_{Px_SystemForm};
  Held<TVu_GMForm> gm_{Vu_GMForm};
  Held<TPx_SkillForm> skills_{Px_SkillForm};
  Held<TPx_SkillTreeForm> skillTree_{Px_SkillTreeForm};
  Held<TShipSkillTreeForm> shipTree_{ShipSkillTreeForm};
  Held<TPx_EmotiomForm> emotes_{Px_EmotiomForm};
  Held<TPx_HotKeyForm> hotKeys_{Px_HotKeyForm};
  Held<THumManage> humans_{HumManage};
  Held<TTq_TacticsForm> tactics_{Tq_TacticsForm};
  Held<TTq_MEExtractor> extractor_{Tq_MEExtractor};

  // Sends the request and returns the bodies the server got.
  std::vector<std::string> Sent(uint8_t code, uint8_t subCode) {
    // The body is built and queued here, from the values of this moment; changes made to the
    // holders afterwards don't reach it. A request that builds nothing leaves the queue as it was.
    FConnect->Send(code, subCode);
    // Without this a request that sends nothing couldn't be told from one still on its way. The
    // greeting's single zero byte always comes last, as the queue keeps its order.
    FConnect->Send(0, 0);  // a greeting after it marks the end
    Connect();
    // Each check also moves the clock and ticks, because one tick sends at most one frame. An
    // empty queue isn't enough, since the bytes may still be on their way to the server.
    EXPECT_TRUE(Until([&] {
      TickLater();
      return SedQueue->Count() == 0 && !server_->Received().empty() &&
             server_->Received().back() == std::string(1, '\0');
    }));
    // Holds everything the server has received, so requests that a test queued before calling Sent
    // come back as well, in their order. A second call in the same test would return the earlier
    // bodies again, with the earlier greeting among them.
    std::vector<std::string> bodies = server_->Received();
    if (!bodies.empty()) bodies.pop_back();
    return bodies;
  }
};

struct WorldRequestCase {
  const char* name;
  uint8_t code, subCode;
  // Runs inside the test, because the globals it writes to are still null when the table of cases
  // is built.
  std::function<void()> prepare;
  std::vector<std::string> bodies;
};
// Prints the case's name in GoogleTest's messages in place of the bytes of the struct.
void PrintTo(const WorldRequestCase& c, std::ostream* os) {
  *os << c.name;
}

class Bodies : public WorldRequests, public ::testing::WithParamInterface<WorldRequestCase> {};

TEST_P(Bodies, CarryTheHoldersValues) {
  const WorldRequestCase& c = GetParam();
  c.prepare();
  const std::vector<std::string> sent = Sent(c.code, c.subCode);
  // An empty list in the table means that nothing may be sent. The assertion ends the test on a
  // difference in number, so the loop can't read past the shorter list.
  ASSERT_EQ(sent.size(), c.bodies.size());
  for (size_t i = 0; i < sent.size(); ++i)
    EXPECT_EQ(TScriptedServer::Hex(sent[i]), TScriptedServer::Hex(c.bodies[i]));
}

// Every byte of the record is different, so a swapped field or byte order shows up. Numbers go out
// low byte first: the id as 4 3 2 1, the index as 6 5. The requests differ in what they take:
// sub-code 3 leaves out the kind, 8 sends only the index's low byte 6, and 10 leaves out the
// index.
void FightRecord() {
  FightManage->RequestKind = 2;
  FightManage->RequestId = 0x01020304;
  FightManage->RequestIndex = 0x0506;
}
// The requests name the general either by slot, one byte, or by id, four bytes: 10000 is 0x2710
// and goes out as 10 27 00 00. The new name follows as plain characters, without a length or an
// end mark.
void General() {
  Px_TeamForm->SelectedSlot = 3;
  Px_TeamForm->SelectedGeneralId = 10000;
  Px_TeamForm->NewName = "Nu";
}
// The two forms get different numbers, 4 and 5 against 6 and 7, so that a body built from the
// wrong form is noticed.
void Carts() {
  Lv_CartForm->RequestSlot = 4;
  Lv_CartForm->FollowerSel = 4;
  Lv_CartForm->CartSel = 5;
  Lv_CartToInnForm->RequestSlot = 6;
  Lv_CartToInnForm->FollowerSel = 6;
  Lv_CartToInnForm->InnSel = 7;
}
// One value for each of the sub-codes 2, 3 and 4, in this order; each goes out as four bytes.
void GmValues() {
  Vu_GMForm->Values = {1, 2, 3};
}

// The returned function keeps only the pointer and runs much later, so the text must be a string
// literal or live as long as one.
auto Line(const char* text) {
  return [text] { Px_InputBar->PendingLine = text; };
}

// In each row the bodies begin with the code and the sub-code, followed by the fields with their
// low byte first. Rows that share a prepare function check that requests with the same holder pick
// different fields of it.
INSTANTIATE_TEST_SUITE_P(
    WorldRequests, Bodies,
    ::testing::Values(
        WorldRequestCase{"chat_all", 2, 1, Line("yo"), {Bytes({2, 1, 'y', 'o'})}},
        WorldRequestCase{"officer_posts", 5, 6, [] { Ym_OfficerView->HeldBits = {3, 7}; },
                    {Bytes({5, 6, 3, 7})}},
        WorldRequestCase{"presence_busy", 5, 7, [] { Vu_ICQList->MyState = 2; }, {Bytes({5, 7, 2})}},
        WorldRequestCase{"fight_command_window", 11, 0, [] { FightForm1->EndChoice = 1; },
                    {Bytes({11, 0, 1})}},
        WorldRequestCase{"fight_command_keys", 11, 1, [] { FightForm1->EndChoice = 3; },
                    {Bytes({11, 1, 3})}},
        WorldRequestCase{"fight_against_a_player", 11, 2, FightRecord, {Bytes({11, 2, 2, 4, 3, 2, 1, 6, 5})}},
        WorldRequestCase{"fight_stop_watching", 11, 3, FightRecord, {Bytes({11, 3, 4, 3, 2, 1, 6, 5})}},
        WorldRequestCase{"fight_listed_extra_low_byte", 11, 8, FightRecord,
                    {Bytes({11, 8, 2, 4, 3, 2, 1, 6})}},
        WorldRequestCase{"fight_controller", 11, 10, FightRecord, {Bytes({11, 10, 2, 4, 3, 2, 1})}},
        WorldRequestCase{"general_slot", 15, 2, General, {Bytes({15, 2, 3})}},
        WorldRequestCase{"general_rename", 15, 6, General, {Bytes({15, 6, 3, 'N', 'u'})}},
        WorldRequestCase{"cart_slot", 15, 10, Carts, {Bytes({15, 10, 4})}},
        WorldRequestCase{"cart_slot_again", 15, 11, Carts, {Bytes({15, 11, 4})}},
        WorldRequestCase{"cart_two_slots", 15, 12, Carts, {Bytes({15, 12, 4, 5})}},
        WorldRequestCase{"cart_to_inn_slot", 15, 13, Carts, {Bytes({15, 13, 6})}},
        WorldRequestCase{"cart_to_inn_slot_again", 15, 14, Carts, {Bytes({15, 14, 6})}},
        WorldRequestCase{"cart_to_inn_two_slots", 15, 15, Carts, {Bytes({15, 15, 6, 7})}},
        WorldRequestCase{"general_rename_with_an_item", 15, 17,
                    [] {
                      // The item's slot 9 goes in front of the general's slot 3, and the name ends
                      // the body as in the rename without an item.
                      General();
                      ThingManage->UseSlot = 9;
                    },
                    {Bytes({15, 17, 9, 3, 'N', 'u'})}},
        WorldRequestCase{"refuse_items", 15, 18, [] { Px_SystemForm->ExpressSwitch = 1; },
                    {Bytes({15, 18, 1})}},
        WorldRequestCase{"gm_asks", 16, 2, GmValues, {Bytes({16, 2, 1, 0, 0, 0})}},
        WorldRequestCase{"gm_mutes", 16, 3, GmValues, {Bytes({16, 3, 2, 0, 0, 0})}},
        WorldRequestCase{"gm_unmutes", 16, 4, GmValues, {Bytes({16, 4, 3, 0, 0, 0})}},
        WorldRequestCase{"general_name", 18, 1, General, {Bytes({18, 1, 0x10, 0x27, 0, 0, 'N', 'u'})}},
        WorldRequestCase{"general_joins", 19, 1, General, {Bytes({19, 1, 0x10, 0x27, 0, 0})}},
        WorldRequestCase{"event_npcs_at_2_5_and_9", 22, 1,
                    [] {
                      // Only the entries below this count are looked at, so index 9 is the last
                      // that can be reported, although the list has 12. Each NPC that is waited
                      // for gets a body of its own with its index, in rising order.
                      EventManage->RoleCount = 10;
                      EventManage->MapNpcs.assign(12, {});
                      // An entry is reported when its first number is that of an event NPC and its
                      // second is 1. The entries below each break one of the conditions.
                      for (size_t k : {2, 5, 9}) EventManage->MapNpcs[k] = {20001, 1};
                      EventManage->MapNpcs[3] = {20002, 0};   // not waited for
                      EventManage->MapNpcs[4] = {21000, 1};   // not an event NPC
                      EventManage->MapNpcs[11] = {20003, 1};  // past the count
                    },
                    {Bytes({22, 1, 2, 0, 0}), Bytes({22, 1, 5, 0, 0}), Bytes({22, 1, 9, 0, 0})}},
        WorldRequestCase{"event_npcs_none", 22, 1, [] { EventManage->RoleCount = 3; }, {}},
        WorldRequestCase{"skill", 28, 1, [] { Px_SkillForm->RequestText = "ab"; }, {Bytes({28, 1, 'a', 'b'})}},
        WorldRequestCase{"skill_again", 28, 2, [] { Px_SkillForm->RequestText = "c"; }, {Bytes({28, 2, 'c'})}},
        WorldRequestCase{"skill_tree", 28, 5, [] { Px_SkillTreeForm->RebirthRequestText = "t"; },
                    {Bytes({28, 5, 't'})}},
        WorldRequestCase{"ship_skill_tree", 28, 6, [] { ShipSkillTreeForm->RequestText = "s"; },
                    {Bytes({28, 6, 's'})}},
        WorldRequestCase{"change_record", 8, 1,
                    [] { Player->PendingRequest = {0, 28, 1, 0}; },
                    {Bytes({8, 1, 0, 0, 28, 1, 0, 0, 0, 0})}},
        WorldRequestCase{"ship_skill_at_an_event_npc", 64, 1,
                    [] { Player->ShipSkillShot = {3, 0x01020304, 0x0506}; },
                    {Bytes({64, 1, 3, 4, 3, 2, 1, 6, 5})}},
        WorldRequestCase{"emote", 32, 1, [] { Px_EmotiomForm->EmotionNumber = 104; }, {Bytes({32, 1, 104})}},
        WorldRequestCase{"shortcut_use", 23, 20,
                    [] {
                      // The fields follow the codes in the order set here, except that the
                      // two-byte id 0x5208 becomes 08 52 and the target's id takes four bytes at
                      // the end.
                      Px_HotKeyForm->ArmedKind = 1;
                      Px_HotKeyForm->ArmedId = 0x5208;
                      Px_HotKeyForm->TargetKind = 4;
                      Px_HotKeyForm->TargetIndex = 3;
                      Px_HotKeyForm->TargetId = 0x01020304;
                    },
                    {Bytes({23, 20, 1, 8, 0x52, 4, 3, 4, 3, 2, 1})}},
        WorldRequestCase{"shortcuts", 40, 1, [] { Px_HotKeyForm->ReportText = "k"; }, {Bytes({40, 1, 'k'})}},
        WorldRequestCase{"clicked_object_low_byte", 41, 1, [] { HumManage->ClickIndex = 0x1234; },
                    {Bytes({41, 1, 0x34})}},
        WorldRequestCase{"tactics", 41, 3, [] { Tq_TacticsForm->Chosen = 2; }, {Bytes({41, 3, 2})}},
        WorldRequestCase{"extractor", 41, 4, [] { Tq_MEExtractor->Chosen = 1; }, {Bytes({41, 4, 1})}},
        WorldRequestCase{"chat_whisper", 2, 2, Line("a"), {Bytes({2, 2, 'a'})}},
        WorldRequestCase{"chat_private_partner_300",
                    2,
                    3,
                    [] {
                      // 300 is 0x012C, so the partner goes out as 2C 01 00 00, and the text comes
                      // after it. A partner below 256 wouldn't show the byte order.
                      Px_InputBar->PartnerId = 300;
                      Px_InputBar->PendingLine = "hi";
                    },
                    {Bytes({2, 3, 0x2C, 0x01, 0, 0, 'h', 'i'})}},
        WorldRequestCase{"chat_game_master_reads_the_editor",
                    2,
                    4,
                    [] {
                      // The pending line and the editor hold different texts, so the body tells
                      // which of the two this channel reads.
                      Px_InputBar->PendingLine = "line";
                      Px_InputBar->LineEditor.Text = "gm";
                    },
                    {Bytes({2, 4, 'g', 'm'})}},
        WorldRequestCase{"chat_party", 2, 5, Line(""), {Bytes({2, 5})}},
        WorldRequestCase{"chat_army", 2, 6, Line("x"), {Bytes({2, 6, 'x'})}},
        WorldRequestCase{"chat_alliance", 2, 7, Line("x"), {Bytes({2, 7, 'x'})}},
        WorldRequestCase{"chat_unknown_channel", 2, 8, Line("x"), {}},
        WorldRequestCase{"party_join", 13, 1, [] { TeamManage->TargetId = 0x01020304; },
                    {Bytes({13, 1, 4, 3, 2, 1})}},
        WorldRequestCase{"party_answer",
                    13,
                    3,
                    [] {
                      // The answer is one byte and stands before the id of the player who asked,
                      // which takes four.
                      Hx_AskTeamMenu->Answer = 2;
                      TeamManage->RequesterId = 77;
                    },
                    {Bytes({13, 3, 2, 77, 0, 0, 0})}},
        WorldRequestCase{"party_leave_to_leader", 13, 4, [] { Player->LeaderId = -1; },
                    {Bytes({13, 4, 0xFF, 0xFF, 0xFF, 0xFF})}},
        WorldRequestCase{"party_member_switched", 13, 5, [] { Px_TeamForm->SwitchedMemberId = 5; },
                    {Bytes({13, 5, 5, 0, 0, 0})}},
        WorldRequestCase{"party_member_field", 13, 6, [] { Px_TeamForm->MemberId = 6; },
                    {Bytes({13, 6, 6, 0, 0, 0})}},
        WorldRequestCase{"party_dissolve", 13, 7, [] { TeamManage->TargetId = 8; },
                    {Bytes({13, 7, 8, 0, 0, 0})}},
        WorldRequestCase{"party_invitation_answer",
                    13,
                    8,
                    [] {
                      Hx_InviteTeamMenu->Answer = 1;
                      // 0x100 becomes 00 01 00 00, which puts the only set byte second and so
                      // fixes the byte order.
                      Hx_InviteTeamMenu->InviterId = 0x100;
                    },
                    {Bytes({13, 8, 1, 0, 1, 0, 0})}},
        WorldRequestCase{"gm_quiz_answer", 16, 1, [] { Vu_Question->Answer = 3; },
                    {Bytes({16, 1, 3, 0, 0, 0})}},
        WorldRequestCase{"quiz_answer", 16, 33, [] { Ep_Question->Answer = 2; },
                    {Bytes({16, 33, 2, 0, 0, 0})}},
        WorldRequestCase{"holiday_quiz_answers",
                    16,
                    34,
                    [] {
                      // Both quizzes hold an answer, and 4 must be the one sent. The 9 belongs to
                      // sub-code 35, which has a row of its own.
                      Lv_day55QuestionForm->Answer = 4;
                      Lv_day55hardQuestion->Answer = 9;
                    },
                    {Bytes({16, 34, 4, 0, 0, 0})}},
        WorldRequestCase{"hard_holiday_quiz", 16, 35, [] { Lv_day55hardQuestion->Answer = 9; },
                    {Bytes({16, 35, 9, 0, 0, 0})}},
        WorldRequestCase{"easy_holiday_quiz", 16, 36, [] { Lv_Day55EasyForm->Answer = 1; },
                    {Bytes({16, 36, 1, 0, 0, 0})}},
        WorldRequestCase{"event_pending_kind_not_the_sub_code",
                    20,
                    2,
                    [] {
                      // The request is called with sub-code 2, but the second byte sent is this
                      // kind, 7. The two differ on purpose, as equal numbers would hide where the
                      // byte comes from.
                      EventManage->PendingKind = 7;
                      EventManage->PendingValue = 0x0203;
                    },
                    {Bytes({20, 7, 3, 2})}},
        WorldRequestCase{"event_zone",
                    20,
                    4,
                    [] {
                      // Here the kind equals the sub-code. The value is two bytes wide, so 12 goes
                      // out as 12 0.
                      EventManage->ZoneKind = 4;
                      EventManage->ZoneValue = 12;
                    },
                    {Bytes({20, 4, 12, 0})}},
        WorldRequestCase{"event_bare", 20, 6, [] {}, {Bytes({20, 6})}},
        WorldRequestCase{"event_choice", 20, 9, [] { EventManage->Choice = 2; },
                    {Bytes({20, 9, 2})}},
        WorldRequestCase{"option_switch_1", 33, 1, [] { Hx_OptionForm->ServerSwitch1 = 1; },
                    {Bytes({33, 1, 1})}},
        WorldRequestCase{"option_switch_2", 33, 2, [] { Hx_OptionForm->ServerSwitch2 = 0; },
                    {Bytes({33, 2, 0})}},
        WorldRequestCase{"fight_world", 11, 6, [] {}, {Bytes({11, 6})}},
        WorldRequestCase{"fight_main_interface", 11, 9, [] {}, {Bytes({11, 9})}},
        WorldRequestCase{"fight_debug_button", 11, 250, [] {}, {Bytes({11, 250})}},
        WorldRequestCase{"riding_right_click", 15, 5, [] {}, {Bytes({15, 5})}},
        WorldRequestCase{"generals_bare", 15, 16, [] {}, {Bytes({15, 16})}},
        WorldRequestCase{"followers_bare", 19, 2, [] {}, {Bytes({19, 2})}},
        WorldRequestCase{"action_bare", 32, 3, [] {}, {Bytes({32, 3})}},
        WorldRequestCase{"object_bare", 41, 2, [] {}, {Bytes({41, 2})}},
        WorldRequestCase{"boat_bare", 64, 2, [] {}, {Bytes({64, 2})}}));

TEST_F(WorldRequests, EventRequestsAwaitTheReplyAndStaffSendNone) {
  EventManage->PendingKind = 1;
  Player->Id = 120;  // a staff id
  // Sent still connects and gets its greeting through, so the empty list means that this request
  // built no body, not that the connection failed.
  EXPECT_TRUE(Sent(20, 1).empty());
  EXPECT_FALSE(EventManage->AwaitingReply) << "left as it was";
  Player->Id = 5000;
  // The flag is set by the call itself: no tick follows, so the request is still in the queue when
  // both are checked.
  FConnect->Send(20, 3);
  EXPECT_TRUE(EventManage->AwaitingReply);
  EXPECT_EQ(SedQueue->Count(), 1);
}
// Two sends toward one target report it once; a stop in the water battle
// goes out even unchanged.
TEST_F(WorldRequests, AMoveIsSentOncePerTargetWithItsCheckAndMarker) {
  // Four different bytes, so that each of them counts in the check byte: 1 ^ 2 ^ 3 ^ 4 is 4, and
  // with the level 0x21 it becomes 0x25 before the key is applied.
  Player->Id = 0x04030201;
  Player->Level = 0x21;
  // 700 is 0x02BC and goes out as BC 02.
  Player->TargetX = 700;
  // Only the low 16 bits are sent: 0x10203 becomes 03 02 and its top byte is dropped.
  Player->TargetY = 0x10203;
  FConnect->Send(6, 1);
  FConnect->Send(6, 1);
  // The mode changes nothing for a move: the third send still has the same target and is dropped.
  // The stop after it goes out without a new target.
  Player->MapMode = 2;
  FConnect->Send(6, 1);
  FConnect->Send(6, 2);
  // Collects the bodies queued above together with its own, so five requests yield three: the
  // first move, the stop and this one.
  const std::vector<std::string> sent = Sent(10, 1);
  ASSERT_EQ(sent.size(), 3u);
  // The check byte depends on the player's id and level and a configured key, not on the target.
  // The next line computes it by hand, so that a change in the function isn't simply copied into
  // the expected body.
  const uint8_t check = WalkCheckByte(0x04030201, 0x21);
  EXPECT_EQ(check, uint8_t(1 ^ 2 ^ 3 ^ 4 ^ 0x21 ^ ClientSettings.WalkCheckKey));
  EXPECT_EQ(TScriptedServer::Hex(sent[0].substr(0, 8)),
            TScriptedServer::Hex(Bytes({6, 1, 0, 0xBC, 2, 3, 2, check})));
  // The last byte is drawn at random, so only its range can be checked; the comparison above stops
  // before it.
  EXPECT_LT(uint8_t(sent[0][8]), 128);
  EXPECT_EQ(sent[1].substr(0, 2), Bytes({6, 2}));
  EXPECT_EQ(sent[2], Bytes({10, 1}));
}

TEST_F(WorldRequests, AFightCommandCarriesItsCellsAndAMarkBelowTheLastMoveMarker) {
  SetRandSeed(7);
  // The cells, the skill and the item all have different bytes, so the expected bodies show where
  // each one goes.
  FightField->ActingCell = {1, 2};
  FightField->TargetCell = {3, 4};
  FightField->ActingSkill = 0x0102;
  FightField->ActingItem = 0x0A0B;
  for (int i = 0; i < 20; ++i) {
    // Drawn before the request is built, because the mark in the request is limited by the marker
    // drawn last. Twenty rounds try this with different markers.
    const uint8_t marker = uint8_t(WalkMarkerByte());
    const std::optional<std::string> skill = BuildRequest(50, 1);
    ASSERT_TRUE(skill);
    ASSERT_EQ(skill->size(), 10u);
    EXPECT_EQ(skill->substr(0, 8), Bytes({50, 1, 1, 2, 3, 4, 2, 1}));
    // For a marker of 0 there is no smaller byte, so the bound is raised to 1 and the mark must be
    // 0 as well. For a marker of 5 the mark may be 0 to 4.
    EXPECT_LT(uint8_t((*skill)[8]), std::max<int>(marker, 1));
  }
  // Sub-code 2 puts the item where sub-code 1 has the skill, low byte first: 0x0A0B becomes 0B 0A.
  // Sub-code 3 builds no request at all.
  EXPECT_EQ(BuildRequest(50, 2)->substr(0, 8), Bytes({50, 2, 1, 2, 3, 4, 0x0B, 0x0A}));
  EXPECT_FALSE(BuildRequest(50, 3));
}

TEST_F(WorldRequests, AZoneOfTheHaltingMapsStopsThePlayerFirst) {
  EventManage->ZoneKind = 4;
  EventManage->ZoneValue = 1;
  Player->MapNo = 49412;
  // A player on the move is what makes the extra stop necessary.
  Player->Idle = false;
  // The stop carries the place where the player stands, each coordinate as two bytes: 40 0 and 60
  // 0.
  Player->X = 40;
  Player->Y = 60;
  const std::vector<std::string> sent = Sent(20, 4);
  ASSERT_EQ(sent.size(), 2u);
  // The stop must arrive before the zone request. Only its first 7 bytes are compared, which end
  // with the position.
  EXPECT_EQ(sent[0].substr(0, 7), Bytes({6, 2, 0, 40, 0, 60, 0}));
  EXPECT_EQ(sent[1], Bytes({20, 4, 1, 0}));
  Player->MapNo = 49415;
  EXPECT_EQ(BuildRequest(20, 4), Bytes({20, 4, 1, 0})) << "no stop outside the halting maps";
}
}  // namespace
