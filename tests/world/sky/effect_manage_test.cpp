/*
 * Tests the effects drawn over the scene: weather particles, falling drops, fireworks, the New
 * Year countdown and banner, timed weather and thrown water balls. SceneWeatherFlags, a global,
 * selects which weather the draw passes start and draw. The other effects begin with a method call
 * or a 23/70 or 23/72 message and advance in their own Process method. Progress mostly follows the
 * tick count, so the tests move the fake clock first and then call the pass. Objects sit in fixed
 * tables used from index 1, and a finished drop, rocket or ball leaves its slot null.
 */
#include "world/sky/effect_manage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/wire_transport.h"
#include "items/gd_thing.h"
#include "items/gd_thing_manage.h"
#include "items/scene_set_table.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/pixel565.h"
#include "tests/world/sky/sky_fixture.h"
#include "tools/body_builder.h"
#include "world/events/movie.h"
#include "world/events/scene_ground.h"
#include "world/sky/scene_weather_flags.h"

namespace effect_manage_test {
namespace {

using sky_test::Fill;

// The weather flags, the ground things and the scene table are globals that outlive the effect
// object, so they are cleared here to keep one test's weather or items out of the next.
class Effects : public sky_test::SkyTest {
 protected:
  void SetUp() override {
    SkyTest::SetUp();
    Own(EffectManage);
    SceneWeatherFlags = 0;
  }
  void TearDown() override {
    SceneWeatherFlags = 0;
    for (auto& thing : GdThings) thing.reset();
    delete FSceneSet;
    FSceneSet = nullptr;
    SkyTest::TearDown();
  }
  TYm_EffectManage& E() { return *EffectManage; }
  // Slot 0 is left out of the count, as the tests use the particles from index 1 on. The array's
  // length is deduced, so one helper serves pools of different types and sizes.
  template <typename T, size_t N>
  static int32_t ActiveIn(const std::array<T, N>& pool) {
    int32_t n = 0;
    for (size_t i = 1; i < N; ++i) n += pool[i].Active ? 1 : 0;
    return n;
  }
};

// One row per kind of weather. The two functions hide the pools' different element types, so a
// single loop can count and change particles through TBaseWeather.
struct PoolCase {
  const char* name;
  uint8_t flags;
  bool front;  // snow runs in the front pass only
  // Milliseconds between two starts; count is how many particles start together, and size is how
  // many can be active at once.
  uint32_t interval;
  int32_t count;
  int32_t size;
  std::function<int32_t(TYm_EffectManage&)> active;
  std::function<TBaseWeather&(TYm_EffectManage&, size_t)> at;
};

// For rain this means none after 29 ms, 10 after 30 ms and 20 after 60 ms, up to 200.
TEST_F(Effects, EachKindStartsAtItsRateUpToItsPoolAndWaitsForAFreeObject) {
  const std::vector<PoolCase> cases = {
      {"leaves", 1, false, 500, 1, 15, [](auto& e) { return ActiveIn(e.Leaves); },
       [](auto& e, size_t i) -> TBaseWeather& { return e.Leaves[i]; }},
      {"snow", 2, true, 500, 1, 100, [](auto& e) { return ActiveIn(e.Snowflakes); },
       [](auto& e, size_t i) -> TBaseWeather& { return e.Snowflakes[i]; }},
      {"rain", 4, false, 30, 10, 200, [](auto& e) { return ActiveIn(e.RainDrops); },
       [](auto& e, size_t i) -> TBaseWeather& { return e.RainDrops[i]; }},
      {"rain without darkening", 32, false, 30, 10, 150,
       [](auto& e) { return ActiveIn(e.OnlyRainDrops); },
       [](auto& e, size_t i) -> TBaseWeather& { return e.OnlyRainDrops[i]; }},
      {"stars", 16, false, 2000, 1, 10, [](auto& e) { return ActiveIn(e.Stars); },
       [](auto& e, size_t i) -> TBaseWeather& { return e.Stars[i]; }},
  };
  for (const PoolCase& c : cases) {
    SCOPED_TRACE(c.name);
    delete EffectManage;
    // A new object per row gives empty pools and a fresh spawn tick, from which the intervals
    // below are measured.
    EffectManage = new TYm_EffectManage;
    SceneWeatherFlags = c.flags;
    const auto pass = [&] { c.front ? E().DrawFront(0) : E().DrawBack(0); };
    pass();
    EXPECT_EQ(c.active(E()), 0) << "the spawn tick is the construction's";
    clock_->Advance(c.interval - 1);
    pass();
    EXPECT_EQ(c.active(E()), 0);
    clock_->Advance(1);
    pass();
    EXPECT_EQ(c.active(E()), c.count);
    clock_->Advance(c.interval);
    pass();
    EXPECT_EQ(c.active(E()), 2 * c.count);

    // A full pool of particles that stand still starts none of them again.
    for (size_t i = 1; i <= size_t(c.size); ++i) {
      TBaseWeather& w = c.at(E(), i);
      w.Active = true;
      // Without speed and with a distant target the particle neither moves nor lands. X = -5
      // serves as a mark, because a newly started particle has an X of 0 or more.
      w.Speed = 0;
      w.X = -5;
      w.TargetX = w.TargetY = 5000;
    }
    clock_->Advance(c.interval);
    pass();
    for (size_t i = 1; i <= size_t(c.size); ++i) EXPECT_EQ(c.at(E(), i).X, -5);
    // The clock does not move between this and the next pass. The start that was due stayed
    // pending while the pool was full, and it fills the single free slot.
    c.at(E(), 3).Active = false;
    pass();
    EXPECT_TRUE(c.at(E(), 3).Active) << "the freed object starts at once: the interval has passed";
    EXPECT_GE(c.at(E(), 3).X, 0);
    EXPECT_EQ(c.active(E()), c.size);
  }
}

// Kind 0 reads the flags, so 24, which contains 16, gives stars. Kind 1 draws leaves and kind 3
// rain whatever flag is set, but with flags of 0 a scene's kind draws nothing either.
TEST_F(Effects, KindZeroFollowsTheFlagsAndAStorySceneKindDrawsItsOwnWeather) {
  struct Case {
    const char* name;
    uint8_t flags, kind;
    int32_t leaves, rain, stars;
  };
  for (const Case& c :
       {Case{"no weather at all", 0, 1, 0, 0, 0}, Case{"stars", 24, 0, 0, 0, 1},
        Case{"a scene's leaves", 16, 1, 1, 0, 0}, Case{"kind 4 draws nothing", 255, 4, 0, 0, 0},
        Case{"a scene's rain", 1, 3, 0, 10, 0}}) {
    SCOPED_TRACE(c.name);
    delete EffectManage;
    EffectManage = new TYm_EffectManage;
    SceneWeatherFlags = c.flags;
    // 2000 ms is the longest interval, that of the stars. The leaves' 500 ms has then passed four
    // times, yet one pass starts a single leaf, so missed starts are not made up.
    clock_->Advance(2000);
    E().DrawBack(c.kind);
    EXPECT_EQ(ActiveIn(E().Leaves), c.leaves);
    EXPECT_EQ(ActiveIn(E().RainDrops), c.rain);
    EXPECT_EQ(ActiveIn(E().Stars), c.stars);
  }
}

// In the first case 100 ms at 0.1 give 10 pixels along x, the longer axis, and y follows in
// proportion: 10 * 50 / 100 = 5.
TEST_F(Effects, MoveCoversTheDistanceSinceItsStampAndJumpsOntoItsEnd) {
  struct Case {
    const char* name;
    int32_t x, y, tx, ty;
    double speed;
    std::vector<uint32_t> after;  // ms since the stamp at each call
    int32_t ex, ey;
    bool arrived;
  };
  const std::vector<Case> cases = {
      {"the longer axis takes the step", 0, 0, 100, 50, 0.1, {100}, 10, 5, false},
      {"past both distances", 0, 0, 5, 3, 1.0, {10}, 5, 3, true},
      {"on the end point's column", 50, 0, 50, 200, 0.1, {100}, 50, 10, false},
      {"upwards and left", 100, 100, 0, 0, 0.1, {100}, 90, 90, false},
      // Each call moves by the whole distance since the stamp: 1, then 2 more.
      {"growing steps", 0, 0, 100, 0, 0.1, {10, 20}, 3, 0, false},
      {"a half goes to the even neighbour", 0, 0, 100, 0, 0.25, {10}, 2, 0, false},
      {"and upwards to the even one", 0, 0, 100, 0, 0.25, {14}, 4, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBaseWeather w;
    w.X = c.x;
    w.Y = c.y;
    w.TargetX = c.tx;
    w.TargetY = c.ty;
    w.Speed = c.speed;
    w.StartTick = GetTickCount();
    const uint32_t stamp = w.StartTick;
    uint32_t passed = 0;
    for (const uint32_t at : c.after) {
      // The times in the list count from the stamp, so the clock moves only by the difference to
      // the previous one.
      clock_->Advance(at - passed);
      passed = at;
      w.Update();
    }
    EXPECT_EQ(w.X, c.ex);
    EXPECT_EQ(w.Y, c.ey);
    EXPECT_EQ(w.Arrived, c.arrived);
    EXPECT_EQ(w.StartTick, stamp) << "Move keeps the stamp";
  }
}

// Both particles have 10 pixels to fall and cover 20 in the first 20 ms, so they land in the same
// pass. The leaf ends there, while the drop stays active for its splash.
TEST_F(Effects, RainSplashesForUpTo450msAfterLandingWhileLeavesVanish) {
  SceneWeatherFlags = 4 | 1;
  TRain& drop = E().RainDrops[1];
  TLeaf& leaf = E().Leaves[1];
  for (TBaseWeather* w : {static_cast<TBaseWeather*>(&drop), static_cast<TBaseWeather*>(&leaf)}) {
    // Reset comes first, as the fields below replace what it sets. The clock stands still
    // meanwhile, so the times in this test count from here.
    w->Reset();
    w->Active = true;
    w->X = 100;
    w->Y = 0;
    w->TargetX = 100;
    w->TargetY = 10;
    w->Speed = 1.0;
  }
  clock_->Advance(20);
  E().DrawBack(0);
  EXPECT_TRUE(drop.Arrived);
  EXPECT_TRUE(drop.Active);
  EXPECT_FALSE(leaf.Active) << "a leaf retires on landing";
  EXPECT_EQ(drop.Frame, 0);
  std::vector<int32_t> frames;
  int32_t previous = drop.Frame;
  for (uint32_t t = 30; t < 450; t += 10) {
    clock_->Advance(10);
    E().DrawBack(0);
    ASSERT_TRUE(drop.Active) << t << " ms";
    // Only changes are recorded, which makes the list the order of the frames, however long each
    // was shown.
    if (frames.empty() || frames.back() != drop.Frame) frames.push_back(drop.Frame);
    // Within one interval of the stamp the frame stays; later it turns only in the later half of
    // each interval.
    if (t < 150) {
      EXPECT_EQ(drop.Frame, 0);
    }
    if ((100000 + t) % 150 <= 75) {
      EXPECT_EQ(drop.Frame, previous) << t << " ms";
    }
    previous = drop.Frame;
  }
  EXPECT_EQ(frames.front(), 0);
  ASSERT_GE(frames.size(), 5u);
  EXPECT_EQ(std::vector<int32_t>(frames.begin(), frames.begin() + 5),
            (std::vector<int32_t>{0, 1, 2, 3, 1}))
      << "the splash frames 1-3 over again";
  clock_->Advance(10);
  E().DrawBack(0);
  EXPECT_FALSE(drop.Active) << "450 ms after its stamp";
}

// Each call moves the offset by one step of 5 at most, so the distance depends on the number of
// calls. The clock decides when the swing may start and when the hold at 20 ends.
TEST_F(Effects, SwaySwingsOutHoldsAndSwingsBackToTheOtherSide) {
  TBaseWeather w;
  w.SwayAmp = 20;  // steps of 5
  w.StartTick = GetTickCount();
  std::vector<int32_t> seen;
  const auto sway = [&](int32_t calls) {
    for (int32_t i = 0; i < calls; ++i) {
      w.Sway(50, 200);
      seen.push_back(w.SwayOffset);
    }
  };
  sway(2);
  clock_->Advance(50);
  sway(6);
  EXPECT_EQ(w.SwayPhase, 1) << "holding at the edge";
  clock_->Advance(150);
  // The first of these calls ends the hold, four bring the offset from 20 back to 0, and the sixth
  // turns the direction.
  sway(6);
  EXPECT_EQ(w.SwayDir, 2);
  sway(5);
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 0, 5, 10, 15, 20, 20, 20, 20, 15, 10, 5, 0, 0, -5, -10,
                                        -15, -20, -20}));
  EXPECT_EQ(w.SwayPhase, 1);
}

