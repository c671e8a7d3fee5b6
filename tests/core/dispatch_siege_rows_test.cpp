// The server messages of characters, arena notices, cities and the siege war (codes 32, 33, 37,
// 38, 41 and 64) sent over the scripted server's socket to the real owners: one walk of every
// row with its owner's effect and the texts with their display times, the sub-codes no row
// takes, and every body cut at every length or lying about its counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/frame_globals.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "games/me_extractor.h"
#include "games/water_manage.h"
#include "hud/option_form.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "tests/kit/message_text.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/wire_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace siege_rows_test {
namespace {

// The two ids must differ: messages name their target by id, and the rows check that one meant for
// the other player leaves the local one alone.
constexpr int32_t SiegeOwnId = 5000;
constexpr int32_t SiegeOtherId = 7001;
// A chariot figure of kind 2 in the fixture's NPC table.
constexpr int32_t SiegeRam = 20159;

// The index picks the slot in NpcHumans, so SiegeChariot(3) ends up in NpcHumans[3], and 420 is
// the X found there. The body starts with two bytes of code and sub-code; the hostile bodies cut
// these off a second one to append it as a further record.
std::string SiegeChariot(uint8_t index) {
  return TBodyBuilder(41, 1).U8(index).I32(SiegeRam).U16(100).U32(77).I32(420).I32(320).LText(
      "Ram");
}
// Laid out like the chariot helper, but for ObjectHumans: the index is the slot, and 400 and 300
// are the place.
std::string SiegeObject(uint8_t index) {
  return TBodyBuilder(41, 20).U8(index).I32(0).U16(400).U16(300).U8(0);
}
// An entry that makes "Lions" the owner of the city. Tests that need an occupied city send this
// first, since the owner's name is kept by CityManage and read by later messages.
std::string SiegeCityEntry(uint8_t city) {
  TBodyBuilder b(41, 5);
  b.U8(city).U8(2).U8(0).LText("Lions");
  // Eight ids stand between the two names, each different from the others.
  for (uint32_t id : {11, 12, 13, 14, 21, 22, 23, 24}) b.U32(id);
  b.U32(700).LText("Wolves").U32(800);
  return b;
}

// Another player standing on the map, and that player as the map holds it.
TPlayers* SiegeOther() {
  // The player is entered under an id of its own and given a place, so that messages naming
  // SiegeOtherId find someone.
  TPlayers* p = HumManage->EnterPlayer(SiegeOtherId);
  p->PlaceAt(300, 300);
  return p;
}
TPlayers* SiegeOtherOnMap() {
  // Looks the player up afresh by id, so a test sees what the table holds now and not a pointer
  // kept from before. Index 0 means that nobody has the id.
  const int32_t k = HumManage->IndexOfId(SiegeOtherId);
  return k == 0 ? nullptr : Players[size_t(k)];
}

// A running fight whose field seats a fighter of the other player's id on (2, 2).
void SiegeFighter() {
  // Leaves a new field in the global; the fixture's tear-down deletes it, so a test must not call
  // this twice or delete the field itself.
  FightField = new TFightField(3, 0);
  // A throwaway figure that gives the seat its id and kind; the fighter is matched to the other
  // player by that id.
  THuman h(-1);
  h.Id = SiegeOtherId;
  h.Kind = 2;
  uint8_t mode = 1;
  FightField->PlaceHuman(h, 2, 2, 0, false, TFightValues{100, 50, 100, 50, 10, 1}, mode);
}
// Finds the fighter by its cell, so SiegeFighter must have run before; there is no check for a
// missing field.
const TFightHum& SiegeSeated() {
  return *FightField->Fighters[size_t(FightField->FighterAt(2, 2))];
}

// Sets up the world that the siege messages act on, with a scripted server at the far end of a
// socket. Tests describe bodies, Deliver carries them through the connection and the queue, and
// the effects are read from the global owners.
class SiegeRows : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    // A table with one entry is enough: the chariot bodies name this id, and the chariot's name,
    // look and kind depend on the table having it.
    NpcEntry ram;
    ram.npcId = uint16_t(SiegeRam);
    ram.name = "Ram";
    ram.look = 159;
    ram.hp = 100;
    const std::vector<uint8_t> file = NpcFile({ram});
    // The bytes are copied by range, so zero bytes inside the table survive. The file has to be on
    // disk before the load that follows.
    folder_.Write("Npc.Dat", std::string(file.begin(), file.end()));
    Own(FNpc).LoadFromFile((folder_.Path() / "Npc.Dat").string());
    // Open ground of 100 x 75 cells, where the chariots and object characters stand and walk.
    Own(Map, nullptr, "");
    Map->GridColumns = 100;
    Map->GridRows = 75;
    for (auto& column : Map->Cells) column.fill(0);
    OwnLocalPlayer();
    Player->Id = SiegeOwnId;
    Player->PlaceAt(400, 300);
    // The trail is filled with the spot the player stands on, so it holds no places from
    // elsewhere.
    Player->Trail.fill({400, 300});
    Own(HumManage);
    Own(WHumManage);
    // The characters are cleared before the cache and the player table are freed, as clearing
    // still works through the managers and their tables.
    AtTearDown([] {
      HumManage->ClearNpcs();
      HumManage->ClearObjectHumans();
      HumManage->ClearPlayers();
      TWHumManage::FreeCache();
      THumManage::FreePlayerTable();
    });
    TWHumManage::MakeEntry(0);
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(OrganManage);
    Own(CityManage);
    Own(Hx_OptionForm);
    Own(Tq_MEExtractor);
    Own(WaterManage);
    Own(px_MapFrame);
    // Only some rows start a fight; for the others the pointer is null and the delete does
    // nothing. Setting it back to null keeps the next test from finding a field that is gone.
    AtTearDown([] {
      delete FightField;
      FightField = nullptr;
    });
    // The global slot borrows a member of this fixture, so it is emptied at tear-down; otherwise
    // it would point into a destroyed object.
    MapNpcs[1] = &eventNpc_;
    AtTearDown([] { MapNpcs[1] = nullptr; });
    FCtrl->LoggedIn = 1;
    // Connecting comes last, so all the owners stand before the first message can come in.
    Connect();
  }

  // The server sends the bodies; ticks dispatch them all, as many a tick as the pump takes.
  void Deliver(const std::vector<std::string>& bodies) {
    // All bodies are sent and then awaited in the queue before the ticks below start, so none can
    // arrive after the loop has ended.
    for (const std::string& body : bodies) server_->Reply(body);
    ASSERT_TRUE(Until([&] { return RevQueue->Count() >= int(bodies.size()); }));
    // One tick more than there are bodies is the most allowed: 64 bodies get up to 65 ticks. A
    // pump that stops taking messages ends in the failed count below and not in an endless loop. A
    // failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    for (size_t k = 0; k <= bodies.size() && RevQueue->Count() > 0; ++k) Tick();
    ASSERT_EQ(RevQueue->Count(), 0);
  }

  // Gives the empty string for a shut panel, so a comparison with "" also accepts an open panel
  // with no text.
  static std::string Panel() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  static std::vector<std::string> ChatLines() {
    std::vector<std::string> lines;
    for (const auto& m : TalkMsgForm->List->Messages) lines.push_back(m.Text);
    return lines;
  }

  // Holds the NPC table written in SetUp and lives as long as the test.
  TempFolder folder_;
  TMapNpc eventNpc_{801};
};

