// The local player's ship over a real connection: boarding from an NPC record, the turns and the
// cruise with the requests the server receives, the forward probe on a fixture grid, the chase's
// steering, the pick-up scan; and the ship messages through the dispatcher.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/main_window.h"
#include "core/request_table.h"
#include "fight/boat_skill_table.h"
#include "games/water_manage.h"
#include "games/water_war_bank_form.h"
#include "hud/hot_key_form.h"
#include "hud/main_status.h"
#include "hud/ship_skill_tree_form.h"
#include "items/gd_thing.h"
#include "items/gd_thing_manage.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/message_text.h"
#include "tests/kit/wire_fixture.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "tools/skill_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace ship_test {
// Boards, turns, cruises, chases and stops the local player's ship, then checks its fields and the
// bytes a test server receives. The Ship fixture writes a small NPC table, creates the global
// objects the player code works on and connects; its tests put the ship under way with Sail,
// advance the clock past the turn and cruise waits, and collect requests with Received, which
// returns everything since the connection. ShipMessages instead feeds message bodies to the
// dispatcher and reads the ship fields back. Both share state through globals such as Player, so
// their SetUp must run before any call.
constexpr int32_t ShipX = 1000, ShipY = 800;
constexpr uint16_t JunkNpc = 7001;  // kind byte 7: taken as kind 1
// Windows virtual-key codes, handed to the input driver as they are.
constexpr uint8_t LeftKey = 37, UpKey = 38, DownKey = 40;

// Records built here differ only in id and kind, so one set of expected values fits whichever was
// boarded: 120 sailors, 80 arms, and armour 51, which is the stats 30 and 20 plus 1.
NpcEntry ShipRecord(uint16_t id, uint8_t kind) {
  NpcEntry e;
  e.name = "Junk";
  e.npcId = id;
  e.look = 1473;
  e.hp = 120;  // its low word: the sailors
  e.stats = {30, 0, 0, 0, 20, 0};
  // Pairs of byte offset and value: 39 gives the speed class, 46 and 47 the arms maximum with its
  // low byte first, 62 the kind.
  e.raw = {{39, 3}, {46, 80}, {47, 0}, {62, kind}};
  return e;
}

