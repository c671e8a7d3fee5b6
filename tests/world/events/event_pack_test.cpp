// The event pack Data\Eve.Emg: blobs written by the pack writer read back
// into the event manager's tables, the 12003 fallback, the file's errors as
// the player sees them, and the freeing of what roles, doors and results own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/scoped_working_folder.h"
#include "tests/kit/temp_folder.h"
#include "tools/event_pack_writer.h"
#include "world/events/event_manage.h"

namespace {

// Right after the error's own text, with no blank between.
const std::string LoadSuffix = "In <procedure TEventManage.LoadEventFile>";

// Fills the record with mostly distinct values, so that two fields read in the wrong order show up
// in the round trip. Negative numbers sit in signed fields, and values such as 450 and 801 need
// more than one byte. The round-trip test calls this again for its expected values, so a change
// here alters both sides together, except where that test spells the numbers out.
TRole SampleRole() {
  TRole r;
  r.Id = 7;
  r.NpcId = 3012;
  // The event and extra lists count from 1, so entry 0 is not part of the list.
  r.EventCount = 2;
  r.EventIds[1] = 5;
  r.EventIds[2] = 9;
  r.ExtraCount = 1;
  r.ExtraIds[1] = 44;
  // An index, not a count: the path starts at 0, so 2 means three points.
  r.PathLast = 2;
  r.Path[0] = {10, 20};
  r.Path[1] = {-30, 40};
  r.Path[2] = {50, 60};
  r.MoveKind = 4;
  r.PathMode = 1;
  r.B2 = 2;
  r.Direction = 6;
  r.StepDelay = 450;
  r.SpeedFactor = 3;
  r.L1 = -1;
  r.L2 = 2;
  r.L3 = 3;
  r.L4 = 4;
  r.L5 = 5;
  r.L6 = 6;
  r.X = 1234;
  r.Y = -56;
  r.StartHidden = 1;
  r.StartState = 1;
  r.HorseId = 801;
  r.B1 = 9;
  r.Seated = 1;
  r.Area = {1, 2, 3, 4};
  r.ChaseArea = {5, 6, 7, 8};
  r.ChaseSpeed = 11;
  r.ZoneRadius = 40;
  return r;
}

// Holds at least one record of each kind the loader is tested with, tied together by number: the
// role owns events 5 and 9, the door owns event 5, and event 5 has a result that refers to fight
// 150. The freeing tests follow these links, so changing a number in one record means changing it
// in the others.
EveBlob RichBlob() {
  EveBlob b;
  // Above 32767, so a signed read of the word would not compare equal.
  b.headerWord = 0xBEEF;
  b.title = "Harbour";
  b.roles = {SampleRole()};
  b.goods = {TGoods{1, 2, -3, 4, 5}};
  TDoor door;
  door.Number = 3;
  door.EventCount = 1;
  door.EventIds[1] = 5;
  door.X = 4;
  door.Y = 5;
  door.Columns = 2;
  door.Rows = 3;
  door.Marker = {1, 300, 400};
  b.doors = {door};
  TMine mine;
  mine.Number = 8;
  // A mine without events, used later to show that freeing its events changes nothing.
  mine.EventCount = 0;
  mine.X = 1;
  mine.Y = 1;
  mine.B1 = 77;
  b.mines = {mine};
  // Three entries are written, and the loader is expected to keep the first and the last.
  b.surfaces = {{12, 1, 2, 9, 1, {{100, 1, 2, 0}, {20393, 1, 3, 0}, {101, 2, 3, 1}}}};
  TEntryPoint point{1, 2, -3, 4, 6, "Gate of the east", 7, 8};
  b.entryPoints = {{4, point}};
  TPairRecord pairs;
  pairs.W1 = 9;
  pairs.B1 = 1;
  pairs.PairCount = 2;
  pairs.ListA[1] = 10;
  pairs.ListA[2] = 11;
  pairs.ListB[1] = 20;
  pairs.ListB[2] = 21;
  pairs.B2 = 3;
  b.pairRecords = {{450, pairs}};
  EveCondition c;
  // The last value is B4. It decides whether freeing the event also frees the fight that a result
  // refers to.
  c.logic = TLogic{1, 2, 3, 4, -5, 1};
  c.B6 = 6;
  c.Data = {1, 2, 3, 4, 5, 6, 7, 8};
  c.B7 = 7;
  c.W2 = 600;
  // The first result has Kind 3 and Ref 150, which names the fight below. The second has Kind 1
  // and Ref 0 and refers to none.
  c.results = {TResult{11, 1, 3, 2, 500, 1, -7, 150}, TResult{12, 0, 1, 0, 9, 2, 70, 0}};
  // Event 9 has no conditions, so the reader also has to cope with an empty list inside a filled
  // table.
  b.events = {{5, "Welcome", 99, {c}}, {9, "Farewell", 0, {}}};
  EveFight fight;
  fight.number = 150;
  fight.B1 = 1;
  fight.B2 = 2;
  fight.B3 = 3;
  fight.sideA = {TEnemy{{1, 2001}, 1, 2}};
  fight.sideB = {TEnemy{{2, 2002}, 3, 4}, TEnemy{{3, 2003}, 5, 6}};
  TWinCondition win;
  win.B1 = 1;
  win.L1 = 1000;
  win.W2 = 2;
  win.B5 = 3;
  fight.fightEvents = {{4, "Ambush", {win}}};
  b.fights = {fight};
  return b;
}

EveBlob EmptyBlob() {
  return EveBlob{};
}

// The recorder is declared before the manager, so it is built first and destroyed last and also
// covers messages shown while the manager is built or torn down.
class EventPackTest : public ::testing::Test {
 protected:
  // The index must be read first, since LoadEventFile looks up the map's blob through it. Errors
  // do not come back to the caller; they show up as dialog texts, which each test has to check.
  void Load(const std::vector<EveMap>& maps, const std::string& map) {
    manage_.Pack.ReadPackIndex(EventPack(maps));
    manage_.LoadEventFile(map);
  }
  ScopedDialogRecorder dialogs_;
  TEventManage manage_;
};

// The empty blob of map 3 stands first in the pack, so map 17 is found only if the index leads to
// the right name and place. Counts are asserted before a record is followed, because an entry that
// was not loaded is a null pointer.
TEST_F(EventPackTest, EveryRecordTypeRoundTrips) {
  Load({{"3.eve", EncodeEveBlob(EmptyBlob())}, {"17.eve", EncodeEveBlob(RichBlob())}}, "17");
  EXPECT_TRUE(dialogs_.Texts().empty());
  const TEventManage& m = manage_;
  EXPECT_EQ(m.EventMap, 17);
  EXPECT_EQ(m.HeaderWord, 0xBEEF);
  ASSERT_EQ(m.RoleCount, 1);
  // Roles, goods, doors and mines are stored in reading order from 1, whatever their own number:
  // door 3 sits at Doors[1]. Surfaces, entry points, pair records, events and fights are stored
  // under their number, as in Events[5] and Fights[150].
  const TRole& r = *m.Roles[1];
  const TRole want = SampleRole();
  EXPECT_EQ(r.Id, want.Id);
  EXPECT_EQ(r.NpcId, want.NpcId);
  EXPECT_EQ(r.EventCount, 2);
  EXPECT_EQ(r.EventIds, want.EventIds);
  EXPECT_EQ(r.ExtraIds, want.ExtraIds);
  EXPECT_EQ(r.PathLast, 2);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r.Path[i].X, want.Path[i].X) << i;
    EXPECT_EQ(r.Path[i].Y, want.Path[i].Y) << i;
  }
  EXPECT_EQ(std::vector<int32_t>({r.L1, r.L2, r.L3, r.L4, r.L5, r.L6, r.X, r.Y}),
            std::vector<int32_t>({-1, 2, 3, 4, 5, 6, 1234, -56}));
  EXPECT_EQ(std::vector<int>({r.MoveKind, r.PathMode, r.B2, r.Direction, r.StepDelay, r.SpeedFactor,
                              r.StartHidden, r.StartState, r.HorseId, r.B1, r.Seated, r.ChaseSpeed,
                              r.ZoneRadius}),
            std::vector<int>({4, 1, 2, 6, 450, 3, 1, 1, 801, 9, 1, 11, 40}));
  EXPECT_EQ(std::vector<int32_t>({r.Area.Top, r.Area.Left, r.Area.Width, r.Area.Height,
                                  r.ChaseArea.Top, r.ChaseArea.Height}),
            std::vector<int32_t>({1, 2, 3, 4, 5, 8}));
  EXPECT_TRUE(r.HasZone());

  ASSERT_EQ(m.GoodsCount, 1);
  EXPECT_EQ(m.Goods[1]->L1, -3);
  EXPECT_EQ(m.Goods[1]->W2, 5);
  ASSERT_EQ(m.DoorCount, 1);
  const TDoor& d = *m.Doors[1];
  EXPECT_EQ(std::vector<int32_t>({d.Number, d.EventCount, d.EventIds[1], d.X, d.Y, d.Columns,
                                  d.Rows, d.Marker.Kind, d.Marker.X, d.Marker.Y}),
            std::vector<int32_t>({3, 1, 5, 4, 5, 2, 3, 1, 300, 400}));
  ASSERT_EQ(m.MineCount, 1);
  EXPECT_EQ(m.Mines[1]->Number, 8);
  EXPECT_EQ(m.Mines[1]->B1, 77);

  ASSERT_EQ(m.SurfaceCount, 1);
  ASSERT_TRUE(m.Surfaces[12]);
  const TSurface& s = *m.Surfaces[12];
  EXPECT_EQ(s.Number, 12);
  EXPECT_EQ(s.EntryCount, 2);  // the 20393/1/3 entry is dropped
  EXPECT_EQ(s.KeptCount, 2);
  // The kept entries close up: 101 was written third and now stands at 2, right after 100.
  EXPECT_EQ(s.Entries[1].Id, 100);
  EXPECT_EQ(s.Entries[2].Id, 101);
  EXPECT_EQ(s.Entries[2].Flag, 1);
  EXPECT_EQ(s.WindowKind, 1);

  ASSERT_EQ(m.EntryPointCount, 1);
  EXPECT_EQ(m.EntryPoints[4].ArrivalByte, 6);
  EXPECT_EQ(m.EntryPoints[4].Name, "Gate of the east");
  EXPECT_EQ(m.EntryPoints[4].B1, 8);
  ASSERT_EQ(m.PairRecordCount, 1);
  EXPECT_EQ(m.PairRecords[450].ListA[2], 11);
  EXPECT_EQ(m.PairRecords[450].ListB[2], 21);
  EXPECT_EQ(m.PairRecords[450].B2, 3);

  ASSERT_EQ(m.EventCount, 2);
  const TEvent& e = *m.Events[5];
  EXPECT_EQ(e.Id, 5);
  EXPECT_EQ(e.Name, "Welcome");
  EXPECT_EQ(m.Events[9]->Name, "Farewell");
  ASSERT_EQ(e.ConditionCount, 1);
  const TCondition& c = *e.Conditions[1];
  EXPECT_EQ(std::vector<int32_t>({c.B1, c.B2, c.W1, c.B3, c.L1, c.B4, c.B6, c.B7, c.W2, c.Data[7]}),
            std::vector<int32_t>({1, 2, 3, 4, -5, 1, 6, 7, 600, 8}));
  ASSERT_EQ(c.ResultCount, 2);
  const TResult& res = *c.Results[1];
  EXPECT_EQ(std::vector<int32_t>({res.ResultId, res.Param, res.Kind, res.Sub, res.Target, res.Op,
                                  res.Value, res.Ref}),
            std::vector<int32_t>({11, 1, 3, 2, 500, 1, -7, 150}));

  ASSERT_EQ(m.FightCount, 1);
  const TFight& f = *m.Fights[150];
  EXPECT_EQ(f.Number, 150);
  EXPECT_EQ(f.SideACount, 1);
  ASSERT_EQ(f.SideBCount, 2);
  // The second enemy of side B, since the sides count from 1 as well.
  EXPECT_EQ(f.SideB[2]->NpcId, 2003);
  EXPECT_EQ(f.SideB[2]->B2, 6);
  ASSERT_EQ(f.FightEventCount, 1);
  EXPECT_EQ(f.FightEvents[1]->Name, "Ambush");
  ASSERT_EQ(f.FightEvents[1]->WinCount, 1);
  EXPECT_EQ(f.FightEvents[1]->WinConditions[1]->L1, 1000);
  EXPECT_EQ(f.FightEvents[1]->WinConditions[1]->B5, 3);
}

