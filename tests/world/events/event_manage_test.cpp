// The event talk of a map: entering it places the roles of its pack, the
// door lights follow the date, the position checks on the fake clock start
// door, touch and trigger talks and run the chase, clicks start talks, and
// the server's code-20 replies run their results, set the talk's flags and
// end it. Requests are read back as the client queued them, and one whole
// conversation runs over the scripted server's socket.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/door_lights.h"
#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "items/inter_form.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/string_list.h"
#include "tests/kit/message_text.h"
#include "tests/kit/software_store.h"
#include "tests/kit/swallowed_check.h"
#include "tests/world/characters/map_wire_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/event_pack_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/events/movie.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/talk_table.h"

namespace event_manage_test {
namespace {
constexpr uint16_t SceneMap = 12001;
// The two offsets differ, so a test that expects X plus OffX and Y plus OffY would catch a mix-up
// of the axes. Expectations add them to record coordinates by hand, and a cell counted from 1
// becomes (cell - 1) * 20 plus the offset.
constexpr int32_t OffX = 10;
constexpr int32_t OffY = 6;
// These four numbers are keys into FTalk, which SetUp fills. Results and surfaces name a text by
// such a number and never carry the words themselves.
constexpr uint16_t SpeechTalk = 501;
constexpr uint16_t QuestionTalk = 502;
constexpr uint16_t OkTalk = 503;
constexpr uint16_t CancelTalk = 504;

// Appends byte by byte, so a zero in the middle of a message is kept, which building from a C
// string would not do.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(char(b));
  return s;
}

// A reply 20/sub carrying a result record (body bytes 2..16).
std::string ResultBody(uint8_t sub, uint8_t kind, uint8_t variant, uint16_t target, uint8_t op,
                       int32_t value, uint16_t ref) {
  // The layout is fixed by position: kind at byte 6, variant at 7, target at 8 and 9, op at 10,
  // value at 11 to 14 and ref at 15 and 16, which makes 17 bytes. The numbers go low byte first.
  std::string s = B({20, sub, 0, 0, 0, 0, kind, variant});
  s += B({target & 0xFF, target >> 8, op});
  // The cast to unsigned makes the shift well defined for a negative value too. 120034 is 0x1D4E2
  // and goes out as E2 D4 01 00.
  for (int k = 0; k < 4; ++k) s.push_back(char(uint32_t(value) >> (8 * k)));
  s += B({ref & 0xFF, ref >> 8});
  return s;
}

// A standing role with no events of its own. Tests that need it to talk set EventCount to 1 before
// handing it to SceneBlob, which fills in the event number.
TRole Role(uint16_t number, int32_t x, int32_t y) {
  TRole r;
  r.Id = number;
  r.NpcId = uint16_t(3000 + number);
  r.X = x;
  r.Y = y;
  r.MoveKind = 1;
  r.Direction = 2;
  r.SpeedFactor = 5;
  return r;
}

// Column and row are cell numbers counted from 1, as the record holds them. Loading turns them
// into world pixels in the same X and Y fields, so column 3 reads back as 2 * 20 + 10 = 50.
TDoor Door(uint16_t number, int32_t column, int32_t row, int32_t columns, int32_t rows) {
  TDoor d;
  d.Number = number;
  d.X = column;
  d.Y = row;
  d.Columns = columns;
  d.Rows = rows;
  return d;
}

// Each role and door that has events gets one of its own, so that freeing
// the scene frees each once.
EveBlob SceneBlob(std::vector<TRole> roles, std::vector<TDoor> doors = {},
                  std::vector<EveSurface> surfaces = {}) {
  EveBlob b;
  uint8_t next = 1;
  // Works on roles and doors alike because both have EventCount and EventIds. Whatever count above
  // zero the test gave is cut to one, and the shared counter keeps event numbers distinct across
  // both kinds. Slot 1 is the first one used.
  auto own = [&](auto& o) {
    if (o.EventCount == 0) return;
    o.EventCount = 1;
    o.EventIds[1] = next;
    b.events.push_back({next, "E" + std::to_string(next), 0, {}});
    ++next;
  };
  // Numbering has to come before the moves below, which hand the vectors over to the blob.
  for (TRole& r : roles) own(r);
  for (TDoor& d : doors) own(d);
  b.roles = std::move(roles);
  b.doors = std::move(doors);
  b.surfaces = std::move(surfaces);
  return b;
}

// Builds the global objects the event talk works through on top of the map and wire fixture, and
// offers helpers that stand in for the player's steps, the server's replies and the panel's
// closing. Tests reach the client through the same globals, so SetUp and TearDown must stay in
// step.
class EventTalk : public MapWireTest {
 protected:
  void SetUp() override {
    // The base has to run first, since the lines after it already write to Map and Player.
    MapWireTest::SetUp();
    Map->OffsetX = OffX;
    Map->OffsetY = OffY;
    Player->MapNo = SceneMap;
    // Mode 1 is the default for these tests because the reach of a touch depends on it: 40 pixels
    // on both axes still count here, while mode 0 stops at 20.
    Player->SceneMode = 1;
    EventManage = new TEventManage;
    Px_AskPanel = new TPx_TalkMsgFormPlus;
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    Hx_Door = new THx_Door;
    InterForm = new TInterForm;
    fMouse = new TfMouse;
    FTalk = new TFTalk;
    const std::vector<TTalkRecord> talks = {{SpeechTalk, "Hello||, traveller"},
                                            {QuestionTalk, "Will you go?"},
                                            {OkTalk, "Yes"},
                                            {CancelTalk, "No"}};
    // Records are counted from 1, so the first talk goes into slot 1 and RecordCount is also the
    // index of the last one.
    for (size_t k = 0; k < talks.size(); ++k) FTalk->Records[k + 1] = talks[k];
    FTalk->RecordCount = uint16_t(talks.size());
  }
  void TearDown() override {
    // The scene is cleared while the door lights, panels and forms still exist, and EventManage
    // itself goes after them. The base comes last because it owns what SetUp built upon.
    if (EventManage) EventManage->ClearScene();
    // SetUp makes no movie; a story result does. Deleting a null pointer does nothing, so tests
    // without a scene pass through here too.
    delete CurrentMovie;
    CurrentMovie = nullptr;
    delete FTalk;
    FTalk = nullptr;
    delete fMouse;
    fMouse = nullptr;
    delete InterForm;
    InterForm = nullptr;
    delete Hx_Door;
    Hx_Door = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    delete Px_AskPanel;
    Px_AskPanel = nullptr;
    delete EventManage;
    EventManage = nullptr;
    MapWireTest::TearDown();
  }

