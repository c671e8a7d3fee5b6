// The fight requests a click on another player makes in the world: each request's refusals in
// their order, with the text and the time they show, and the exact body of what goes out.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/cross_server.h"
#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "hud/option_form.h"
#include "platform/codepage.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/message_text.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// A click on a player or map NPC is played through the main window, and the tests compare the
// bodies it queues and the message panel it opens. The fixture puts the player and a target 100 px
// apart on an empty map; each case then changes the few values that matter, and ClickPick sets the
// mouse mode, hovers the character, clicks and collects the new requests. The cases share global
// state such as Player, ServerNo and MouseMode, so they depend on the setup and teardown around
// them. The last table asks FightManage directly, without a click.
constexpr int32_t OwnX = 1000, OwnY = 1000;
// The four values all differ, so a body carrying the slot, the own id or the leader's id in place
// of the target's fails the comparison.
constexpr int32_t TargetSlot = 12, TargetId = 4242, RequesterId = 9001, LeaderId = 5150;

class PlayerFightRequests : public MainWindowTest {
 protected:
  void SetUp() override {
    // The base setup runs first; the lines after it work on the window and world objects through
    // their globals.
    MainWindowTest::SetUp();
    Form1->DXTimer1->SetEnabled(true);
    ConnectionOpen = 1;
    FCtrl->InWorld = 1;
    HumManage->WorldReady = true;
    Map->ViewX = 600;
    Map->ViewY = 700;
    Map->GridColumns = MapMaxCells;
    Map->GridRows = MapMaxCells;
    for (auto& column : Map->Cells) column.fill(0);
    Player->Id = RequesterId;
    Player->MapNo = 1;
    Player->PlaceAt(OwnX, OwnY);
    target_ = THumManage::MakePlayer(TargetSlot);
    target_->Id = TargetId;
    target_->Present = true;
    // 100 px is inside the 150 px limit, so a case that leaves the position alone is not refused
    // for distance.
    target_->PlaceAt(OwnX + 100, OwnY);
    // Called once the target is present, so that the highest slot takes slot 12 into account.
    HumManage->UpdateHighestSlot();
    // The panel starts hidden, so text found after the click was put there by the click.
    Px_MsgPanel->Hide();
  }
  void TearDown() override {
    // MouseMode and ServerNo are plain globals that cases set directly. Left as they were, a cross
    // server number would make the next test's PK click be refused.
    MouseMode = 0;
    ServerNo = 0;
    MainWindowTest::TearDown();
  }
  // A click in the mouse mode on the character of a pick id under the mouse; the fight requests
  // it queued (bodies).
  std::vector<std::string> ClickPick(int32_t pickId, uint8_t mode) {
    MouseMode = mode;
    // The queue may already hold messages. Only entries from this count on belong to the click:
    // with 3 queued before and 5 after, entries 3 and 4 are looked at.
    const int queued = SedQueue->Count();
    // The hovered character is set by its pick id, so the click point need not be worked out from
    // the character's place on the map.
    HumManage->SetHoverObject(pickId);
    Input().Click(300, 200);
    std::vector<std::string> sent;
    for (int i = queued; i < SedQueue->Count(); ++i) {
      // The first four bytes come before the body and are cut off. substr throws on a message
      // shorter than that, which fails the test.
      const std::string body = (*SedQueue)[i].substr(4);
      // Other messages a click may queue are passed over, so an empty result means no request of
      // type 11, not that nothing at all was sent.
      if (!body.empty() && body[0] == 11) sent.push_back(body);
    }
    return sent;
  }
  // A player's slot serves directly as the pick id; those of map NPCs start at 800.
  std::vector<std::string> ClickTarget(uint8_t mode) { return ClickPick(TargetSlot, mode); }
  static std::string Shown() {
    // A hidden panel gives the empty string, which is also what a table row with no text expects,
    // so silent refusals need no separate check.
    if (!Px_MsgPanel->Visible) return "";
    return Squeezed(ShownText(*Px_MsgPanel));
  }
  // Points at the player made in SetUp; the fixture does not delete it.
  TPlayers* target_ = nullptr;
};