TEST_F(Effects, TheRainDarkensTheWholeFrameAndParticlesDrawAtTheirSwayedPlace) {
  SceneWeatherFlags = 4;
  std::vector<uint16_t> one{Fill};
  // The expected colour comes from applying the same fill to a single pixel, so the test does not
  // repeat the blending arithmetic.
  fv_Clipper_Alpha_Fill(1, 1, one.data(), 2, 0, 0, 1, 1, fv_ARGB(100, 40, 40, 40), 0);
  // If the fill left the colour unchanged, the comparison below would pass even with nothing
  // drawn.
  ASSERT_NE(one[0], Fill);
  E().DrawBack(0);
  for (const auto& [x, y] : {std::pair{0, 0}, {799, 599}, {400, 300}})
    EXPECT_EQ(At(x, y), one[0]) << x << "," << y;

  SceneWeatherFlags = 1;
  TLeaf& leaf = E().Leaves[1];
  leaf.Reset();
  leaf.Active = true;
  leaf.X = 1100;
  leaf.Y = 550;
  leaf.Frame = 2;
  leaf.SwayOffset = 6;
  Map->ViewX = 1000;
  Map->ViewY = 500;
  // The frame still carries the rain's darkening and is reset, so that pixels beside the leaf can
  // be compared with Fill.
  Refill();
  E().DrawFront(0);
  const uint16_t brown = Rgb565(0x806020);
  // The leaf stands at 1100 - 1000 + 6 = 106 and 550 - 500 = 50. It is 8 pixels wide and high, so
  // it ends at (113, 57).
  for (const auto& [x, y] : {std::pair{106, 50}, {113, 57}}) EXPECT_EQ(At(x, y), brown);
  for (const auto& [x, y] : {std::pair{105, 50}, {114, 50}, {106, 58}}) EXPECT_EQ(At(x, y), Fill);
  leaf.Arrived = true;
  Refill();
  E().DrawFront(0);
  EXPECT_EQ(At(100, 50), brown) << "a landed particle no longer sways";
  EXPECT_EQ(At(108, 50), Fill);
}

