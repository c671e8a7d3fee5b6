// The fire ball volley as a turn of the server plays it: 50/1 over the scripted server's socket
// gives the own player the volley skill at a monster; once the caster has cast, the five balls
// fly on their curves toward the monster, each behind the one before, with their after-images,
// compared with the golden of the volley in flight.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/fire_ball_a.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "platform/random.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/bmp_writer.h"
#include "tools/fight_message_writer.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/turn_record_writer.h"

namespace {
constexpr int32_t VolleyOwnId = 6300;
constexpr uint16_t VolleyWolf = 31201;
constexpr uint16_t VolleySkill = 12004;
constexpr int32_t BallCell = 16;

// A ball sheet of 8 directions by 3 frames: a round ball, its colour by its direction.
std::vector<uint8_t> BallSheet() {
  BmpPicture sheet;
  sheet.width = 8 * BallCell;
  sheet.height = 3 * BallCell;
  for (int32_t y = 0; y < sheet.height; ++y)
    for (int32_t x = 0; x < sheet.width; ++x) {
      const int32_t dx = x % BallCell - BallCell / 2, dy = y % BallCell - BallCell / 2;
      const bool inside = dx * dx + dy * dy < (BallCell / 2 - 1) * (BallCell / 2 - 1);
      const uint32_t hue = 0xFF4000 + uint32_t(x / BallCell) * 0x001810;
      sheet.pixels.push_back(inside ? hue : 0);
    }
  return EncodeBmp(sheet);
}

class VolleyOverTheSocket : public FightSocketTest {
 protected:
  VolleyOverTheSocket() : FightSocketTest(VolleyOwnId) {}
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = VolleyWolf;
    wolf.name = "wolf";
    wolf.kind = 6;
    const std::vector<uint8_t> npcs = NpcFile({wolf});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    const std::vector<uint8_t> pack =
        EncodePack({{"fireBall2.bmp", BallSheet()},
                    {"L10078.bmp", EncodeSolidBmp(20, 400, 0x2040A0)},
                    {"L10096.bmp", EncodeSolidBmp(30, 300, 0xC06010)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
    const JmaFiles figures = EncodeJma({AnimatedJmaFigure(1000, 24, 48, 0x808080, 4)});
    folder_.Write("jma/001.jma", std::string(figures.jma.begin(), figures.jma.end()));
    folder_.Write("jma/001.jxa", std::string(figures.jxa.begin(), figures.jxa.end()));
  }
  TPngImage Shot(const TRect& r) {
    std::vector<uint16_t> pixels;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) pixels.push_back(Shown().Pixel(x, y));
    const int32_t w = r.Right - r.Left;
    return ImageFromPixels16(pixels.data(), w * 2, w, r.Bottom - r.Top, false);
  }
};

TEST_F(VolleyOverTheSocket, FiveBallsFlyOnTheirCurvesEachBehindTheOneBefore) {
  server_->Reply(FightStartMessage(
      3, 0,
      {CellCombatant(1, 2, VolleyOwnId, 2, 2, 90), CellCombatant(1, 6, VolleyWolf, 1, 2, 90)}));
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  TurnAction volley;
  volley.row = 2;
  volley.column = 2;
  volley.skill = VolleySkill;
  TurnEntry hit;
  hit.row = 1;
  hit.column = 2;
  hit.outcome = 1;
  hit.results = {{25, 40, 1}};
  volley.entries = {hit};
  server_->Reply(TurnMessage({volley}));
  TAttack& runner = *FightField->Attacks[0];
  ASSERT_TRUE(FramesUntil([&] { return runner.Number == 75; }));
  // The curves are drawn when the cast has ended, from here on the same in every run.
  SetRandSeed(75);
  const auto inFlight = [&] {
    const auto* v = dynamic_cast<const TFireBall_A*>(runner.Current.get());
    return v && v->BallCount == 5 && v->Counter == 16;
  };
  ASSERT_TRUE(FramesUntil(inFlight));
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/fight/golden/volley_in_flight.png";
  if (UpdateOrCompareGolden(Shot(TRect{0, 80, 800, 560}), golden))
    GTEST_SKIP() << "wrote " << golden;
  // The volley goes on to strike and end.
  ASSERT_TRUE(FramesUntil([&] { return runner.Number == 0; }));
  EXPECT_EQ(FightField->Fighter(1)->Hp, 50);
}
}  // namespace