// The bodies: 11/2 kind, id, index (9 bytes); 11/8 kind, id, index's low byte (8); 11/10 kind,
// id (7).
std::string Body2(uint8_t kind, int32_t id) {
  // For target 4242 and kind 2 this is 11, 2, 2, the four id bytes and two zeros. The zeros fill
  // the place where a PK on a map NPC carries its number.
  return std::string{char(11), char(2), char(kind)} + TFConnect::LongToStr4(id) + std::string(2, 0);
}
std::string Body10(uint8_t kind, int32_t id) {
  return std::string{char(11), char(10), char(kind)} + TFConnect::LongToStr4(id);
}

// The first of the arena maps of nameless fighters, with the roles its entry gives.
void EnterSurvivalBattlefield() {
  Player->MapNo = 54541;
  // The roles are taken from the map, so MapNo has to be set first. Rows that assign only MapNo
  // keep the roles they had.
  Player->SetMapRoles();
}

// One row of the table. Modes in use are 1 for PK, 3 for watching, 4 for joining and 0 for a plain
// click; prepare runs after SetUp and before the click.
struct RequestCase {
  const char* name;
  uint8_t mode;
  std::function<void(TPlayers&)> prepare;
  const char* text;  // UTF-8; empty: nothing shown
  // Compared only when text is not empty, so silent rows put 0 here.
  uint32_t ms;
  std::vector<std::string> sent;
};
// GoogleTest finds this by its name and prints the case's name on a failure instead of the
// struct's raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << c.name;
}
class PlayerRequestTable : public PlayerFightRequests,
                           public ::testing::WithParamInterface<RequestCase> {};