  void Enter(const EveBlob& blob, uint16_t mapNo = SceneMap) {
    // The player's map number and the name of the pack entry come from the same argument, for
    // example 12001 and "12001.eve". LoadScene takes no map itself, so the two have to agree
    // before it is called.
    Player->MapNo = mapNo;
    EventManage->Pack.ReadPackIndex(
        EventPack({{std::to_string(mapNo) + ".eve", EncodeEveBlob(blob)}}));
    EventManage->LoadScene();
  }
  // The bodies the client queued since the last call, frame heads cut.
  static std::vector<std::string> Queued() {
    // Reading also empties the queue, so each check sees just what was sent since the previous
    // one. A test that leaves a request unread will find it in its next comparison.
    std::vector<std::string> bodies;
    for (const std::string& frame : SedQueue->Strings) bodies.push_back(frame.substr(4));
    SedQueue->Clear();
    return bodies;
  }
  static void Receive(const std::string& body) {
    // Splits off the first byte as the message code and passes on the rest, as in 20 and then 8
    // for an ended talk. The body must hold at least one byte. This path skips the socket.
    FConnect->Receive(uint8_t(body[0]), body.substr(1));
  }
  // The player stands on the point; the checks run after ms on the clock.
  void StandAt(int32_t x, int32_t y, uint32_t ms = 250) {
    // The target is moved along with the position, so the player is standing and not on the way
    // somewhere. The default of 250 ms is more than the 200 ms between checks, which lets Process
    // check even when the player has not moved.
    Player->X = Player->TargetX = x;
    Player->Y = Player->TargetY = y;
    clock_->Advance(ms);
    EventManage->Process();
  }
  // Roles count from 1 because slot 0 holds the spare character. The slot is dereferenced
  // unchecked, so the scene must already be loaded with that role.
  static TMapNpc& Npc(size_t role) { return *MapNpcs[role]; }
  // Rolls the question panel shut after a click on its body, frame by frame.
  static void ClosePanel() {
    Px_AskPanel->LeftUp(0, 0, 0);
    // The limit of 200 frames keeps a panel that never shuts from hanging the test; the caller's
    // next expectation then fails instead.
    for (int k = 0; k < 200 && Px_AskPanel->Visible; ++k) Px_AskPanel->Update();
  }
};

// One role record and what its character is after the entry.
struct RoleCase {
  const char* name;
  // Runs on a plain role at 200, 300 before the scene is built, while expect sees the finished
  // character after the entry.
  std::function<void(TRole&)> change;
  std::function<void(const TMapNpc&)> expect;
  bool marked;  // the cell under the role holds the occupied mark
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure in place of its
// raw bytes, so it must stay in the namespace of RoleCase.
void PrintTo(const RoleCase& c, std::ostream* os) {
  *os << c.name;
}

class RolePlacement : public EventTalk, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(RolePlacement, PlacesTheRoleAsItsRecordSays) {
  const RoleCase& c = GetParam();
  TRole role = Role(1, 200, 300);
  c.change(role);
  Enter(SceneBlob({role}));
  // A fatal check, because the lines below dereference the characters and would crash without
  // them.
  ASSERT_EQ(EventManage->RoleCount, 1);
  ASSERT_NE(MapNpcs[0], nullptr) << "the spare character";
  EXPECT_EQ(MapNpcs[0]->PickId, 800);
  const TMapNpc& npc = Npc(1);
  // Pick numbers are 800 plus the role's index. The click tests rely on this when they hover over
  // 801 or 802.
  EXPECT_EQ(npc.PickId, 801);
  EXPECT_EQ(npc.X, 200 + OffX);
  EXPECT_EQ(npc.Y, 300 + OffY);
  c.expect(npc);
  // Looks up the cell by the character's world position, offsets included, since that is where the
  // mark is made.
  const uint8_t* cell = Map->CellRefAt(npc.X, npc.Y);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ((*cell & CellOccupied) != 0, c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, RolePlacement,
    ::testing::Values(
        RoleCase{"standing_shown", [](TRole& r) { r.StartState = 1; },
                 [](const TMapNpc& n) {
                   EXPECT_EQ(n.VanishState, 1);
                   EXPECT_DOUBLE_EQ(n.Speed, 0.16) << "factor 5 of 2.5, halved";
                 },
                 true},
        RoleCase{"hidden_leaves_no_mark", [](TRole& r) { r.StartHidden = 1; },
                 [](const TMapNpc& n) { EXPECT_EQ(n.VanishState, 2); }, false},
        RoleCase{"slow_factor", [](TRole& r) { r.SpeedFactor = 1; },
                 [](const TMapNpc& n) { EXPECT_DOUBLE_EQ(n.Speed, 0.16 * 0.5 * (1 / 2.5)); }, true},
        RoleCase{"trigger_area_in_world_pixels",
                 [](TRole& r) {
                   // The first value comes back as the top and the second as the left edge: 40
                   // becomes Top 46 and 30 becomes Left 40. Unequal numbers are needed here to
                   // show the order.
                   r.Area = {40, 30, 100, 60};
                 },
                 [](const TMapNpc& n) {
                   EXPECT_TRUE(n.HasArea);
                   const TArea& a = EventManage->Roles[1]->Area;
                   EXPECT_EQ(a.Left, 30 + OffX);
                   EXPECT_EQ(a.Top, 40 + OffY);
                 },
                 false},
        RoleCase{"zone_radius", [](TRole& r) { r.ZoneRadius = 50; },
                 [](const TMapNpc& n) { EXPECT_EQ(n.ZoneRadius, 50); }, true},
        RoleCase{"seated", [](TRole& r) { r.Seated = 1; },
                 [](const TMapNpc& n) { EXPECT_EQ(n.Frame, 3); }, true},
        RoleCase{"mounted", [](TRole& r) { r.HorseId = 44; },
                 [](const TMapNpc& n) {
                   EXPECT_EQ(n.RidingMount, 1);
                   EXPECT_NE(n.Horse, nullptr);
                 },
                 true},
        RoleCase{"half_size_npc", [](TRole& r) { r.NpcId = 38021; },
                 [](const TMapNpc& n) {
                   EXPECT_EQ(n.StatusMark, 172);
                   EXPECT_EQ(n.EffectA, 5);
                 },
                 true},
        RoleCase{"wandering",
                 [](TRole& r) {
                   // For a wandering role Path[0] is a size and Path[1] the corner cell. 3 by 2
                   // cells make 60 by 40 pixels, and cell 5, 6 makes left 4 * 20 + 10 = 90 and top
                   // 5 * 20 + 6 = 106.
                   r.MoveKind = 3;
                   r.PathLast = 1;
                   r.Path[0] = {3, 2};
                   r.Path[1] = {5, 6};
                 },
                 [](const TMapNpc& n) {
                   EXPECT_EQ(n.WanderLeft, 4 * 20 + OffX);
                   EXPECT_EQ(n.WanderTop, 5 * 20 + OffY);
                   EXPECT_EQ(n.WanderWidth, 60);
                   EXPECT_EQ(n.WanderHeight, 40);
                   EXPECT_EQ(n.WaypointCount, 30);
                 },
                 false},
        RoleCase{"path",
                 [](TRole& r) {
                   // A path starts at index 1, and PathLast is the index of its last point. Cell
                   // column 2 lands at 20 + 10 = 30 and row 8 at 140 + 6 = 146, each in the
                   // waypoint of the same index.
                   r.MoveKind = 4;
                   r.PathLast = 2;
                   r.Path[1] = {2, 3};
                   r.Path[2] = {7, 8};
                 },
                 [](const TMapNpc& n) {
                   EXPECT_EQ(n.WaypointCount, 2);
                   EXPECT_EQ(n.Waypoints[1].X, 20 + OffX);
                   EXPECT_EQ(n.Waypoints[2].Y, 7 * 20 + OffY);
                 },
                 false},
        RoleCase{"path_role_that_stands",
                 [](TRole& r) {
                   // This NpcId makes the role stand although its record has a path of two points.
                   // It ends with MoveKind 1 but still leaves no occupied mark, unlike a role
                   // recorded as standing.
                   r.MoveKind = 4;
                   r.NpcId = 44010;
                   r.PathLast = 2;
                 },
                 [](const TMapNpc& n) {
                   EXPECT_EQ(n.MoveKind, 1);
                   EXPECT_EQ(n.WaypointCount, 0);
                 },
                 false}));

TEST_F(EventTalk, ANewSceneFreesTheOldOneAndAnEntryBelowTheEventMapsLoadsNothing) {
  Enter(SceneBlob({Role(1, 100, 100), Role(2, 140, 100)}));
  EXPECT_NE(MapNpcs[2], nullptr);
  EventManage->ClearScene();
  EXPECT_EQ(MapNpcs[1], nullptr);
  EXPECT_EQ(MapNpcs[2], nullptr);
  EXPECT_EQ(EventManage->RoleCount, 0);

  EventManage->Entry.MapNo = 9999;
  // An X that no entry in this test would set, so a player who was moved after all would show.
  Player->X = 77;
  EventManage->EnterEventMap();
  EXPECT_EQ(Player->MapNo, SceneMap);
  EXPECT_EQ(Player->X, 77);
}

// The dated door lights, by map, door and date.
struct LightCase {
  const char* name;
  uint16_t mapNo;
  uint16_t door;  // the door with the light; the doors before it have none
  // Becomes the start time of the fake clock, so the date must be known before the scene is
  // loaded.
  TDateTime now;
  bool lit;
};
void PrintTo(const LightCase& c, std::ostream* os) {
  *os << c.name;
}
TDateTime Date(uint16_t y, uint16_t m, uint16_t d, double hour) {
  TDateTime v = 0;
  EncodeDateChecked(y, m, d, v);
  // A TDateTime counts days, so hours are added as a fraction. Hour 12.9 is 12:54, six minutes
  // short of the 13:00 at which the Christmas lights begin.
  return v + hour / 24;
}

class DoorLights : public EventTalk, public ::testing::WithParamInterface<LightCase> {};

TEST_P(DoorLights, ShowOnlyInTheirDateWindows) {
  const LightCase& c = GetParam();
  // The old clock is destroyed first on purpose of order: a bare assignment would construct the
  // new clock while the old one lived and run the old destructor last.
  clock_.reset();
  clock_ = std::make_unique<TFakeClock>(1000, c.now);
  std::vector<TDoor> doors;
  for (uint16_t k = 1; k <= c.door; ++k) doors.push_back(Door(k, 3, 4, 1, 1));
  // Just the last door gets a marker, so a count of one means that this door is lit. The marker's
  // second value is its X, in pixels and without the map's offset.
  doors.back().Marker = {1, 300, 200};
  Enter(SceneBlob({}, doors), c.mapNo);
  // Lights count from 1, and the check is fatal because Lights[1] is read right after it.
  ASSERT_EQ(Hx_Door->Count, c.lit ? 1 : 0);
  if (!c.lit) return;
  EXPECT_EQ(Hx_Door->Lights[1]->X, 300 + OffX);
  EXPECT_EQ(EventManage->Doors[c.door]->X, 2 * 20 + OffX) << "doors in world pixels";
}

// The cases sit close to the edges of the windows. Christmas is lit from 22 December 13:00 up to
// and including midnight at the start of the 25th, and dark six minutes later. The last case is a
// door that stays dark until the festival notice tested further down.
INSTANTIATE_TEST_SUITE_P(
    Dates, DoorLights,
    ::testing::Values(LightCase{"plain_door", 12001, 1, Date(2010, 5, 5, 12), true},
                      LightCase{"christmas_before", 12005, 3, Date(2006, 12, 22, 12.9), false},
                      LightCase{"christmas_start", 12005, 3, Date(2006, 12, 22, 13), true},
                      LightCase{"christmas_end", 12421, 4, Date(2006, 12, 25, 0), true},
                      LightCase{"christmas_after", 12421, 3, Date(2006, 12, 25, 0.1), false},
                      LightCase{"valentine", 12005, 2, Date(2005, 2, 14, 9), true},
                      LightCase{"valentine_over", 12005, 2, Date(2005, 2, 15, 1), false},
                      LightCase{"unnoticed_door", 12403, 5, Date(2005, 2, 14, 9), false}));

// The door lights' picture in a store, so that a light that is lit can be told from one that
// was put out.
class MoonDoorLights : public EventTalk {
 protected:
  void SetUp() override {
    EventTalk::SetUp();
    StartSoftwareStore(draw_, store_, buffer_, 0);
    // One solid picture of 12 by 60 pixels is enough, since the tests ask whether a light is lit
    // and not how it looks.
    const std::vector<uint8_t> pack =
        EncodePack({{"DoorLight.bmp", EncodeSolidBmp(12, 60, 0x80C0F0)}});
    folder_.Write("pic/doors.Bmg", std::string(pack.begin(), pack.end()));
    store_.RegisterPack(folder_.PathOf("pic/doors.Bmg"));
    // PicDB points at a member of the fixture here, so it must be set back to null and never
    // deleted.
    PicDB = &store_;
  }
  void TearDown() override {
    // The base goes first so that the scene and its lights are torn down while the picture store
    // is still reachable through PicDB.
    EventTalk::TearDown();
    PicDB = nullptr;
  }
  ProgramFolder folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
};

// The moon festival's notices (23/57, 57/1 and 57/2) light and put out the door that waits for
// the festival, on each of its two maps; the map's other door lights stay.
TEST_F(MoonDoorLights, TheFestivalLightsItsDoorOnItsMapsOnly) {
  for (const auto& [mapNo, door] : {std::pair<uint16_t, uint16_t>{12403, 5}, {12405, 2}}) {
    SCOPED_TRACE(mapNo);
    // Does away with the scene of the previous pass, so that the count of lights below starts from
    // this map alone.
    EventManage->ClearScene();
    // The pass before has already received notices; resetting the flag lets the second map start
    // as the first did.
    Player->EventNoticeFlag = 0;
    std::vector<TDoor> doors;
    for (uint16_t k = 1; k <= door; ++k) doors.push_back(Door(k, 3, 4, 1, 1));
    // The front door has an ordinary light that is on from the entry, and the last door is the
    // festival's. That is why the count is 1 after loading and 2 once the notice has come.
    doors.front().Marker = {1, 100, 120};
    doors.back().Marker = {1, 300, 200};
    Enter(SceneBlob({}, doors), mapNo);
    ASSERT_EQ(Hx_Door->Count, 1) << "the festival's door waits";
    Receive(B({23, 57, 57, 1}));
    EXPECT_TRUE(Hx_Door->LitAt(300 + OffX, 200 + OffY));
    Receive(B({23, 57, 57, 1}));
    EXPECT_EQ(Hx_Door->Count, 2) << "told twice, lit once";
    Receive(B({23, 57, 57, 2}));
    EXPECT_FALSE(Hx_Door->LitAt(300 + OffX, 200 + OffY));
    EXPECT_TRUE(Hx_Door->LitAt(100 + OffX, 120 + OffY)) << "the other door keeps its light";
  }
  // Elsewhere the festival lights nothing.
  EventManage->ClearScene();
  std::vector<TDoor> doors;
  // The same fifth door as on map 12403, but here its light is an ordinary one and already on. The
  // notice must therefore leave the count at 1.
  for (uint16_t k = 1; k <= 5; ++k) doors.push_back(Door(k, 3, 4, 1, 1));
  doors.back().Marker = {1, 300, 200};
  Player->EventNoticeFlag = 0;
  Enter(SceneBlob({}, doors), 12001);
  ASSERT_EQ(Hx_Door->Count, 1);
  Receive(B({23, 57, 57, 1}));
  EXPECT_EQ(Hx_Door->Count, 1);
}

TEST_F(EventTalk, ADoorWalkedIntoSendsItsRequestOnceUntilLeftAndEnteredAgain) {
  TDoor door = Door(1, 11, 11, 2, 2);  // world 210..250 x 206..246
  door.EventCount = 1;
  Enter(SceneBlob({}, {door}));
  // The point lies inside the door: column 11 starts at 10 * 20 + 10 = 210 and row 11 at 10 * 20 +
  // 6 = 206, and two cells each way make 40 pixels.
  StandAt(220, 216);
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 8, 1, 0})});
  EXPECT_TRUE(EventManage->AwaitingReply);
  EXPECT_TRUE(EventManage->EventRunning);

  Receive(B({20, 8}));  // the talk ends; the player still stands in the door
  StandAt(225, 220);
  EXPECT_TRUE(Queued().empty()) << "still inside";
  // The way out needs a check of its own. Without this stop the next position would still count as
  // the same visit and send nothing.
  StandAt(400, 400);
  StandAt(221, 217);
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 8, 1, 0})}) << "entered again";
}

