/*
 * Feeds message bodies to the client's dispatcher and checks what they leave in the local player,
 * the table of players on the map, the world-player cache and the send queue. The two enter
 * builders start from ready defaults, so a test names only the fields it is about. Another
 * character's enter message updates the cache, and fills a table slot only if it names the local
 * player's map and a slot is free. Later fixtures add the event engine and the map: there a map
 * change is first stored as pending on the connection and then carried out as an entry. What state
 * a test sets before Receive matters, because the login flag, ids, map and server number decide
 * how a body is read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/door_lights.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/input_bar.h"
#include "items/gd_thing_manage.h"
#include "items/life_manage.h"
#include "items/scene_table.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "social/ally_list_form.h"
#include "social/army_list.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/event_pack_writer.h"
#include "tools/record_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"

namespace {
constexpr int32_t WorldOwnId = 5000;
// The event pack below names its blob after this number, and the map after it, 1202, is the one
// without events.
constexpr uint16_t WorldOwnMap = 1201;

// The enter message of the local player's layout.
struct LocalEnter {
  int32_t id = WorldOwnId;
  uint16_t map = WorldOwnMap;
  uint16_t x = 400, y = 300;
  std::vector<uint16_t> items;
  // The number of the home server, added to the name when the client is on a cross server.
  uint8_t suffix = 0;
  std::string name = "Somchai";
};

// The small constants differ from one another, so a field read from the wrong offset shows up as a
// wrong value. Offsets count from the message code: the id at 1, the map at 8, x at 10, y at 12,
// the item count at 25.
std::string LocalEnterBody(const LocalEnter& m) {
  TBodyBuilder b(3);
  b.I32(m.id).U8(1).U8(2).U8(3).U16(m.map).U16(m.x).U16(m.y).U8(4).U8(5).U8(6);
  b.I32(123456789).I32(987654321).U8(uint8_t(m.items.size()));
  // Each item takes two bytes and pushes everything after it back, so the fields behind can be
  // found only through the count written above.
  for (uint16_t item : m.items) b.U16(item);
  b.U16(77).U8(8).U8(9).U8(m.suffix).U8(10).U8(11).Text(m.name);
  return b;
}

// Another player entering (code 3) or coming into view (code 4), both in the
// layout of a look message.
struct OtherEnter {
  // 4 builds a look message; any other value builds the enter message.
  uint8_t code = 3;
  int32_t id = 7001;
  uint16_t map = WorldOwnMap;
  uint16_t x = 120, y = 80;
  uint8_t model = 6;
  int32_t group1 = 111111111, group5 = 222222222;
  uint8_t suffix = 0;
  std::string name = "Niran";
};

// Fills the fields the struct does not offer with fixed values. The tests compare against these
// numbers, such as 24 for Element and 35 for Level, so a change here has to be made there too.
std::string OtherEnterBody(const OtherEnter& m) {
  TLookMessage l;
  l.Id = m.id;
  l.BodyType = 2;
  l.StatByteA = 24;
  l.StatByteB = 35;
  l.TimedFlagA = 1;
  l.MapNo = m.map;
  l.X = m.x;
  l.Y = m.y;
  l.LookByte = 4;
  l.HeadNo = 5;
  l.LookNo = m.model;
  l.Group1 = m.group1;
  l.Group5 = m.group5;
  l.Items = {900};
  l.ArenaTitle = 12;
  l.ArenaRank = 3;
  l.ExtraByte = 0x8C;
  l.ArenaWins = 4;
  l.HomeServer = m.suffix;
  l.CartKind = 7;
  l.CartVariant = 8;
  l.Name = m.name;
  return m.code == 4 ? LookMessage(l) : OtherEnterMessage(l);
}

// Compares whole frames, so a request with the right code and other contents does not count. The
// queue is only read; nothing is taken from it.
bool Sent(const std::string& body) {
  for (int i = 0; i < SedQueue->Count(); ++i)
    if ((*SedQueue)[i] == WireFrame(body)) return true;
  return false;
}

// Gives the dispatcher the managers and windows that entering the world touches, with a local
// player already logged in on map 1201.
class WorldPresence : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(HumManage);
    Own(WHumManage);
    Own(EventManage);
    Own(CloudManage);
    // Clouds of an earlier map and a direction of their own: a rebuild replaces both.
    CloudManage->Clouds.resize(3);
    CloudManage->CloudCount = 3;
    CloudManage->Direction = 0;
    Own(Px_InputBar);
    Own(MouseInfo);
    Own(LifeManage);
    Own(Ep_Scene);
    Own(px_MapFrame);
    // Entry 0 is the cache entry a local entry writes its look to, so it must exist before the
    // first message.
    TWHumManage::MakeEntry(0);
    Player->Id = WorldOwnId;
    Player->MapNo = WorldOwnMap;
    // With the login done and Player->Id set, an enter message is taken for the local player only
    // when its id matches; the others are read in the layout for other characters.
    FCtrl->LoggedIn = 1;
    // A home server's number, under which names are shown without a suffix.
    ServerNo = 3;
  }
  void TearDown() override {
    HumManage->ClearPlayers();
    // The server number is a global that outlives the test; left at a cross server's value it
    // would change the names in later ones.
    ServerNo = 0;
    DispatcherTest::TearDown();
  }
  // Index 0 means the id has no slot, so it becomes null here instead of a pointer to whatever
  // Players[0] holds.
  TPlayers* PlayerOf(int32_t id) {
    const int32_t k = HumManage->IndexOfId(id);
    return k == 0 ? nullptr : Players[size_t(k)];
  }
};

TEST_F(WorldPresence, LocalEntryWithoutItemsStoresTheCharacterAndEntersTheMap) {
  Receive(LocalEnterBody({}));
  const TPlayer& p = *Player;
  EXPECT_TRUE(p.Present);
  EXPECT_EQ(p.BodyType, 1);
  EXPECT_EQ(p.TimedFlagA, 2);
  EXPECT_EQ(p.TimedFlagC, 3);
  EXPECT_EQ(p.MapNo, WorldOwnMap);
  EXPECT_EQ(p.X, 400);
  EXPECT_EQ(p.Y, 300);
  EXPECT_EQ(p.LookByte, 4);
  EXPECT_EQ(p.HeadNo, 5);
  EXPECT_EQ(p.LookNo, 6);
  // With no worn item the arena fields stand at offsets 26-29 and the name at 33.
  EXPECT_EQ(p.ArenaTitle, 77);
  EXPECT_EQ(p.ArenaRank, 8);
  EXPECT_EQ(p.ArenaWins, 9);
  EXPECT_EQ(p.CartKind, 10);
  EXPECT_EQ(p.CartVariant, 11);
  EXPECT_EQ(p.Name, "Somchai");
  EXPECT_EQ(FCtrl->InWorld, 1);
  // Body 37/1, queued by the entry itself.
  EXPECT_TRUE(Sent(std::string("\x25\x01", 2))) << "the entered-the-world request";
}

// The dyes after look numbers 123456789 (group 1) and 987654321 (group 5):
// group 1 in 0..8, group 5 in 9..14 and 24..26, and 24..26 kept again in
// 42..44; the untouched dyes keep the 4 they start with.
constexpr std::array<uint8_t, 45> EnteredDyes = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 3, 2, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1,
};

TEST_F(WorldPresence, LocalEntryKeepsItsLookInTheOwnCacheEntry) {
  Receive(LocalEnterBody({}));
  const TPlayer& p = *Player;
  EXPECT_EQ(p.Dyes, EnteredDyes);
  // The entry is written to two places, the player and cache entry 0, and both must hold the same
  // colours and look.
  const TWorldPlayer& own = *WorldPlayers[0];
  EXPECT_EQ(own.Dyes, EnteredDyes);
  EXPECT_EQ(own.BodyType, 1);
  EXPECT_EQ(own.LookByte, 4);
  EXPECT_EQ(own.HeadNo, 5);
  EXPECT_EQ(own.LookNo, 6);
}

TEST_F(WorldPresence, WornItemsMoveTheFieldsBehindThem) {
  LocalEnter m;
  // Three ids are six bytes: the arena title moves from offset 26 to 32 and the name from 33 to
  // 39.
  m.items = {501, 502, 503};
  Receive(LocalEnterBody(m));
  EXPECT_EQ(Player->ArenaTitle, 77);
  EXPECT_EQ(Player->CartVariant, 11);
  EXPECT_EQ(Player->Name, "Somchai");
}

TEST_F(WorldPresence, TheFirstEntryAfterTheLoginNamesTheLocalPlayer) {
  // Before the login is complete the player has no id yet, so the message is matched against the
  // account number, and its id becomes the player's.
  FCtrl->LoggedIn = 0;
  Player->Id = 0;
  Player->AccountNumber = WorldOwnId;
  Receive(LocalEnterBody({}));
  EXPECT_EQ(FCtrl->LoggedIn, 1);
  EXPECT_EQ(Player->Id, WorldOwnId);
  EXPECT_TRUE(Player->Present) << "the message took the local layout";
  EXPECT_EQ(FCtrl->InWorld, 1);
}

// The clouds are laid anew (none over no map, direction 32) on the maps of scene mode 0 alone;
// elsewhere the layer keeps what it had.
TEST_F(WorldPresence, OnlyAMapOfSceneModeZeroLaysTheClouds) {
  // Of the four maps only 12000 has scene mode 0. The other three must leave the 3 clouds and
  // direction 0 as they were set.
  for (const auto& [map, laid] : {std::pair<uint16_t, bool>{WorldOwnMap, false},
                                  {12000, true},
                                  {12501, false},
                                  {12800, false}}) {
    // Set again for each map, since the entry to 12000 leaves 0 clouds and direction 32 behind.
    CloudManage->CloudCount = 3;
    CloudManage->Direction = 0;
    Receive(LocalEnterBody({.map = map}));
    EXPECT_EQ(Player->SceneMode == 0, laid) << map;
    EXPECT_EQ(CloudManage->CloudCount, laid ? 0 : 3) << map;
    EXPECT_EQ(CloudManage->Direction, laid ? 32 : 0) << map;
  }
}

// A name and home server as sent, the server the client is on, and the name it must show.
struct NameCase {
  const char* label;
  uint8_t serverNo;
  std::string name;
  uint8_t suffix;
  std::string shown;
};
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.label;
}

class WorldPresenceNames : public WorldPresence, public ::testing::WithParamInterface<NameCase> {};

// Sends the same name through both enter layouts, since each has its own place for the home
// server, and checks the player, the table and the cache.
TEST_P(WorldPresenceNames, CrossServersShowTheHomeServer) {
  const NameCase& c = GetParam();
  // Replaces the 3 from SetUp; TearDown puts the global back to 0.
  ServerNo = c.serverNo;
  LocalEnter local;
  local.name = c.name;
  local.suffix = c.suffix;
  Receive(LocalEnterBody(local));
  EXPECT_EQ(Player->Name, c.shown);
  OtherEnter other;
  other.name = c.name;
  other.suffix = c.suffix;
  Receive(OtherEnterBody(other));
  ASSERT_NE(PlayerOf(other.id), nullptr);
  EXPECT_EQ(PlayerOf(other.id)->Name, c.shown);
  EXPECT_EQ(WHumManage->GetById(other.id)->Name, c.shown);
}

// Names hold 17 characters, suffix included. 15 letters and "-7" just fit; with 16 letters the
// whole would be 18, so the digit is lost and the dash stays. On the home server the 7 is ignored,
// but a name of 19 letters is still cut to 17.
INSTANTIATE_TEST_SUITE_P(
    WorldPresenceServers, WorldPresenceNames,
    ::testing::Values(NameCase{"home_server", 3, "Somchai", 7, "Somchai"},
                      NameCase{"cross_server", 92, "Somchai", 7, "Somchai-7"},
                      NameCase{"cross_server_above_100", 195, "Ann", 12, "Ann-12"},
                      NameCase{"fits_17", 90, "ABCDEFGHIJKLMNO", 7, "ABCDEFGHIJKLMNO-7"},
                      NameCase{"cut_to_17", 90, "ABCDEFGHIJKLMNOP", 7, "ABCDEFGHIJKLMNOP-"},
                      NameCase{"long_name_at_home", 3, "ABCDEFGHIJKLMNOPQRS", 0,
                               "ABCDEFGHIJKLMNOPQ"}),
    [](const auto& info) { return std::string(info.param.label); });

// Whether an id belongs to the staff, who appear with body type 0 and look 120 whatever the
// message says.
struct StaffCase {
  const char* label;
  int32_t id;
  bool staff;
};
void PrintTo(const StaffCase& c, std::ostream* os) {
  *os << c.label;
}

class WorldPresenceStaff : public WorldPresence, public ::testing::WithParamInterface<StaffCase> {};

TEST_P(WorldPresenceStaff, StaffShowTheStaffFigure) {
  const StaffCase& c = GetParam();
  // Must match the id in the message, or the body would be read as another character's.
  Player->Id = c.id;
  LocalEnter local;
  local.id = c.id;
  Receive(LocalEnterBody(local));
  EXPECT_EQ(Player->BodyType, c.staff ? 0 : 1);
  EXPECT_EQ(Player->LookNo, c.staff ? 120 : 6);
  // The staff figure is put on the player alone, so the cache and the player differ here on
  // purpose of the rule being checked.
  EXPECT_EQ(WorldPlayers[0]->LookNo, 6) << "the own cache entry keeps the message's figure";

  OtherEnter other;
  // One above the case's id, so that it is not taken for the local player. The other character is
  // therefore tested at 101, 400, 6 and 5001.
  other.id = c.id + 1;
  Receive(OtherEnterBody(other));
  const TPlayers* h = PlayerOf(other.id);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->BodyType, c.staff ? 0 : 2);
  EXPECT_EQ(h->LookNo, c.staff ? 120 : 6);
}

INSTANTIATE_TEST_SUITE_P(WorldPresenceIds, WorldPresenceStaff,
                         ::testing::Values(StaffCase{"first_staff", 100, true},
                                           StaffCase{"last_staff", 399, true},
                                           StaffCase{"special_not_staff", 5, false},
                                           StaffCase{"ordinary", 5000, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WorldPresence, AnotherCharacterOnTheMapJoinsThePlayerTable) {
  // The two codes go through the same checks, since entering and coming into view must fill the
  // table and the cache alike.
  for (uint8_t code : {3, 4}) {
    OtherEnter m;
    m.code = code;
    // A different id for each code, 7003 and 7004, so the second does not refill the first one's
    // slot and the count below reaches 2.
    m.id = 7000 + code;
    Receive(OtherEnterBody(m));
    const TPlayers* h = PlayerOf(m.id);
    ASSERT_NE(h, nullptr) << int(code);
    EXPECT_TRUE(h->Present);
    EXPECT_EQ(h->Name, "Niran");
    EXPECT_EQ(h->X, 120);
    EXPECT_EQ(h->Y, 80);
    // Both messages carry the identity bytes.
    EXPECT_EQ(h->Element, 24);
    EXPECT_EQ(h->Level, 35);
    EXPECT_EQ(h->TimedFlagA, 1);
    EXPECT_EQ(h->LookNo, 6);
    EXPECT_EQ(h->ArenaTitle, 12);
    EXPECT_EQ(h->ArenaRank, 3);
    EXPECT_EQ(h->ArenaWins, 4);
    EXPECT_EQ(h->CartKind, 7);
    EXPECT_EQ(h->CartVariant, 8);
    const TWorldPlayer* w = WHumManage->GetById(m.id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ExtraByte, 0x8C);
    EXPECT_EQ(w->MapNo, WorldOwnMap);
    EXPECT_EQ(w->HomeServer, 0);
  }
  EXPECT_EQ(HumManage->PlayerCount, 2);
  EXPECT_FALSE(Player->Present) << "nothing of the local player changes";
  // Another character's arrival is only taken in; the client sends no answer to it.
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(WorldPresence, AnEnteringPlayersDyesAreTheDigitsOfItsLookNumbers) {
  for (uint8_t code : {3, 4}) {
    OtherEnter m;
    m.code = code;
    m.id = 7000 + code;
    m.group1 = 123456789;
    m.group5 = 987654321;
    Receive(OtherEnterBody(m));
    const TPlayers* h = PlayerOf(m.id);
    ASSERT_NE(h, nullptr) << int(code);
    // The same table of colours as for the local player: the digits are spread alike in every
    // layout.
    EXPECT_EQ(h->Dyes, EnteredDyes) << int(code);
    const TWorldPlayer* w = WHumManage->GetById(m.id);
    ASSERT_NE(w, nullptr) << int(code);
    EXPECT_EQ(w->Dyes, EnteredDyes) << int(code);
  }
}

// One player id for each list: 7001 is a friend, 7002 an army member, 7003 an ally's leader. Each
// list is checked for being refreshed by its own player and for staying as it is when it should
// not be.
TEST_F(WorldPresence, AFriendArmyMemberOrAllyEnteringRefreshesItsList) {
  Own(Vu_ICQList);
  Own(OrganManage);
  Own(Px_ArmyList);
  Own(Px_AllyListForm);
  FriendList[1].Id = 7001;
  FriendCount = 1;
  Vu_ICQList->PageKind = 1;               // the page that lists the army members
  OrganManage->ArmyMembers[1].Id = 7002;  // as the army record (39/2) leaves it
  OrganManage->ArmyMemberCount = 4;
  // The ally list is matched by the leader's id, not by a member's.
  OrganManage->ArmyList.push_back(std::make_unique<TArmyEntry>(TArmyEntry{.LeaderId = 7003}));
  Px_AllyListForm->Visible = true;
  // The code is a parameter because only code 3, a real entry, refreshes the lists.
  auto enter = [&](uint8_t code, int32_t id) {
    OtherEnter m;
    m.code = code;
    m.id = id;
    Receive(OtherEnterBody(m));
  };
  enter(4, 7001);
  EXPECT_FALSE(Vu_ICQList->MailButtons[1].Visible) << "coming into view refreshes nothing";
  enter(3, 7001);
  EXPECT_TRUE(Vu_ICQList->MailButtons[1].Visible) << "the commander's row";
  // A refresh takes each row's presence from the cache again; rows marked 9 show whether it came.
  const std::array<uint8_t, 5> marked{9, 9, 9, 9, 9};
  // 9 is a value no refresh writes for a player found in the cache, who gets 1, so rows still at 9
  // prove that no refresh ran.
  Px_ArmyList->RowOnline = marked;
  enter(3, 7002);
  EXPECT_EQ(Px_ArmyList->RowOnline, marked) << "a hidden member list stays as it is";
  Px_ArmyList->Visible = true;
  enter(3, 7002);
  EXPECT_EQ(Px_ArmyList->RowOnline[1], 1) << "the commander's row finds the player entered";
  enter(3, 7003);
  // Counts rebuilds of the visible window; the second entry of 7003, with the window hidden, must
  // not add one.
  EXPECT_EQ(Px_AllyListForm->Rebuilds, 1);
  Px_AllyListForm->Visible = false;
  enter(3, 7003);
  EXPECT_EQ(Px_AllyListForm->Rebuilds, 1);
}

TEST_F(WorldPresence, AnotherCharacterElsewhereOnlyUpdatesTheCache) {
  OtherEnter m;
  // The next map, where the local player is not, so no table slot may be taken.
  m.map = WorldOwnMap + 1;
  Receive(OtherEnterBody(m));
  EXPECT_EQ(PlayerOf(m.id), nullptr);
  EXPECT_EQ(HumManage->PlayerCount, 0);
  ASSERT_NE(WHumManage->GetById(m.id), nullptr);
  EXPECT_EQ(WHumManage->GetById(m.id)->MapNo, WorldOwnMap + 1);
}

TEST_F(WorldPresence, AFullPlayerTableOnlyUpdatesTheCache) {
  // Takes slots 1 to 800 directly, bypassing the messages. This is also why PlayerCount is still 0
  // at the end.
  for (size_t k = 1; k <= 800; ++k) {
    THumManage::MakePlayer(int32_t(k))->Id = int32_t(100000 + k);
  }
  // Slots filled by hand do not move the manager's highest slot, so it is worked out again before
  // a message searches the table.
  HumManage->UpdateHighestSlot();
  OtherEnter m;
  Receive(OtherEnterBody(m));
  EXPECT_EQ(PlayerOf(m.id), nullptr);
  EXPECT_EQ(HumManage->PlayerCount, 0);
  EXPECT_NE(WHumManage->GetById(m.id), nullptr);
}

TEST_F(WorldPresence, ShortEnterMessagesEnterWithZerosForWhatIsMissing) {
  // Cut inside y: the local player stands at x 400 on row 300's low byte.
  Receive(LocalEnterBody({}).substr(0, 13));
  EXPECT_TRUE(Player->Present);
  EXPECT_EQ(Player->MapNo, WorldOwnMap);
  EXPECT_EQ(Player->X, 400);
  // 300 is 0x012C. The body ends after the low byte 0x2C, and the missing high byte reads as 0,
  // which gives row 44.
  EXPECT_EQ(Player->Y, 300 & 0xFF);
  EXPECT_EQ(Player->LookByte, 0);
  EXPECT_EQ(Player->Name, "");
  EXPECT_EQ(FCtrl->InWorld, 1);
  // Cut after x: another player enters at (120, 0) without a name.
  Receive(OtherEnterBody({}).substr(0, 14));
  // A body without a name still gets the character a slot and a cache entry.
  ASSERT_NE(PlayerOf(7001), nullptr);
  EXPECT_EQ(PlayerOf(7001)->Name, "");
  EXPECT_EQ(PlayerOf(7001)->X, 120);
  EXPECT_EQ(PlayerOf(7001)->Y, 0);
  ASSERT_NE(WHumManage->GetById(7001), nullptr);
  EXPECT_EQ(WHumManage->GetById(7001)->LookNo, 0);
}

TEST_F(WorldPresence, TheWorldBecomesReady) {
  // A clock of its own with a value seen nowhere else, so the stamp below can only come from this
  // message.
  TFakeClock clock(4242);
  // Cursor and mode are set away from 0 first, so the zeros below show that the message resets
  // them.
  MouseInfo->WorldCursor = 6;
  MouseInfo->UIMode = 1;
  Receive(TBodyBuilder(5, 4));
  EXPECT_TRUE(HumManage->WorldReady);
  EXPECT_EQ(Player->ActionStamp, 4242u);
  EXPECT_EQ(MouseInfo->WorldCursor, 0);
  EXPECT_EQ(MouseInfo->UIMode, 0);
}

// One walk of player 7001 together with the state of the local player that may hold it back.
struct WalkCase {
  const char* label;
  uint16_t map;
  uint8_t teamState;
  // Goes into Player->MapMode; 2 is the value that lets party members walk on their own.
  uint8_t lakeRole;
  bool walks;
  // The local player in a one-shot action, its party's leader and the
  // character its ship chases; whether the walk ends the one-shot.
  bool oneShot = false;
  int32_t leaderId = 0;
  int32_t chasedId = 0;
  bool endsOneShot = false;
};
void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.label;
}

class WorldPresenceWalks : public WorldPresence, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WorldPresenceWalks, AnotherPlayerWalksUnlessTheMapOrThePartyHoldsIt) {
  const WalkCase& c = GetParam();
  constexpr int32_t walker = 7001;
  // The other character must enter before Player->MapNo changes: its message names map 1201 and
  // would get no table slot with the player on a race map.
  Receive(OtherEnterBody({}));
  Player->MapNo = c.map;
  Player->TeamState = c.teamState;
  Player->MapMode = c.lakeRole;
  Player->MemberCount = 2;
  // The walker stands in the second slot, so the whole list has to be searched and not just the
  // first member.
  Player->Members[2].Id = walker;
  Player->LeaderId = c.leaderId;
  Player->ChaseFlag = c.chasedId != 0 ? 1 : 0;
  Player->ChaseTargetId = c.chasedId;
  if (c.oneShot) Player->DoAction(26);
  // Makes sure the action really began, since a one-shot that never started would pass for one
  // that was ended.
  ASSERT_EQ(Player->OneShot, c.oneShot ? 1 : 0);
  // Drops what the steps above queued, so that a 32/3 found below comes from the walk message.
  SedQueue->Clear();
  Receive(TBodyBuilder(6, 1).I32(walker).U8(3).U16(250).U16(145));
  EXPECT_EQ(Player->OneShot, c.oneShot && !c.endsOneShot ? 1 : 0);
  EXPECT_EQ(Sent(TBodyBuilder(32, 3)), c.endsOneShot) << "the action's end is reported";
  TPlayers* h = PlayerOf(walker);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(!h->Idle, c.walks);
  // A held character keeps its place, and the goal fields have nothing to say.
  if (!c.walks) return;
  EXPECT_EQ(h->TargetX, 250);
  EXPECT_EQ(h->TargetY, 145);
  // The pose byte 3 in the message becomes resting pose 11.
  EXPECT_EQ(h->RestPose, 11);
  // Cells are 20 pixels wide and high: 250 / 20 gives 12 and 145 / 20 gives 7.
  EXPECT_EQ(h->GoalCellX, 12);
  EXPECT_EQ(h->GoalCellY, 7);
  EXPECT_EQ(h->X, 120) << "the walk starts where the character stands";
}

// Walks are held on 49911 to 49915 and for members of a party the local player leads, state 1,
// unless MapMode is 2. The one-shot ends when the walker is the player's leader or the ship it
// chases. On a race map the message is dropped before that, so even the leader's walk leaves the
// one-shot running.
INSTANTIATE_TEST_SUITE_P(
    WorldPresenceCases, WorldPresenceWalks,
    ::testing::Values(
        WalkCase{"ordinary_map", WorldOwnMap, 0, 0, true},
        WalkCase{"race_map_first", 49911, 0, 0, false}, WalkCase{"race_map", 49912, 0, 0, false},
        WalkCase{"race_map_last", 49915, 0, 0, false},
        WalkCase{"past_the_race_maps", 49916, 0, 0, true},
        WalkCase{"member_of_the_led_party", WorldOwnMap, 1, 0, false},
        WalkCase{"member_in_the_lake_battle", WorldOwnMap, 1, 2, true},
        WalkCase{"member_of_a_party_not_led", WorldOwnMap, 2, 0, true},
        WalkCase{"the_leader_during_a_one_shot", WorldOwnMap, 2, 0, true, true, 7001, 0, true},
        WalkCase{"the_leader_without_a_one_shot", WorldOwnMap, 2, 0, true, false, 7001},
        WalkCase{"another_than_the_leader_during_a_one_shot", WorldOwnMap, 2, 0, true, true, 7002},
        WalkCase{"the_chased_ship_during_a_one_shot", WorldOwnMap, 0, 0, true, true, 0, 7001},
        WalkCase{"the_leader_on_a_race_map", 49911, 2, 0, false, true, 7001}),
    [](const auto& info) { return std::string(info.param.label); });

// 7009 has no slot in the player table. The one-shot must therefore be ended before the walker is
// looked up, not after.
TEST_F(WorldPresence, TheLeadersWalkEndsTheOneShotEvenWithTheLeaderOffTheMap) {
  Player->LeaderId = 7009;
  Player->DoAction(26);
  Receive(TBodyBuilder(6, 1).I32(7009).U8(0).U16(0).U16(0));
  EXPECT_EQ(Player->OneShot, 0);
}

TEST_F(WorldPresence, TheServerStopsTheLocalPlayer) {
  Player->PlaceAt(100, 100);
  Player->SetWalkTarget(300, 100);
  Receive(TBodyBuilder(6, 2));
  EXPECT_TRUE(Player->Idle || Player->TargetX == 100);
  // The goal goes back to where the player stands, so the walk to 300 is given up rather than
  // paused.
  EXPECT_EQ(Player->TargetX, 100);
}

TEST_F(WorldPresence, APlacementMovesTheLocalPlayer) {
  // A path half walked: its remaining points belong to the old place, so a placement has to drop
  // them or the player would walk on from the new one.
  Player->WaypointCount = 3;
  Player->WaypointIndex = 2;
  Receive(TBodyBuilder(7).I32(WorldOwnId).U16(1300).U16(60).U16(70));
  EXPECT_EQ(Player->WaypointCount, 0);
  EXPECT_EQ(Player->WaypointIndex, 0);
  EXPECT_EQ(Player->MapNo, 1300);
  EXPECT_EQ(Player->X, 60);
  EXPECT_EQ(Player->Y, 70);
}

TEST_F(WorldPresence, APlacementTakesAnotherCharacterFromTheCache) {
  OtherEnter m;
  // Puts the character in the cache alone, so the slot that appears later can only have been
  // filled from there.
  m.map = WorldOwnMap + 1;
  Receive(OtherEnterBody(m));
  ASSERT_EQ(PlayerOf(m.id), nullptr);
  // A placement carries an id, a map and a position but no look; the name checked below comes from
  // the cache entry.
  Receive(TBodyBuilder(7).I32(m.id).U16(WorldOwnMap).U16(60).U16(70));
  const TPlayers* h = PlayerOf(m.id);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Name, "Niran");
  EXPECT_TRUE(h->Present);
  EXPECT_EQ(h->X, 60);
  EXPECT_EQ(h->Y, 70);
  EXPECT_EQ(HumManage->PlayerCount, 1);
  // An id the cache does not know gets no slot.
  Receive(TBodyBuilder(7).I32(9999).U16(WorldOwnMap).U16(1).U16(2));
  EXPECT_EQ(PlayerOf(9999), nullptr);
  EXPECT_EQ(HumManage->PlayerCount, 1);
}

// One statistic change, the value it must leave, and whether it makes the input bar its longer
// form.
struct WorldStatCase {
  const char* label;
  uint8_t code;
  uint8_t sign;
  int32_t amount;
  int32_t applied;
  bool extended;
};
void PrintTo(const WorldStatCase& c, std::ostream* os) {
  *os << c.label;
}

class WorldPresenceStats : public WorldPresence,
                           public ::testing::WithParamInterface<WorldStatCase> {};

TEST_P(WorldPresenceStats, TheSignByteNegatesOnlyWithTwo) {
  const WorldStatCase& c = GetParam();
  // The last number, 44, is a further field of the message; the value applied comes from the sign
  // and the amount alone.
  Receive(TBodyBuilder(8, 1).U8(c.code).U8(c.sign).I32(c.amount).I32(44));
  EXPECT_EQ(Player->GetStat(c.code), c.applied);
  EXPECT_EQ(Px_InputBar->Extended, c.extended);

  THuman* follower = Player->Followers[2].get();
  // Body 8/2 is the same change for a follower, with a marker byte of 4 and the follower's number
  // in front.
  Receive(TBodyBuilder(8, 2).U8(4).U16(2).U8(c.code).U8(c.sign).I32(c.amount).I32(45));
  EXPECT_EQ(follower->GetStat(c.code), c.applied);
}

// Only a sign of 2 negates; 0 counts as plus. Statistic 62 is kept in one byte, so -13 becomes 256
// - 13 = 243, and as that is 13 or more the bar is extended. Statistic 36 keeps its sign, so 30
// becomes -30.
INSTANTIATE_TEST_SUITE_P(
    WorldPresenceCases, WorldPresenceStats,
    ::testing::Values(WorldStatCase{"negative", 36, 2, 30, -30, false},
                      WorldStatCase{"positive", 36, 1, 30, 30, false},
                      WorldStatCase{"sign_zero", 36, 0, 30, 30, false},
                      WorldStatCase{"bar_stays_below_13", 62, 1, 12, 12, false},
                      WorldStatCase{"bar_extends_at_13", 62, 1, 13, 13, true},
                      WorldStatCase{"negated_kept_as_a_byte", 62, 2, 13, 243, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WorldPresence, FollowerStatisticsNeedTheMarkerAndAKnownFollower) {
  THuman* follower = Player->Followers[1].get();
  // Without the 4 at offset 2 nothing else is read.
  Receive(TBodyBuilder(8, 2).U8(3));
  // Numbers that do not name follower 1, from 0 up to the largest a 16-bit field can hold; none of
  // them may change it.
  for (uint16_t index : {0, 3, 5, 65535})
    Receive(TBodyBuilder(8, 2).U8(4).U16(index).U8(36).U8(1).I32(9).I32(0));
  EXPECT_EQ(follower->GetStat(36), 0);
  Receive(TBodyBuilder(8, 2).U8(4).U16(1).U8(36).U8(1).I32(9));
  EXPECT_EQ(follower->GetStat(36), 9) << "the missing last field reads as 0";
  // An id without a cache entry changes nothing.
  EXPECT_NO_THROW(Receive(TBodyBuilder(8, 3).I32(31337).U8(20).U8(1).I32(9).I32(0)));
}

// Adds the map and the things lying on it, which an event-map entry replaces or clears.
class WorldPresenceEventMap : public WorldPresence {
 protected:
  void SetUp() override {
    WorldPresence::SetUp();
    Own(GdThingManage);
    Own(Map, nullptr, "");
  }
  // Body 12: id, map, x, y and scene index, 13 bytes in all with the code. The position is the
  // same in every test, 640 by 480.
  std::string ChangeMap(int32_t id, uint16_t map, uint16_t scene) {
    return TBodyBuilder(12).I32(id).U16(map).U16(640).U16(480).U16(scene);
  }
};

TEST_F(WorldPresenceEventMap, TheLocalPlayerEntersTheEventMapAndThePumpGoesOn) {
  // A second character on the old map, there to show that the entry empties the player table.
  Receive(OtherEnterBody({}));
  HumManage->WorldReady = true;
  HumManage->EntryValue = 9;
  // The scene is recorded under 1201, the map being left, and its name is what the entry shows and
  // keeps as the event name.
  Ep_Scene->ReadRecords(
      table_rows::SceneFile().Add(table_rows::Scene(WorldOwnMap, 3, "The old gate")).Bytes());
  EventManage->EventRecords.resize(4);
  // Scene index 3 in the message picks this record, and its first value, 5, becomes the entry's
  // flag.
  EventManage->EventRecords[3][0] = 5;
  // The event-map message and the world-ready message behind it, in one tick.
  RevQueue->Add(ChangeMap(WorldOwnId, 12001, 3));
  RevQueue->Add(TBodyBuilder(5, 4));
  // One call must handle both bodies. The entry holds the queue while it runs and has to release
  // it before the call ends, or the second body would be left waiting.
  Form1->Hx_DelRevQueue();
  EXPECT_EQ(RevQueue->Count(), 0);
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  EXPECT_TRUE(HumManage->WorldReady) << "5/4 ran after the entry in the same tick";

  EXPECT_EQ(FConnect->PendingMapNo, 12001);
  EXPECT_EQ(FConnect->PendingX, 640);
  EXPECT_EQ(FConnect->PendingY, 480);
  EXPECT_EQ(FConnect->PendingCharId, WorldOwnId);
  EXPECT_EQ(FConnect->PendingSceneIndex, 3);
  const TEventManage& e = *EventManage;
  // The entry is carried out within the same call and no longer pending; a flag left set would run
  // it again.
  EXPECT_EQ(e.EntryPending, 0);
  EXPECT_EQ(e.Entry.MapNo, 12001);
  EXPECT_EQ(e.Entry.X, 640);
  EXPECT_EQ(e.Entry.Y, 480);
  EXPECT_EQ(e.Entry.Flag, 5);
  EXPECT_EQ(e.Entry.Name, "") << "the arrival name is shown once";
  EXPECT_EQ(HumManage->EventName, "The old gate");
  EXPECT_EQ(HumManage->EntryValue, 0);
  EXPECT_EQ(Player->MapNo, 12001) << "the player stands on the event map";
  EXPECT_EQ(HumManage->SceneNo, 12001);
  EXPECT_EQ(PlayerOf(7001), nullptr) << "the old map's players are gone";
  EXPECT_EQ(HumManage->PlayerCount, 0);
  // Body 12/1, the client's answer to the map change.
  EXPECT_TRUE(Sent(std::string("\x0C\x01", 2)));
  EXPECT_EQ(CloudManage->Direction, 0) << "no clouds over a map of scene mode 1";
  EXPECT_FALSE(px_MapFrame->Visible);
}

TEST_F(WorldPresenceEventMap, TheSquareGetsItsOwnName) {
  // The square is the scene whose number is 59401.
  Player->MapNo = 59401;
  Ep_Scene->ReadRecords(
      table_rows::SceneFile().Add(table_rows::Scene(59401, 0, "Scene name")).Bytes());
  Own(Px_MsgPanel);
  Receive(ChangeMap(WorldOwnId, 12003, 0));
  // The panel shows the square's own name, while the event name still comes from the scene record.
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ลานกว้างจัวจวิ้น"));
  EXPECT_EQ(HumManage->EventName, "Scene name");
  // The first change moved the player to 12003, so it is put back on the square. Leaving for 12004
  // instead shows the name from the record.
  Player->MapNo = 59401;
  Receive(ChangeMap(WorldOwnId, 12004, 0));
  EXPECT_EQ(ShownText(*Px_MsgPanel), "Scene name");
}

TEST_F(WorldPresenceEventMap, TheEntryTakesTheArenaKindAndTheMiniMapOfTheScene) {
  // Leftovers of an earlier scene, which the entry must clear.
  Player->ChariotByte = 1;
  Player->EntryState1 = 1;
  Receive(ChangeMap(WorldOwnId, 54541, 0));
  // The arena kind follows from the new map's number, not from the scene index, which is 0 here.
  EXPECT_EQ(Player->PkMode, 2);
  EXPECT_EQ(Player->ChariotByte, 0);
  EXPECT_EQ(Player->EntryState1, 0);
  EXPECT_TRUE(px_MapFrame->Visible);
  // The frame must show the map that is loaded now; one still pointing at an earlier map would
  // draw from freed memory.
  EXPECT_EQ(px_MapFrame->ShownMap(), Map);
  EXPECT_NE(Map, nullptr);
  EXPECT_EQ(CloudManage->Direction, 0) << "no clouds over a map with the mini-map";
  EXPECT_EQ(CloudManage->CloudCount, 3);
}

TEST_F(WorldPresenceEventMap, AnEndedStoryScenesHeldFrameIsReleased) {
  Form1->MovieStill = 1;
  // Mode 2 is a story scene that has ended and only holds its last frame, so the entry lets it go.
  // Mode 1, set further down, is still running and must keep both values.
  FCtrl->MovieMode = 2;
  Receive(ChangeMap(WorldOwnId, 12001, 0));
  EXPECT_EQ(Form1->MovieStill, 0);
  EXPECT_EQ(FCtrl->MovieMode, 0);
  Form1->MovieStill = 1;
  FCtrl->MovieMode = 1;
  Receive(ChangeMap(WorldOwnId, 12001, 0));
  EXPECT_EQ(Form1->MovieStill, 1);
  EXPECT_EQ(FCtrl->MovieMode, 1);
}

TEST_F(WorldPresenceEventMap, NoPendingEntryChangesNothing) {
  Receive(OtherEnterBody({}));
  // Only the map number is set, not the pending flag. The flag decides, so the call below must
  // leave players, queue and entry alone.
  FConnect->PendingMapNo = 12001;
  FConnect->EnterPendingEventMap();
  EXPECT_NE(PlayerOf(7001), nullptr);
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_EQ(EventManage->Entry.MapNo, 0);
}

TEST_F(WorldPresenceEventMap, WithoutTheEventEngineThePumpIsNotHeld) {
  delete EventManage;
  // Cleared as well as freed, since the client tells by the null pointer that there is no event
  // engine.
  EventManage = nullptr;
  Receive(ChangeMap(WorldOwnId, 12001, 0));
  // With no engine nothing would ever carry out the entry and lift the hold, so the hold must not
  // be set at all. The pending values are stored all the same.
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  EXPECT_EQ(FConnect->PendingMapNo, 12001);
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(WorldPresenceEventMap, AShortMessageEntersWithItsMissingBytesAsZero) {
  const std::string body = ChangeMap(WorldOwnId, 12001, 3);
  // Ten of the 13 bytes remain, which cuts both the scene index and the high byte of y. 480 is
  // 0x1E0, so y reads as 0xE0, or 224.
  Receive(body.substr(0, body.size() - 3));
  EXPECT_EQ(FConnect->PendingMapNo, 12001);
  EXPECT_EQ(FConnect->PendingY, 480 & 0xFF);
  EXPECT_EQ(FConnect->PendingSceneIndex, 0);
  EXPECT_EQ(EventManage->EntryPending, 0) << "the entry ran";
  EXPECT_EQ(EventManage->Entry.MapNo, 12001);
  EXPECT_EQ(FCtrl->DispatchHold, 0);
}

// The local player's entries (message 3) with an event pack whose first map
// has a door with its light and a mine; the next map has no blob of its own,
// nor has map 12003, so that each of its entries reads none.
class WorldPresenceEvents : public WorldPresenceEventMap {
 protected:
  void SetUp() override {
    WorldPresenceEventMap::SetUp();
    Own(Hx_Door);
    // One door and one mine, each a single cell, placed so that no two coordinates are alike. The
    // door refers to event 1, which the blob also holds.
    EveBlob blob;
    TDoor door;
    door.Number = 1;
    door.X = 3;
    door.Y = 4;
    door.Columns = door.Rows = 1;
    door.EventCount = 1;
    door.EventIds[1] = 1;
    // The 100 here is the light's x, checked apart from the door's own position because the two
    // come from different fields.
    door.Marker = {1, 100, 120};
    TMine mine;
    mine.Number = 1;
    mine.X = 5;
    mine.Y = 6;
    mine.Columns = mine.Rows = 1;
    blob.doors = {door};
    blob.mines = {mine};
    blob.events = {{1, "E1", 0, {}}};
    EventManage->Pack.ReadPackIndex(
        EventPack({{std::to_string(WorldOwnMap) + ".eve", EncodeEveBlob(blob)}}));
  }
  // Cells count from 1, so column 3 begins at (3 - 1) * 20 = 40 and row 6 at (6 - 1) * 20 = 100. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void ExpectTheFirstMapsScene() const {
    ASSERT_EQ(EventManage->DoorCount, 1);
    ASSERT_EQ(EventManage->MineCount, 1);
    // Cells (3, 4) and (5, 6) in world pixels; the map without a package
    // lies at offset 0.
    EXPECT_EQ(EventManage->Doors[1]->X, 40);
    EXPECT_EQ(EventManage->Doors[1]->Y, 60);
    EXPECT_EQ(EventManage->Mines[1]->X, 80);
    EXPECT_EQ(EventManage->Mines[1]->Y, 100);
    ASSERT_EQ(Hx_Door->Count, 1);
    EXPECT_EQ(Hx_Door->Lights[1]->X, 100);
  }
  // Catches the message boxes, so that the missing blobs can be counted and no window waits for an
  // answer.
  ScopedDialogRecorder dialogs_;
};

TEST_F(WorldPresenceEvents, AMapWithoutEventsKeepsNoDoorOrMineOfTheMapBefore) {
  Receive(LocalEnterBody({}));
  ExpectTheFirstMapsScene();
  LocalEnter next;
  next.map = WorldOwnMap + 1;
  // Entering the same empty map again and again must neither bring the old scene back nor swallow
  // the report after the first time.
  for (int entry = 1; entry <= 6; ++entry) {
    SCOPED_TRACE(entry);
    Receive(LocalEnterBody(next));
    EXPECT_EQ(EventManage->DoorCount, 0);
    EXPECT_EQ(EventManage->MineCount, 0);
    EXPECT_EQ(Hx_Door->Count, 0) << "no light of the map before";
  }
  const std::vector<std::string> texts = dialogs_.Texts();
  ASSERT_EQ(texts.size(), 6u) << "each entry tells that its blob is missing";
  EXPECT_EQ(texts[5], "erg中找不到1202.eveIn <procedure TEventManage.LoadEventFile>");
  // Going back loads the blob afresh, so clearing the scene has not harmed the pack it came from.
  Receive(LocalEnterBody({}));
  ExpectTheFirstMapsScene();
}

TEST_F(WorldPresenceEventMap, AnotherCharacterFollowsItsMap) {
  OtherEnter m;
  m.map = WorldOwnMap + 1;
  Receive(OtherEnterBody(m));
  // The character comes onto the local player's map. It has a cache entry but no slot, so the
  // message has to make one.
  Receive(ChangeMap(m.id, WorldOwnMap, 0));
  ASSERT_NE(PlayerOf(m.id), nullptr);
  EXPECT_EQ(WHumManage->GetById(m.id)->MapNo, WorldOwnMap);
  EXPECT_EQ(PlayerOf(m.id)->X, 640);
  EXPECT_EQ(PlayerOf(m.id)->Y, 480);
  EXPECT_EQ(HumManage->PlayerCount, 1);

  Receive(OtherEnterBody({}));
  EXPECT_EQ(HumManage->PlayerCount, 1) << "the same slot is filled again";
  // Now it leaves: the slot is given up, while the cache entry stays and takes the new map number.
  Receive(ChangeMap(m.id, WorldOwnMap + 2, 0));
  EXPECT_EQ(PlayerOf(m.id), nullptr);
  EXPECT_EQ(WHumManage->GetById(m.id)->MapNo, WorldOwnMap + 2);
  EXPECT_EQ(HumManage->PlayerCount, 0);
  EXPECT_EQ(SedQueue->Count(), 0);
  // The hold and the answer 12/1 belong to the local player's own change of map; another
  // character's goes by without either.
  EXPECT_EQ(FCtrl->DispatchHold, 0);
}
}  // namespace