TEST_P(PlayerRequestTable, RefusesInOrderOrSendsTheRequest) {
  const RequestCase& c = GetParam();
  c.prepare(*target_);
  const std::vector<std::string> sent = ClickTarget(c.mode);
  // The whole list is compared, so a second request fails a row just as a missing one does.
  EXPECT_EQ(sent, c.sent);
  // Both sides go through Squeezed, and the expected text is first turned from UTF-8 into the code
  // page of the panel's text.
  EXPECT_EQ(Shown(), Squeezed(cp874(c.text)));
  if (*c.text) {
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
}

// Four PK rows show this text, three for 1200 ms and map 12911 for 1500, so the time helps tell
// which check refused.
const char* const NoPlayerPk = "สถานที่นี้ห้าม PK ผู้เล่น";
const char* const TooFar = "ระยะห่างไกลเกินไป";

// Each row starts from a click that would be allowed and changes only what it tests. To pin the
// order of two checks, a row breaks both and expects the message of the earlier one. The name
// becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Fight, PlayerRequestTable,
    ::testing::Values(
        RequestCase{"pk_sends", 1, [](TPlayers&) {}, "", 0, {Body2(2, TargetId)}},
        RequestCase{"pk_150_px_is_near",
                    1,
                    [](TPlayers& t) { t.PlaceAt(OwnX, OwnY + 150); },
                    "",
                    0,
                    {Body2(2, TargetId)}},
        RequestCase{"pk_151_px_is_far",
                    1,
                    [](TPlayers& t) { t.PlaceAt(OwnX + 151, OwnY); },
                    TooFar,
                    1500,
                    {}},
        RequestCase{"pk_blocked_before_distance",
                    1,
                    [](TPlayers& t) {
                      Player->PkFlag = 1;
                      // 400 px would be too far as well. Since the place's message is expected and
                      // not the distance one, the place must be checked first.
                      t.PlaceAt(OwnX + 400, OwnY);
                    },
                    NoPlayerPk,
                    1200,
                    {}},
        RequestCase{"pk_on_a_watcher",
                    1,
                    [](TPlayers& t) { t.FightState = 4; },
                    "ฝ่ายตรงข้ามอยู่ระหว่างชมการต่อสู้,ไม่สามารถ PK",
                    1500,
                    {}},
        RequestCase{"pk_on_a_sky_god",
                    1,
                    [](TPlayers& t) { t.Id = 120; },
                    "ไม่สามารถ Pk เทพสวรรค์",
                    1000,
                    {}},
        RequestCase{"pk_switch_off",
                    1,
                    [](TPlayers&) { Hx_OptionForm->ServerSwitch1 = 0; },
                    "สวิทช์ PK ปิดอยู่ ไม่สามารถ PK ผู้เล่น",
                    1000,
                    {}},
        RequestCase{"pk_on_a_stall",
                    1,
                    [](TPlayers& t) { t.StallOpen = 1; },
                    "ไม่สามารถ PK ผู้ตั้งแผง",
                    1000,
                    {}},
        RequestCase{
            "pk_on_the_arena", 1, [](TPlayers&) { Player->MapNo = 10991; }, NoPlayerPk, 1200, {}},
        RequestCase{
            "pk_on_a_cross_server", 1, [](TPlayers&) { ServerNo = 95; }, NoPlayerPk, 1200, {}},
        RequestCase{
            "pk_on_map_12911", 1, [](TPlayers&) { Player->MapNo = 12911; }, NoPlayerPk, 1500, {}},
        RequestCase{"pk_in_the_cultivation_scene",
                    1,
                    [](TPlayers&) { Player->MapNo = 11423; },
                    "ฉากบำเพ็ญพรตห้าม PK",
                    1200,
                    {}},
        RequestCase{"pk_on_the_own_team",
                    1,
                    [](TPlayers& t) {
                      t.TeamState = 2;
                      // The leader's id is the player's own, which makes the target a member of
                      // the player's team.
                      t.LeaderId = RequesterId;
                    },
                    "ไม่สามารถ pk สมาชิกกลุ่มตนเอง",
                    1000,
                    {}},
        RequestCase{"pk_on_another_team_goes_to_its_leader",
                    1,
                    [](TPlayers& t) {
                      t.TeamState = 2;
                      // A leader other than the player makes it another team, and the body must
                      // then carry 5150 instead of the target's 4242.
                      t.LeaderId = LeaderId;
                    },
                    "",
                    0,
                    {Body2(2, LeaderId)}},
        RequestCase{"pk_in_an_event_fight_is_the_event_request",
                    1,
                    [](TPlayers&) { Player->EventFightMode = 1; },
                    "",
                    0,
                    {}},
        RequestCase{
            "watch_sends", 3, [](TPlayers& t) { t.FightState = 1; }, "", 0, {Body2(4, TargetId)}},
        RequestCase{"watch_a_team_goes_to_its_leader",
                    3,
                    [](TPlayers& t) {
                      t.FightState = 1;
                      // Team state 1 leads to the leader here just as state 2 does in the PK row.
                      t.TeamState = 1;
                      t.LeaderId = LeaderId;
                    },
                    "",
                    0,
                    {Body2(4, LeaderId)}},
        RequestCase{"watch_one_not_fighting", 3, [](TPlayers&) {}, "", 0, {}},
        RequestCase{"watch_from_the_watch_tower",
                    3,
                    [](TPlayers& t) {
                      // The target is made to fight because watching someone who is not fighting
                      // is dropped without a message, which would hide the watch tower's refusal.
                      t.FightState = 1;
                      Player->GuardPostKind = 2;
                    },
                    "เฝ้ารักษาอยู่ที่หอระวังภัย ไม่สามารถชมการต่อสู้",
                    2000,
                    {}},
        RequestCase{
            "join_sends", 4, [](TPlayers& t) { t.FightState = 1; }, "", 0, {Body2(5, TargetId)}},
        RequestCase{"join_far",
                    4,
                    [](TPlayers& t) {
                      t.FightState = 1;
                      // One px over the limit, this time upwards, so a negative difference has to
                      // count as distance too.
                      t.PlaceAt(OwnX, OwnY - 151);
                    },
                    TooFar,
                    1500,
                    {}},
        RequestCase{"join_on_the_arena_final",
                    4,
                    [](TPlayers& t) {
                      t.FightState = 1;
                      Player->MapNo = 49909;
                    },
                    "สถานที่นี้ห้ามเข้าร่วมต่อสู้",
                    1200,
                    {}},
        RequestCase{"join_from_the_watch_tower",
                    4,
                    [](TPlayers& t) {
                      t.FightState = 1;
                      Player->GuardPostKind = 2;
                    },
                    "เฝ้ารักษาหอระวังภัย ไม่สามารถเข้าร่วมต่อสู้",
                    2000,
                    {}},
        RequestCase{"event_pk_sends",
                    0,
                    [](TPlayers&) { Player->EventFightMode = 2; },
                    "",
                    0,
                    {Body10(21, TargetId)}},
        RequestCase{"event_pk_in_pk_mode_too",
                    1,
                    [](TPlayers&) { Player->EventFightMode = 2; },
                    "",
                    0,
                    {Body10(21, TargetId)}},
        RequestCase{"event_pk_far_is_silent",
                    0,
                    [](TPlayers& t) {
                      Player->EventFightMode = 2;
                      // The same request goes out at 100 px. At 200 it is dropped without the
                      // message that an ordinary PK shows.
                      t.PlaceAt(OwnX + 200, OwnY);
                    },
                    "",
                    0,
                    {}},
        RequestCase{"event_pk_on_a_sky_god",
                    0,
                    [](TPlayers& t) {
                      Player->EventFightMode = 2;
                      // Both 300 here and 120 in the ordinary PK row count as sky gods, while the
                      // usual target id 4242 does not.
                      t.Id = 300;
                    },
                    "ไม่สามารถ Pk เทพสวรรค์",
                    1000,
                    {}},
        RequestCase{"siege_pk_outside_a_siege_war_is_silent", 0, [](TPlayers&) {}, "", 0, {}},
        // The survival battlefield is an arena, not an event fight: a PK click there is the
        // plain duel, and a plain click asks for nothing.
        RequestCase{"pk_on_the_survival_battlefield",
                    1,
                    [](TPlayers&) { EnterSurvivalBattlefield(); },
                    "",
                    0,
                    {Body2(2, TargetId)}},
        RequestCase{"a_plain_click_on_the_survival_battlefield",
                    0,
                    [](TPlayers&) { EnterSurvivalBattlefield(); },
                    "",
                    0,
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A click on map NPC 4, a general standing 100 px from the player, in the mouse mode.
class MapNpcFightRequests : public PlayerFightRequests {
 protected:
  static constexpr int32_t NpcNumber = 4, NpcId = 20123;
  // Pick ids of the map NPCs follow the 800 of the players.
  static constexpr int32_t NpcPick = 800 + NpcNumber;
  void SetUp() override {
    PlayerFightRequests::SetUp();
    npc_.Id = NpcId;
    // 100 px on each axis is about 141 px in a straight line, still under 150.
    npc_.PlaceAt(OwnX + 100, OwnY + 100);
    // The global table borrows the fixture's own NPC, so TearDown must clear the entry before npc_
    // is destroyed.
    MapNpcs[NpcNumber] = &npc_;
  }
  void TearDown() override {
    MapNpcs[NpcNumber] = nullptr;
    PlayerFightRequests::TearDown();
  }
  std::vector<std::string> ClickNpc(uint8_t mode) { return ClickPick(NpcPick, mode); }
  TMapNpc npc_;
};

TEST_F(MapNpcFightRequests, APkOnAGeneralSendsKindThreeWithItsNumber) {
  // The length 3 is given explicitly. The body is 11, 2, 3, the id 20123 and the number 4 as two
  // bytes, nine bytes in all.
  const std::string pk = std::string("\x0B\x02\x03", 3) + TFConnect::LongToStr4(NpcId) +
                         TFConnect::WordToStr2(NpcNumber);
  EXPECT_EQ(ClickNpc(1), std::vector<std::string>{pk});
}

TEST_F(MapNpcFightRequests, APkOnAGeneralIsRefusedWhereThePlaceForbidsIt) {
  const char* const text = "สถานที่นี้ห้าม PK ขุนพล";
  // Each entry pairs one forbidding condition with its display time. The PK flag shows 1500 ms
  // here, against 1200 for a PK on a player.
  const std::vector<std::pair<std::function<void()>, uint32_t>> cases{
      {[] { Player->MapNo = 12406; }, 1200u},
      {[] { ServerNo = 95; }, 1200u},
      {[] { Player->PkFlag = 1; }, 1500u},
      {[] { Player->MapNo = 12180; }, 1500u},
  };
  for (const auto& [prepare, ms] : cases) {
    // All cases run inside one test, so the previous one's change is undone first; otherwise an
    // earlier refusal could answer for the case at hand.
    Player->MapNo = 1;
    ServerNo = 0;
    Player->PkFlag = 0;
    // Without hiding the panel, a case that shows nothing would pass on the text left by the case
    // before it.
    Px_MsgPanel->Hide();
    prepare();
    EXPECT_TRUE(ClickNpc(1).empty());
    EXPECT_EQ(Shown(), Squeezed(cp874(text)));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, ms);
  }
  // The cultivation scene stands apart from the loop because its text differs; its display time is
  // not checked.
  Player->MapNo = 11423;
  Player->PkFlag = 0;
  ServerNo = 0;
  EXPECT_TRUE(ClickNpc(1).empty());
  EXPECT_EQ(Shown(), Squeezed(cp874("ฉากบำเพ็ญพรตห้าม PK")));
}

TEST_F(MapNpcFightRequests, JoiningAFightingGeneralSendsItsIdAndNumber) {
  // The refused click leaves nothing behind for the second one, as ClickPick counts the queue
  // afresh on each call.
  EXPECT_TRUE(ClickNpc(4).empty()) << "it is not fighting";
  npc_.FightState = 1;
  // Joining a general has its own body: 11, 3, the id and the number, eight bytes with no kind
  // byte. Joining a player uses 11, 2 with kind 5.
  const std::string join =
      std::string("\x0B\x03", 2) + TFConnect::LongToStr4(NpcId) + TFConnect::WordToStr2(NpcNumber);
  EXPECT_EQ(ClickNpc(4), std::vector<std::string>{join});
}

struct AutoFightCase {
  const char* name;
  std::function<void()> prepare;
  bool allowed;
};
void PrintTo(const AutoFightCase& c, std::ostream* os) {
  *os << c.name;
}
class AutoFightHere : public PlayerFightRequests,
                      public ::testing::WithParamInterface<AutoFightCase> {};

TEST_P(AutoFightHere, FollowsTheMapTheServerAndTheEventFight) {
  // The case changes the globals after SetUp, and the answer is read straight afterwards, so it
  // must follow their current values.
  GetParam().prepare();
  EXPECT_EQ(FightManage->AutoFightAllowedHere(), GetParam().allowed);
}

// The plain map shows that the fixture itself allows auto fight, so each false comes from the one
// value its case changes. The survival battlefield stays allowed, unlike maps 10991 and 49909.
INSTANTIATE_TEST_SUITE_P(
    Fight, AutoFightHere,
    ::testing::Values(AutoFightCase{"plain_map", [] {}, true},
                      AutoFightCase{"arena", [] { Player->MapNo = 10991; }, false},
                      AutoFightCase{"arena_final", [] { Player->MapNo = 49909; }, false},
                      AutoFightCase{"cross_server", [] { ServerNo = 190; }, false},
                      AutoFightCase{"event_fight", [] { Player->EventFightMode = 2; }, false},
                      AutoFightCase{"survival_battlefield", [] { EnterSurvivalBattlefield(); },
                                    true}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