// One row: what stands on the map first (the messages that put it there come over the same
// socket), the message, the owner's effect, and the texts: the message panel's with its
// display time, the chat lines' endings.
struct SiegeRow {
  const char* name;
  std::vector<std::string> before;
  // May be left empty, as the walk tests it before calling. It runs before the messages in the
  // field above are sent.
  std::function<void()> arrange;
  std::string body;
  // Must hold a callable even when there is nothing to check, hence the empty lambdas in the
  // table: the walk calls it without a test, and calling an empty std::function throws.
  std::function<void()> effect;
  const char* panel;  // UTF-8; null: the panel stays shut; a leading '^' matches the start only
  // Compared only when a panel text is given; the other rows write 0.
  uint32_t ms;
  // The number of new lines must match exactly, so an empty list means that the message adds no
  // chat at all.
  std::vector<std::string> chat;  // code-page endings of the new chat lines, in order
};
void PrintTo(const SiegeRow& r, std::ostream* os) {
  *os << r.name;
}

class SiegeRowWalk : public SiegeRows, public ::testing::WithParamInterface<SiegeRow> {};

TEST_P(SiegeRowWalk, ReachesItsOwnerAndShowsItsTexts) {
  const SiegeRow& r = GetParam();
  // Players and fights are arranged first, so the preparing messages already meet them.
  if (r.arrange) r.arrange();
  if (!r.before.empty()) Deliver(r.before);
  // The preparing messages may have left texts of their own; panel and chat are emptied so that
  // what is found later comes from the row's message.
  Px_MsgPanel->Hide();
  TalkMsgForm->List->Messages.clear();
  // Moves the time on between the preparation and the message, which lets the countdown row tell a
  // stamp taken at dispatch from an older one.
  clock_->Advance(4321);
  Deliver({r.body});
  r.effect();
  if (!r.panel) {
    EXPECT_EQ(Panel(), "");
  } else if (r.panel[0] == '^') {
    // The lines of these texts are pinned by the test after the walk.
    const std::string start = cp874(r.panel + 1);
    // The visibility is checked by itself here, as only the start of the text is compared.
    EXPECT_TRUE(Px_MsgPanel->Visible);
    EXPECT_EQ(Panel().substr(0, start.size()), start);
    EXPECT_EQ(Px_MsgPanel->DisplayTime, r.ms);
  } else {
    EXPECT_EQ(Panel(), cp874(r.panel));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, r.ms);
  }
  const std::vector<std::string> lines = ChatLines();
  // An ASSERT, because the loop below indexes both lists with the same number.
  ASSERT_EQ(lines.size(), r.chat.size());
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& want = r.chat[k];
    // The subtraction in the next line is unsigned; for a line shorter than the wanted ending it
    // would wrap and substr would throw.
    ASSERT_GE(lines[k].size(), want.size()) << k;
    // Only the ending is compared, so whatever the chat puts in front of the text is left open.
    EXPECT_EQ(lines[k].substr(lines[k].size() - want.size()), want) << k;
  }
  EXPECT_TRUE(server_->Received().empty()) << "no row answers the server";
}