TEST_F(Effects, AStorySceneDrawsTheWeatherOverItsOwnShakenGround) {
  SceneWeatherFlags = 1;
  TLeaf& leaf = E().Leaves[1];
  leaf.Reset();
  leaf.Active = true;
  leaf.Arrived = true;
  leaf.X = 1100;
  leaf.Y = 550;
  leaf.Frame = 2;
  Map->ViewX = 0;
  Map->ViewY = 0;
  TMovie movie(nullptr);
  movie.Ground = std::make_unique<Tym_Ground>(nullptr, &movie);
  movie.Ground->ViewX = 990;
  movie.Ground->ViewY = 500;
  // The scene's view and shake add up to 990 + 10 = 1000, which puts the leaf at x = 100.
  movie.ShakeX = 10;
  CurrentMovie = &movie;
  const uint16_t brown = Rgb565(0x806020);
  // Modes 1 and 3 take the scene's ground. Mode 0 takes the map's view at 0, where the leaf's x of
  // 1100 is beyond the 800 pixels of the frame.
  for (const uint8_t mode : {uint8_t(1), uint8_t(3), uint8_t(0)}) {
    SCOPED_TRACE(int(mode));
    FCtrl->MovieMode = mode;
    Refill();
    E().DrawFront(0);
    EXPECT_EQ(At(100, 50), mode == 0 ? Fill : brown);
  }
  // The movie is a local object, so the global pointer to it must be cleared before the test
  // returns.
  CurrentMovie = nullptr;
  FCtrl->MovieMode = 0;
}

