// The fight controller's messages through the dispatcher: the fight start and its records, the
// in-fight messages on the fighters they name, and what a message for an empty cell or outside
// a fight leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "media/light.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/map_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr int32_t ManageOwnId = 5100;
constexpr int32_t ManageOtherId = 7001;
constexpr uint16_t WolfId = 30001;
// Crow and Tiger are in the NPC table but not in the sample fight, so a joiner, a speaker or a
// transformed fighter bearing their name must have got it from the message under test.
constexpr uint16_t BoarId = 30002;
constexpr uint16_t CrowId = 30003;
constexpr uint16_t TigerId = 30004;
// These two are indexes into MapNpcs and ObjectHumans, not ids; the messages carry them as 16-bit
// or 8-bit fields and the checks index the arrays with them.
constexpr size_t ManageMapNpc = 4;
constexpr size_t ManageObject = 2;

NpcEntry Monster(uint16_t id, const char* name, uint16_t look) {
  NpcEntry e;
  e.npcId = id;
  e.name = name;
  e.kind = 6;
  e.look = look;
  e.level = 5;
  e.hp = 80;
  return e;
}

FightCombatant OwnRecord(uint8_t mode, uint8_t row, uint8_t column) {
  FightCombatant c;
  c.mode = mode;
  c.kind = 2;
  c.id = ManageOwnId;
  c.row = row;
  c.column = column;
  c.maxHp = c.hp = 100;
  c.maxSp = c.sp = 50;
  c.level = 10;
  c.element = 3;
  return c;
}

// An hp of 0 makes a dead fighter, as maxHp stays 80. The kind decides how the id is looked up: 6
// and 4 are used here with ids of the NPC table, 2 with a player's id.
FightCombatant Npc(uint8_t kind, int32_t id, uint8_t row, uint8_t column, uint16_t hp = 80) {
  FightCombatant c;
  c.mode = 1;
  c.kind = kind;
  c.id = id;
  c.row = row;
  c.column = column;
  c.maxHp = 80;
  c.hp = hp;
  c.level = 5;
  return c;
}

// The id is that of the player SetUp brings onto the map, which is where the fighter's name
// "Niran" comes from. Both hp values are replaced, since Npc sets 80.
FightCombatant OtherPlayer(uint8_t row, uint8_t column) {
  FightCombatant c = Npc(2, ManageOtherId, row, column);
  c.maxHp = c.hp = 120;
  return c;
}

// The fighters on the field as the player sees them, and what the messages change on them.
std::string FighterState(const TFightHum& f) {
  std::string s =
      std::to_string(f.PlaceIndex()) + ":" + std::to_string(f.Id) + " k" + std::to_string(f.Kind) +
      " @" + std::to_string(f.Row) + "," + std::to_string(f.Column) + " " + std::to_string(f.X) +
      "," + std::to_string(f.Y) + " st" + std::to_string(f.EffectState) + " a" +
      std::to_string(f.Action) + " hp" + std::to_string(f.Hp) + " c" + std::to_string(f.Commanded) +
      " ko" + std::to_string(f.KnockOff) + " " + f.Name + " look" + std::to_string(f.LookNo) +
      " throws" + std::to_string(f.ItemThrows.size()) + " shown" + std::to_string(f.Visible);
  // All icons go in, also those that are off, so a flag set on the wrong icon changes the text.
  for (const TStatusIcon& icon : f.StatusIcons)
    s += " i" + std::to_string(icon.Flag) + "/" + std::to_string(icon.Value);
  return s;
}

// A snapshot to be compared before and after a message. A change to something that is not written
// here goes unnoticed, so state that a new message can touch must be added. It can be called
// without a field too.
std::string FieldState() {
  if (!FightField) return "no field";
  std::string s = "type" + std::to_string(FightField->FightType) + " time" +
                  std::to_string(FightField->CommandTime) + " placed" +
                  std::to_string(FightField->PlacedCount);
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    const TFightHum* f = FightField->Fighter(p);
    if (!f || !f->InUse()) continue;
    const size_t i = size_t(p);
    // The holder numbers follow each other without separators, in the order seals, varies, faints,
    // specs, strongs: a seal of 3 and a faint of 4 give "30400". That serves for comparing, not
    // for reading back.
    s += " | " + FighterState(*f) + " run" + std::to_string(FightField->Attacks[i]->Number) +
         " holders" + std::to_string(FightField->Seals[i]->Number) +
         std::to_string(FightField->Varies[i]->Number) +
         std::to_string(FightField->Faints[i]->Number) +
         std::to_string(FightField->Specs[i]->Number) +
         std::to_string(FightField->Strongs[i]->Number);
    // The slot of the light that a revival switches on. It may hold no light at all, which counts
    // the same as an inactive one.
    const TLight* light = FightField->Attacks[i]->Lights[2].get();
    s += " light" + std::to_string(light ? light->Active : 0);
  }
  // The cells are written apart from the fighters' own rows and columns, so that a move that
  // updates one side and not the other shows up.
  for (int32_t r = 0; r < FieldRows; ++r)
    for (int32_t c = 0; c < FieldColumns; ++c) {
      const TFightCell& cell = FightField->Cells[size_t(r)][size_t(c)];
      if (cell.OccupantId != 0)
        s += " [" + std::to_string(r) + std::to_string(c) + "]" + std::to_string(cell.OccupantId) +
             "/" + std::to_string(cell.OccupantPlace);
    }
  return s;
}