// Owns the globals that the ship code reads. Each test gets a fresh set, so a heading, a target or
// a blocked cell does not carry over to the next test.
class Ship : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    // The input driver is built on the draw surface, so the surface is initialized first.
    Form1->DXDraw1->Initialize();
    input_.emplace(*Form1->DXDraw1);
    std::vector<NpcEntry> records;
    for (uint8_t kind = 0; kind <= 7; ++kind)
      records.push_back(ShipRecord(uint16_t(JunkNpc + kind), kind));
    // The ids of the first and last record change places: 7001 now has kind 7 and 7008 has kind 0.
    // Both are out-of-range kinds that board as kind 1.
    records[7].npcId = JunkNpc;
    records[0].npcId = JunkNpc + 7;
    folder_.Write("Data\\Npc.Dat", NpcFile(records));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    Map = new TMap(nullptr, "");
    // 4000 by 3000 pixels over 200 by 150 cells makes a cell 20 pixels square, the same length as
    // one straight step of the forward probe.
    Map->Width = 4000;
    Map->Height = 3000;
    Map->GridColumns = 200;
    Map->GridRows = 150;
    for (auto& column : Map->Cells) column.fill(0);
    // Puts the ship at screen position (400, 300); the chase and the pick-up scan depend on screen
    // coordinates.
    Map->ViewX = ShipX - 400;
    Map->ViewY = ShipY - 300;
    Player = new TPlayer;
    Player->Id = 0x01020304;
    Player->MapMode = 2;
    Player->PlaceAt(ShipX, ShipY);
    // The last sent target starts at the ship's own place, so no walk is outstanding when a test
    // begins.
    Player->SentTargetX = ShipX;
    Player->SentTargetY = ShipY;
    HumManage = new THumManage;
    WaterManage = new TWaterManage;
    Px_HInputDevice = new TPx_HInputDevice;
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    GdThingManage = new TGdThingManage;
    ThingManage = new TThingManage;
    Connect();
  }
  // Frees what SetUp created, the player table before its manager, and nulls each global so that
  // no dangling pointer stays behind. The connection's own TearDown runs last.
  void TearDown() override {
    delete ThingManage;
    ThingManage = nullptr;
    delete GdThingManage;
    GdThingManage = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete WaterManage;
    WaterManage = nullptr;
    THumManage::FreePlayerTable();
    delete HumManage;
    HumManage = nullptr;
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
    delete FNpc;
    FNpc = nullptr;
    input_.reset();
    WireTest::TearDown();
  }
  // On a ship of kind 1 (turns every 300 ms), heading h, under way.
  static void Sail(uint8_t heading) {
    // Boarding leaves the ship stopped and clears its turn time, so the heading and the release
    // must be set after it, and the first turn is then accepted at once.
    Player->SetShip(JunkNpc);
    Player->RestPose = heading;
    Player->ShipStopped = 0;
  }
  // Takes map pixels, not cell numbers: the whole 20-pixel cell around the point becomes blocked.
  static void Block(int32_t x, int32_t y) { *Map->CellRefAt(x, y) = 1; }
  // Sends what is queued; every request the server received so far.
  std::vector<std::string> Received(size_t atLeast) {
    // Waiting for an empty send queue as well as the count lets surplus requests show up. The
    // result can be longer than atLeast, which is why callers also check the exact size.
    EXPECT_TRUE(Until([&] {
      TickLater();
      return SedQueue->Count() == 0 && server_->Received().size() >= atLeast;
    }));
    return server_->Received();
  }
  // A walk request as the server reads it: sub-code, heading, target.
  static std::string Walk(uint8_t sub, uint8_t heading, int32_t x, int32_t y) {
    // Coordinates go low byte first: x 1110 is 0x0456 and is sent as 0x56, 0x04. The last byte is
    // a check value made from the player's id and level, so both must be the same here as when the
    // request was sent.
    return std::string{char(6),       char(sub),
                       char(heading), char(x & 0xFF),
                       char(x >> 8),  char(y & 0xFF),
                       char(y >> 8),  char(WalkCheckByte(Player->Id, Player->Level))};
  }
  // Cuts a request to the eight bytes that Walk builds; bytes after the check value are not
  // compared.
  static std::string Head(const std::string& request) { return request.substr(0, 8); }

  ProgramFolder folder_;
  std::optional<TInputDriver> input_;
};

// One boarding: the record's id, the kind the ship must end up with and its turn interval in
// milliseconds.
struct BoardCase {
  uint16_t npc;
  uint8_t kind;
  uint32_t interval;
};
void PrintTo(const BoardCase& c, std::ostream* os) {
  *os << "npc " << c.npc;
}

// A ship record names the grades it was built with; boarding starts each slot at the first
// grade of that skill's chain in the ship-skill table.
TEST_F(Ship, BoardingStartsEachShipSkillAtTheFirstGradeOfItsChain) {
  using namespace table_rows;
  // 301, 302 and 303 form one chain, and 311 names itself as its next grade. A search for the
  // first grade has to stop there instead of going round for ever.
  folder_.Write("Data\\Skill2.Dat", BoatSkillFile()
                                        .Add(BoatSkill(301).NextGrade(302))
                                        .Add(BoatSkill(302).NextGrade(303))
                                        .Add(BoatSkill(303))
                                        .Add(BoatSkill(311).NextGrade(311))
                                        .Bytes());
  TFBoatSkill ships;
  ships.LoadFromFile();
  FBoatSkill = &ships;
  // The id lies outside the fixture's 7001 to 7008. Skill 3 gets no bytes and so stays 0, while
  // 303 in slot 1 and 302 in slot 4 both lead back to 301.
  NpcEntry junk = ShipRecord(JunkNpc + 20, 2);
  // Skills 1..3 at offsets 66, 68 and 70, skill 4 at 85.
  junk.raw.insert(junk.raw.end(), {{66, 303 & 0xFF},
                                   {67, 303 >> 8},
                                   {68, 311 & 0xFF},
                                   {69, 311 >> 8},
                                   {85, 302 & 0xFF},
                                   {86, 302 >> 8}});
  std::vector<NpcEntry> records{junk};
  folder_.Write("Data\\Npc.Dat", NpcFile(records));
  FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
  Player->SetShip(JunkNpc + 20);
  // The global points at a local table, so it is cleared before that table goes out of scope.
  FBoatSkill = nullptr;
  EXPECT_EQ(Player->ShipSkills[1].SkillId, 301);
  EXPECT_EQ(Player->ShipSkills[2].SkillId, 311) << "a skill that names itself is its own base";
  EXPECT_EQ(Player->ShipSkills[3].SkillId, 0);
  EXPECT_EQ(Player->ShipSkills[4].SkillId, 301);
}

