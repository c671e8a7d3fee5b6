/*
 * Runs the weather over the map and the festive countdown and banner. SetMapWeather and
 * CheckTimedWeather write SceneWeatherFlags, and DrawBack and DrawFront read it to choose which
 * particle pools to move and draw. Most of the moving is done in DrawBack, so DrawFront mainly
 * draws the same particles again over the characters. ProcessCountdown steps and draws the number
 * and the banner, which share one time stamp and a height that StartCountdown sets back.
 */
#include "world/sky/effect_manage.h"

#include "core/frame_globals.h"
#include "core/time_helpers.h"
#include "items/scene_set_table.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "spriteblit/spriteblit.h"
#include "world/player/player.h"
#include "world/sky/scene_weather_flags.h"

TYm_EffectManage* EffectManage = nullptr;

namespace {

constexpr uint8_t LeafBit = 1, SnowBit = 2, RainBit = 4, StarBit = 16, OnlyRainBit = 32;
// A kind is the position of its bit, counted from 1: kind 3 is bit 4, kind 5 is bit 16 and kind 6
// is bit 32.
constexpr uint8_t LeafKind = 1, SnowKind = 2, RainKind = 3, StarKind = 5, OnlyRainKind = 6;

// Starts up to Count idle particles once the start interval has passed, then moves every active
// one and retires those that landed RetireMs ago. Nothing is made or freed.
template <typename T, size_t N>
void UpdatePool(std::array<T, N>& pool, uint32_t& spawnTick, uint32_t interval, int32_t count,
                uint32_t retireMs) {
  // The tick is renewed only when a particle did start. With the pool full the start stays due,
  // and a new particle appears on the call after one is retired.
  if (TicksPassed(interval, spawnTick)) {
    int32_t started = 0;
    for (size_t i = 1; i < N && started < count; ++i) {
      if (pool[i].Active) continue;
      pool[i].Reset();
      pool[i].Active = true;
      ++started;
    }
    if (started > 0) spawnTick = GetTickCount();
  }
  for (size_t i = 1; i < N; ++i) {
    T& w = pool[i];
    if (!w.Active) continue;
    w.Update();
    if (w.Arrived && TicksPassed(retireMs, w.StartTick)) w.Active = false;
  }
}

template <typename T, size_t N>
void DrawPool(std::array<T, N>& pool) {
  for (size_t i = 1; i < N; ++i)
    if (pool[i].Active) pool[i].Draw();
}

// The whole 800 x 600 frame buffer blended with one colour.
void FillFrame(uint32_t colour) {
  if (!PicDB || !PicDB->TargetBuffer) return;
  fv_Clipper_Alpha_Fill(800, 600, PicDB->TargetBuffer, 1600, 0, 0, 800, 600, colour, 0);
}

uint8_t TaskItemCount(uint16_t id) {
  if (!Player) return 0;
  // Index 0 means the player has no such task item, which counts as none.
  const int32_t k = Player->IndexOfTaskItem(id);
  return k == 0 ? 0 : Player->TaskItems[size_t(k)].Count;
}

}  // namespace

TYm_EffectManage::TYm_EffectManage() {
  const uint32_t now = GetTickCount();
  LeafSpawnTick = SnowSpawnTick = RainSpawnTick = OnlyRainSpawnTick = StarSpawnTick = now;
  // A banner shown without a countdown before it rises from the countdown's height too, rather
  // than from the top of the screen upwards without end.
  BannerY = 250;
}

TYm_EffectManage::~TYm_EffectManage() = default;

void TYm_EffectManage::DrawBack(uint8_t Kind) {
  const uint8_t flags = SceneWeatherFlags;
  if (flags == 0) return;
  // Kind 0 runs each weather whose bit is set, while another kind runs its own weather even when
  // its bit is clear. Flags of 0 have already ended the call, whatever the kind.
  const auto runs = [&](uint8_t bit, uint8_t kind) {
    return (Kind == 0 && (flags & bit) != 0) || Kind == kind;
  };
  if (runs(LeafBit, LeafKind)) {
    UpdatePool(Leaves, LeafSpawnTick, 500, 1, 0);
    DrawPool(Leaves);
  }
  if (runs(RainBit, RainKind)) {
    FillFrame(fv_ARGB(100, 40, 40, 40));
    UpdatePool(RainDrops, RainSpawnTick, 30, 10, 450);
    DrawPool(RainDrops);
  }
  if (runs(OnlyRainBit, OnlyRainKind)) {
    UpdatePool(OnlyRainDrops, OnlyRainSpawnTick, 30, 10, 450);
    DrawPool(OnlyRainDrops);
  }
  if (runs(StarBit, StarKind)) {
    UpdatePool(Stars, StarSpawnTick, 2000, 1, 0);
    DrawPool(Stars);
  }
}

