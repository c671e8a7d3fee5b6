// The fireworks of message 23/54 through the dispatcher: a rocket and a burst per point, five of
// each in all, scattered around the point and fixed on the map while the view scrolls.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "media/light.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "tests/kit/dispatch_fixture.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"

namespace fireworks_test {
class Fireworks : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    clock_ = std::make_unique<TFakeClock>(500000);
    SetRandSeed(7);
    Own(HumManage);
    Map = new TMap(nullptr, "");
  }
  void TearDown() override {
    delete Map;
    Map = nullptr;
    DispatcherTest::TearDown();
    clock_.reset();
  }
  static bool IsRocket(const TLight& l) { return l.PictureName == "L10248"; }
  std::unique_ptr<TFakeClock> clock_;
};

TEST_F(Fireworks, EachPointShowsFiveRocketsAndFiveBurstsThenNothing) {
  Receive(TBodyBuilder(23, 54).U16(1000).U16(900).U16(3000).U16(400).U8(7));
  const auto& list = HumManage->Fireworks;
  ASSERT_EQ(list.size(), 4u) << "two records make four effects at once; a short tail none";
  EXPECT_EQ(list[0]->PictureName, "L10248");
  EXPECT_EQ(list[0]->GroundX, 1006);
  EXPECT_EQ(list[0]->FrameInterval, 80u);
  EXPECT_EQ(list[1]->PictureName, "L10001");
  EXPECT_EQ(list[1]->GroundY, 987);
  EXPECT_EQ(list[1]->FirstFrame, 15) << "the burst plays backwards";

  std::set<uint32_t> rocketIntervals;
  int bursts = 2;
  int frames = 0;
  Map->ViewX = 500;
  Map->ViewY = 300;
  while (!list.empty() && frames < 1000) {
    clock_->Advance(100);
    ++frames;
    Map->ViewX += 1;
    HumManage->DrawFireworks();
    for (const auto& light : list) {
      // Started this frame: a rocket risen again or its new burst, not drawn yet.
      const bool fresh = light->FrameIndex == 0 && light->FrameStamp == Now();
      if (!fresh) {
        EXPECT_EQ(light->X, light->GroundX - Map->ViewX) << "fixed on its map point";
      }
      if (IsRocket(*light)) {
        rocketIntervals.insert(light->FrameInterval);
        const int32_t x = light->GroundX - 6;
        EXPECT_TRUE((x >= 1000 - 49 * 4 && x <= 1000 + 49 * 4) ||
                    (x >= 3000 - 49 * 4 && x <= 3000 + 49 * 4));
      } else if (fresh) {
        ++bursts;
      }
    }
  }
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(rocketIntervals, (std::set<uint32_t>{76, 77, 78, 79, 80}));
  EXPECT_EQ(bursts, 10);

  Receive(TBodyBuilder(23, 54).U16(10).U16(10));
  HumManage->ClearFireworks();
  EXPECT_TRUE(list.empty());
}
}  // namespace fireworks_test