TEST_F(EventTalk, ChecksRunEvery200MsOrAfterAMoveOfMoreThan20Pixels) {
  TDoor door = Door(1, 11, 11, 2, 2);
  door.EventCount = 1;
  Enter(SceneBlob({}, {door}));
  StandAt(100, 100);
  Player->X = 221;  // into the door, but 121 pixels on one axis: at once
  // The clock is not advanced here, so the check that finds the door can come from the distance
  // alone. Y becomes 216, within 206 to 246.
  Player->Y = 100 + 116;
  EventManage->Process();
  EXPECT_EQ(Queued().size(), 1u);

  Receive(B({20, 8}));
  StandAt(400, 400);
  Player->X = 410;  // 20 pixels: not yet
  Player->Y = 410;
  clock_->Advance(150);
  EventManage->Process();
  EXPECT_EQ(EventManage->LastCheckX, 400);
  // 150 and 60 make 210 ms since the last check, which is past the 200 ms, so the small move is
  // now taken in.
  clock_->Advance(60);
  EventManage->Process();
  EXPECT_EQ(EventManage->LastCheckX, 410);
}

TEST_F(EventTalk, ATouchedRoleTalksAgainOnlyAfterSixSeconds) {
  TRole role = Role(2, 300, 300);
  role.EventCount = 1;
  // Role 1 stands far away, so the request has to name role 2 and not simply the first one.
  Enter(SceneBlob({Role(1, 900, 900), role}));
  StandAt(300 + OffX + 40, 300 + OffY - 40);
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 2, 2, 0})});
  EXPECT_EQ(EventManage->NpcState, 2);
  Receive(B({20, 8}));
  EXPECT_EQ(EventManage->NpcState, 1) << "a touch ends as a click";
  // The fake clock stands still between the two reads, so the times can be compared exactly.
  EXPECT_DOUBLE_EQ(Npc(2).TalkTime, Now());

  // 5750 ms after the talk's end the role stays silent; the 250 ms of the next step bring it to
  // 6000, where it talks again.
  StandAt(300 + OffX, 300 + OffY, 5750);
  EXPECT_TRUE(Queued().empty());
  StandAt(300 + OffX, 300 + OffY, 250);
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 2, 2, 0})});
}