TEST_F(Ship, BoardingTakesTheRecordsValuesAndTheTurnIntervalByKind) {
  Player->SetShip(9999);
  EXPECT_EQ(Player->ShipNpcId, 0) << "an id the table lacks changes nothing";
  EXPECT_EQ(Player->TurnInterval, 0u);

  // The kinds go in pairs: 1 and 2 turn every 300 ms, 3 and 4 every 600, 5 and 6 every 900. Kinds
  // 7 and 0 count as 1.
  const BoardCase cases[] = {{JunkNpc, 1, 300},     {JunkNpc + 7, 1, 300}, {JunkNpc + 1, 1, 300},
                             {JunkNpc + 2, 2, 300}, {JunkNpc + 3, 3, 600}, {JunkNpc + 4, 4, 600},
                             {JunkNpc + 5, 5, 900}, {JunkNpc + 6, 6, 900}};
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    // A leftover time, so that the zero expected below proves that boarding resets it.
    Player->TurnTime = 5;
    Player->SetShip(c.npc);
    EXPECT_EQ(Player->ShipNpcId, c.npc);
    EXPECT_EQ(Player->ShipKind, c.kind);
    EXPECT_EQ(Player->TurnInterval, c.interval);
    EXPECT_EQ(Player->TurnTime, 0);
  }
  // The ship is now the last one boarded, of kind 6, but the values below are common to all the
  // records. The current gauges start at their maxima, except jewels, which start at 0 of 250.
  const TPlayer& p = *Player;
  EXPECT_EQ(p.ShipStopped, 1);
  EXPECT_EQ(p.ShipName, "Junk");
  EXPECT_EQ(p.ShipSpeedClass, 3);
  EXPECT_EQ(p.ShipFigure, 1473u);
  EXPECT_EQ(p.SailorMax, 120);
  EXPECT_EQ(p.ArmorMax, 30 + 20 + 1);
  EXPECT_EQ(p.ArmsMax, 80);
  EXPECT_EQ(p.JewelMax, 250);
  EXPECT_EQ(p.SailorNow, 120);
  EXPECT_EQ(p.ArmorShown, 51);
  EXPECT_EQ(p.ArmsNow, 80);
  EXPECT_EQ(p.JewelNow, 0);
  EXPECT_EQ(p.ShipSkills[1].Level, 1);
  EXPECT_EQ(p.ShipSkills[4].Level, 1);
  EXPECT_EQ(WaterManage->BoatLastFrame, 1) << "boarding shows the boat icon still";

  // Written straight into the slot: the records carry no skills, so this is the one slot counted,
  // and the lookup returns its index, 2.
  Player->ShipSkills[2].SkillId = 44;
  EXPECT_EQ(Player->ShipSlotCount(), 1);
  EXPECT_EQ(Player->ShipSkillSlotOf(44), 2);
  Player->ResetShipSlots();
  EXPECT_EQ(Player->ShipNpcId, 0);
  EXPECT_EQ(Player->ShipFigure, 0u);
  EXPECT_EQ(Player->ShipName, "");
  EXPECT_EQ(Player->SailorMax, 0);
  EXPECT_EQ(Player->ShipSlotCount(), 0);
  EXPECT_EQ(Player->ShipStopped, 1);
}