// Slot 0 of these tables holds a blank record even when nothing was loaded, and the blanks are
// nested down to results and win conditions. The counts leave them out, so a count of 0 goes with
// a filled slot 0 and an empty slot 1.
TEST_F(EventPackTest, AnEmptyBlobLeavesOnlyTheBlanks) {
  Load({{"3.eve", EncodeEveBlob(EmptyBlob())}}, "3");
  EXPECT_TRUE(dialogs_.Texts().empty());
  EXPECT_EQ(manage_.RoleCount + manage_.EventCount + manage_.FightCount + manage_.SurfaceCount, 0);
  EXPECT_TRUE(manage_.Roles[0] && manage_.Doors[0] && manage_.Mines[0] && manage_.Goods[0] &&
              manage_.Surfaces[0] && manage_.Events[0] && manage_.Fights[0]);
  EXPECT_TRUE(manage_.Events[0]->Conditions[0]->Results[0]);
  EXPECT_TRUE(manage_.Fights[0]->FightEvents[0]->WinConditions[0]);
  EXPECT_FALSE(manage_.Roles[1]);
}

// Only a map that has no blob of its own falls back, and EventMap then becomes 12003 instead of
// the map asked for.
TEST_F(EventPackTest, MapsWithoutTheirOwnBlobGetMap12003s) {
  EveBlob fallback;
  fallback.headerWord = 12003;
  EveBlob own;
  own.headerWord = 21;
  struct Case {
    std::vector<EveMap> maps;
    std::string map;
    uint16_t eventMap;
    uint16_t headerWord;
    std::string message;
  };
  // The name is matched without regard to case, so "12003.EVE" serves, but as text and not as a
  // number, so "012003.eve" does not. When the fallback is missing too, EventMap is already 12003
  // while the message still names 5.eve and HeaderWord stays 0. A map name that is no number
  // leaves EventMap at 0.
  const std::vector<Case> cases = {
      {{{"21.eve", EncodeEveBlob(own)}, {"12003.eve", EncodeEveBlob(fallback)}}, "21", 21, 21, ""},
      {{{"21.eve", EncodeEveBlob(own)}, {"12003.eve", EncodeEveBlob(fallback)}},
       "5",
       12003,
       12003,
       ""},
      {{{"12003.EVE", EncodeEveBlob(fallback)}}, "5", 12003, 12003, ""},
      {{{"012003.eve", EncodeEveBlob(fallback)}}, "5", 12003, 0, "erg中找不到5.eve" + LoadSuffix},
      {{{"21.eve", EncodeEveBlob(own)}},
       "x",
       0,
       0,
       "'x' is not a valid integer value" + LoadSuffix},
  };
  // Each case gets its own manager and recorder, because tables and messages left from one load
  // would hide what the next one did.
  for (const Case& c : cases) {
    ScopedDialogRecorder dialogs;
    TEventManage manage;
    manage.Pack.ReadPackIndex(EventPack(c.maps));
    manage.LoadEventFile(c.map);
    EXPECT_EQ(manage.EventMap, c.eventMap) << c.map;
    EXPECT_EQ(manage.HeaderWord, c.headerWord) << c.map;
    EXPECT_EQ(dialogs.Texts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.map;
  }
}

// Records read before the error stay in the tables with their counts; nothing is rolled back. The
// counts therefore tell how far the reader came: roles come before doors, doors before events, and
// events before fights.
TEST_F(EventPackTest, ABadBlobStopsWithItsMessageKeepingWhatWasRead) {
  const std::string rich = EncodeEveBlob(RichBlob());
  EveBlob tooMany = RichBlob();
  // Keeps the real door and adds 100 default ones. The expected door count is 0, so the number of
  // doors is refused before the first one is counted.
  tooMany.doors.resize(101);
  EveBlob badNumber = RichBlob();
  // The first event is still good, so the load stops with one event counted and the role and the
  // door kept.
  badNumber.events[1].number = 101;
  struct Case {
    std::string blob;
    int32_t roles;
    uint16_t doors;
    uint16_t events;
  };
  const std::vector<Case> cases = {
      {rich.substr(0, rich.size() - 3), 1, 1, 2},  // ends inside the last win condition
      {rich.substr(0, 200), 0, 0, 0},              // ends inside the first role
      {EncodeEveBlob(tooMany), 1, 0, 0},
      {EncodeEveBlob(badNumber), 1, 1, 1},
  };
  // The blob size in the failure messages tells the cases apart.
  for (const Case& c : cases) {
    ScopedDialogRecorder dialogs;
    TEventManage manage;
    manage.Pack.ReadPackIndex(EventPack({{"17.eve", c.blob}}));
    manage.LoadEventFile("17");
    const std::vector<std::string> texts = dialogs.Texts();
    ASSERT_EQ(texts.size(), 1u) << c.blob.size();
    EXPECT_TRUE(texts[0].ends_with(LoadSuffix)) << texts[0];
    EXPECT_EQ(manage.RoleCount, c.roles) << c.blob.size();
    EXPECT_EQ(manage.DoorCount, c.doors) << c.blob.size();
    EXPECT_EQ(manage.EventCount, c.events) << c.blob.size();
  }
}

// An absent file and one too short for its index give different messages, and neither leaves an
// index behind.
TEST(EventPackIndex, MissingOrShortPacksShowTheirMessageOnce) {
  const std::string missing = "沒有Eve.Emg...請下載更新";
  const std::string empty = "Eve.Emg沒有足夠的資訊...請下載更新";
  const std::vector<uint8_t> whole = EventPack({{"3.eve", EncodeEveBlob(EmptyBlob())}});
  struct Case {
    bool present;
    std::vector<uint8_t> bytes;
    std::string message;
  };
  // The short packs end at different depths: two zero bytes, a single byte, and a whole pack cut
  // off after 20 bytes.
  const std::vector<Case> cases = {
      {false, {}, missing},
      {true, {0, 0}, empty},
      {true, {1}, empty},
      {true, std::vector<uint8_t>(whole.begin(), whole.begin() + 20), empty},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    if (c.present) folder.Write("Data/Eve.Emg", std::string(c.bytes.begin(), c.bytes.end()));
    ScopedWorkingFolder working(folder.Path());
    ScopedDialogRecorder dialogs;
    TEventManage manage;
    manage.ReadPackIndex();
    EXPECT_FALSE(manage.Pack.HasIndex());
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{c.message});
    // Loading without an index is allowed and ends in the ordinary not-found message. Only the
    // last text is compared, since the recorder still holds the one from ReadPackIndex.
    manage.LoadEventFile("3");
    EXPECT_EQ(dialogs.Texts().back(), "erg中找不到3.eve" + LoadSuffix);
  }
}