// Three sources compete. The table gives 0x44 for map 700, of which 4 is kept; map 12005 gets 1
// although its row says 4; and on map 13017 five of item 11602 turn 16 into 32, while four do not.
TEST_F(Effects, TheMapTableAndTheTaskItemRulesSetTheFlags) {
  FSceneSet = new TFSceneSet;
  FSceneSet->ReadRecords(TRecordFileWriter(TFSceneSet::RecordSize)
                             .Add(table_rows::SceneSet(700, 0, 0, 0x44))
                             .Add(table_rows::SceneSet(13017, 0, 0, 16))
                             .Add(table_rows::SceneSet(21862, 0, 0, 1))
                             .Add(table_rows::SceneSet(12005, 0, 0, 4))
                             .Bytes());
  struct Case {
    int32_t map;
    uint16_t item;
    uint8_t count;
    uint8_t flags;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 99},         {700, 0, 0, 4},        {701, 0, 0, 0},        {10963, 0, 0, 2},
      {12815, 0, 0, 2},      {12820, 0, 0, 2},      {12821, 0, 0, 0},      {19021, 0, 0, 2},
      {12005, 0, 0, 1},      {49811, 0, 0, 24},     {54812, 0, 0, 24},     {13017, 0, 0, 16},
      {13017, 11602, 5, 32}, {13017, 11602, 4, 16}, {21862, 11024, 1, 32}, {21862, 11036, 3, 32},
      {21862, 11024, 0, 1},  {21864, 11036, 1, 32}, {25453, 11400, 2, 32}, {25453, 11400, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    Player->TaskItems = {};
    Player->TaskItems[1] = {c.item, c.count};
    // A value none of the rules produces, so the 99 expected for map 0 shows that this map leaves
    // the flags alone.
    SceneWeatherFlags = 99;
    E().SetMapWeather(c.map);
    EXPECT_EQ(SceneWeatherFlags, c.flags) << "item " << c.item << " x" << int(c.count);
  }
  // The task message that brings the fifth item changes the weather at once.
  Player->TaskItems = {};
  // The message names no map, so the player's current one has to be set for the item rule to
  // apply.
  Player->MapNo = 13017;
  Receive(TBodyBuilder(24, 1).U16(11602).U8(5));
  EXPECT_EQ(SceneWeatherFlags, 32);
}