TEST_F(Ship, TurnsWrapAroundTheCompassAndWaitForTheInterval) {
  Sail(7);
  // Command 1 turns left, which adds one to the heading modulo 8; command 2 turns right and
  // subtracts one. Headings run counterclockwise from 0, up.
  Player->ShipCommand(1);
  EXPECT_EQ(Player->RestPose, 0) << "left from 7 is 0";
  EXPECT_EQ(Player->Pose, 0);
  EXPECT_EQ(WaterManage->BoatLastFrame, 4) << "a turn plays the boat icon";
  EXPECT_EQ(WaterManage->BoatPicture.back(), 'R');
  Player->ShipCommand(2);
  EXPECT_EQ(Player->RestPose, 0) << "the second turn waits 300 ms";
  // 299 ms is still too early and 301 is enough; exactly 300 is not tried.
  clock_->Advance(299);
  Player->ShipCommand(2);
  EXPECT_EQ(Player->RestPose, 0);
  clock_->Advance(2);
  Player->ShipCommand(2);
  EXPECT_EQ(Player->RestPose, 7) << "right from 0 is 7";

  // First turn: 50 pixels on heading 7 (kind 1: steps of 55 by 20), then 200 pixels straight up
  // on heading 0. Second: 50 pixels up from the position, then 200 on heading 7.
  const std::vector<std::string> got = Received(4);
  ASSERT_EQ(got.size(), 4u);
  // The probe counts whole steps of 20: 50 pixels hold two, giving 110 by 40 on a diagonal, and
  // 200 hold ten, giving 550 by 200. The request carries the new heading although its target still
  // lies along the old one, so the ship glides through the turn.
  EXPECT_EQ(Head(got[0]), Walk(1, 0, ShipX + 110, ShipY - 40));
  EXPECT_EQ(Head(got[1]), Walk(1, 0, ShipX, ShipY - 200));
  EXPECT_EQ(Head(got[2]), Walk(1, 7, ShipX, ShipY - 40));
  EXPECT_EQ(Head(got[3]), Walk(1, 7, ShipX + 550, ShipY - 200));
}

TEST_F(Ship, ACruiseSetsANewTargetOnlyNearTheOldOneAndNotIntoABlockedCell) {
  Sail(2);
  // Heading 2 is left: ten free steps of 20 lead from X 1000 to 800.
  Player->ShipCommand(0);
  EXPECT_EQ(Player->TargetX, ShipX - 200);
  Player->ShipCommand(0);
  EXPECT_EQ(Player->TargetX, ShipX - 200) << "the next check comes after 500 ms";

  clock_->Advance(501);
  Player->ShipCommand(0);
  EXPECT_EQ(Player->TargetX, ShipX - 200) << "200 pixels away: more than 80, nothing new";

  // At 80 pixels the old target is near enough to be replaced, so the blocked cell alone can
  // refuse the new one.
  Player->TargetX = Player->SentTargetX = ShipX - 80;
  Block(ShipX - 20, ShipY);
  clock_->Advance(501);
  Player->ShipCommand(0);
  EXPECT_EQ(Player->TargetX, ShipX - 80) << "the cell ahead is blocked: no new target";

  // Turning is still allowed in front of the obstacle. The heading goes from 2 to 3, and the
  // blocked first step leaves the ship's own place as the first target.
  clock_->Advance(501);
  Player->ShipCommand(1);

  // The second stop finds the ship already stopped and sends nothing.
  Player->ShipCommand(3);
  Player->ShipCommand(3);
  EXPECT_EQ(Player->ShipStopped, 1);
  // The 500 ms wait is over, so it is the stopped state that keeps this cruise from sending a
  // request.
  clock_->Advance(501);
  Player->ShipCommand(0);

  const std::vector<std::string> got = Received(4);
  ASSERT_EQ(got.size(), 4u) << "one cruise, the turn's two walks and one stop";
  EXPECT_EQ(Head(got[0]), Walk(1, 2, ShipX - 200, ShipY));
  EXPECT_EQ(Head(got[1]), Walk(1, 3, ShipX, ShipY)) << "a turn then aims at the ship's own place";
  // Only the request, sub-code and new heading are compared; the second walk's target is left
  // open.
  EXPECT_EQ(got[2].substr(0, 3), std::string("\x06\x01\x03", 3));
  EXPECT_EQ(Head(got[3]), Walk(2, 3, ShipX, ShipY)) << "a stop at sea always goes out";
}