// Each rank is a count followed by that many group ids: 1 and 7, then 0, then 2 with 8 and 9. The
// empty rank gives no chat line, so the row expects two lines, for ranks 1 and 3.
std::string SiegeArenaRanks() {
  // Rank 1 holds group 7, rank 2 none, rank 3 groups 8 and 9.
  return TBodyBuilder(37, 5).U32(1).I32(7).U32(0).U32(2).I32(8).I32(9);
}
// A report on city 1. The numbers rise from 1 to 7, so fields put in the wrong order would show.
std::string SiegeCityInfo() {
  return TBodyBuilder(41, 11).U8(1).LText("Lions").I32(1).I32(2).I32(3).I32(4).I32(5).U16(6).U16(7);
}
std::string SiegeOccupiers() {
  std::string text;
  // Builds the whole expected panel from the city table, one line for each of cities 1 to 5. Only
  // city 1 is given an owner by the message sent before, so the other four read as held by nobody.
  for (size_t c = 1; c <= 5; ++c)
    text +=
        CityTable[c].Name + ": " + (c == 1 ? std::string("Lions") : cp874("ไม่มีคนยึดครอง")) + "\r";
  return text;
}

// 32/1 for the other player, who stands on the map and sits in a running fight, in a fight state
// of the local player: the emotion the map character and the fighter then show.
SiegeRow SiegeEmotionRow(const char* name, uint8_t fightState, uint8_t onMap, uint8_t inFight) {
  // Three rows differ only in the fight state, so they share this builder. The lambdas capture by
  // value because they run long after this function has returned.
  return SiegeRow{name,
                  {},
                  [fightState] {
                    SiegeOther();
                    // The fighter is seated in all three rows, even where it must stay unchanged,
                    // so that showing the emotion in the wrong place can be noticed.
                    SiegeFighter();
                    Player->FightState = fightState;
                  },
                  TBodyBuilder(32, 1).I32(SiegeOtherId).U8(104),
                  [onMap, inFight] {
                    EXPECT_EQ(SiegeOtherOnMap()->EmotionNo, onMap);
                    EXPECT_EQ(SiegeSeated().EmotionNo, inFight);
                    // The message names the other player, so the local one keeps 0 in each state.
                    EXPECT_EQ(Player->EmotionNo, 0);
                  },
                  nullptr,
                  0,
                  {}};
}

