// The character and world-player messages cut at every length: nothing
// crashes, and a cut body does what the same body with zeros for its missing
// fixed fields does (a cut inside the closing text keeps what is there).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/wire_transport.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
constexpr int32_t PresenceOwnId = 5000;
constexpr uint16_t PresenceOwnMap = 1201;
// Many messages below come twice, once with the local player's id and once with this one, as the
// two can take different paths.
constexpr int32_t Other = 7001;

struct PresenceCutCase {
  const char* name;
  std::string body;  // from the code byte on
  // A look message: the offset of its item count and the bytes between the
  // items and the closing name; 0: no text.
  size_t countAt = 0;
  // Used only when countAt is not 0.
  size_t tail = 0;
  // Records of this size after the sub-code, only whole ones read; 0: none.
  size_t record = 0;
};
// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const PresenceCutCase& c, std::ostream* os) {
  *os << c.name;
}

// The fields are nonzero, so one that reads as zero after a cut can be told from one that arrived.
// ArenaTitle is 513, 2 * 256 + 1, so both of its bytes count: with only the low one kept it reads
// as 1.
TEnterMessage Entering(int32_t id) {
  TEnterMessage m;
  m.Id = id;
  m.BodyType = 2;
  m.TimedFlagA = 1;
  m.TimedFlagC = 2;
  m.MapNo = PresenceOwnMap;
  m.X = 300;
  m.Y = 200;
  m.LookByte = 3;
  m.HeadNo = 4;
  m.LookNo = 5;
  m.Group1 = 123456789;
  m.Group5 = 987654321;
  // Two items, so the count byte is 2 and four bytes of item numbers follow it.
  m.Items = {7, 8};
  m.ArenaTitle = 513;
  m.ArenaRank = 6;
  m.ArenaWins = 7;
  m.HomeServer = 8;
  m.CartKind = 9;
  m.CartVariant = 10;
  m.Name = "Niran";
  return m;
}
TLookMessage Looking(int32_t id) {
  TLookMessage m;
  // Assigns only the base part of the message; the three fields a look message adds are set after
  // it.
  static_cast<TEnterMessage&>(m) = Entering(id);
  m.StatByteA = 11;
  m.StatByteB = 12;
  m.ExtraByte = 13;
  return m;
}

// One character per dye, its last decimal digit, so 4 and 14 look the same here.
std::string Digits(const std::array<uint8_t, 45>& dyes) {
  std::string s;
  for (uint8_t d : dyes) s += char('0' + d % 10);
  return s;
}
// Ends with a blank, which is why the callers append the next field without one.
std::string Equipment(const std::array<TEquip, 7>& slots) {
  std::string s;
  for (const TEquip& e : slots)
    s += std::to_string(e.ItemId) + "/" + std::to_string(e.ItemKind) + " ";
  return s;
}
// The comparison sees only what is written here, so a field that a new case changes must be added.
// A missing human gives "none", which makes absence comparable too.
std::string Human(const THuman* h) {
  if (!h) return "none";
  return std::to_string(h->Id) + " " + std::to_string(h->Present) + " " + h->Name + " " +
         std::to_string(h->X) + "," + std::to_string(h->Y) + " " + std::to_string(h->TargetX) +
         "," + std::to_string(h->TargetY) + " " + std::to_string(h->BodyType) + " " +
         std::to_string(h->LookByte) + " " + std::to_string(h->HeadNo) + " " +
         std::to_string(h->LookNo) + " " + Digits(h->Dyes) + " " + Equipment(h->Equipment) +
         std::to_string(h->ArenaTitle) + " " + std::to_string(h->ArenaRank) + " " +
         std::to_string(h->ArenaWins) + " " + std::to_string(h->CartKind) + " " +
         std::to_string(h->CartVariant) + " " + std::to_string(h->TimedFlagA) + " " +
         std::to_string(h->TimedFlagC) + " " + std::to_string(h->RestPose) + " " +
         std::to_string(h->ModelWord) + " " + std::to_string(h->Element);
}
// Of the stat words only the first is written, so a change to another one would go unnoticed.
std::string Cached(const TWorldPlayer* w) {
  if (!w) return "none";
  return std::to_string(w->Id) + " " + w->Name + " " + std::to_string(w->MapNo) + " " +
         std::to_string(w->BodyType) + " " + std::to_string(w->StatByteA) + " " +
         std::to_string(w->StatByteB) + " " + std::to_string(w->StatByteC) + " " +
         std::to_string(w->StatByteD) + " " + std::to_string(w->LookByte) + " " +
         std::to_string(w->HeadNo) + " " + std::to_string(w->LookNo) + " " + Digits(w->Dyes) + " " +
         Equipment(w->Equipment) + std::to_string(w->ArenaTitle) + " " +
         std::to_string(w->ArenaRank) + " " + std::to_string(w->ExtraByte) + " " +
         std::to_string(w->ArenaWins) + " " + std::to_string(w->HomeServer) + " " +
         std::to_string(w->CartKind) + " " + std::to_string(w->CartVariant) + " " +
         std::to_string(w->StatWords[0]) + " " + std::to_string(w->StatLongA);
}