// One probe. The command matters when the very first cell is blocked: a turn (1 or 2) gets the
// ship's own place, a cruise (0) gets the absolute point (0, 0), meaning no target.
struct ProbeCase {
  const char* name;
  uint8_t kind;
  uint8_t heading;
  int32_t distance;
  uint8_t command;
  std::vector<std::pair<int32_t, int32_t>> blocked;  // offsets from the ship
  TPoint result;                                     // offset from the ship; (0, 0) absolute
  bool none;
};
void PrintTo(const ProbeCase& c, std::ostream* os) {
  *os << c.name;
}

TEST_F(Ship, TheForwardProbeStopsBeforeTheFirstBlockedCell) {
  // The result is the last free step. Left with a block at 60 passes 20 and 40 and ends at 40.
  // Down with 50 pixels takes two steps of 20. Kind 6 moves 51 by 20 diagonally, so a block at
  // (102, -40) leaves one step.
  const ProbeCase cases[] = {
      {"up, open", 1, 0, 200, 0, {}, {0, -200}, false},
      {"left, blocked at 60", 1, 2, 200, 1, {{-60, 0}}, {-40, 0}, false},
      {"down, 50 pixels", 1, 4, 50, 1, {}, {0, 40}, false},
      {"right, blocked first, turning", 1, 6, 200, 2, {{20, 0}}, {0, 0}, false},
      {"right, blocked first, cruising", 1, 6, 200, 0, {{20, 0}}, {}, true},
      {"kind 2 down-left: 38 by 20", 2, 3, 40, 0, {}, {-76, 40}, false},
      {"kind 3 down-right: 40 by 20", 3, 5, 20, 0, {}, {40, 20}, false},
      {"kind 9 up-left as kind 1", 9, 1, 20, 0, {}, {-55, -20}, false},
      {"kind 6 up-right blocked at 2", 6, 7, 200, 1, {{102, -40}}, {51, -20}, false},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the blocks of the case before, which would otherwise cut this probe short.
    for (auto& column : Map->Cells) column.fill(0);
    for (const auto& [dx, dy] : c.blocked) Block(ShipX + dx, ShipY + dy);
    // Set directly rather than by boarding, so that kind 9, which no record carries, can be probed
    // too.
    Player->ShipKind = c.kind;
    const TPoint p = Player->ForwardProbe(c.distance, c.heading, c.command);
    if (c.none)
      EXPECT_EQ(p, (TPoint{0, 0}));
    else
      EXPECT_EQ(p, (TPoint{ShipX + c.result.X, ShipY + c.result.Y}));
  }
}

// One chase step: our heading, where the other ship lies (dy grows downwards), and the heading and
// stop flag expected after a single ChaseShip call.
struct ChaseCase {
  const char* name;
  uint8_t heading;
  int32_t dx, dy;  // the chased ship from ours
  uint8_t headingAfter;
  uint8_t stopped;
};
void PrintTo(const ChaseCase& c, std::ostream* os) {
  *os << c.name;
}

