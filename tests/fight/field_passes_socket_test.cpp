// The field's passes over the fighters as the player sees them, in a fight the server opens over
// the scripted server's socket: each shown fighter's HP bar at its place with its fill cut to its
// HP, none over a fighter still running in, and the waiting marks of the last seconds only over
// fighters that may still act. The pictures stand only in the game's picture pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"

namespace {
constexpr int32_t PassesOwnId = 6700;
constexpr uint16_t PassesWolf = 31301;
constexpr uint16_t PassesBoar = 31302;
constexpr uint32_t RailColour = 0x10C0F0, FillColour = 0xF01080, MarkColour = 0x20F040;
constexpr int32_t MarkWidth = 20, MarkFrameHeight = 10;
constexpr uint16_t EntryEffect = 5;

FightCombatant PassesRecord(uint8_t kind, int32_t id, uint8_t row, uint8_t column, uint16_t hp) {
  FightCombatant c = CellCombatant(1, kind, id, row, column, hp);
  c.maxHp = 100;
  return c;
}

class FieldPasses : public FightSocketTest {
 protected:
  FieldPasses() : FightSocketTest(PassesOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const uint16_t id : {PassesWolf, PassesBoar}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "n" + std::to_string(id);
      e.kind = 6;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    // The rail is two rows deeper than the fill, so that both show where the fill lies.
    const std::vector<uint8_t> pack =
        EncodePack({{"icon_rail2.bmp", EncodeSolidBmp(40, 6, RailColour)},
                    {"icon_HP2.bmp", EncodeSolidBmp(40, 4, FillColour)},
                    {"E124.bmp", EncodeSolidBmp(MarkWidth, 4 * MarkFrameHeight, MarkColour)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  // The own player at (2, 2) running in, the wolf at (1, 1) with all its HP and the boar at
  // (1, 3) with 30 of 100, both placed at once; the entry wipe has ended.
  void StartFight() {
    server_->Reply(FightStartMessage(
        3, 0,
        {PassesRecord(2, PassesOwnId, 2, 2, 100), PassesRecord(6, PassesWolf, 1, 1, 100),
         PassesRecord(6, PassesBoar, 1, 3, 30)}));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  }
  uint16_t At(int32_t x, int32_t y) { return MainWindowTest::Shown().Pixel(x, y); }
  int32_t Count(uint32_t colour) {
    const uint16_t c = Rgb565(colour);
    int32_t n = 0;
    for (int32_t y = 0; y < ScreenHeight; ++y)
      for (int32_t x = 0; x < ScreenWidth; ++x)
        if (At(x, y) == c) ++n;
    return n;
  }
  // The bar over the fighter of a cell: the rail whole at (x - 18, top - 16), the fill over its
  // first four rows, as wide as the fighter's share of its HP in 40 px.
  void ExpectBar(uint8_t row, uint8_t column, int32_t fill) {
    const TFightHum& f = *FightField->Fighter(FightField->FighterAt(row, column));
    const int32_t left = f.ScreenX - 18;
    const int32_t top = std::max(f.ScreenY - int32_t(f.FigureHeight), 80) - 16;
    SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(column));
    for (int32_t dy = 0; dy < 4; ++dy) {
      EXPECT_EQ(At(left, top + dy), Rgb565(FillColour));
      EXPECT_EQ(At(left + fill - 1, top + dy), Rgb565(FillColour));
      if (fill < 40) {
        EXPECT_EQ(At(left + fill, top + dy), Rgb565(RailColour));
      }
    }
    EXPECT_EQ(At(left + 39, top + 5), Rgb565(RailColour));
    EXPECT_NE(At(left + 40, top + 5), Rgb565(RailColour));
  }
};

TEST_F(FieldPasses, EveryShownFighterCarriesItsHpBarOnceItHasRunIn) {
  StartFight();
  ASSERT_TRUE(FightField->Attacks[0]->Running(EntryEffect));
  Frame();
  ASSERT_TRUE(FightField->Attacks[0]->Running(EntryEffect));
  ExpectBar(1, 1, 40);
  ExpectBar(1, 3, 12);
  // Two bars, and none over the own player while it runs in.
  EXPECT_EQ(Count(FillColour), 4 * (40 + 12));
  EXPECT_EQ(Count(RailColour), 2 * 40 * 6 - 4 * (40 + 12));

  ASSERT_TRUE(FramesUntil([] { return !FightField->Attacks[0]->Running(EntryEffect); }));
  Frame();
  ExpectBar(2, 2, 40);
  ExpectBar(1, 1, 40);
  ExpectBar(1, 3, 12);
  EXPECT_EQ(Count(FillColour), 4 * (40 + 40 + 12));
}

struct SealCase {
  uint8_t seal;
  bool marked;
};
class WaitMarks : public FieldPasses, public ::testing::WithParamInterface<SealCase> {};

TEST_P(WaitMarks, ShowOverTheOwnFighterInTheLastSecondsUnlessItIsSealed) {
  StartFight();
  ASSERT_TRUE(FramesUntil([] { return !FightField->Attacks[0]->Running(EntryEffect); }));
  server_->Reply(TBodyBuilder(52, 1));
  ASSERT_TRUE(FramesUntil([] { return FightField->InCommandPhase; }));
  ASSERT_EQ(FightField->CommandedFighter, 0);
  TFightHum& own = *FightField->Fighter(0);
  own.SealByte = GetParam().seal;
  for (int second = 0; second < 12 && FightField->HurryMarks == 0; ++second) {
    clock_->Advance(1000);
    Frame();
  }
  ASSERT_EQ(FightField->HurryMarks, 1);
  Frame();
  const int32_t height = own.FigureHeight < 81 ? 90 : own.FigureHeight;
  const int32_t left = own.X - MarkWidth / 2 + 20, top = own.Y - height;
  // The monsters take no commands and carry none.
  EXPECT_EQ(Count(MarkColour), GetParam().marked ? MarkWidth * MarkFrameHeight : 0);
  EXPECT_EQ(At(left, top) == Rgb565(MarkColour), GetParam().marked);
  EXPECT_EQ(At(left + MarkWidth - 1, top + MarkFrameHeight - 1) == Rgb565(MarkColour),
            GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(SealBytes, WaitMarks,
                         ::testing::Values(SealCase{0, true}, SealCase{1, false},
                                           SealCase{100, false}, SealCase{101, true}),
                         [](const auto& info) {
                           return "seal_" + std::to_string(info.param.seal);
                         });
}  // namespace