TEST_F(EventTalk, ScenesOfModeZeroTouchWithinTwentyPixels) {
  TRole role = Role(1, 300, 300);
  role.EventCount = 1;
  Enter(SceneBlob({role}));
  Player->SceneMode = 0;
  StandAt(300 + OffX + 21, 300 + OffY);
  EXPECT_TRUE(Queued().empty());
  StandAt(300 + OffX + 20, 300 + OffY);
  EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(EventTalk, ATriggerAreaStartsItsTalkOncePerVisit) {
  TRole role = Role(3, 600, 600);
  role.EventCount = 1;
  // In world pixels the area runs from 110 to 160 and 106 to 156. The role itself stands at 610,
  // 606, well out of touch, so the talk can come from the area alone.
  role.Area = {100, 100, 50, 50};
  Enter(SceneBlob({Role(1, 900, 900), Role(2, 950, 900), role}));
  StandAt(100 + OffX + 10, 100 + OffY + 10);
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 3, 3, 0})});
  Receive(B({20, 8}));
  StandAt(100 + OffX + 12, 100 + OffY + 12);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(Player->EventStateB, 3);
}

TEST_F(EventTalk, TheChaserCatchesThePlayerInItsAreaAndWalksHomeWhenItLeaves) {
  TRole role = Role(1, 500, 500);
  role.EventCount = 1;
  // The area covers 410 to 710 by 406 to 706 in the world, so 600, 600 is inside and 1500, 1400
  // outside.
  role.ChaseArea = {400, 400, 300, 300};
  role.ChaseSpeed = 2;
  Enter(SceneBlob({role}));
  Player->Speed = 0.2;
  // Kind 0 with variant 3 and op 2 sets role 1 chasing. The player's speed is set beforehand
  // because the chaser is expected to have it straight afterwards.
  Receive(ResultBody(1, 0, 3, 1, 2, 0, 0));
  ASSERT_EQ(EventManage->ChaseActive, 1);
  EXPECT_DOUBLE_EQ(Npc(1).Speed, 0.2);

  StandAt(600, 600);
  EXPECT_EQ(Npc(1).Waypoints[2].X, 600) << "it goes for the player";
  // The test puts the chaser ten pixels from the player by hand instead of letting it walk there.
  Npc(1).X = 590;
  Npc(1).Y = 590;
  StandAt(600, 600);
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 2, 1, 0})}) << "the touch finds it";
  Receive(B({20, 8}));
  StandAt(600, 600);  // the touch waits its six seconds
  EXPECT_EQ(EventManage->Caught, 1);
  EXPECT_EQ(Npc(1).Waypoints[2].X, 590) << "it stops";
  EXPECT_TRUE(Queued().empty());

  StandAt(1500, 1400);
  EXPECT_EQ(Npc(1).Waypoints[2].X, 500 + OffX) << "home";
  // Placed at its home point by hand again; the next check finds it there and ends the chase,
  // clearing Caught as well.
  Npc(1).X = 500 + OffX;
  Npc(1).Y = 500 + OffY;
  StandAt(1500, 1400);
  EXPECT_EQ(EventManage->ChaseActive, 0);
  EXPECT_EQ(EventManage->Caught, 0);
}