// The start height depends on the target: up to 600 it is 0, 601 gives 1 and 1200 gives 600, each
// 600 above the target, while 1500 starts at 300. The start x lies within the 800 pixels of the
// view from 1000.
TEST_F(Effects, ADropFallsFromAboveItsTargetAndShowsItsItemOnLanding) {
  Map->ViewX = 1000;
  for (const auto& [ty, y] :
       {std::pair{600, 0}, {300, 0}, {601, 1}, {1000, 400}, {1200, 600}, {1500, 300}}) {
    E().AddBribe(1, 1200, ty);
    const TBribe& drop = *E().Bribes[1];
    EXPECT_EQ(drop.Y, y) << ty;
    EXPECT_GE(drop.X, 1000);
    EXPECT_LT(drop.X, 1800);
    EXPECT_FALSE(drop.Active);
    // Freeing slot 1 lets the next round's drop take it again.
    E().RemoveBribe(1);
  }
  EXPECT_EQ(E().BribeCount, 0);

  GdThings[4] = std::make_unique<TGdThing>();
  GdThings[4]->Shown = 0;
  E().AddBribe(4, 1200, 500);
  E().AddBribe(300, 1300, 500);  // no such ground entry: the drop still falls
  E().AddBribe(9, 1400, 500);    // an empty entry
  EXPECT_EQ(E().BribeCount, 3);
  E().ProcessBribes();
  EXPECT_TRUE(E().Bribes[1]->Active);
  EXPECT_FALSE(E().Bribes[2]->Active) << "one drop starts per frame";
  // The clock has not moved since the last call, so the starts are spaced by calls and not by
  // time.
  E().ProcessBribes();
  EXPECT_TRUE(E().Bribes[2]->Active);
  int32_t frames = 0;
  while (E().Bribes[1] && frames++ < 5000) {
    // The item must stay hidden during the whole fall. The check runs before the next step, so
    // landing and showing may happen in the same call.
    if (!E().Bribes[1]->Arrived) {
      EXPECT_EQ(GdThings[4]->Shown, 0);
    }
    clock_->Advance(30);
    E().ProcessBribes();
  }
  EXPECT_EQ(GdThings[4]->Shown, 1);
  // The drops for entries 300 and 9 have nothing to show on landing, but they must still leave the
  // table. The frame counter runs on as a limit against an endless loop.
  while (E().BribeCount > 0 && frames++ < 10000) {
    clock_->Advance(30);
    E().ProcessBribes();
  }
  EXPECT_EQ(E().BribeCount, 0);
  for (const auto& drop : E().Bribes) EXPECT_EQ(drop, nullptr);
}

// One message launches two rockets and another one ball. Each kind has its own table and count, so
// it takes all three Clear methods to empty them.
TEST_F(Effects, TheMapChangeClearsDropsFireworksAndBalls) {
  E().AddBribe(1, 100, 100);
  Receive(TBodyBuilder(23, 70).U8(1).U16(400).U16(300).U8(2));
  Receive(TBodyBuilder(23, 72).U32(5000).U32(5000).U8(1));
  EXPECT_EQ(E().FireworkCount, 2);
  EXPECT_EQ(E().WaterBallCount, 1);
  E().ClearBribes();
  E().ClearFireworks();
  E().ClearWaterBalls();
  EXPECT_EQ(E().BribeCount + E().FireworkCount + E().WaterBallCount, 0);
  EXPECT_EQ(E().Bribes[1], nullptr);
  EXPECT_EQ(E().Fireworks[1], nullptr);
  EXPECT_EQ(E().WaterBalls[1], nullptr);
}

// Runs the fireworks until every one has left the stage, or a frame limit.
void RunFireworksWhile(TFakeClock& clock, const std::function<bool()>& more) {
  // 2000 frames of 11 ms are 22 seconds of fake time. A rocket that gets stuck ends the loop, and
  // the assertions after it report the failure.
  for (int32_t frame = 0; frame < 2000 && more(); ++frame) {
    clock.Advance(11);
    EffectManage->ProcessFireworks();
  }
}