TEST_F(Ship, TheChaseTurnsTheShorterWayAndStopsNearTheChasedShip) {
  // One call turns by one heading at most. From 0 to 5 is three turns right (7, 6, 5) against five
  // left, so the first gives 7. From 6 to 1 is three turns left across the wrap, so the first
  // gives 7 as well.
  const ChaseCase cases[] = {
      {"ahead: cruise", 0, 0, -200, 0, 0},
      {"heading 5 from 0: right", 0, 150, 150, 7, 0},
      {"heading 3 from 0: left", 0, -150, 150, 1, 0},
      {"heading 1 from 6: left", 6, -150, -150, 7, 0},
      {"heading 5 from 7: right", 7, 150, 150, 6, 0},
      {"near: stop", 4, 0, 51, 4, 1},
  };
  TPlayers* chased = HumManage->EnterPlayer(5005);
  ASSERT_NE(chased, nullptr);
  for (const ChaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sail(c.heading);
    chased->PlaceAt(ShipX + c.dx, ShipY + c.dy);
    chased->RestPose = 8 + 4;
    // ToggleChase works on the picked target: it resolves the kind and index to the player's id
    // and keeps that id in WaterTargetValues[0].
    Player->WaterTargetKind = PickPlayer;
    Player->WaterTargetIndex = HumManage->IndexOfId(5005);
    Player->ToggleChase();
    ASSERT_EQ(Player->WaterTargetValues[0], 5005);
    Player->ChaseShip();
    EXPECT_EQ(Player->RestPose, c.headingAfter);
    EXPECT_EQ(Player->ShipStopped, c.stopped);
    // Drops the chased id and lets more than the 300 ms turn interval and the 500 ms cruise check
    // go by, so that no case is held back by the one before.
    Player->WaterTargetValues = {};
    clock_->Advance(1000);
  }
}

TEST_F(Ship, TheChaseEndsWhenTheChasedShipLeavesTheScreenOrTheMapOrAnArrowIsHeld) {
  TPlayers* chased = HumManage->EnterPlayer(5005);
  Sail(0);
  // Map x 1450 less the view's 600.
  chased->PlaceAt(ShipX + 450, ShipY);  // screen x 850
  Player->WaterTargetKind = PickPlayer;
  Player->WaterTargetIndex = HumManage->IndexOfId(5005);
  Player->ToggleChase();
  Player->ChaseShip();
  EXPECT_EQ(Player->WaterTargetValues[0], 0);
  EXPECT_EQ(Player->ShipStopped, 1);

  // Starting a chase also releases the stop that the ended one left behind.
  Player->ToggleChase();
  ASSERT_EQ(Player->WaterTargetValues[0], 5005);
  EXPECT_EQ(Player->ShipStopped, 0);
  // The chase keeps an id and not a pointer, so a player who has left is noticed at the next call.
  HumManage->RemovePlayer(5005);
  Player->ChaseShip();
  EXPECT_EQ(Player->WaterTargetValues[0], 0) << "the chased player is gone";
  EXPECT_EQ(Player->ShipStopped, 1);

  // An arrow held ends the chase and turns; a water-war window keeps the keys waiting.
  chased = HumManage->EnterPlayer(5005);
  chased->PlaceAt(ShipX, ShipY - 200);
  // The player entered anew, so the index is looked up again.
  Player->WaterTargetIndex = HumManage->IndexOfId(5005);
  Player->ToggleChase();
  // The key stays down through both calls: while the window is shown the chase goes on, and once
  // it is deleted the same held key ends the chase.
  input_->KeyDown(LeftKey);
  WaterWarBankForm = new TWaterWarBankForm;
  WaterWarBankForm->Show();
  Player->ChaseShip();
  EXPECT_EQ(Player->WaterTargetValues[0], 5005);
  delete WaterWarBankForm;
  WaterWarBankForm = nullptr;
  // Fixes the starting heading, so one left turn gives 1; the second that passes next covers the
  // turn interval.
  Player->RestPose = 0;
  clock_->Advance(1000);
  Player->ChaseShip();
  EXPECT_EQ(Player->WaterTargetValues[0], 0);
  EXPECT_EQ(Player->RestPose, 1);
  input_->KeyUp(LeftKey);

  input_->KeyDown(DownKey);
  // No chase is running by now: ChaseShip reads the arrows all the same.
  Player->ChaseShip();
  EXPECT_EQ(Player->ShipStopped, 1) << "the down arrow stops";
  input_->KeyUp(DownKey);
  input_->KeyDown(UpKey);
  Player->ChaseShip();
  EXPECT_EQ(Player->ShipStopped, 0) << "the up arrow releases";
}