TEST_F(EventTalk, AClickOnARoleStartsItsTalkAndAZoneRoleOnlyWithinReach) {
  TRole plain = Role(1, 300, 300);
  plain.EventCount = 1;
  TRole zone = Role(2, 600, 300);
  zone.EventCount = 1;
  zone.ZoneRadius = 40;
  Enter(SceneBlob({plain, zone}));
  // The role stands at 610, so the player starts exactly 150 pixels off and is refused. One pixel
  // nearer, at 149, the click is accepted, although that is far beyond the zone radius of 40.
  Player->X = 600 + OffX - 150;
  Player->Y = 300 + OffY;
  HumManage->SetHoverObject(802);
  EventManage->MouseDown();
  EXPECT_TRUE(Queued().empty()) << "150 pixels away";
  Player->X += 1;
  EventManage->MouseDown();
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 1, 2, 0})});
  EXPECT_EQ(EventManage->Swallow, 1);

  EventManage->MouseDown();
  EXPECT_TRUE(Queued().empty()) << "waiting for the reply";
  // Reply 20/9 ends the waiting but not the talk, so the next click counts as a wish to go on and
  // not as a new start.
  Receive(B({20, 9}));
  EventManage->MouseDown();
  EXPECT_TRUE(EventManage->ReportPending) << "a click in a talk asks for the next step";
  EventManage->RunPending();
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 6})});
  EXPECT_TRUE(EventManage->AwaitingReply);
}