// The numbers after a body are countAt, tail and record. Model words are records of 6 bytes, an id
// of 4 and a word of 2; objects are records of 10, 1 + 4 + 2 + 2 + 1. Some bodies have no
// sub-code, and their shortest cut already holds the first byte of the id.
std::vector<PresenceCutCase> PresenceCutCases() {
  return {
      {"enter_local", LocalEnterMessage(Entering(PresenceOwnId)), 25, 7},
      {"enter_other", OtherEnterMessage(Looking(7002)), 27, 8},
      {"look", LookMessage(Looking(7002)), 27, 8},
      {"walk", WalkMessage(Other, 3, 400, 300)},
      {"place_local", TBodyBuilder(7).I32(PresenceOwnId).U16(1300).U16(60).U16(70)},
      {"place_other", TBodyBuilder(7).I32(Other).U16(PresenceOwnMap).U16(60).U16(70)},
      {"change_map_local", TBodyBuilder(12).I32(PresenceOwnId).U16(12001).U16(640).U16(480).U16(3)},
      {"change_map_other",
       TBodyBuilder(12).I32(Other).U16(PresenceOwnMap + 1).U16(640).U16(480).U16(3)},
      {"take_off", TBodyBuilder(5, 1).I32(Other).U16(7)},
      {"wear", TBodyBuilder(5, 2).I32(Other).U16(7)},
      {"extra_byte", TBodyBuilder(5, 8).I32(Other).U8(9)},
      {"world_stat", TBodyBuilder(8, 3).I32(Other).U8(207).U8(1).I32(70000).I32(1)},
      {"look_change", TBodyBuilder(23, 53).I32(Other).I32(123456789)},
      {"set_look", TBodyBuilder(23, 69).I32(Other).U8(2).I32(123456789).I32(987654321).U8(3).U8(4)},
      {"head", TBodyBuilder(23, 71).I32(Other).U8(3)},
      {"luck", TBodyBuilder(24, 8).I32(Other).U16(1).U8(3)},
      {"model_words", TBodyBuilder(25, 34).I32(Other).U16(501).I32(PresenceOwnId).U16(502), 0, 0,
       6},
      {"arena_title", TBodyBuilder(37, 1).I32(Other).U16(513)},
      {"arena_rank", TBodyBuilder(37, 2).I32(Other).U8(4)},
      {"arena_wins", TBodyBuilder(37, 6).I32(Other).U8(5)},
      {"skill_marks", TBodyBuilder(23, 77).U8(3).U8(2).U8(5)},
      {"npc_walk", TBodyBuilder(22, 2).U16(4).U16(200).U16(120)},
      {"npc_vanish", TBodyBuilder(22, 3).U16(4).U16(3)},
      {"npc_jump", TBodyBuilder(22, 5).U16(4).U16(200).U16(120)},
      {"npc_state", TBodyBuilder(22, 6).U16(4).U8(2)},
      {"objects",
       TBodyBuilder(41, 20).U8(2).I32(0).U16(300).U16(200).U8(1).U8(3).I32(0).U16(310).U16(210).U8(
           4),
       0, 0, 10},
      {"object_move", TBodyBuilder(41, 21).U8(2).U16(320).U16(220)},
      {"object_remove", TBodyBuilder(41, 22).U8(2)},
      {"own_stall", TBodyBuilder(23, 30).LText("stall").U8(3).U8(2).I32(500).U8(3).I32(600)},
      {"stalls",
       TBodyBuilder(23, 31).I32(Other).LText("rice").U8(2).I32(PresenceOwnId).LText("tea").U8(3)},
      {"stall_closed_other", TBodyBuilder(23, 32).I32(Other)},
      {"stall_closed_own", TBodyBuilder(23, 32).I32(PresenceOwnId)},
  };
}