// Reading the index once is enough: later loads must not need the path again.
TEST(EventPackIndex, ThePackIsReadFromTheWorkingFolderAndKeptOpen) {
  TempFolder folder;
  EveBlob blob;
  blob.headerWord = 99;
  const std::vector<uint8_t> pack = EventPack({{"3.eve", EncodeEveBlob(blob)}});
  // Written in another case than Data\Eve.Emg, so the lookup has to ignore case even on a file
  // system that does not.
  folder.Write("DATA/eve.emg", std::string(pack.begin(), pack.end()));
  ScopedWorkingFolder working(folder.Path());
  ScopedDialogRecorder dialogs;
  TEventManage manage;
  manage.ReadPackIndex();
  // With the name gone from the folder, the load below succeeds only from what the manager already
  // holds.
  std::filesystem::remove(folder.Path() / "DATA/eve.emg");
  manage.LoadEventFile("3");
  EXPECT_TRUE(dialogs.Texts().empty());
  EXPECT_EQ(manage.HeaderWord, 99);
}

// Each owner takes its own number of events off EventCount, even when another owner has already
// freed them. With shared events the count therefore reaches 0 too early, and the next owner gets
// a message instead of a negative count.
TEST_F(EventPackTest, SharedEventsAreFreedOnceAndCountedForEachOwner) {
  EveBlob b = RichBlob();
  b.roles.push_back(SampleRole());  // both roles own events 5 and 9
  Load({{"17.eve", EncodeEveBlob(b)}}, "17");
  ASSERT_TRUE(dialogs_.Texts().empty());
  ASSERT_EQ(manage_.EventCount, 2);
  // Frees events 5 and 9 and brings the count from 2 to 0. The chain goes on from event 5 through
  // its condition and result to fight 150, so FightCount drops from 1 to 0 as well.
  manage_.FreeRoleEvents(*manage_.Roles[1]);
  EXPECT_FALSE(manage_.Events[5]);
  EXPECT_FALSE(manage_.Events[9]);
  EXPECT_EQ(manage_.EventCount, 0);
  // Event 5's condition has B4 set, so its kind-3 result took fight 150.
  EXPECT_FALSE(manage_.Fights[150]);
  EXPECT_EQ(manage_.FightCount, 0);
  // Role 2 lists the same two events, which are gone. Two cannot be taken from 0, so the count
  // stays there, and one message appears for the whole call, not one per event.
  manage_.FreeRoleEvents(*manage_.Roles[2]);
  EXPECT_EQ(manage_.EventCount, 0);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"事件個數錯誤"});
  manage_.FreeDoorEvents(*manage_.Doors[1]);  // event 5 is gone already
  EXPECT_EQ(dialogs_.Texts().size(), 2u);
}

// The counterpart of the test above: the result still has Kind 3 and Ref 150, but with B4 at 0 the
// fight outlives the event.
TEST_F(EventPackTest, AFightStaysWhenItsResultsConditionHasNoB4) {
  EveBlob b = RichBlob();
  b.events[0].conditions[0].logic.B4 = 0;
  Load({{"17.eve", EncodeEveBlob(b)}}, "17");
  manage_.FreeMineEvents(*manage_.Mines[1]);  // owns none
  // Freeing an event directly empties its slot but leaves EventCount at 2; lowering the count is
  // the work of the routines that free for an owner.
  manage_.FreeEvent(5);
  EXPECT_FALSE(manage_.Events[5]);
  EXPECT_TRUE(manage_.Fights[150]);
  EXPECT_EQ(manage_.FightCount, 1);
  // The door record itself is still there and lists event 5, so only the zero count keeps
  // FreeDoorEvents from touching EventCount.
  manage_.DoorCount = 0;
  manage_.FreeDoorEvents(*manage_.Doors[1]);
  EXPECT_EQ(manage_.EventCount, 2);  // doors free nothing once DoorCount is 0
  EXPECT_TRUE(dialogs_.Texts().empty());
}

}  // namespace