// The five rockets start near one point and burst side by side: index 0 to 4 shifts x by index *
// 50 - 100, so by -100, -50, 0, 50 and 100. Their pictures run from L10758 to L10762 in the same
// order.
TEST_F(Effects, FiveRocketsOfBurstKindThreeBurstInARow) {
  Receive(TBodyBuilder(23, 70).U8(3).U16(400).U16(300).U8(5));
  ASSERT_EQ(E().FireworkCount, 5);
  // Launch places vary by up to 14 across and 29 down, so the bursts are measured from the
  // recorded place and not from 400 and 300.
  std::vector<int32_t> launchX;
  for (size_t i = 1; i <= 5; ++i) {
    const TFireLight& f = *E().Fireworks[i];
    EXPECT_EQ(f.Stage, 1);
    EXPECT_EQ(f.RocketIndex, i - 1);
    EXPECT_EQ(f.RocketCount, 5);
    EXPECT_EQ(f.BurstKind, 3);
    EXPECT_EQ(f.PictureName, "L10310");
    EXPECT_EQ(f.LastFrame, 22);
    EXPECT_NEAR(f.GroundX, 400, 14);
    EXPECT_NEAR(f.GroundY, 300, 29);
    launchX.push_back(f.GroundX);
  }
  std::vector<int32_t> launchY;
  for (size_t i = 1; i <= 5; ++i) launchY.push_back(E().Fireworks[i]->GroundY);
  RunFireworksWhile(*clock_, [&] {
    // Keeps running while at least one rocket is below stage 3, so that all five are compared in
    // the same stage.
    for (size_t i = 1; i <= 5; ++i)
      if (E().Fireworks[i]->Stage < 3) return true;
    return false;
  });
  for (size_t i = 1; i <= 5; ++i) {
    const TFireLight& f = *E().Fireworks[i];
    SCOPED_TRACE(i);
    ASSERT_EQ(f.Stage, 3);
    EXPECT_EQ(f.PictureName, "L" + std::to_string(10758 + i - 1));
    EXPECT_EQ(f.GroundX, launchX[i - 1] + int32_t(i - 1) * 50 - 100);
    EXPECT_NEAR(f.GroundY, launchY[i - 1] - 100, 19);
    EXPECT_EQ(f.LastFrame, 16);
    EXPECT_EQ(f.Alpha, 30);
  }
  RunFireworksWhile(*clock_, [&] { return E().FireworkCount > 0; });
  EXPECT_EQ(E().FireworkCount, 0);
  for (const auto& f : E().Fireworks) EXPECT_EQ(f, nullptr);
}

TEST_F(Effects, BurstKindOneBurstsTwiceAndTheTableBoundsTheRockets) {
  Receive(TBodyBuilder(23, 70).U8(1).U16(400).U16(300).U8(1));
  // Refers to the object in slot 1, which is freed when the rocket ends. It may only be read
  // before the loop that runs the count down to 0.
  TFireLight& f = *E().Fireworks[1];
  const int32_t launchY = f.GroundY;
  RunFireworksWhile(*clock_, [&] { return f.Stage < 3; });
  const std::string first = f.PictureName;
  // The names have equal length, so comparing them as text orders them like their numbers.
  EXPECT_GE(first, "L10311");
  EXPECT_LE(first, "L10317");
  EXPECT_EQ(f.LastFrame, 14);
  EXPECT_NEAR(f.GroundY, launchY - 100, 19);
  const int32_t burstY = f.GroundY;
  RunFireworksWhile(*clock_, [&] { return f.Stage < 4; });
  EXPECT_NEAR(f.GroundY, burstY, 19) << "the second burst stands where the first was";
  RunFireworksWhile(*clock_, [&] { return E().FireworkCount > 0; });
  EXPECT_EQ(E().Fireworks[1], nullptr);

  Receive(TBodyBuilder(23, 70).U8(3).U16(400).U16(300).U8(0));
  EXPECT_EQ(E().FireworkCount, 0) << "no rocket, nothing";
  // One message may ask for more rockets than there are slots: of the 200, 150 find a place.
  Receive(TBodyBuilder(23, 70).U8(3).U16(400).U16(300).U8(200));
  EXPECT_EQ(E().FireworkCount, 150) << "rockets past the table are dropped";
  Receive(TBodyBuilder(23, 70).U8(7).U16(400).U16(300).U8(2));
  Receive(TBodyBuilder(23, 70));
  EXPECT_EQ(E().FireworkCount, 150);
}

// The start value is read as a signed byte, so 200 becomes 200 - 256 = -56. Values of 1 and below
// stand still, which is why 0 and -56 repeat.
TEST_F(Effects, TheCountdownStepsEachSecondAndStopsAtOne) {
  struct Case {
    uint8_t start;
    std::vector<int32_t> values;  // after 0 s, 1 s, ...
  };
  for (const Case& c : {Case{5, {5, 4, 3, 2, 1, 1, 1}}, Case{0, {0, 0}}, Case{200, {-56, -56}}}) {
    SCOPED_TRACE(int(c.start));
    Receive(TBodyBuilder(23, 70).U8(2).U8(c.start));
    std::vector<int32_t> seen;
    for (size_t s = 0; s < c.values.size(); ++s) {
      // The value is noted before the second passes, so the first entry is the start value itself.
      seen.push_back(E().CountdownValue);
      for (int i = 0; i < 10; ++i) {
        clock_->Advance(100);
        E().ProcessCountdown();
      }
    }
    EXPECT_EQ(seen, c.values);
    EXPECT_EQ(E().BannerOn, 0);
  }
}