class FightMessages : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    // The field is a global, and a start received while one is open leaves the open one in place.
    // A field left behind would thus decide the outcome of the next test.
    ASSERT_EQ(FightField, nullptr) << "a field an earlier test left open";
    Own(FightManage);
    Own(Px_MsgPanel);
    Own(Px_AskPanel);
    Own(Px_MainStatus);
    Own(Px_InputBar);
    Own(MouseInfo);
    Own(HumManage);
    Own(WHumManage);
    // The file must be written before LoadFromFile below reads it; the names and looks of the
    // monsters on the field come from it.
    folder_.Write("Data\\Npc.Dat",
                  NpcFile({Monster(WolfId, "Wolf", 301), Monster(BoarId, "Boar", 302),
                           Monster(CrowId, "Crow", 303), Monster(TigerId, "Tiger", 304)}));
    Own(FNpc);
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    FCtrl->InWorld = 1;
    // Another player on the map, an event NPC and an object character.
    TLookMessage other;
    other.Id = ManageOtherId;
    // The other player enters on the own player's map, taken from Player rather than written as a
    // number.
    other.MapNo = Player->MapNo;
    other.X = 300;
    other.Y = 200;
    other.Name = "Niran";
    Receive(OtherEnterMessage(other));
    // The target of the 22/4 messages. The fixture owns it and deletes it in TearDown.
    MapNpcs[ManageMapNpc] = new TMapNpc;
    Receive(TBodyBuilder(41, 20).U8(ManageObject).I32(0).U16(100).U16(100).U8(0));
    // Index 0 stands for "not found" here. Without the other player the sample fight would lack
    // its fourth fighter, so SetUp stops at once.
    ASSERT_NE(HumManage->IndexOfId(ManageOtherId), 0);
    // The first character message names the local player; the own player is named afterwards.
    Player->Id = ManageOwnId;
    Player->Name = "Somchai";
    // From here on the memo holds just the lines of the test itself, which is what MemoLines
    // counts.
    Form1->Memo1->Clear();
  }
  // Runs also when an ASSERT ended SetUp early, so each object may be missing: deleting a null
  // pointer does nothing, and HumManage is tested before use. The pointers are set to null because
  // they are globals that the next test looks at.
  void TearDown() override {
    delete FightField;
    FightField = nullptr;
    delete MapNpcs[ManageMapNpc];
    MapNpcs[ManageMapNpc] = nullptr;
    if (HumManage) {
      HumManage->ClearPlayers();
      HumManage->ClearObjectHumans();
    }
    DispatcherTest::TearDown();
  }

  // The own player on (2, 2), a wolf on (1, 2), a dead boar on (0, 1) and the other player on
  // (3, 1): places 0, 1, 2 and 3.
  void StartSampleFight() {
    Receive(FightStartMessage(
        3, 0,
        {OwnRecord(1, 2, 2), Npc(6, WolfId, 1, 2), Npc(6, BoarId, 0, 1, 0), OtherPlayer(3, 1)}));
    // An ASSERT leaves just this function, not the test that called it. Callers therefore wrap the
    // call in ASSERT_NO_FATAL_FAILURE; otherwise they would go on and dereference a null field.
    ASSERT_NE(FightField, nullptr);
    // The start leaves the hold at 2, and no frame loop plays the wipe here to lift it.
    FCtrl->DispatchHold = 0;
    Form1->Memo1->Clear();
  }
  // Dereferences without a check, so it needs an open field and a place on it.
  static TFightHum& At(int32_t place) { return *FightField->Fighter(place); }
  static size_t MemoLines() { return Form1->Memo1->Lines.Count(); }

  ProgramFolder folder_;
};

TEST_F(FightMessages, TheStartPlacesEachRecordOnItsCellFacingTheOtherSide) {
  ASSERT_NO_FATAL_FAILURE(StartSampleFight());
  const TFightHum& own = At(0);
  EXPECT_TRUE(own.InUse());
  EXPECT_EQ(own.Id, ManageOwnId);
  EXPECT_EQ(own.Row, 2);
  EXPECT_EQ(own.Column, 2);
  EXPECT_EQ(own.X, FightField->Cells[2][2].X);
  EXPECT_EQ(own.Y, FightField->Cells[2][2].Y);
  EXPECT_EQ(own.Hp, 100);
  EXPECT_EQ(own.Level, 10);
  const TFightHum& wolf = At(1);
  EXPECT_EQ(wolf.Id, WolfId);
  EXPECT_EQ(wolf.Name, "Wolf");
  EXPECT_EQ(wolf.X, FightField->Cells[1][2].X);
  EXPECT_EQ(wolf.Y, FightField->Cells[1][2].Y);
  // The boar is recorded with 0 of 80 hp; its action is set by the placement itself, without a
  // later message.
  EXPECT_EQ(At(2).Action, ActFall) << "a dead fighter without its entry run lies down";
  EXPECT_EQ(At(3).Id, ManageOtherId);
  EXPECT_EQ(At(3).Name, "Niran");
  EXPECT_EQ(Player->FightState, 1);
  EXPECT_TRUE(Px_MainStatus->SlideIn) << "the status bar slides into its fight layout";
  EXPECT_EQ(Px_MainStatus->SlideStep, 1);
  EXPECT_EQ(FightManage->InspectMode, 0);
}

TEST_F(FightMessages, TheStartHoldsTheMessagesBehindItAndHidesTheLabels) {
  // Sent directly, because StartSampleFight sets the hold back to 0.
  Receive(FightStartMessage(3, 0, {OwnRecord(1, 2, 2), Npc(6, WolfId, 1, 2)}));
  EXPECT_EQ(FCtrl->DispatchHold, 2);
  EXPECT_EQ(FCtrl->HideHumans, 1);
}