TEST_F(Ship, ThePickupScanAsksForTouchedItemsUntilTheBagIsFull) {
  Sail(0);
  // Items lie in screen coordinates, so the ship's map position is converted by the view: (400,
  // 300).
  const int32_t left = ShipX - Map->ViewX, top = ShipY - Map->ViewY;
  // Fills a ground slot with a 10 by 10 item. The slot index, not the item id, is what a pick-up
  // request names.
  auto place = [&](size_t index, uint16_t id, int32_t x, int32_t y) {
    auto& slot = GdThings[index];
    slot = std::make_unique<TGdThing>();
    slot->Present = true;
    slot->ItemId = id;
    slot->Left = x;
    slot->Top = y;
    slot->SetSize(10, 10);
  };
  place(2, 500, left - 300, top);  // far from the hull
  place(3, 31119, left - 5, top - 5);
  place(9, 500, left, top);
  place(12, 600, left - 9, top - 9);
  Player->PickupScan();
  EXPECT_FALSE(Px_MsgPanel->Visible);

  // A count of 1 in each of the 25 bag slots, numbered from 1, makes the bag full.
  for (size_t slot = 1; slot <= 25; ++slot) Player->Bag[slot].Count = 1;
  Player->PickupScan();
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ที่ว่างช่องสิ่งของบนตัวท่านไม่เพียงพอนะ"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);

  // A stopped ship adds nothing, so four requests remain: slots 3, 9 and 12 from the first scan
  // and slot 3 again from the second.
  Player->ShipStopped = 1;
  Player->PickupScan();

  const std::vector<std::string> got = Received(4);
  const std::vector<std::string> expected = {{char(23), char(57), char(3)},
                                             {char(23), char(57), char(9)},
                                             {char(23), char(57), char(12)},
                                             {char(23), char(57), char(3)}};
  EXPECT_EQ(got, expected) << "with a full bag 31119 is still asked for and the next item ends "
                              "the scan; a ship lying still scans nothing";
  EXPECT_EQ(WaterManage->PickupIndex, 0);
}

class ShipMessages : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    // The skill message also refills these two forms, so they are set up before a test receives
    // it.
    Own(Px_HotKeyForm);
    Own(ShipSkillTreeForm);
  }
  // True when each entry of the owned-ship table has no item and no cargo; one stray write
  // anywhere in it makes this false.
  static bool NoShipWords() {
    for (const TPlayer::TShip& ship : Player->Ships) {
      if (ship.ItemId != 0) return false;
      for (const uint16_t w : ship.Cargo)
        if (w != 0) return false;
    }
    return true;
  }
};

