// The pictures of the bolt rain and of the peach strike, at a fixed frame of the fake clock and
// the seeded random source: the bolts falling with their impacts under the dark sky, and the two
// large pictures that fill the middle of the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/heaven_dead_yellow_supersed.h"
#include "fight/effects/peach_just.h"
#include "fight/fight_field.h"
#include "media/light.h"
#include "platform/random.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"

namespace {
class RainAndPeachGoldens : public EffectBench {
 protected:
  void Prepare() override {
    EffectBench::Prepare();
    // Strips of solid frames at the pictures' frame counts: the rain's bolts and impacts and its
    // dark picture, the peach strike's two large pictures.
    const std::vector<uint8_t> pack =
        EncodePack({{"L10720.bmp", EncodeSolidBmp(16, 16 * 17, 0xE040E0)},
                    {"L10466.bmp", EncodeSolidBmp(20, 20 * 6, 0xF0F040)},
                    {"L10712.bmp", EncodeSolidBmp(120, 60 * 23, 0x2040A0)},
                    {"L10710.bmp", EncodeSolidBmp(300, 100 * 42, 0xC08040)},
                    {"L10711.bmp", EncodeSolidBmp(240, 80 * 27, 0x40C0A0)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  TPngImage Shot() {
    const TRect r{0, 0, 800, 600};
    std::vector<uint16_t> pixels;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) pixels.push_back(Shown().Pixel(x, y));
    return ImageFromPixels16(pixels.data(), 800 * 2, 800, 600, false);
  }
  static std::string Golden(const char* name) {
    return std::string(CLIENT_SOURCE_DIR) + "/tests/fight/golden/" + name + ".png";
  }
};

TEST_F(RainAndPeachGoldens, TheBoltsFallWithTheirImpactsUnderTheDarkSky) {
  const int32_t caster = PlaceAt(2, 2);
  SetRandSeed(231);
  RunnerOf(caster).StartSkill(231, PlaceAt(1, 2), 0);
  auto* rain = dynamic_cast<THeavenDeadYellowSupersed*>(RunnerOf(caster).Current.get());
  ASSERT_NE(rain, nullptr);
  // Twenty bolts started, the first of them landed.
  ASSERT_TRUE(TickUntil([&] { return rain->Bolts[19] != nullptr; }));
  ASSERT_TRUE(rain->Impacts[0]);
  if (UpdateOrCompareGolden(Shot(), Golden("bolt_rain"))) GTEST_SKIP() << "golden written";
}

TEST_F(RainAndPeachGoldens, TheTwoLargePicturesFillTheMiddleOfTheScreen) {
  const int32_t caster = PlaceAt(2, 2);
  SetRandSeed(230);
  RunnerOf(caster).StartSkill(230, PlaceAt(1, 2), 0);
  auto* peach = dynamic_cast<TPeachJust*>(RunnerOf(caster).Current.get());
  ASSERT_NE(peach, nullptr);
  // The second picture has shown its tenth frame over the first's last.
  ASSERT_TRUE(
      TickUntil([&] { return peach->Step == 3 && RunnerOf(caster).Lights[6]->FrameIndex == 10; }));
  if (UpdateOrCompareGolden(Shot(), Golden("peach_pictures"))) GTEST_SKIP() << "golden written";
}
}  // namespace
