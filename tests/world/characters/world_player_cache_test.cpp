// The world-player cache as the server fills it: the look message, equipment
// changes, statistics, colours, head, arena values and luck states, and the
// lookups by id and name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/world/characters/presence_fixture.h"
#include "ui/talk_msg_form_plus.h"

namespace presence_test {
namespace {
// Works on the cache through the server's messages, with the players on the map as a second copy
// to compare where the look names the local player's map.
class WorldPlayerCache : public PresenceTest {
 protected:
  // Fails the test for an id without an entry, but still hands back an empty one, so that the
  // checks after it fail in turn instead of reading through null.
  const TWorldPlayer& Cached(int32_t id) {
    const TWorldPlayer* w = WHumManage->GetById(id);
    EXPECT_NE(w, nullptr) << id;
    // Static, because the reference returned must outlive the call.
    static const TWorldPlayer none;
    return w ? *w : none;
  }
};

TEST_F(WorldPlayerCache, ALookMessageFillsTheEntryAndASecondOneStartsItAfresh) {
  TLookMessage m = Looking(7001);
  m.StatByteA = 24;
  m.StatByteB = 35;
  m.TimedFlagA = 1;
  m.TimedFlagC = 2;
  m.LookByte = 4;
  m.HeadNo = 5;
  m.LookNo = 6;
  m.Group1 = 123456789;
  // The worn items come as a plain list; the slot follows from the item's kind, which puts the
  // helmet in 1 and the cloak in 5.
  m.Items = {Helmet, Cloak};
  m.ArenaTitle = 12;
  m.ArenaRank = 3;
  m.ExtraByte = 0x8C;
  m.ArenaWins = 4;
  m.HomeServer = 9;
  m.CartKind = 7;
  m.CartVariant = 8;
  Deliver(LookMessage(m));
  const TWorldPlayer& w = Cached(7001);
  EXPECT_EQ(w.BodyType, 2);
  EXPECT_EQ(w.StatByteA, 24);
  EXPECT_EQ(w.StatByteB, 35);
  // The two timed flags of the look are kept here as StatByteC and StatByteD.
  EXPECT_EQ(w.StatByteC, 1);
  EXPECT_EQ(w.StatByteD, 2);
  EXPECT_EQ(w.LookNo, 6);
  // The colours are the decimal digits of Group1 from the left: 123456789 gives 1 in Dyes[0] and 9
  // in Dyes[8].
  EXPECT_EQ(w.Dyes[0], 1);
  EXPECT_EQ(w.Dyes[8], 9);
  EXPECT_EQ(w.Equipment[1].ItemId, Helmet);
  EXPECT_EQ(w.Equipment[5].ItemId, Cloak);
  EXPECT_EQ(w.Equipment[5].ItemKind, 5);
  EXPECT_EQ(w.ArenaTitle, 12);
  EXPECT_EQ(w.ExtraByte, 0x8C);
  EXPECT_EQ(w.ArenaWins, 4);
  EXPECT_EQ(w.HomeServer, 9);
  EXPECT_EQ(w.CartVariant, 8);
  EXPECT_EQ(w.Name, "Niran");
  const TPlayers* h = PlayerOf(7001);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(HumManage->PlayerById(7001), h);
  EXPECT_EQ(HumManage->PlayerById(7002), nullptr);
  // On the map's player the first two statistic bytes are Element and Level.
  EXPECT_EQ(h->Element, 24);
  EXPECT_EQ(h->Level, 35);
  EXPECT_EQ(h->Equipment[5].ItemId, Cloak);

  TLookMessage again = Looking(7001);
  again.Name = "Niran2";
  Deliver(LookMessage(again));
  const TWorldPlayer& fresh = Cached(7001);
  // Both references name one object, so from here w shows the second look too. Checks of the first
  // look have to stand above the second delivery.
  EXPECT_EQ(&fresh, &w) << "the same entry";
  EXPECT_EQ(WHumManage->EntryCount, 1);
  EXPECT_EQ(fresh.StatByteA, 0);
  EXPECT_EQ(fresh.ExtraByte, 0);
  EXPECT_EQ(fresh.Equipment[1].ItemId, 0);
  // An empty slot has picture -1, not 0, along with item id 0.
  EXPECT_EQ(fresh.Equipment[5].PictureIndex, -1);
  EXPECT_EQ(fresh.Dyes[0], 4);
  EXPECT_EQ(fresh.Name, "Niran2");
  EXPECT_EQ(HumManage->PlayerCount, 1);
}

TEST_F(WorldPlayerCache, AFullCacheDropsANewPlayerWithOneLine) {
  // Fills entries 1 to 2100 directly, with ids 100001 to 102100, which leaves no free entry for
  // 7001.
  for (int32_t i = 1; i <= 2100; ++i) TWHumManage::MakeEntry(i)->Id = 100000 + i;
  const int lines = MemoLines();
  // The look is for the next map, so the player table stays out of this test and only the cache is
  // asked for room.
  Deliver(LookMessage(Looking(7001, OwnMap + 1)));
  EXPECT_EQ(WHumManage->GetById(7001), nullptr);
  EXPECT_EQ(MemoLines(), lines + 1);
  // A player already cached is still refilled.
  TLookMessage known = Looking(100005, OwnMap + 1);
  known.LookNo = 9;
  Deliver(LookMessage(known));
  EXPECT_EQ(Cached(100005).LookNo, 9);
  EXPECT_EQ(MemoLines(), lines + 1);
}

TEST_F(WorldPlayerCache, EquipmentChangesReachTheCacheAndTheMapButNotTheLocalPlayer) {
  TLookMessage m = Looking(7001);
  m.Group1 = 0;
  // Digits 7 to 9 of Group5 go to colours 24 to 26: 987654321 gives 3, 2 and 1 there. The checks
  // of Dyes[24] below rest on that 3.
  m.Group5 = 987654321;
  Deliver(LookMessage(m));
  TPlayers* h = PlayerOf(7001);
  ASSERT_NE(h, nullptr);
  // Body 5/2 puts an item on and 5/1 takes one off. Both name only the item, and its kind gives
  // the slot.
  Deliver({TBodyBuilder(5, 2).I32(7001).U16(Cloak), TBodyBuilder(5, 2).I32(7001).U16(Helmet)});
  EXPECT_EQ(Cached(7001).Equipment[5].ItemId, Cloak);
  EXPECT_EQ(Cached(7001).Equipment[1].ItemId, Helmet);
  EXPECT_EQ(h->Equipment[5].ItemId, Cloak);

  // Colours 24..26 as an item had changed them; taking the kind 5 item off
  // brings back the look message's own.
  WHumManage->GetById(7001)->Dyes[24] = 0;
  h->Dyes[24] = 0;
  Deliver(TBodyBuilder(5, 1).I32(7001).U16(Cloak));
  EXPECT_EQ(Cached(7001).Equipment[5].ItemId, 0);
  EXPECT_EQ(Cached(7001).Equipment[5].PictureIndex, -1);
  EXPECT_EQ(Cached(7001).Dyes[24], 3);
  EXPECT_EQ(h->Equipment[5].ItemId, 0);
  EXPECT_EQ(h->Dyes[24], 3);
  EXPECT_EQ(Cached(7001).Equipment[1].ItemId, Helmet) << "only the kind of the item";

  // The local player's own changes come by other messages; an item of no
  // slot costs one line and changes nothing.
  TWHumManage::MakeEntry(7)->Id = OwnId;
  const int lines = MemoLines();
  Deliver({TBodyBuilder(5, 2).I32(OwnId).U16(Helmet), TBodyBuilder(5, 2).I32(7001).U16(Stone)});
  EXPECT_EQ(WorldPlayers[7]->Equipment[1].ItemId, 0);
  EXPECT_EQ(Player->Equipment[1].ItemId, 0);
  // One line for two messages: the stone costs it, and the one naming the local player is skipped
  // without a word.
  EXPECT_EQ(MemoLines(), lines + 1);
}

// One statistic message and the field it must reach. The read function picks the field, since the
// codes end in fields of different widths.
struct StatCase {
  const char* name;
  uint8_t code;
  uint8_t sign;
  int32_t value;
  int32_t (*read)(const TWorldPlayer&);
  int32_t stored;
};
// Found by GoogleTest when it prints a parameter, so a failure names the case instead of listing
// its bytes.
void PrintTo(const StatCase& c, std::ostream* os) {
  *os << c.name;
}

class WorldPlayerStats : public WorldPlayerCache, public ::testing::WithParamInterface<StatCase> {};

TEST_P(WorldPlayerStats, KeepTheStatisticsItHoldsAndClampsTheFirst) {
  const StatCase& c = GetParam();
  Deliver({LookMessage(Looking(7001, OwnMap + 1)),
           TBodyBuilder(8, 3).I32(7001).U8(c.code).U8(c.sign).I32(c.value).I32(99)});
  EXPECT_EQ(c.read(Cached(7001)), c.stored);
}

// A sign of 2 negates. Code 25 is held within 0 to 65535, so 70000 becomes 65535 and -5 becomes 0.
// Code 26 just keeps the low 16 bits, so -5 becomes 65531. Codes 207 and 208 are stored whole,
// which keeps -9 as it is.
INSTANTIATE_TEST_SUITE_P(
    Codes, WorldPlayerStats,
    ::testing::Values(
        StatCase{"hp_clamped", 25, 1, 70000,
                 [](const TWorldPlayer& w) { return int(w.StatWords[0]); }, 65535},
        StatCase{"hp_not_below_0", 25, 2, 5,
                 [](const TWorldPlayer& w) { return int(w.StatWords[0]); }, 0},
        StatCase{"word_takes_the_low_bits", 26, 2, 5,
                 [](const TWorldPlayer& w) { return int(w.StatWords[1]); }, 65531},
        StatCase{"code_31", 31, 1, 7, [](const TWorldPlayer& w) { return int(w.StatWords[2]); }, 7},
        StatCase{"code_32", 32, 1, 8, [](const TWorldPlayer& w) { return int(w.StatWords[3]); }, 8},
        StatCase{"code_35", 35, 1, 6, [](const TWorldPlayer& w) { return int(w.StatByteB); }, 6},
        StatCase{"max_hp", 207, 1, 123456, [](const TWorldPlayer& w) { return w.StatLongA; },
                 123456},
        StatCase{"max_sp", 208, 2, 9, [](const TWorldPlayer& w) { return w.StatLongB; }, -9},
        StatCase{"code_215", 215, 1, 300, [](const TWorldPlayer& w) { return int(w.StatWord215); },
                 300},
        StatCase{"other_codes_change_nothing", 20, 1, 5,
                 [](const TWorldPlayer& w) { return int(w.StatWords[0] + w.StatByteB); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldPlayerCache, HeadColoursArenaValuesAndTheExtraByteReachEveryCopy) {
  Deliver(LookMessage(Looking(7001)));
  TPlayers* h = PlayerOf(7001);
  ASSERT_NE(h, nullptr);
  // The order counts: 23/71 sets head 3, then 23/69 brings head 2 along with both colour groups
  // and the two cart values, so 2 is what remains.
  Deliver({TBodyBuilder(23, 71).I32(7001).U8(3),
           TBodyBuilder(23, 69).I32(7001).U8(2).I32(123456789).I32(987654321).U8(5).U8(6),
           TBodyBuilder(37, 1).I32(7001).U16(513), TBodyBuilder(37, 2).I32(7001).U8(4),
           TBodyBuilder(37, 6).I32(7001).U8(5), TBodyBuilder(5, 8).I32(7001).U8(0x42)});
  const TWorldPlayer& w = Cached(7001);
  EXPECT_EQ(w.HeadNo, 2);
  EXPECT_EQ(h->HeadNo, 2);
  EXPECT_EQ(w.Dyes[0], 1);
  EXPECT_EQ(w.Dyes[24], 3);
  EXPECT_EQ(h->Dyes[8], 9);
  EXPECT_EQ(w.CartKind, 5);
  EXPECT_EQ(h->CartKind, 5);
  EXPECT_EQ(h->CartVariant, 6);
  EXPECT_EQ(w.ArenaTitle, 513);
  EXPECT_EQ(h->ArenaTitle, 513);
  EXPECT_EQ(w.ArenaRank, 4);
  EXPECT_EQ(h->ArenaWins, 5);
  EXPECT_EQ(w.ExtraByte, 0x42);

  // The local player takes its own values; the cache has no entry for it.
  Deliver({TBodyBuilder(23, 71).I32(OwnId).U8(4), TBodyBuilder(37, 1).I32(OwnId).U16(77)});
  // These messages also serve the local player, whose values go straight to Player.
  EXPECT_EQ(Player->HeadNo, 4);
  EXPECT_EQ(Player->ArenaTitle, 77);
  // Ids nobody knows change nothing.
  EXPECT_NO_FATAL_FAILURE(
      Deliver({TBodyBuilder(23, 71).I32(31337).U8(4), TBodyBuilder(37, 6).I32(31337).U8(1),
               TBodyBuilder(5, 8).I32(31337).U8(1)}));
}

TEST_F(WorldPlayerCache, TheGodOfBadLuckLeavesTheLocalPlayerWithANotice) {
  Px_MsgPanel = new TPx_TalkMsgFormPlus;
  Deliver(LookMessage(Looking(7001)));
  // The 16-bit number picks the state: 1 and 2 each have a field, while 3 has none, and its 9
  // turns up nowhere.
  Deliver({TBodyBuilder(24, 8).I32(7001).U16(1).U8(3), TBodyBuilder(24, 8).I32(7001).U16(2).U8(4),
           TBodyBuilder(24, 8).I32(7001).U16(3).U8(9)});
  EXPECT_EQ(Cached(7001).StatByteC, 3);
  EXPECT_EQ(Cached(7001).StatByteD, 4);
  EXPECT_EQ(PlayerOf(7001)->TimedFlagA, 3);
  EXPECT_EQ(PlayerOf(7001)->TimedFlagC, 4);
  // Luck states of other players are stored without a notice.
  EXPECT_FALSE(Px_MsgPanel->Visible);

  Deliver(TBodyBuilder(24, 8).I32(OwnId).U16(1).U8(1));
  EXPECT_FALSE(Px_MsgPanel->Visible) << "the god arrives without a word";
  // The change from 1 to 0 for state 1 is what brings the notice; setting it to 1 just before
  // showed nothing.
  Deliver(TBodyBuilder(24, 8).I32(OwnId).U16(1).U8(0));
  EXPECT_EQ(Player->TimedFlagA, 0);
  EXPECT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("เทพอัปโชคไปจากท่านแล้ว!"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  // This test made the panel itself, so it frees it and clears the global here.
  delete Px_MsgPanel;
  Px_MsgPanel = nullptr;
}

TEST_F(WorldPlayerCache, PlayersAreFoundByIdAndByTheExactName) {
  TLookMessage a = Looking(7001, OwnMap + 1);
  a.Name = "Niran";
  TLookMessage b = Looking(7002, OwnMap + 1);
  b.Name = "Somchai";
  Deliver({LookMessage(a), LookMessage(b)});
  EXPECT_EQ(WHumManage->IndexOfName("Somchai"), WHumManage->IndexOfId(7002));
  EXPECT_EQ(WHumManage->GetByName("Niran"), WHumManage->GetById(7001));
  // Index 0 means not found, for names as for ids.
  EXPECT_EQ(WHumManage->IndexOfName("niran"), 0) << "case counts";
  EXPECT_EQ(GetWorldPlayerName(7002), "Somchai");
  EXPECT_EQ(GetWorldPlayerName(7003), "");
  // Body 1/1 takes the player out of the cache, which leaves one of the two entries.
  Deliver(TBodyBuilder(1, 1).I32(7001));
  EXPECT_EQ(WHumManage->GetById(7001), nullptr) << "offline";
  EXPECT_EQ(WHumManage->EntryCount, 1);
  WHumManage->Clear();
  EXPECT_EQ(WHumManage->GetById(7002), nullptr);
  // Entry 0 is the local player's own; it outlives a Clear and is not part of the count.
  EXPECT_NE(WorldPlayers[0], nullptr);
}
}  // namespace
}  // namespace presence_test