void TYm_EffectManage::DrawFront(uint8_t Kind) {
  const uint8_t flags = SceneWeatherFlags;
  if (flags == 0) return;
  const auto runs = [&](uint8_t bit, uint8_t kind) {
    return (Kind == 0 && (flags & bit) != 0) || Kind == kind;
  };
  // Leaves and both rains were already moved by DrawBack, so they are only drawn here; moving them
  // again would double their speed.
  if (runs(LeafBit, LeafKind)) DrawPool(Leaves);
  if (runs(RainBit, RainKind)) {
    DrawPool(RainDrops);
    // A pale flash over the whole frame, in about 10 of 400 frames of darkened rain.
    if (Random(400) < 10) FillFrame(fv_ARGB(200, 200, 200, 200));
  }
  if (runs(OnlyRainBit, OnlyRainKind)) DrawPool(OnlyRainDrops);
  // Snow is moved and drawn in this pass alone, so it falls in front of the characters only.
  if (runs(SnowBit, SnowKind)) {
    UpdatePool(Snowflakes, SnowSpawnTick, 500, 1, 0);
    DrawPool(Snowflakes);
  }
  if (runs(StarBit, StarKind)) {
    UpdatePool(Stars, StarSpawnTick, 2000, 1, 0);
    DrawPool(Stars);
  }
}

void TYm_EffectManage::SetMapWeather(int32_t MapNo) {
  // Map 0 keeps the weather as it is.
  if (MapNo == 0) return;
  SceneWeatherFlags = FSceneSet ? FSceneSet->GetFlagsC(uint16_t(MapNo)) : 0;
  switch (MapNo) {
    case 10963:
    case 10964:
    case 10992:
    case 12421:
    case 19001:
    case 19002:
    case 19011:
    case 19021:
      SceneWeatherFlags = SnowBit;
      break;
    case 12005:
      SceneWeatherFlags = LeafBit;
      break;
    case 13017:
      // The count must be exactly 5; with any other count the map keeps the flags of the scene
      // table.
      if (TaskItemCount(11602) == 5) SceneWeatherFlags = OnlyRainBit;
      break;
    case 25453:
      if (TaskItemCount(11400) == 2) SceneWeatherFlags = OnlyRainBit;
      break;
    case 49811:
    case 54811:
    case 54812:
      // Gives 24. Neither drawing pass here tests bit 8, so only the stars show.
      SceneWeatherFlags = StarBit | 8;
      break;
    default:
      if (MapNo >= 12815 && MapNo <= 12820) SceneWeatherFlags = SnowBit;
      if (MapNo >= 21861 && MapNo <= 21864 &&
          (TaskItemCount(11024) > 0 || TaskItemCount(11036) > 0))
        SceneWeatherFlags = OnlyRainBit;
      break;
  }
}

void TYm_EffectManage::CheckTimedWeather() {
  if (TimedWeatherOn == 0) return;
  // The timed weather lasts 300000 ms, five minutes, and then leaves the flags at 0 until
  // something sets them again.
  if (MillisecondsSince(TimedWeatherStart) > 300000) {
    SceneWeatherFlags = 0;
    TimedWeatherOn = 0;
    return;
  }
  // Written on every call while the timed weather runs, so it overrides what SetMapWeather chose.
  SceneWeatherFlags = Player && Player->MapNo == 54825 ? LeafBit : 0;
}

void TYm_EffectManage::StartCountdown(uint8_t N) {
  BannerHold = 0;
  // The value is kept signed, so an N above 127 turns negative and is not shown: 200 becomes -56.
  CountdownValue = int8_t(N);
  CountdownStamp = Now();
  BannerY = 250;
  BannerOn = 0;
}

void TYm_EffectManage::StartNewYearBanner() {
  // Ending the number also leaves CountdownStamp to the banner alone. BannerY is not touched, so
  // the banner rises from where it last stood.
  CountdownValue = 0;
  BannerOn = 1;
}

void TYm_EffectManage::ProcessCountdown() {
  TickCountdown();
  DrawCountdown();
  DrawBanner();
}

void TYm_EffectManage::TickCountdown() {
  if (CountdownValue > 0 && TimePassed(1000, CountdownStamp)) {
    // The number stops at 1 and stays on screen until StartNewYearBanner or a new countdown
    // replaces it.
    if (CountdownValue != 1) --CountdownValue;
    CountdownStamp = Now();
  }
  if (BannerOn == 1 && TimePassed(100, CountdownStamp)) {
    // From 250 the banner reaches 140 in 11 steps. The start height must differ from 140 by a
    // multiple of 10, because DrawBanner waits for exactly 140.
    if (BannerY > 140) BannerY -= 10;
    CountdownStamp = Now();
  }
}

void TYm_EffectManage::DrawCountdown() {
  if (CountdownValue <= 0 || (Player && Player->FightState != 0)) return;
  DrawNumber(ScreenCenterX, ScreenCenterY - 30, CountdownValue, 4, 5, true, true);
}

void TYm_EffectManage::DrawBanner() {
  if (BannerOn == 0 || (Player && Player->FightState != 0)) return;
  // Counts drawn frames, not time, and stands still during a fight because of the return above.
  // The 31st frame at 140 switches the banner off but still draws it.
  BannerHold = BannerY == 140 ? BannerHold + 1 : 0;
  if (BannerHold > 30) BannerOn = 0;
  DrawLetterText(ScreenCenterX, BannerY, "Happy New Year", 0, 2.0f, 40, 0, true, true);
}