TEST_F(FightMessages, AWatcherIsPlacedNowhereAndInspects) {
  Receive(
      FightStartMessage(3, 0, {OwnRecord(4, 255, 255), Npc(6, WolfId, 1, 2), OtherPlayer(2, 2)}));
  ASSERT_NE(FightField, nullptr);
  // Place 0 is kept for the own player even when the record puts it on no cell: the wolf and the
  // other player still get places 1 and 2.
  EXPECT_FALSE(At(0).InUse()) << "no own fighter";
  EXPECT_EQ(At(0).Visible, 0);
  EXPECT_EQ(FightManage->InspectMode, 1);
  EXPECT_EQ(MouseInfo->WorldCursor, 3);
  EXPECT_EQ(Px_MainStatus->SlideStep, 0) << "a watcher's status bar stays";
  EXPECT_EQ(Player->FightState, 4);
  EXPECT_EQ(Player->AutoPillSkip, 1) << "a watched fight counts no fight of the pills";
  EXPECT_EQ(FCtrl->DispatchHold, 2);
  EXPECT_EQ(FCtrl->HideHumans, 1);
  EXPECT_TRUE(At(1).InUse());
  EXPECT_TRUE(At(2).InUse());
}

// The mode as sent, then what must come of it: Player->FightState, the own fighter's Waiting flag
// and Player->AutoPillSkip.
struct ManageModeCase {
  const char* name;
  uint8_t mode;
  uint8_t stored;
  uint8_t waiting;
  uint8_t skip;
};
// GoogleTest calls this to show the parameter in a failure; without it, the raw bytes of the
// struct would be printed.
void PrintTo(const ManageModeCase& c, std::ostream* os) {
  *os << c.name;
}
class FightStartModes : public FightMessages,
                        public ::testing::WithParamInterface<ManageModeCase> {};

TEST_P(FightStartModes, StoreTheModeAsThePlacementLeftIt) {
  const ManageModeCase& c = GetParam();
  Receive(FightStartMessage(3, 0, {OwnRecord(c.mode, 2, 2), Npc(6, WolfId, 1, 2)}));
  ASSERT_NE(FightField, nullptr);
  EXPECT_EQ(Player->FightState, c.stored);
  EXPECT_TRUE(At(0).InUse());
  EXPECT_EQ(At(0).Waiting, c.waiting);
  EXPECT_EQ(Player->AutoPillSkip, c.skip);
  EXPECT_EQ(FightManage->InspectMode, 0);
}