TEST_F(Effects, TheBannerRisesTo140AndStands31Frames) {
  Receive(TBodyBuilder(23, 70).U8(2).U8(3));
  clock_->Advance(1000);
  E().ProcessCountdown();
  // Starting the banner ends the countdown, which stood at 2 after one second.
  E().StartNewYearBanner();
  EXPECT_EQ(E().CountdownValue, 0);
  std::vector<int32_t> heights;
  for (int i = 0; i < 12; ++i) {
    clock_->Advance(100);
    E().ProcessCountdown();
    heights.push_back(E().BannerY);
  }
  // The banner climbs 10 for each 100 ms: 240 after the first step, 140 after the eleventh, and no
  // further in the twelfth.
  EXPECT_EQ(heights,
            (std::vector<int32_t>{240, 230, 220, 210, 200, 190, 180, 170, 160, 150, 140, 140}));
  // The frame that reached 140 and the one after stood there; frames count, not time.
  int32_t frames = 2;
  while (E().BannerOn == 1 && frames < 100) {
    // The clock is not advanced here, so the banner's end depends on the number of calls alone.
    E().ProcessCountdown();
    ++frames;
  }
  EXPECT_EQ(frames, 31);
  EXPECT_EQ(E().BannerY, 140);
}

TEST_F(Effects, TimedWeatherRunsFiveMinutesAndLeavesNoWeather) {
  Receive(TBodyBuilder(23, 70).U8(52).U8(2));
  EXPECT_EQ(E().TimedWeatherOn, 0) << "only with 3 after the action";
  // Set to rain beforehand, so that the 1 read later must come from the message.
  SceneWeatherFlags = 4;
  Receive(TBodyBuilder(23, 70).U8(52).U8(3));
  EXPECT_EQ(E().TimedWeatherOn, 1);
  EXPECT_EQ(SceneWeatherFlags, 1);
  // Leaving for another map clears the flags but does not stop the timer: back on 54825 the next
  // check sets them to 1 again.
  Player->MapNo = 700;
  E().CheckTimedWeather();
  EXPECT_EQ(SceneWeatherFlags, 0) << "another map's own weather is cleared";
  Player->MapNo = 54825;
  // 300000 ms after the start the weather still holds; one millisecond more ends it and clears the
  // flags.
  clock_->Advance(300000);
  E().CheckTimedWeather();
  EXPECT_EQ(SceneWeatherFlags, 1);
  clock_->Advance(1);
  E().CheckTimedWeather();
  EXPECT_EQ(E().TimedWeatherOn, 0);
  EXPECT_EQ(SceneWeatherFlags, 0);
  E().CheckTimedWeather();
  EXPECT_EQ(SceneWeatherFlags, 0);
}

// Runs the water balls for a number of 30 ms frames.
void RunBalls(TFakeClock& clock, int32_t frames) {
  for (int32_t i = 0; i < frames; ++i) {
    clock.Advance(30);
    EffectManage->ProcessWaterBalls();
  }
}

void RunBallsUntil(TFakeClock& clock, const std::function<bool()>& done) {
  // Up to 500 single frames, 15 seconds of fake time, with the condition checked before each one.
  for (int32_t i = 0; i < 500 && !done(); ++i) RunBalls(clock, 1);
}

// The body of 23/72 holds the thrower's id, the target's id and the kind of ball. The ball
// remembers the thrower's action of 8, gives it back when the splash begins, and returns the
// target to its own once the ball is gone.
TEST_F(Effects, AWaterBallFliesToTheTargetSplashesAndTheTargetReacts) {
  TPlayers& thrower = Other(7001, 600, 300);
  // The thrower was added by hand, so the highest used slot is brought up to date before the
  // message looks for its id.
  HumManage->UpdateHighestSlot();
  thrower.Action = 8;
  Player->Action = 8;
  Receive(TBodyBuilder(23, 72).U32(7001).U32(5000).U8(1));
  ASSERT_EQ(E().WaterBallCount, 1);
  const TWaterBallLight& ball = *E().WaterBalls[1];
  EXPECT_EQ(ball.PictureName, "7001") << "the picture named by item 46089";
  EXPECT_EQ(ball.HitX, 400);
  EXPECT_EQ(ball.FromX, 600);
  EXPECT_EQ(ball.ThrowerAction, 8);
  EXPECT_EQ(ball.Mode, 4);
  EXPECT_EQ(ball.X, 600);
  EXPECT_EQ(ball.Y, 270);
  EXPECT_EQ(thrower.Action, 34) << "the throw";

  RunBallsUntil(*clock_, [&] { return ball.Stage == 3; });
  ASSERT_EQ(ball.Stage, 3);
  EXPECT_EQ(Player->Action, 30) << "the target, still in its place, is hit";
  EXPECT_EQ(thrower.Action, 8) << "the thrower is back to what it did";
  RunBallsUntil(*clock_, [&] { return E().WaterBallCount == 0; });
  EXPECT_EQ(E().WaterBalls[1], nullptr);
  EXPECT_EQ(Player->Action, 8);
}