class ShortPresenceMessages : public DispatcherTest,
                              public ::testing::WithParamInterface<PresenceCutCase> {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(HumManage);
    Own(WHumManage);
  }
  void TearDown() override {
    HumManage->ClearPlayers();
    HumManage->ClearObjectHumans();
    // Deleting a null pointer does nothing, so this also holds when no NPC was made. The table is
    // global, so the entry must not keep the old pointer.
    delete MapNpcs[4];
    MapNpcs[4] = nullptr;
    DispatcherTest::TearDown();
  }
  // The world before each message: the local player on its map and one
  // other player beside it, cached, and an event NPC.
  void Fresh() {
    // Runs twice for each cut, so it has to undo whatever the message before it changed; a
    // leftover would make the two states differ for the wrong reason.
    HumManage->ClearPlayers();
    WHumManage->Clear();
    // State() reads entry 0 of the world players directly, so it has to exist after the clearing.
    TWHumManage::MakeEntry(0);
    delete Player;
    Player = new TPlayer;
    Player->Id = PresenceOwnId;
    Player->MapNo = PresenceOwnMap;
    // Not zero, so that dyes overwritten with zeros show in State().
    Player->Dyes.fill(4);
    FCtrl->LoggedIn = 1;
    FCtrl->InWorld = 1;
    // The other player comes in through the dispatcher like a real one, after the local player has
    // its id and map.
    Receive(LookMessage(Looking(Other)));
    delete MapNpcs[4];
    // Slot 4 is the index that the npc_ cases name.
    MapNpcs[4] = new TMapNpc;
    // An object character and a stall on each side, for the messages that change them.
    HumManage->ClearObjectHumans();
    // Index 2 is the object that the move and remove cases name.
    Receive(TBodyBuilder(41, 20).U8(2).I32(0).U16(100).U16(100).U8(0));
    Receive(TBodyBuilder(23, 31).I32(Other).LText("old").U8(1));
    Player->OpenStall("mine", 1);
    // A known price in slot 2, so that a message which changes or clears it shows.
    Player->Bag[2].SetStallPrice(9);
    SedQueue->Clear();
  }
  // The stall of a player: its title without the zeros a padded body adds,
  // its sign and its goods; the object characters of the table.
  static std::string Stall(const TBasePlayer* p) {
    if (!p) return "none";
    std::string title = p->StallTitle;
    // If the title holds nothing but zeros, the search returns npos, npos + 1 wraps to 0 and the
    // whole title is erased. "rice" followed by two zeros becomes "rice".
    title.erase(title.find_last_not_of('\0') + 1);
    return std::to_string(p->StallOpen) + " " + title + " " + std::to_string(p->StallPicture) +
           " " + std::to_string(p->StallGoods != nullptr);
  }
  static std::string Objects() {
    std::string s = std::to_string(HumManage->ObjectCount);
    // Starts at 1; slot 0 is left out.
    for (size_t i = 1; i < ObjectHumans.size(); ++i)
      if (const TForeignNpc* o = ObjectHumans[i])
        s += " " + std::to_string(i) + ":" + Human(o) + " " + std::to_string(o->FightState);
    return s;
  }
  std::string State() const {
    std::string s = Human(Player) + " | " + std::to_string(HumManage->PlayerCount) + " " +
                    std::to_string(Player->SkillTreePoints);
    // 7002 is the newcomer of the enter_other and look cases. In the other cases it stays "none"
    // unless a message wrongly creates it.
    for (int32_t id : {Other, 7002}) {
      const int32_t k = HumManage->IndexOfId(id);
      // Index 0 stands for an id that was not found, so it must not be used to read the table.
      s +=
          " | " + Human(k ? Players[size_t(k)] : nullptr) + " | " + Cached(WHumManage->GetById(id));
    }
    // The pending map and scene are included because a map change of the local player may show
    // there rather than in the player's own fields.
    s += " | " + Cached(WorldPlayers[0]) + " | " + std::to_string(FConnect->PendingMapNo) + " " +
         std::to_string(FConnect->PendingSceneIndex) + " " + std::to_string(MapNpcs[4]->TargetX) +
         " " + std::to_string(MapNpcs[4]->X) + " " + std::to_string(MapNpcs[4]->VanishState);
    // Slots 2 and 3 are the ones the own_stall case gives prices to.
    s += " | " + Stall(Player) + " " + std::to_string(Player->Bag[2].ForSale) + " " +
         std::to_string(Player->Bag[2].SalePrice) + " " + std::to_string(Player->Bag[3].SalePrice);
    const int32_t k = HumManage->IndexOfId(Other);
    s += " | " + Stall(k ? Players[size_t(k)] : nullptr) + " | " + Objects();
    return s;
  }
};

TEST_P(ShortPresenceMessages, ACutBodyReadsItsMissingFieldsAsZeros) {
  const PresenceCutCase& c = GetParam();
  // Stops before the full length, where the cut and the padded body would be the same.
  for (size_t keep = 2; keep < c.body.size(); ++keep) {
    const std::string cut = c.body.substr(0, keep);
    // Where the fixed fields end for what the cut body says: a missing item
    // count is 0, so the name then moves up.
    size_t fixed = c.body.size();
    if (c.countAt) {
      // The count is there only if the cut reaches past its offset. For enter_local, with countAt
      // 25 and tail 7, keeping 25 bytes gives no items and fixed = 25 + 1 + 0 + 7 = 33; keeping 26
      // gives two items and fixed = 37.
      const size_t items = keep > c.countAt ? uint8_t(c.body[c.countAt]) : 0;
      fixed = c.countAt + 1 + 2 * items + c.tail;
    }
    // The division drops an unfinished record: with records of 10, keeping 15 bytes gives 2 + 1 *
    // 10 = 12.
    if (c.record) fixed = 2 + (keep - 2) / c.record * c.record;
    std::string padded = cut;
    // With records this shortens the body to the whole ones. Otherwise it only adds zeros, and the
    // larger of the two lengths keeps the letters of the name that arrived: with fixed at 37 and
    // 39 bytes kept, two letters stay.
    padded.resize(c.record ? fixed : std::max(fixed, keep), '\0');
    Fresh();
    Receive(padded);
    const std::string expected = State();
    // The same starting world again, so the body is the only difference between the two runs.
    Fresh();
    Receive(cut);
    EXPECT_EQ(State(), expected) << "kept " << keep << " bytes";
  }
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Messages, ShortPresenceMessages, ::testing::ValuesIn(PresenceCutCases()),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