// Modes 5 and 100 both end as state 5 and differ in the Waiting flag: 5 gives 1, 100 gives 0. Mode
// 7 places the fighter like mode 1 but sets AutoPillSkip, as watching does. The names become part
// of the test names and must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, FightStartModes,
                         ::testing::Values(ManageModeCase{"fighting", 1, 1, 0, 0},
                                           ManageModeCase{"joined_waiting", 5, 5, 1, 0},
                                           ManageModeCase{"joined_at_once", 100, 5, 0, 0},
                                           ManageModeCase{"kind_seven", 7, 7, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightMessages, APrayingPlayerStandsUpForTheFight) {
  // Set before the start, since the start itself has to end the action.
  Player->Action = 59;
  Receive(FightStartMessage(3, 0, {OwnRecord(2, 2, 2)}));
  EXPECT_EQ(Player->Action, ActStand);
}

// One in-fight message on the sample fight: the state it leaves, and the same message for the
// empty cell (3, 4) (empty: none) and outside a fight, which change nothing.
struct InFightCase {
  const char* name;
  // Sent in this order; a case may need an earlier body to bring about the state that a later one
  // meets.
  std::vector<std::string> bodies;
  // Runs after the last body, with the sample fight still open. An ASSERT inside ends the check
  // and not the calling test, so nothing that depends on it may follow the call.
  std::function<void()> check;
  std::string emptyCell;  // the message naming the empty cell; empty for messages without one
  // The default does nothing, so that it can be called without asking: calling an empty
  // std::function throws. It runs after the sample fight has started and may use the field.
  std::function<void()> prepare = [] {};
};
void PrintTo(const InFightCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Cell(uint8_t code, uint8_t sub, uint8_t row, uint8_t column) {
  return TBodyBuilder(code, sub).U8(row).U8(column);
}

std::vector<InFightCase> InFightCases() {
  // A plain function pointer, captured by value, so the checks stay valid after this function
  // returns. It looks the field up when called; the cases are built while the tests are being
  // registered, when no fight exists.
  TFightHum& (*at)(int32_t) = [](int32_t p) -> TFightHum& { return *FightField->Fighter(p); };
  return {
      {"leave_plays_the_exit",
       {Cell(11, 1, 1, 2)},
       [at] {
         EXPECT_TRUE(at(1).InUse());
         // Run 6 is the exit. The fighter keeps its place while it plays, so it is still in use
         // right after the message.
         EXPECT_EQ(FightField->Attacks[1]->Number, 6);
         EXPECT_EQ(FightField->Seals[1]->Number, 0) << "the holders were cleared";
       },
       Cell(11, 1, 3, 4),
       [] {
         // The holders are started first, because a number of 0 after the message would prove
         // nothing if they had been idle.
         FightField->Seals[1]->Start(3);
         FightField->Faints[1]->Start(4);
       }},
      {"leave_while_escaping_removes_at_once",
       {Cell(53, 3, 1, 2), Cell(11, 1, 1, 2)},
       [at] {
         // The first body puts the wolf into its escape (state 7); the leave then frees place and
         // cell with no exit run in between.
         EXPECT_FALSE(at(1).InUse());
         EXPECT_EQ(FightField->FighterAt(1, 2), -1);
       },
       Cell(11, 1, 3, 4)},
      {"fight_states_of_the_map",
       {TBodyBuilder(11, 4)
            .U8(2)
            .I32(ManageOtherId)
            .U16(0)
            .U8(3)
            .U8(16)
            .I32(0)
            .U16(ManageObject)
            .U8(5)
            .U8(6)
            .I32(0)
            .U16(7)
            .U8(9)},
       [] {
         // Each record has 8 bytes: kind, 32-bit id, 16-bit index and state. Kind 2 finds the
         // player by id and gives it 3; kind 16 finds the object by index and gives it 5. The
         // third record has another kind and must not disturb the two before it.
         EXPECT_EQ(Players[size_t(HumManage->IndexOfId(ManageOtherId))]->FightState, 3);
         EXPECT_EQ(ObjectHumans[ManageObject]->FightState, 5);
       },
       ""},
      {"fight_type_thirty",
       {Sub(11, 10, 7)},
       [] {
         // The type sets the command time: 7 gives 30, 14 gives 10 and 3 gives 20.
         EXPECT_EQ(FightField->FightType, 7);
         EXPECT_EQ(FightField->CommandTime, 30);
       },
       ""},
      {"fight_type_ten", {Sub(11, 10, 14)}, [] { EXPECT_EQ(FightField->CommandTime, 10); }, ""},
      {"fight_type_twenty",
       {Sub(11, 10, 2), Sub(11, 10, 3)},
       [] {
         // Two types in a row: the later replaces the earlier, and the time goes with it.
         EXPECT_EQ(FightField->FightType, 3);
         EXPECT_EQ(FightField->CommandTime, 20);
       },
       ""},
      {"map_npcs_jump_and_vanish",
       {TBodyBuilder(22, 4).U16(ManageMapNpc).U8(1).U8(0).U16(640).U16(320).U8(2).I32(1500)},
       [] {
         // The duration at the end of the record decides the state: with 1500 it ends at 4 and the
         // duration is kept, while the next case sends the same marker with 0 and stays at 2.
         const TMapNpc& npc = *MapNpcs[ManageMapNpc];
         EXPECT_EQ(npc.X, 640);
         EXPECT_EQ(npc.Y, 320);
         EXPECT_EQ(npc.VanishState, 4) << "the vanishing follows the marker";
         EXPECT_EQ(npc.VanishDuration, 1500u);
       },
       ""},
      {"map_npc_marker_only",
       {TBodyBuilder(22, 4).U16(ManageMapNpc).U8(1).U8(0).U16(64).U16(32).U8(2).I32(0)},
       [] { EXPECT_EQ(MapNpcs[ManageMapNpc]->VanishState, 2); },
       ""},
      {"hp_revives_the_fallen",
       {TBodyBuilder(51, 1).U8(0).U8(1).U8(25).I32(40)},
       [at] {
         // The boar on (0, 1) has 0 hp, so a value of 40 brings it back: the effect state is
         // cleared, it stands up with action 16, and light 10141 starts in slot 2.
         EXPECT_EQ(at(2).Hp, 40);
         EXPECT_EQ(at(2).EffectState, 0);
         EXPECT_EQ(at(2).Action, 16);
         const TLight* light = FightField->Attacks[2]->Lights[2].get();
         ASSERT_NE(light, nullptr);
         EXPECT_EQ(light->Active, 10141);
       },
       TBodyBuilder(51, 1).U8(3).U8(4).U8(25).I32(40)},
      {"hp_of_the_living_is_only_set",
       {TBodyBuilder(51, 1).U8(1).U8(2).U8(25).I32(10).U8(1).U8(2).U8(26).I32(7)},
       [at] {
         // Two records for the wolf in one body: attribute 25 sets Hp from 80 to 10, attribute 26
         // sets Sp to 7. It was alive before, so no revival light may start; a missing light and
         // an inactive one are both accepted.
         EXPECT_EQ(at(1).Hp, 10);
         EXPECT_EQ(at(1).Sp, 7);
         EXPECT_EQ(at(1).Action, 16);
         const TLight* light = FightField->Attacks[1]->Lights[2].get();
         EXPECT_TRUE(!light || light->Active == 0);
       },
       TBodyBuilder(51, 1).U8(3).U8(4).U8(25).I32(10)},
      {"escape", {Cell(53, 3, 1, 2)}, [at] { EXPECT_EQ(at(1).EffectState, 7); }, Cell(53, 3, 3, 4)},
      {"item_throws_queue_on_the_thrower",
       {TBodyBuilder(53, 4).U16(501).U8(2).U8(2).U8(1).U8(2).U8(0).U8(1).U8(9).U8(9)},
       [at] {
         // The body names item 501, the thrower's cell (2, 2) and the targets (1, 2), (0, 1) and
         // (9, 9). The last lies outside the grid and is dropped, which leaves two; entry 1 is the
         // throw at (0, 1).
         ASSERT_EQ(at(0).ItemThrows.size(), 2u) << "a target past the grid is no throw";
         EXPECT_EQ(at(0).ItemThrows[1].Row, 0);
         EXPECT_EQ(at(0).ItemThrows[1].Column, 1);
         EXPECT_EQ(at(0).ItemThrows[1].ItemId, 501);
       },
       TBodyBuilder(53, 4).U16(501).U8(3).U8(4).U8(1).U8(2)},
      {"commanded",
       {Cell(53, 5, 1, 2)},
       [at] { EXPECT_EQ(at(1).Commanded, 1); },
       Cell(53, 5, 3, 4),
       [] { FightField->Fighter(1)->Commanded = 0; }},
      {"taunt_names_the_helper",
       {TBodyBuilder(53, 6).U8(0).I32(ManageOtherId).I32(CrowId)},
       [] {
         // The message carries two ids: the player's is put into the text and the NPC's picks the
         // speaker. The two cases below keep the speaker and vary the player: id 0 with another
         // first byte gives another sentence, and an id nobody has falls back to the own name.
         EXPECT_EQ(ShownText(*Px_AskPanel), "Niran" + cp874(",ข้ามาช่วยท่าน"));
         EXPECT_EQ(Px_AskPanel->Speaker->Name, "Crow");
         EXPECT_EQ(Px_AskPanel->DisplayTime, 2000u);
       },
       ""},
      {"taunt_of_nobody",
       {TBodyBuilder(53, 6).U8(1).I32(0).I32(CrowId)},
       [] { EXPECT_EQ(ShownText(*Px_AskPanel), cp874("อยากชนะ ไม่ง่ายอย่างนั้นหรอก")); },
       ""},
      {"taunt_of_an_unknown_player_names_the_own",
       {TBodyBuilder(53, 6).U8(0).I32(9999).I32(CrowId)},
       [] { EXPECT_EQ(ShownText(*Px_AskPanel), "Somchai" + cp874(",ข้ามาช่วยท่าน")); },
       ""},
      {"move_to_another_cell",
       {TBodyBuilder(53, 7).U8(1).U8(2).U8(0).U8(3)},
       [at] {
         // A move has to keep several things in step: the old cell is freed, the new one holds id
         // and place, and the fighter takes the new row and column. Position and target both get
         // the cell's point, so no walk is left to play.
         EXPECT_EQ(FightField->FighterAt(1, 2), -1);
         EXPECT_EQ(FightField->FighterAt(0, 3), 1);
         EXPECT_EQ(FightField->Cells[0][3].OccupantId, WolfId);
         EXPECT_EQ(at(1).Row, 0);
         EXPECT_EQ(at(1).Column, 3);
         EXPECT_EQ(at(1).X, FightField->Cells[0][3].X);
         EXPECT_EQ(at(1).Y, FightField->Cells[0][3].Y);
         EXPECT_EQ(at(1).TargetX, FightField->Cells[0][3].X);
         EXPECT_EQ(at(1).TargetY, FightField->Cells[0][3].Y);
       },
       TBodyBuilder(53, 7).U8(3).U8(4).U8(0).U8(3)},
      {"move_past_the_grid_stays",
       {TBodyBuilder(53, 7).U8(1).U8(2).U8(4).U8(0)},
       [] { EXPECT_EQ(FightField->FighterAt(1, 2), 1); },
       TBodyBuilder(53, 7).U8(3).U8(4).U8(2).U8(4)},
      {"kill_count",
       {TBodyBuilder(53, 8).U16(4321)},
       [] { EXPECT_EQ(Player->EnemiesKilled, 4321); },
       ""},
      {"war_counters",
       {TBodyBuilder(53, 9).U16(12).U16(34)},
       [] {
         EXPECT_EQ(Player->FightWordA, 12);
         EXPECT_EQ(Player->FightWordB, 34);
       },
       ""},
      {"knock_off",
       {Cell(53, 12, 1, 2)},
       [at] { EXPECT_EQ(at(1).KnockOff, 1); },
       Cell(53, 12, 3, 4)},
      {"transform_takes_the_looks",
       {TBodyBuilder(53, 14).U8(1).U8(2).U16(TigerId)},
       [at] {
         // Name and look come from the table entry of the new id; the fighter keeps its place and
         // cell.
         EXPECT_EQ(at(1).Name, "Tiger");
         EXPECT_EQ(at(1).LookNo, 304);
       },
       TBodyBuilder(53, 14).U8(3).U8(4).U16(TigerId)},
      {"status_icon",
       {TBodyBuilder(53, 15).U8(1).U8(2).U8(67).U8(1).U16(9),
        TBodyBuilder(53, 15).U8(1).U8(2).U8(72).U8(1).U16(5),
        TBodyBuilder(53, 15).U8(1).U8(2).U8(65).U8(1).U16(5)},
       [at] {
         // Code 67 is icon 1, counted from 66. Codes 65 and 72 lie just below and just above the
         // six icons and must set none of them, which the loop checks.
         EXPECT_EQ(at(1).StatusIcons[1].Flag, 1);
         EXPECT_EQ(at(1).StatusIcons[1].Value, 9);
         for (size_t i : {0u, 2u, 3u, 4u, 5u}) EXPECT_EQ(at(1).StatusIcons[i].Flag, 0);
       },
       TBodyBuilder(53, 15).U8(3).U8(4).U8(67).U8(1).U16(9)},
  };
}

class InFightMessages : public FightMessages, public ::testing::WithParamInterface<InFightCase> {};

TEST_P(InFightMessages, ChangeWhatTheyName) {
  const InFightCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartSampleFight());
  c.prepare();
  // The preparation comes after the start, because it works on the field's objects, and before the
  // first body.
  for (const std::string& body : c.bodies) Receive(body);
  c.check();
}

TEST_P(InFightMessages, ForAnEmptyCellChangeNothing) {
  const InFightCase& c = GetParam();
  if (c.emptyCell.empty()) GTEST_SKIP() << "names no cell";
  ASSERT_NO_FATAL_FAILURE(StartSampleFight());
  c.prepare();
  // Taken after the preparation, so that what the preparation changed does not count as an effect
  // of the message.
  const std::string before = FieldState();
  Receive(c.emptyCell);
  EXPECT_EQ(FieldState(), before);
  // A message for an empty cell may write one line to the memo or none; both are accepted.
  EXPECT_LE(MemoLines(), 1u);
}

TEST_P(InFightMessages, OutsideAFightChangeNoFighter) {
  const InFightCase& c = GetParam();
  if (c.emptyCell.empty()) GTEST_SKIP() << "works outside fights too";
  // Neither the preparation nor the check is called here: both may dereference FightField, which
  // is null outside a fight.
  for (const std::string& body : c.bodies) EXPECT_NO_THROW(Receive(body));
  EXPECT_EQ(FightField, nullptr);
  EXPECT_LE(MemoLines(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Messages, InFightMessages, ::testing::ValuesIn(InFightCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightMessages, AJoinWithoutAFieldCostsOneMemoLine) {
  Receive(FightJoinMessage(5, {Npc(6, WolfId, 1, 2)}));
  EXPECT_EQ(FightField, nullptr);
  ASSERT_EQ(MemoLines(), 1u);
  EXPECT_EQ(Form1->Memo1->Lines[0], "Error: FightManage.SupportRoleInfo");
}

TEST_F(FightMessages, JoinersTakeTheNextFreePlaces) {
  ASSERT_NO_FATAL_FAILURE(StartSampleFight());
  // The sample fight fills places 0 to 3, so the two joiners get 4 and 5 in the order of their
  // records.
  Receive(FightJoinMessage(100, {Npc(6, CrowId, 0, 3), Npc(4, TigerId, 0, 4)}));
  EXPECT_EQ(At(4).Id, CrowId);
  EXPECT_EQ(At(4).Waiting, 0);
  EXPECT_EQ(At(5).Id, TigerId);
  EXPECT_EQ(At(5).Waiting, 0) << "each joiner starts from the message's mode";
  EXPECT_EQ(Player->FightState, 1) << "a join changes no mode of the own player";
}

TEST_F(FightMessages, AnOtherFightersEndPlaysItsExit) {
  ASSERT_NO_FATAL_FAILURE(StartSampleFight());
  Receive(TBodyBuilder(11, 0).I32(ManageOtherId).U16(0));
  EXPECT_EQ(Players[size_t(HumManage->IndexOfId(ManageOtherId))]->FightState, 0);
  // The other player is place 3, and run 6 is the same exit that a leave message starts. Its state
  // on the map is cleared at once, while the run is still to be played.
  EXPECT_EQ(FightField->Attacks[3]->Number, 6);
  EXPECT_EQ(Player->FightState, 1);
}

TEST_F(FightMessages, TheOwnFightersEndLeavesTheFightBarsButNotTheField) {
  ASSERT_NO_FATAL_FAILURE(StartSampleFight());
  // Shown first, so that finding them hidden below is the work of the end message.
  Px_InputBar->SetFightButtons(true);
  Receive(TBodyBuilder(11, 0).I32(ManageOwnId).U16(0));
  EXPECT_FALSE(Px_MainStatus->SlideIn) << "the status bar slides back out of its fight layout";
  EXPECT_EQ(Px_MainStatus->SlideStep, 14);
  EXPECT_FALSE(Px_InputBar->FightButtonsShown);
  EXPECT_NE(FightField, nullptr) << "a fighter leaves through its escape";
  // Kind 2 is the transition that closes a watched fight; a fighter's own end must not start it.
  EXPECT_NE(Form1->TransKind, 2);
}

TEST_F(FightMessages, AWatchersEndStartsTheExitTransitionAndHolds) {
  Receive(FightStartMessage(3, 0, {OwnRecord(4, 255, 255), Npc(6, WolfId, 1, 2)}));
  // Cleared between the two messages, so that the 3 found below was set by the end and is not left
  // from the start.
  FCtrl->DispatchHold = 0;
  Receive(TBodyBuilder(11, 0).I32(ManageOwnId).U16(0));
  EXPECT_EQ(Form1->TransKind, 2);
  EXPECT_EQ(FCtrl->DispatchHold, 3);
  EXPECT_EQ(Player->FightState, 0);
  EXPECT_TRUE(Form1->OnTransitionDone) << "the close waits for the transition's end";
}

// The experience the server tells before and after a fight lies anywhere in its 32 bits: the
// results tell the whole change, past what 32 bits hold.
TEST_F(FightMessages, TheResultsTellExperienceChangesPastThirtyTwoBits) {
  // One whole watched fight: value before, start, value after, end. It closes the field, without
  // which the second call's start would meet a running fight and be ignored.
  const auto watch = [](int32_t before, int32_t after) {
    Px_MsgPanel->Hide();
    Receive(TBodyBuilder(8, 1).U8(36).U8(0).I32(before).I32(0));
    Receive(FightStartMessage(3, 0, {OwnRecord(4, 255, 255), Npc(6, WolfId, 1, 2)}));
    FCtrl->DispatchHold = 0;
    Receive(TBodyBuilder(8, 1).U8(36).U8(0).I32(after).I32(0));
    Receive(TBodyBuilder(11, 0).I32(ManageOwnId).U16(0));
    ASSERT_TRUE(Form1->OnTransitionDone) << "the close waits for the transition's end";
    // No frame loop plays the transition here, so its end is called by hand; this closes the field
    // and shows the results.
    Form1->OnTransitionDone();
    EXPECT_EQ(FightField, nullptr);
  };
  // The change is -4000000000, beyond the -2147483648 a signed 32-bit number reaches. Taken in 32
  // bits it would wrap to 294967296 and be told as a gain.
  watch(2000000000, -2000000000);
  ExpectPanel(PanelCase{"loss", "", "Somchai เสียค่าประสบการณ์ 4000000000", 6000});
  watch(-2000000000, 2000000000);
  // rfind with position 0 compares the start of the text alone. A gain can be followed by a line
  // about the level, which is of no interest here.
  EXPECT_EQ(ShownText(*Px_MsgPanel).rfind("Somchai" + cp874(" ได้ประสบการณ์:") + "4000000000", 0), 0u)
      << ShownText(*Px_MsgPanel);
}

struct RefusalTextCase {
  const char* name;
  uint8_t reason;
  const char* text;  // UTF-8; null: nothing shown
};
void PrintTo(const RefusalTextCase& c, std::ostream* os) {
  *os << c.name;
}
class JoinRefusals : public FightMessages, public ::testing::WithParamInterface<RefusalTextCase> {};

TEST_P(JoinRefusals, ShowTheReasonForASecond) {
  const RefusalTextCase& c = GetParam();
  Receive(Sub(11, 3, c.reason));
  ExpectPanel(PanelCase{c.name, "", c.text, 1000});
}

// Reasons 1 to 4 have a text. 0 and 5 are the neighbours on both sides and must leave the panel
// hidden, which the null text stands for.
INSTANTIATE_TEST_SUITE_P(
    Reasons, JoinRefusals,
    ::testing::Values(RefusalTextCase{"none", 0, nullptr},
                      RefusalTextCase{"full", 1, "จำนวนคนเต็มแล้วไม่สามารถเข้าร่วมต่อสู้"},
                      RefusalTextCase{"no_place", 2,
                                      "ไม่มีตำแหน่งที่ว่าง ขุนพล,ขุนพลไม่สามารถออกรบได้ชั่วคราว"},
                      RefusalTextCase{"watchers_full", 3, "จำนวนคนที่ชมการต่อสู้เต็มแล้ว"},
                      RefusalTextCase{"no_battle", 4, "หาสมรภูมิไม่พบ"},
                      RefusalTextCase{"unlisted", 5, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightMessages, TheCursorAndClickedFightersFollowTheirPlaces) {
  ASSERT_NO_FATAL_FAILURE(StartSampleFight());
  FightManage->SetCursorFighter(1);
  EXPECT_EQ(FightManage->CursorFighter.Valid, 1);
  EXPECT_EQ(FightManage->CursorFighter.LastPlace, 1);
  EXPECT_EQ(FightManage->CursorFighter.FighterKind, 6);
  // A place past the field is still stored as LastPlace, but there is no fighter to take a kind
  // from, so the 6 of the wolf remains from the call before.
  FightManage->SetCursorFighter(25);
  EXPECT_EQ(FightManage->CursorFighter.LastPlace, 25);
  EXPECT_EQ(FightManage->CursorFighter.FighterKind, 6) << "a place past the field keeps the kind";
  FightManage->SetCursorFighter(3);
  // The click takes over the fighter under the cursor at that moment, so the cursor must be set
  // first. With the cursor cleared by -1, the click clears the clicked fighter in the same way.
  FightManage->ClickCursorFighter();
  EXPECT_EQ(FightManage->ClickedFighter.Place, 3);
  EXPECT_EQ(FightManage->ClickedFighter.FighterKind, 2);
  FightManage->SetCursorFighter(-1);
  EXPECT_EQ(FightManage->CursorFighter.Valid, 0);
  EXPECT_EQ(FightManage->CursorFighter.FighterKind, 0);
  FightManage->ClickCursorFighter();
  EXPECT_EQ(FightManage->ClickedFighter.Valid, 0) << "a click beside every fighter clears it";
  EXPECT_EQ(FightManage->ClickedFighter.Place, -1);
}

// Starts that lie: records cut short, more records than places, cells past the grid, ids no
// table knows, and a second start while the first runs.
TEST_F(FightMessages, LyingStartsPlaceOnlyWhatFitsTheField) {
  std::vector<FightCombatant> records = {OwnRecord(1, 2, 2)};
  // The row repeats after 4 and the column after 5, so the 30 wolves cover all 20 cells and then
  // start again. Wolf 2 falls on (2, 2), the cell the own record already names.
  for (int i = 0; i < 30; ++i) records.push_back(Npc(6, WolfId, uint8_t(i % 4), uint8_t(i % 5)));
  records.push_back(Npc(6, BoarId, 4, 0));
  records.push_back(Npc(6, BoarId, 0, 5));
  records.push_back(Npc(6, BoarId, 255, 1));
  records.push_back(Npc(6, 65000, 1, 1));
  records.push_back(Npc(3, 0, 1, 1));
  records.back().npcIndex = 60000;
  records.push_back(Npc(2, 424242, 1, 1));
  // The 23 bytes at the end are one short of a start record's 24, so they must not be read as
  // another fighter.
  std::string body = FightStartMessage(111, 0, records) + std::string(23, '\x07');
  Receive(body);
  ASSERT_NE(FightField, nullptr);
  int32_t used = 0;
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    const TFightHum& f = At(p);
    if (!f.InUse()) continue;
    ++used;
    EXPECT_LT(f.Row, FieldRows) << p;
    EXPECT_LT(f.Column, FieldColumns) << p;
  }
  // The own fighter counts among the 20, so many of the wolves find no place.
  EXPECT_EQ(used, 20) << "the placements of a fight stop at 20";
  const std::string before = FieldState();
  // Cleared so that the one line expected below is that of the refused second start.
  Form1->Memo1->Clear();
  Receive(FightStartMessage(3, 0, {OwnRecord(1, 0, 0), Npc(6, CrowId, 1, 1)}));
  EXPECT_EQ(FieldState(), before) << "the running fight goes on";
  EXPECT_EQ(MemoLines(), 1u);
}

TEST_F(FightMessages, RecordsOfNoKindAndUnknownCharactersPlaceNothing) {
  // The NPC records carry the id of a wolf the table knows, so it is the kind that keeps them out.
  // The last two have a kind in use, but a player id nobody has and an NPC id of 0. The loop
  // starts at 1 because the own fighter has place 0.
  Receive(FightStartMessage(3, 0,
                            {OwnRecord(1, 2, 2), Npc(0, WolfId, 1, 0), Npc(1, WolfId, 1, 1),
                             Npc(5, WolfId, 1, 2), Npc(8, WolfId, 1, 3), Npc(10, WolfId, 1, 4),
                             Npc(17, WolfId, 0, 0), Npc(2, 424242, 0, 1), Npc(3, 0, 0, 2)}));
  ASSERT_NE(FightField, nullptr);
  for (int32_t p = 1; p < FighterPlaces; ++p) EXPECT_FALSE(At(p).InUse()) << p;
}

// Every fight message cut at every length does what the same body with zeros for its missing
// bytes does.
struct ManageCutCase {
  const char* name;
  std::string body;
  size_t record = 0;  // records of this size after offset `from`, only whole ones read
  size_t from = 2;
};
void PrintTo(const ManageCutCase& c, std::ostream* os) {
  *os << c.name;
}

// The sizes follow from the fields. An attribute record has row, column, code and a 32-bit value:
// 7 bytes. The throws start at 6, after two header bytes, the 16-bit item and the thrower's cell,
// and have 2 bytes each. A wrong size here makes the padded body differ from what the client
// reads.
std::vector<ManageCutCase> ManageCutCases() {
  return {
      {"start", FightStartMessage(3, 0, {OwnRecord(1, 2, 2), Npc(6, WolfId, 1, 2)}), 24, 4},
      {"join", FightJoinMessage(1, {Npc(6, CrowId, 0, 3), Npc(6, TigerId, 0, 4)}), 23, 3},
      {"end_other", TBodyBuilder(11, 0).I32(ManageOtherId).U16(0)},
      {"end_own", TBodyBuilder(11, 0).I32(ManageOwnId).U16(0)},
      {"leave", Cell(11, 1, 1, 2)},
      {"refused", Sub(11, 3, 2)},
      {"fight_states", TBodyBuilder(11, 4).U8(2).I32(ManageOtherId).U16(0).U8(3), 8},
      {"fight_type", Sub(11, 10, 7)},
      {"map_npcs", TBodyBuilder(22, 4).U16(4).U8(1).U8(0).U16(640).U16(320).U8(2).I32(1500), 13},
      {"attributes", TBodyBuilder(51, 1).U8(0).U8(1).U8(25).I32(40).U8(1).U8(2).U8(26).I32(7), 7},
      {"escape", Cell(53, 3, 1, 2)},
      {"throws", TBodyBuilder(53, 4).U16(501).U8(2).U8(2).U8(1).U8(2).U8(0).U8(1), 2, 6},
      {"commanded", Cell(53, 5, 1, 2)},
      {"taunt", TBodyBuilder(53, 6).U8(0).I32(ManageOtherId).I32(CrowId)},
      {"move", TBodyBuilder(53, 7).U8(1).U8(2).U8(0).U8(3)},
      {"kills", TBodyBuilder(53, 8).U16(4321)},
      {"counters", TBodyBuilder(53, 9).U16(12).U16(34)},
      {"knock_off", Cell(53, 12, 1, 2)},
      {"transform", TBodyBuilder(53, 14).U8(1).U8(2).U16(TigerId)},
      {"status_icon", TBodyBuilder(53, 15).U8(1).U8(2).U8(67).U8(1).U16(9)},
  };
}

class CutFightMessages : public FightMessages, public ::testing::WithParamInterface<ManageCutCase> {
 protected:
  // The sample fight with a watcher's end undone, so that each cut starts alike.
  void Fresh() {
    delete FightField;
    FightField = nullptr;
    Player->FightState = 0;
    Form1->TransKind = 0;
    // A watcher's end leaves a callback that closes the field; it must not outlive the field
    // deleted above.
    Form1->OnTransitionDone = nullptr;
    delete MapNpcs[ManageMapNpc];
    MapNpcs[ManageMapNpc] = new TMapNpc;
    Px_MsgPanel->Hide();
    Px_AskPanel->Hide();
    // The start case needs an empty field, since a start during a running fight is ignored. All
    // other messages are sent into the sample fight.
    if (std::string(GetParam().name) != "start") ASSERT_NO_FATAL_FAILURE(StartSampleFight());
  }
  // Adds to the field's snapshot what messages change outside it. A panel's text counts just while
  // the panel is shown, so text left in a hidden one makes no difference.
  std::string State() const {
    const TMapNpc& npc = *MapNpcs[ManageMapNpc];
    return FieldState() + " | " + std::to_string(Player->FightState) + " " +
           std::to_string(Player->EnemiesKilled) + " " + std::to_string(Player->FightWordA) + " " +
           std::to_string(Player->FightWordB) + " " + std::to_string(FCtrl->DispatchHold) + " " +
           std::to_string(Form1->TransKind) + " | " + std::to_string(npc.X) + "," +
           std::to_string(npc.Y) + " " + std::to_string(npc.VanishState) + " | " +
           (Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : "") + " | " +
           (Px_AskPanel->Visible ? ShownText(*Px_AskPanel) : "");
  }
};

TEST_P(CutFightMessages, ReadTheirMissingBytesAsZeros) {
  const ManageCutCase& c = GetParam();
  // The first two bytes, code and sub-code, are kept at every length; without them the body would
  // not be the same message any more.
  for (size_t keep = 2; keep < c.body.size(); ++keep) {
    const std::string cut = c.body.substr(0, keep);
    std::string padded = cut;
    if (c.record) {
      // A record cut short is dropped, not filled up. With 7-byte records after 2 bytes, 12 kept
      // bytes hold (12 - 2) / 7 = 1 whole record, so the body shrinks to 9. Below `from` it is the
      // head that is filled: 3 bytes of a start become 4.
      padded.resize(keep < c.from ? c.from : c.from + (keep - c.from) / c.record * c.record, '\0');
    } else {
      // A body without records is filled to its full length: a move cut after its first cell goes
      // to cell (0, 0).
      padded.resize(c.body.size(), '\0');
    }
    Fresh();
    // Both runs start from the same seed, so that anything drawn at random comes out alike and a
    // difference can come just from the body.
    SetRandSeed(1);
    Receive(padded);
    const std::string expected = State();
    Fresh();
    SetRandSeed(1);
    Receive(cut);
    EXPECT_EQ(State(), expected) << "kept " << keep << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, CutFightMessages, ::testing::ValuesIn(ManageCutCases()),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