TEST_F(ShipMessages, SkillSlotsGaugesAndMaxima) {
  Player->ShipNpcId = 5;
  // Four pairs of a skill word and a level byte, one for each slot. Slot 2 has skill 0 but level
  // 7: the level is stored even for an empty slot.
  Receive(TBodyBuilder(8, 5).U16(31301).U8(2).U16(0).U8(7).U16(31303).U8(1).U16(31304).U8(9));
  EXPECT_EQ(Player->ShipSkills[1].SkillId, 31301);
  EXPECT_EQ(Player->ShipSkills[1].Level, 2);
  EXPECT_EQ(Player->ShipSkills[2].SkillId, 0);
  EXPECT_EQ(Player->ShipSkills[2].Level, 7);
  EXPECT_EQ(Player->ShipSkills[4].SkillId, 31304);
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[1].ItemId, 31301u);
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[2].ItemId, 0u);
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[3].ItemId, 0u)
      << "when it arrives the ship has two skills: a third slot takes none";
  EXPECT_EQ(ShipSkillTreeForm->Buttons[1].ItemId, 31301u) << "the ship skill tree is refilled";
  EXPECT_EQ(ShipSkillTreeForm->Buttons[3].Count, 1);
  Receive(TBodyBuilder(8, 5).U16(31305));
  EXPECT_EQ(Player->ShipSkills[1].SkillId, 31305);
  EXPECT_EQ(Player->ShipSkills[4].SkillId, 0) << "a short body reads as zeros";

  // A gauge number, then its value. The checks come after all five messages, so number 5 is also
  // shown to leave the four gauges alone. 0x1234 becomes 0x34.
  Receive(TBodyBuilder(8, 6).U8(1).U16(70));
  Receive(TBodyBuilder(8, 6).U8(2).U16(71));
  Receive(TBodyBuilder(8, 6).U8(3).U16(72));
  Receive(TBodyBuilder(8, 6).U8(4).U16(0x1234));
  Receive(TBodyBuilder(8, 6).U8(5).U16(99));
  EXPECT_EQ(Player->SailorNow, 70);
  EXPECT_EQ(Player->ArmorNow, 71);
  EXPECT_EQ(Player->ArmsNow, 72);
  EXPECT_EQ(Player->JewelNow, 0x34) << "jewels take the low byte";

  // The same layout for the maxima. Number 6 comes after 5 and must not overwrite the sail level
  // of 40.
  Receive(TBodyBuilder(8, 7).U8(1).U16(500));
  Receive(TBodyBuilder(8, 7).U8(2).U16(501));
  Receive(TBodyBuilder(8, 7).U8(3).U16(502));
  Receive(TBodyBuilder(8, 7).U8(4).U16(7));
  Receive(TBodyBuilder(8, 7).U8(5).U16(40));
  Receive(TBodyBuilder(8, 7).U8(6).U16(41));
  EXPECT_EQ(Player->SailorMax, 500);
  EXPECT_EQ(Player->ArmorMax, 501);
  EXPECT_EQ(Player->ArmsMax, 502);
  EXPECT_EQ(Player->JewelMax, 250) << "the value is ignored";
  EXPECT_EQ(Player->SailLevel, 40u);
}

TEST_F(ShipMessages, OwnedShipWordsOutsideTheTableChangeNothing) {
  struct WordCase {
    uint8_t entry, word;
    bool held;
  };
  // Entries run from 1 to 5 and words from 0 to 4. Word 0 is the ship's item id and words 1 to 4
  // are Cargo[0] to Cargo[3]; 0, 6 and 255 as entries and 5 and 255 as words are refused.
  const WordCase cases[] = {{1, 0, true},  {5, 4, true},    {3, 2, true},  {0, 0, false},
                            {6, 0, false}, {255, 1, false}, {1, 5, false}, {2, 255, false}};
  for (const WordCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << int(c.entry) << " word " << int(c.word));
    // 23/81 writes a word and 23/82 clears it. For a refused pair neither may change the table,
    // whichever of them went astray.
    Receive(TBodyBuilder(23, 81).U8(1).U8(c.entry).U8(c.word).U16(4242));
    Receive(TBodyBuilder(23, 82).U8(c.entry).U8(c.word));
    if (!c.held) {
      EXPECT_TRUE(NoShipWords()) << "nothing written, nothing outside the table touched";
      continue;
    }
    Receive(TBodyBuilder(23, 81).U8(1).U8(c.entry).U8(c.word).U16(4242));
    const TPlayer::TShip& ship = Player->Ships[c.entry];
    EXPECT_EQ(c.word == 0 ? ship.ItemId : ship.Cargo[c.word - 1u], 4242);
    Receive(TBodyBuilder(23, 82).U8(c.entry).U8(c.word));
    EXPECT_TRUE(NoShipWords());
  }
  Receive(TBodyBuilder(23, 81).U8(0).U8(1).U8(0).U16(9));
  EXPECT_EQ(Player->Ships[1].ItemId, 0) << "flag 0: the message is ignored";
  // Entry 2 is taken first, so the search must return 1, then skip both taken entries and return
  // 3.
  Receive(TBodyBuilder(23, 81).U8(1).U8(2).U8(0).U16(9));
  EXPECT_EQ(Player->FreeShipSlot(), 1);
  Player->Ships[1].ItemId = 8;
  EXPECT_EQ(Player->FreeShipSlot(), 3);
  // With no entry free the answer is 0, which is not a valid entry number.
  for (auto& ship : Player->Ships) ship.ItemId = 1;
  EXPECT_EQ(Player->FreeShipSlot(), 0);
}
}  // namespace ship_test