TEST_F(Effects, ATargetThatWalkedAwaySplashesWithoutAHit) {
  Other(7001, 600, 300);
  HumManage->UpdateHighestSlot();
  Player->Action = 8;
  Receive(TBodyBuilder(23, 72).U32(7001).U32(5000).U8(2));
  EXPECT_EQ(E().WaterBalls[1]->PictureName, "7002");
  // The target moves after the throw. The ball still flies to the place it was aimed at, 400, and
  // on landing the player is 21 pixels away, so the action stays 8.
  Player->PlaceAt(421, 300);
  RunBallsUntil(*clock_, [&] { return E().WaterBalls[1]->Stage == 3; });
  EXPECT_EQ(Player->Action, 8);
}

// Id 9999 is not on the map. The ball then borrows the local player's place as its start, but the
// throwing action and pose must not be set on that player.
TEST_F(Effects, ABallOfSomeoneNotOnTheMapDoesNotMoveTheLocalPlayer) {
  Player->Action = 8;
  Player->Pose = 2;
  Other(7002, 200, 300);
  HumManage->UpdateHighestSlot();
  Receive(TBodyBuilder(23, 72).U32(9999).U32(7002).U8(1));
  const TWaterBallLight& ball = *E().WaterBalls[1];
  EXPECT_EQ(ball.FromX, 400) << "drawn from the local player's place";
  EXPECT_EQ(ball.HitX, 200);
  EXPECT_EQ(Player->Action, 8);
  EXPECT_EQ(Player->Pose, 2);
  RunBallsUntil(*clock_, [&] { return E().WaterBallCount == 0; });
  EXPECT_EQ(Player->Action, 8);
  EXPECT_EQ(Player->Pose, 2);
}

TEST_F(Effects, TheSplashTableByBallKind) {
  struct Splash {
    int32_t frames, shiftX, shiftY, alpha;
  };
  const std::map<std::string, Splash> table = {{"L10046", {13, 0, 0, 30}},
                                               {"L10047", {11, 40, 120, 30}},
                                               {"L10048", {4, 0, 0, 255}},
                                               {"L10763", {13, 0, 0, 255}},
                                               {"L10764", {11, 40, 120, 255}}};
  Map->ViewX = 100;
  Map->ViewY = 50;
  // Indexed by kind, with slot 0 unused. Kind 3 leaves the loop body before anything is stored, so
  // index 3 is not touched.
  std::set<std::string> seen[3];
  for (uint8_t kind : {1, 2, 3}) {
    // The splash is picked at random per ball, so each kind is thrown 24 times to see its whole
    // set of pictures.
    for (int n = 0; n < 24; ++n) {
      Receive(TBodyBuilder(23, 72).U32(5000).U32(5000).U8(kind));
      TWaterBallLight& ball = *E().WaterBalls[1];
      // Marking the light as finished skips the flight; the next two calls bring the ball to stage
      // 3.
      ball.Active = 0;  // the flight has ended
      E().ProcessWaterBalls();
      E().ProcessWaterBalls();
      if (kind == 3) {
        EXPECT_EQ(ball.Stage, 3);
        E().ProcessWaterBalls();
        // The ball has been freed by now, so the reference to it must not be read again.
        EXPECT_EQ(E().WaterBalls[1], nullptr) << "no splash, the ball is done";
        continue;
      }
      ASSERT_EQ(ball.Stage, 3);
      const auto row = table.find(ball.PictureName);
      ASSERT_NE(row, table.end()) << ball.PictureName;
      seen[kind].insert(ball.PictureName);
      EXPECT_EQ(ball.LastFrame, row->second.frames);
      EXPECT_EQ(ball.Alpha, row->second.alpha);
      // The target at 400 is 300 on the screen with the view at 100. L10047 adds its shift of 40
      // and stands at 340, with y at 300 - 50 + 120 = 370.
      EXPECT_EQ(ball.X, 400 - 100 + row->second.shiftX);
      EXPECT_EQ(ball.Y, 300 - 50 + row->second.shiftY);
      // Empties the table so that the next ball lands in slot 1 again, where the loop looks for
      // it.
      E().ClearWaterBalls();
    }
  }
  EXPECT_EQ(seen[1], (std::set<std::string>{"L10046", "L10047", "L10048"}));
  EXPECT_EQ(seen[2], (std::set<std::string>{"L10763", "L10764"}));
  // 160 throws without a frame between them meet a table of 150, and the last ten are dropped.
  for (int n = 0; n < 160; ++n) Receive(TBodyBuilder(23, 72).U32(5000).U32(5000).U8(1));
  EXPECT_EQ(E().WaterBallCount, 150);
  Receive(TBodyBuilder(23, 72));
  EXPECT_EQ(E().WaterBallCount, 150);
}

}  // namespace
}  // namespace effect_manage_test