TEST_F(EventTalk, AClickOnADoorZoneStartsTheDoorTalk) {
  TDoor door = Door(2, 5, 5, 1, 1);
  door.EventCount = 1;
  Enter(SceneBlob({}, {Door(1, 1, 1, 1, 1), door}));
  Map->ViewX = 50;
  // Column 5 begins at 90 in the world. With the view at 50 that is 40 on screen, and 5 more
  // pixels put the mouse inside the cell at 45.
  fMouse->X = 4 * 20 + OffX - 50 + 5;
  fMouse->Y = 4 * 20 + OffY + 5;
  EXPECT_TRUE(EventManage->ClickZone());
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 4, 2, 0})});
  fMouse->X = 700;
  EXPECT_FALSE(EventManage->ClickZone());
}

TEST_F(EventTalk, ASpeechShowsInTheQuestionPanelAndItsCloseAsksForTheNextStep) {
  Enter(SceneBlob({Role(1, 300, 300)}));
  // Set by hand because the speech arrives here without a click or touch that would have started
  // the talk.
  EventManage->EventRunning = true;
  Receive(ResultBody(1, 1, 3, 1, 0, 0, SpeechTalk));
  // The record reads "Hello||, traveller"; the bars are gone from both the stored speech and the
  // text shown.
  EXPECT_EQ(EventManage->SpeechA, "Hello, traveller");
  EXPECT_TRUE(Px_AskPanel->Visible);
  EXPECT_EQ(ShownText(*Px_AskPanel), "Hello, traveller");
  EXPECT_EQ(Px_AskPanel->Speaker != nullptr, true);
  EXPECT_FALSE(EventManage->ReportPending);
  ClosePanel();
  EXPECT_TRUE(EventManage->ReportPending);
  EventManage->RunPending();
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 6})});
}

TEST_F(EventTalk, PlainResultsChangeTaskItemsVanishAndWalkRoles) {
  Enter(SceneBlob({Role(1, 300, 300)}));
  Player->TaskItems[4].Count = 250;
  // 250 + 6 would be 256, so the whole change is dropped and not cut to 255. Op 1 adds and op 2
  // takes away.
  Receive(ResultBody(2, 0, 2, 4, 1, 6, 0));
  EXPECT_EQ(Player->TaskItems[4].Count, 250) << "past 255 is refused";
  Receive(ResultBody(2, 0, 2, 4, 1, 5, 0));
  EXPECT_EQ(Player->TaskItems[4].Count, 255);
  Receive(ResultBody(2, 0, 2, 4, 2, 255, 0));
  EXPECT_EQ(Player->TaskItems[4].Count, 0);
  EXPECT_TRUE(EventManage->ReportPending);

  Receive(ResultBody(3, 0, 3, 1, 3, 2, 0));
  EXPECT_EQ(Npc(1).VanishState, 4);
  // The value packs a cell as column 12 followed by row 0034. Column 12 gives X as 11 * 20 + 10 =
  // 230. 1234, used below, has no digits left for a column.
  Receive(ResultBody(4, 4, 3, 1, 0, 120034, 0));
  EXPECT_EQ(Npc(1).Waypoints[2].X, 230);
  EXPECT_EQ(Npc(1).Waypoints[2].Y, 680);
  EXPECT_EQ(Npc(1).WaypointCount, 2);

  ExpectSwallowed badCell("TEventManage::Inter_RunResults", 1);
  // Cleared first, so that finding it set afterwards proves the bad cell itself let the talk go
  // on. The role keeps the goal of the earlier walk.
  EventManage->ReportPending = false;
  Receive(ResultBody(4, 4, 3, 1, 0, 1234, 0));
  EXPECT_TRUE(EventManage->ReportPending) << "a cell without its column goes on with the talk";
  EXPECT_EQ(Npc(1).Waypoints[2].X, 230);
}

