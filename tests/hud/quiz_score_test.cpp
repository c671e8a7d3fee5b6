// The quiz maps' score at the top right of the screen: the server's counts of right and wrong
// answers (16/21) in the large digits, each with its yellow word, on the maps 54911 to 54913
// and on no other.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/protocol.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "world/player/player.h"

namespace {

constexpr uint32_t ScoreDigitColour = 0xE04020;

struct TScoreCase {
  uint16_t map;
  bool shown;
};

class QuizScore : public HudWorldTest, public ::testing::WithParamInterface<TScoreCase> {
 protected:
  uint16_t EntryMap() const override { return GetParam().map; }
  void PrepareFiles() override {
    WritePictures({{"Number_LR.bmp", EncodeSolidBmp(260, 35, ScoreDigitColour)}});
  }
  // Whether a pixel of the colour lies in the box of the screen.
  bool Finds(const TRect& box, uint16_t colour) {
    for (int32_t y = box.Top; y < box.Bottom; ++y)
      for (int32_t x = box.Left; x < box.Right; ++x)
        if (Shown().Pixel(x, y) == colour) return true;
    return false;
  }
};

TEST_P(QuizScore, TheCountsStandAtTheTopRightOnTheQuizMapsOnly) {
  Deliver(TBodyBuilder(16, 21).U8(3).U8(12), [] { return Player->QuizWrong == 12; });
  EXPECT_EQ(Player->QuizRight, 3);
  const bool shown = GetParam().shown;
  const uint16_t digit = Rgb(ScoreDigitColour);
  // The right count's one digit from x 620, the wrong count's two from x 710, 16 x 17 each.
  EXPECT_EQ(Shown().Pixel(628, 58) == digit, shown);
  EXPECT_EQ(Shown().Pixel(718, 58) == digit, shown);
  EXPECT_EQ(Shown().Pixel(734, 58) == digit, shown);
  EXPECT_NE(Shown().Pixel(750, 58), digit);
  // The words after the counts, in yellow.
  const uint16_t yellow = 0xFFE0;
  EXPECT_EQ(Finds({650, 50, 700, 72}, yellow), shown);
  EXPECT_EQ(Finds({740, 50, 790, 72}, yellow), shown);
}

INSTANTIATE_TEST_SUITE_P(Maps, QuizScore,
                         ::testing::Values(TScoreCase{54911, true}, TScoreCase{54913, true},
                                           TScoreCase{54910, false}, TScoreCase{54914, false}),
                         [](const auto& info) { return std::to_string(info.param.map); });

}  // namespace