// The emotion rows show the routing: in state 0 the 104 goes to the character on the map, in state
// 1 to the fighter, and in state 4 to neither. Rows that move, mount or remove something send the
// message that creates it first. The names become test names, so they must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SiegeRowWalk,
    ::testing::Values(
        SiegeEmotionRow("emotion_on_the_map", 0, 104, 0),
        SiegeEmotionRow("emotion_while_watching_a_fight", 4, 0, 0),
        SiegeEmotionRow("emotion_in_a_fight_shows_on_the_fighter", 1, 0, 104),
        SiegeRow{"action",
                 {},
                 [] { SiegeOther(); },
                 TBodyBuilder(32, 2).I32(SiegeOtherId).U8(27),
                 [] { EXPECT_EQ(SiegeOtherOnMap()->Pose, 27); },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"refusal_pk_two_blanks", {}, {}, TBodyBuilder(33, 1).U8(1), [] {},
                 "ฝ่ายตรงข้ามยังไม่เปิดสวิทช์  PK", 2000, {}},
        SiegeRow{"refusal_scene", {}, {}, TBodyBuilder(33, 1).U8(8), [] {},
                 "ฉากนี้ไม่สามารถเข้าร่วมต่อสู้", 2000, {}},
        SiegeRow{"refusal_past_the_texts", {}, {}, TBodyBuilder(33, 1).U8(9), [] {}, nullptr, 0,
                 {}},
        SiegeRow{"server_switches",
                 {},
                 {},
                 TBodyBuilder(33, 2).U8(0).U8(1),
                 [] {
                   // The two bytes differ, 0 and 1, so a swap of the switches would fail.
                   EXPECT_EQ(Hx_OptionForm->ServerSwitch1, 0);
                   EXPECT_EQ(Hx_OptionForm->ServerSwitch2, 1);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"arena_title", {}, {}, TBodyBuilder(37, 1).I32(SiegeOwnId).U16(513),
                 [] { EXPECT_EQ(Player->ArenaTitle, 513); }, nullptr, 0, {}},
        SiegeRow{"arena_rank", {}, {}, TBodyBuilder(37, 2).I32(SiegeOwnId).U8(4),
                 [] { EXPECT_EQ(Player->ArenaRank, 4); }, nullptr, 0, {}},
        SiegeRow{"arena_notice",
                 {},
                 {},
                 TBodyBuilder(37, 3).U8(1),
                 [] {},
                 nullptr,
                 0,
                 {cp874("ผู้เล่นที่รักทุกท่าน,เวลาประลองมาถึงแล้ว,เชิญทุกท่านเข้าสู่เวทีประลองร่วม"
                        "ต่อสู้ได้ ณ บัดนี้!")}},
        SiegeRow{"arena_none", {}, {}, TBodyBuilder(37, 4).U8(1).I32(SiegeOwnId), [] {}, nullptr,
                 0, {}},
        SiegeRow{"arena_ranks",
                 {},
                 {},
                 SiegeArenaRanks(),
                 [] {},
                 nullptr,
                 0,
                 {cp874("ลำดับที่1ที่:  ลำดับที่7กลุ่ม "),
                  cp874("ลำดับที่3ที่:  ลำดับที่8กลุ่ม ลำดับที่9กลุ่ม ")}},
        SiegeRow{"arena_wins", {}, {}, TBodyBuilder(37, 6).I32(SiegeOwnId).U8(5),
                 [] { EXPECT_EQ(Player->ArenaWins, 5); }, nullptr, 0, {}},
        SiegeRow{"cultivation", {}, {}, TBodyBuilder(38, 1).U32(50),
                 [] { EXPECT_EQ(Player->CultivationPoints, 50); }, "ค่าบำเพ็ญพรตเพิ่มขึ้น50", 2000,
                 {}},
        SiegeRow{"chariots",
                 {},
                 {},
                 SiegeChariot(3),
                 [] {
                   // Stops the lambda before the null pointer is used; the walk itself carries on
                   // with the panel and chat checks.
                   ASSERT_NE(NpcHumans[3], nullptr);
                   EXPECT_EQ(NpcHumans[3]->ChariotKind, 2);
                   EXPECT_EQ(NpcHumans[3]->X, 420);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"chariot_riders",
                 {SiegeChariot(3)},
                 {},
                 TBodyBuilder(41, 2).I32(SiegeOwnId).U8(3),
                 [] {
                   // Both sides of the ride are checked, the player's flag and the rider noted on
                   // the chariot in slot 3; they have to change together.
                   EXPECT_TRUE(Player->RidingChariot);
                   EXPECT_EQ(NpcHumans[3]->RiderId, SiegeOwnId);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"chariot_leavers",
                 {SiegeChariot(3), TBodyBuilder(41, 2).I32(SiegeOwnId).U8(3)},
                 {},
                 TBodyBuilder(41, 3).I32(SiegeOwnId),
                 [] {
                   // The message names only the rider, so the chariot has to be found from the
                   // player's id and freed along with the flag.
                   EXPECT_FALSE(Player->RidingChariot);
                   EXPECT_EQ(NpcHumans[3]->Occupied, 0);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"siege_sides",
                 {},
                 {},
                 TBodyBuilder(41, 4).U32(40).U8(1).U32(41),
                 [] {
                   // The 1 between the ids is the number of allies that follow, here just army 41.
                   EXPECT_EQ(CityManage->DefenderArmyId, 40u);
                   EXPECT_EQ(CityManage->AllyArmyId, 41u);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"city_owners", {}, {}, SiegeCityEntry(1),
                 [] { EXPECT_EQ(CityManage->Cities[1].OwnerName, "Lions"); }, nullptr, 0, {}},
        SiegeRow{"city_refusal", {}, {}, TBodyBuilder(41, 6).U8(1), [] {},
                 "ท่านไม่สามารถเข้าเมืองนี้", 1200, {}},
        SiegeRow{"chariot_states", {SiegeChariot(3)}, {}, TBodyBuilder(41, 7).U8(3).U8(0),
                 [] { EXPECT_EQ(NpcHumans[3], nullptr); }, nullptr, 0, {}},
        SiegeRow{"clear_npcs",
                 {SiegeChariot(3)},
                 {},
                 TBodyBuilder(41, 8),
                 [] {
                   // The slot and the count are both checked, as a cleared table with a stale
                   // count would be half done.
                   EXPECT_EQ(NpcHumans[3], nullptr);
                   EXPECT_EQ(HumManage->NpcCount, 0);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"siege_announcement",
                 {},
                 {},
                 TBodyBuilder(41, 9).U8(1),
                 [] {},
                 nullptr,
                 0,
                 {cp874("ผู้เล่นที่รักทุกท่าน,สงครามโจมตีเมืองใกล้เริ่มแล้ว,ทุกท่านโปรดรีบเตรียมตัวให้"
                        "พร้อมนะ!")}},
        SiegeRow{"siege_cart_reward_runs_the_digits_in", {}, {}, TBodyBuilder(41, 10).U16(1500),
                 [] {}, "ทำลายรถศึกฝ่ายโจมตี,แม่ทัพได้รับ1500ทอง", 2000, {}},
        SiegeRow{"city_information", {}, [] { Player->MapNo = CityTable[1].CityMap; },
                 SiegeCityInfo(), [] {}, "^", 15000, {}},
        SiegeRow{"siege_zone", {}, {}, TBodyBuilder(41, 12).U8(3),
                 [] { EXPECT_EQ(Player->ChariotByte, 3); }, nullptr, 0, {}},
        SiegeRow{"party_jump",
                 {},
                 {},
                 TBodyBuilder(41, 13).I32(SiegeOwnId).I32(900).I32(700).U8(1),
                 [] {
                   // The place is set at once, without a walk, and the last byte of the body goes
                   // to ChariotByte.
                   EXPECT_EQ(Player->X, 900);
                   EXPECT_EQ(Player->Y, 700);
                   EXPECT_EQ(Player->ChariotByte, 1);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"chariot_request_answered", {}, [] { Player->ChariotRequestPending = 1; },
                 TBodyBuilder(41, 14), [] { EXPECT_EQ(Player->ChariotRequestPending, 0); },
                 nullptr, 0, {}},
        SiegeRow{"occupiers", {SiegeCityEntry(1)}, {}, TBodyBuilder(41, 15), [] {}, "^", 15000,
                 {}},
        SiegeRow{"objects", {}, {}, SiegeObject(3),
                 [] {
                   // Guards the next line against an object that was not made.
                   ASSERT_NE(ObjectHumans[3], nullptr);
                   EXPECT_EQ(ObjectHumans[3]->X, 400);
                 },
                 nullptr, 0, {}},
        SiegeRow{"object_move", {SiegeObject(3)}, {}, TBodyBuilder(41, 21).U8(3).U16(480).U16(300),
                 [] { EXPECT_EQ(ObjectHumans[3]->TargetX, 480); }, nullptr, 0, {}},
        SiegeRow{"object_remove", {SiegeObject(3)}, {}, TBodyBuilder(41, 22).U8(3),
                 [] { EXPECT_EQ(ObjectHumans[3], nullptr); }, nullptr, 0, {}},
        SiegeRow{"extractor_counts",
                 {},
                 {},
                 TBodyBuilder(41, 23).U8(1).U8(5).U8(6).U8(9),
                 [] {
                   // The body holds pairs of slot and count. The first, 1 and 5, fills slot 1.
                   EXPECT_EQ(Tq_MEExtractor->Remaining[1], 5);
                   // The second pair, 6 and 9, must change none of the slots, so everything after
                   // slot 1 still has to be 0.
                   for (size_t k = 2; k < Tq_MEExtractor->Remaining.size(); ++k)
                     EXPECT_EQ(Tq_MEExtractor->Remaining[k], 0) << k;
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"countdown_stamped_at_dispatch",
                 {},
                 {},
                 TBodyBuilder(41, 50).U8(30),
                 [] {
                   EXPECT_EQ(Player->CountdownSeconds, 30);
                   // The time has not moved since the message was taken, so the stamp must equal
                   // the present tick; the check against 0 rules out a stamp that was not set.
                   EXPECT_EQ(Player->CountdownTick, GetTickCount());
                   EXPECT_NE(Player->CountdownTick, 0u);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"siege_participants", {}, {}, TBodyBuilder(41, 51).I32(SiegeOwnId),
                 [] { EXPECT_EQ(Player->SiegeFlag, 1); }, nullptr, 0, {}},
        SiegeRow{"city_levels",
                 {},
                 {},
                 TBodyBuilder(41, 52).U8(2).U8(1).U8(2).U8(3).U8(0).U8(1).U8(2),
                 [] {
                   // After the city number come six levels, 1 2 3 0 1 2, stored from index 1. The
                   // first and the last are checked, which pins both the start and the length of
                   // the run.
                   EXPECT_EQ(CityManage->Cities[2].Development[1], 1);
                   EXPECT_EQ(CityManage->Cities[2].Development[6], 2);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"ship_damage_values",
                 {},
                 {},
                 TBodyBuilder(64, 1).U8(1).U8(4).U16(5).U16(6).U16(7).I32(1).I32(2),
                 [] {
                   // 5, 6 and 7 are three 16-bit fields after two leading bytes; being different,
                   // they show that each one reaches its own value.
                   EXPECT_EQ(WaterManage->PendingSailorLoss, 5);
                   EXPECT_EQ(WaterManage->PendingArmourLoss, 6);
                   EXPECT_EQ(WaterManage->PendingArmsCost, 7);
                 },
                 nullptr,
                 0,
                 {}},
        SiegeRow{"map_ping", {}, {}, TBodyBuilder(64, 2).U32(123456),
                 [] { EXPECT_EQ(px_MapFrame->SmallMap.PingId, 123456u); }, nullptr, 0, {}},
        SiegeRow{"event_npc_hit_points", {}, {}, TBodyBuilder(64, 3).U8(1).U16(40),
                 [] { EXPECT_EQ(MapNpcs[1]->Hp, 40); }, nullptr, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SiegeRows, CityInformationAndOccupiersFillThePanelLineByLine) {
  Player->MapNo = CityTable[1].CityMap;
  // The entry has to come first: the list of occupiers is written from the owners known when 41/15
  // is handled.
  Deliver({SiegeCityEntry(1), TBodyBuilder(41, 15)});
  EXPECT_EQ(Panel(), SiegeOccupiers());
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 15000u);
  Deliver({SiegeCityInfo()});
  // Only the first line is pinned here, the city's name with its line end. The panel still held
  // the list of occupiers, so this also shows that the old text was replaced.
  EXPECT_EQ(Panel().substr(0, CityTable[1].Name.size() + 1), CityTable[1].Name + "\r");
}

// The sub-codes of the table's codes that no row takes.
std::vector<std::string> SiegeUnlistedBodies() {
  // Repeats the sub-codes that the rows take. A sub-code that gets a row must be added here too,
  // or the test below will send it and expect no effect.
  const std::vector<std::pair<uint8_t, std::set<int>>> listed = {
      {32, {1, 2}},
      {33, {1, 2}},
      {37, {1, 2, 3, 4, 5, 6}},
      {38, {1}},
      {41, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 50, 51, 52}},
      {64, {1, 2, 3}}};
  // Six codes with 256 sub-codes each make 1536, less the 36 listed, so 1500 bodies come out. Each
  // carries an id, a small number, 1500 and another small number, so a row reached by mistake
  // would have something to act on.
  std::vector<std::string> bodies;
  for (const auto& [code, subs] : listed)
    for (int sub = 0; sub <= 255; ++sub)
      if (!subs.count(sub))
        bodies.push_back(TBodyBuilder(code, uint8_t(sub)).I32(SiegeOwnId).U8(1).U16(1500).U8(3));
  return bodies;
}

TEST_F(SiegeRows, SubCodesNoRowTakesDoNothing) {
  SiegeOther();
  // A chariot, an object and an owned city are put in place, so that a stray removal or overwrite
  // can be seen and not only a stray addition.
  Deliver({SiegeChariot(3), SiegeObject(3), SiegeCityEntry(1)});
  // Raised so that a stray answer to the request, which lowers it, would show.
  Player->ChariotRequestPending = 1;
  Px_MsgPanel->Hide();
  TalkMsgForm->List->Messages.clear();
  const std::vector<std::string> bodies = SiegeUnlistedBodies();
  // Sent in batches of 64 to keep the queue short: 1500 bodies take 23 full batches and one of 28,
  // whose end std::min holds to the size of the list.
  for (size_t at = 0; at < bodies.size(); at += 64)
    Deliver(std::vector<std::string>(bodies.begin() + long(at),
                                     bodies.begin() + long(std::min(at + 64, bodies.size()))));
  EXPECT_EQ(Panel(), "");
  EXPECT_TRUE(ChatLines().empty());
  EXPECT_TRUE(server_->Received().empty());
  // What was put on the map before must still be there; a stray 41/8 or 41/22 would have removed
  // it.
  EXPECT_NE(NpcHumans[3], nullptr);
  EXPECT_NE(ObjectHumans[3], nullptr);
  EXPECT_EQ(SiegeOtherOnMap()->EmotionNo, 0);
  EXPECT_EQ(Player->ChariotByte, 0);
  EXPECT_EQ(Player->ChariotRequestPending, 1);
  // The values from here on are those the fixture starts with, each one a target of some row in
  // the table above.
  EXPECT_EQ(Player->CountdownTick, 0u);
  EXPECT_EQ(Player->CultivationPoints, 0);
  EXPECT_EQ(Player->ArenaTitle, 0);
  EXPECT_EQ(Player->SiegeFlag, 0);
  EXPECT_EQ(CityManage->DefenderArmyId, 0u);
  EXPECT_EQ(CityManage->Cities[1].OwnerName, "Lions");
  EXPECT_EQ(Hx_OptionForm->ServerSwitch1, 1);
  EXPECT_EQ(WaterManage->PendingSailorLoss, 0);
  EXPECT_EQ(px_MapFrame->SmallMap.PingId, 0u);
  EXPECT_EQ(MapNpcs[1]->Hp, eventNpc_.Hp);
}

// Bodies of every row, some lying about what follows: 37/5 counts past the body, 41/51 ids cut
// in the middle, 41/5 names longer than the body, 41/23 and 64/3 records cut short. Each is
// sent whole and cut at every length; the sanitizers watch every read.
std::vector<std::string> SiegeHostileBodies() {
  // Several bodies name slots at the far ends of their ranges, such as 200, 250 and 255, or put
  // two records in one body by dropping the second one's two leading bytes. Others announce more
  // than follows: 37/5 claims 0xFFFFFFFF groups and holds one, and 41/11 claims a name of 250
  // bytes with five present. The party jump uses both ends of the 32-bit range; the lowest is
  // written as a subtraction because 2147483648 does not fit an int before the minus is applied.
  std::vector<std::string> out = {
      TBodyBuilder(32, 1).I32(SiegeOtherId).U8(104),
      TBodyBuilder(32, 2).I32(SiegeOtherId).U8(27).I32(SiegeOwnId).U8(26).I32(1),
      TBodyBuilder(33, 1).U8(1),
      TBodyBuilder(33, 2).U8(0).U8(1),
      TBodyBuilder(37, 1).I32(SiegeOwnId).U16(513),
      TBodyBuilder(37, 2).I32(SiegeOwnId).U8(4),
      TBodyBuilder(37, 3).U8(10),
      TBodyBuilder(37, 4).U8(1),
      TBodyBuilder(37, 5).U32(0xFFFFFFFFu).I32(7).U32(0x7FFFFFFF),
      SiegeArenaRanks(),
      TBodyBuilder(37, 6).I32(SiegeOwnId).U8(5),
      TBodyBuilder(38, 1).U32(0xFFFFFFFFu),
      SiegeChariot(200) + std::string(SiegeChariot(255)).substr(2),
      TBodyBuilder(41, 2).I32(SiegeOwnId).U8(3).I32(SiegeOtherId).U8(250).U8(7),
      TBodyBuilder(41, 3).I32(SiegeOwnId).I32(SiegeOtherId).U8(1),
      TBodyBuilder(41, 4).U32(40).U8(255).U32(41),
      SiegeCityEntry(1) + std::string(SiegeCityEntry(6)).substr(2),
      TBodyBuilder(41, 5).U8(1).U8(1).U8(0).U8(250).Text("cut"),
      TBodyBuilder(41, 6).U8(255),
      TBodyBuilder(41, 7).U8(3).U8(1).U8(250).U8(0).U8(9),
      TBodyBuilder(41, 8),
      TBodyBuilder(41, 9).U8(4).U8(6).Text("Owls"),
      TBodyBuilder(41, 9).U8(3).U8(0),
      TBodyBuilder(41, 10).U16(65535),
      TBodyBuilder(41, 11).U8(2).U8(250).Text("Lions"),
      TBodyBuilder(41, 12).U8(255),
      TBodyBuilder(41, 13).I32(SiegeOwnId).I32(-2147483647 - 1).I32(2147483647).U8(9),
      TBodyBuilder(41, 14),
      TBodyBuilder(41, 15),
      SiegeObject(10) + std::string(SiegeObject(11)).substr(2) + "\x01\x02",
      TBodyBuilder(41, 21).U8(0).U16(65535).U16(65535),
      TBodyBuilder(41, 22).U8(255),
      TBodyBuilder(41, 23).U8(5).U8(3).U8(0).U8(9).U8(255),
      TBodyBuilder(41, 50).U8(255),
      TBodyBuilder(41, 51).I32(SiegeOwnId).I32(SiegeOtherId).U8(7).U8(0).U8(0),
      TBodyBuilder(41, 52).U8(6).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6),
      TBodyBuilder(41, 52).U8(0).U8(1),
      TBodyBuilder(64, 1).U8(1).U8(4).U16(5).U16(6).U16(7).I32(1).I32(2),
      TBodyBuilder(64, 1).U8(2).U8(4).I32(SiegeOwnId).I32(SiegeOtherId).U16(1).U8(1),
      TBodyBuilder(64, 2).U32(0xFFFFFFFFu),
      TBodyBuilder(64, 3).U8(1).U16(40).U8(255).U16(1).U8(0).U16(2).U8(1)};
  return out;
}

TEST_F(SiegeRows, CutAndLyingBodiesReadNothingOutsideThemselves) {
  SiegeOther();
  // Gives 41/11 and the other city messages a city map to work on, so they are not turned away for
  // the place alone.
  Player->MapNo = CityTable[1].CityMap;
  for (const std::string& body : SiegeHostileBodies()) {
    std::vector<std::string> cuts;
    // The cuts start at 2, so code and sub-code stay and the body still reaches its row; the last
    // one is the whole body. The 7 bytes of the first 32/1 body give six cuts, of lengths 2 to 7.
    for (size_t n = 2; n <= body.size(); ++n) cuts.push_back(body.substr(0, n));
    // Watching and fighting route 32/1 elsewhere: every state sees every cut.
    for (const uint8_t fight : {0, 4}) {
      Player->FightState = fight;
      Deliver(cuts);
    }
    // The loop ends in state 4, so the state is put back before the next body and the final
    // checks.
    Player->FightState = 0;
  }
  // A missing index reads as 0, so a cut body could seem to speak of slot 0. Neither table may
  // have gained an entry there.
  EXPECT_EQ(CityManage->Cities[0].OwnerName, "");
  EXPECT_EQ(ObjectHumans[0], nullptr);
}

}  // namespace
}  // namespace siege_rows_test