TEST_F(EventTalk, AStoryResultStartsTheSceneAndOpZeroLeavesTheStepAsItWas) {
  Enter(SceneBlob({}));
  // Set beforehand so that op 0 has something to leave alone; the second story result, with op 1,
  // clears it.
  EventManage->ReportPending = true;
  Receive(ResultBody(5, 5, 0, 0, 0, 77, 0));
  EXPECT_TRUE(EventManage->ReportPending);
  EXPECT_EQ(FCtrl->MovieMode, 1);
  ASSERT_NE(CurrentMovie, nullptr);
  EXPECT_EQ(CurrentMovie->Playing, 1);
  // A second scene while the first plays waits in the queue under its own file.
  TStringList queue;
  TStringList* const savedQueue = SceneQueue;
  SceneQueue = &queue;
  Receive(ResultBody(5, 5, 0, 0, 1, 78, 0));
  // Put back before the checks, because a failing ASSERT leaves the test at once and SceneQueue
  // would then point at a local that is gone.
  SceneQueue = savedQueue;
  EXPECT_FALSE(EventManage->ReportPending);
  ASSERT_EQ(queue.Count(), 1);
  EXPECT_NE(queue[0].find("sty\\78.sty"), std::string::npos) << queue[0];
}

// Surfaces of the question panel: two buttons, three buttons, choices.
EveSurface Surface(uint16_t number, std::vector<TSurfaceEntry> entries) {
  EveSurface s;
  s.number = number;
  // Kind 0 shows the surface in the question panel. The list window test changes it to 1 to reach
  // InterForm.
  s.WindowKind = 0;
  s.entries = std::move(entries);
  return s;
}

TEST_F(EventTalk, ServiceQuestionsAnswerWithTheirCodes) {
  // The third value of an entry is its part: 1 a text line, 2 an answer button, 3 a choice or list
  // row. Twelve choices are made so that index 10, the first past the 30s codes, exists.
  std::vector<TSurfaceEntry> choices = {{QuestionTalk, 1, 1, 1}};
  for (int k = 0; k < 12; ++k) choices.push_back({OkTalk, 1, 3, 0});
  Enter(SceneBlob(
      {Role(1, 300, 300)}, {},
      {Surface(1, {{QuestionTalk, 1, 1, 1}, {OkTalk, 1, 2, 0}, {CancelTalk, 1, 2, 0}}),
       Surface(
           2,
           {{QuestionTalk, 1, 1, 1}, {OkTalk, 1, 2, 0}, {OkTalk, 1, 2, 0}, {CancelTalk, 1, 2, 0}}),
       Surface(3, choices)}));
  Receive(ResultBody(6, 6, 0, 1, 0, 0, 1));
  EXPECT_TRUE(EventManage->DialogOpen);
  EXPECT_TRUE(Px_AskPanel->Visible);
  EXPECT_FALSE(Px_AskPanel->OnClose) << "OK and Cancel alone";
  // While the dialog is open the request for the next step is held back; it goes out on the
  // RunPending after the answer.
  EventManage->RunPending();
  EXPECT_TRUE(Queued().empty()) << "the answer comes first";
  Px_AskPanel->CancelClick();
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 9, 21})});
  EXPECT_FALSE(EventManage->DialogOpen);
  EventManage->RunPending();
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 6})});

  Receive(ResultBody(6, 6, 0, 1, 1, 0, 2));
  EXPECT_TRUE(Px_AskPanel->OnClose) << "three buttons";
  Px_AskPanel->CloseClick();
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 9, 40})});

  // Choices 0 to 9 answer 30 to 39, and from index 10 the codes go on at 61, as 40 already belongs
  // to the third button.
  for (const auto& [index, code] : {std::pair{0, 30}, std::pair{9, 39}, std::pair{10, 61}}) {
    Receive(ResultBody(6, 6, 0, 1, 1, 0, 3));
    ASSERT_TRUE(Px_AskPanel->ChoiceMode);
    Px_AskPanel->ChooseClick(index);
    EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 9, code})}) << index;
  }
  EXPECT_EQ(TEventManage::ChoiceCode(18), 69);
  // The cast keeps the low byte, so the expected code is 610 - 2 * 256 = 98.
  EXPECT_EQ(TEventManage::ChoiceCode(19), uint8_t(610));
}

// A list window's surface: a flagged text line ends a paragraph, which takes as many rows of the
// text's width as its characters need; an answer button or the extra part drops the text gathered
// since the last paragraph, a list row keeps it.
TEST_F(EventTalk, TheListWindowFillsItselfFromItsSurface) {
  constexpr uint16_t LongTalk = 505;
  // Slot 5 follows the four talks of SetUp, and RecordCount has to grow with it to take the new
  // record in.
  FTalk->Records[5] = {LongTalk, std::string(50, 'a')};
  FTalk->RecordCount = 5;
  EveSurface list = Surface(4, {{QuestionTalk, 1, 1, 0},
                                {OkTalk, 1, 2, 0},
                                {LongTalk, 1, 1, 0},
                                {QuestionTalk, 1, 1, 1},
                                {CancelTalk, 1, 2, 7},
                                {OkTalk, 1, 3, 0},
                                {SpeechTalk, 1, 1, 0},
                                {CancelTalk, 1, 3, 0},
                                {QuestionTalk, 1, 1, 1},
                                {SpeechTalk, 1, 1, 0},
                                {0, 0, 4, 0}});
  list.WindowKind = 1;
  Enter(SceneBlob({Role(1, 300, 300)}, {}, {list}));
  Receive(ResultBody(6, 6, 0, 1, 0, 0, 4));

  const TInterForm& form = *InterForm;
  EXPECT_TRUE(form.Visible);
  EXPECT_FALSE(Px_AskPanel->Visible);
  EXPECT_EQ(form.SurfaceNumber, 4);
  EXPECT_EQ(form.SurfaceMap, SceneMap);
  // The first question is dropped by the button after it and the last speech by the extra part.
  // What stays is two paragraphs, of 50 + 12 and 18 + 12 characters, with the bars still in the
  // text.
  EXPECT_EQ(form.Text,
            std::string(50, 'a') + "Will you go?" + "Hello||, traveller" + "Will you go?");
  // The row count below depends on this width: 360 pixels hold 45 characters of 8 pixels.
  ASSERT_EQ(form.TextWidth(), 360);
  EXPECT_EQ(form.TextRows, 3) << "62 characters take two rows of 45, 30 one";
  ASSERT_EQ(form.Buttons.size(), 2u);
  EXPECT_EQ(form.Buttons[0].Caption, "Yes");
  // The width follows the caption, at 17 pixels for each of its three characters.
  EXPECT_EQ(form.Buttons[0].Width, 17 * 3);
  EXPECT_EQ(form.Buttons[1].Caption, "No");
  EXPECT_EQ(form.Buttons[1].Flag, 7);
  EXPECT_EQ(form.AnswerBytes[1], 7);
  EXPECT_TRUE(form.AnswerButtons[1]->Visible);
  EXPECT_FALSE(form.AnswerButtons[2]->Visible);
  EXPECT_TRUE(form.ListShown);
  EXPECT_TRUE(form.ExtraShown);
  EXPECT_EQ(form.Items, (std::vector<uint16_t>{OkTalk, CancelTalk}));
  EXPECT_EQ(form.RowKinds, (std::vector<uint8_t>{1, 1}));
}

TEST_F(EventTalk, AnEndedStorySceneAsksForTheNextStep) {
  EventManage->EventRunning = true;
  // A scene that has played out is set up by hand. ReportPending is left alone, so the request
  // comes from the movie's state.
  FCtrl->MovieMode = 2;
  Form1->MovieStill = 1;
  EventManage->RunPending();
  EXPECT_EQ(Queued(), std::vector<std::string>{B({20, 6})});
}

TEST_F(EventTalk, ASpeakersLineAsWideAsTheNameEnds) {
  ASSERT_EQ(TextRenderer, nullptr);
  TextRenderer = std::make_unique<Tdq_Chinese>();
  // The name has five characters and the width is five as well, which leaves no room for text
  // beside it. There is nothing to compare: the test passes when both calls return.
  EventManage->DrawTalkText("Guard", std::string(40, 'x'), 10, 10, 16, 5);
  EventManage->DrawTalkText("Guard", "", 10, 10, 16, 0);
  // The renderer is global, and the check at the top of this test expects it to be null, so it is
  // taken away again.
  TextRenderer.reset();
}

// The whole talk over the socket: the click, the speech, the next step, the
// question and its answer, the end.
TEST_F(EventTalk, AWholeConversationOverTheServer) {
  TRole guard = Role(1, 300, 300);
  guard.EventCount = 1;
  Enter(
      SceneBlob({guard}, {},
                {Surface(1, {{QuestionTalk, 1, 1, 1}, {OkTalk, 1, 2, 0}, {CancelTalk, 1, 2, 0}})}));
  Player->X = 300 + OffX + 30;
  Player->Y = 300 + OffY;
  // The script is strictly in turn: each reply follows the request before it. After the answer 20,
  // for OK, the client must still ask for the next step before the talk is ended.
  server_->Expect(B({20, 1, 1, 0}))
      .Reply(ResultBody(1, 1, 3, 1, 0, 0, SpeechTalk))
      .Expect(B({20, 6}))
      .Reply(ResultBody(2, 6, 0, 1, 0, 0, 1))
      .Expect(B({20, 9, 20}))
      .Expect(B({20, 6}))
      .Reply(B({20, 8}));
  // Ticks the client and runs its pending step on each pass until the condition holds, since
  // replies arrive over the socket at no fixed moment.
  auto pump = [&](const std::function<bool()>& done) {
    return Until([&] {
      TickLater();
      EventManage->RunPending();
      return done();
    });
  };
  HumManage->SetHoverObject(801);
  EventManage->MouseDown();
  ASSERT_TRUE(pump([] { return Px_AskPanel->Visible; }));
  EXPECT_EQ(ShownText(*Px_AskPanel), "Hello, traveller");
  // Closing the speech marks the next step as pending; the request itself leaves in the pump that
  // follows.
  ClosePanel();
  ASSERT_TRUE(pump([] { return EventManage->DialogOpen; }));
  Px_AskPanel->OkClick();
  ASSERT_TRUE(pump([] { return !EventManage->EventRunning; }));
  EXPECT_TRUE(server_->WaitIdle(WaitMs));
  // The message is built just when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(server_->Failures().empty()) << server_->Failures().front();
}
}  // namespace
}  // namespace event_manage_test
