// The fireworks of TYm_EffectManage (message 23/70): rockets rise, burst once or twice and are
// freed; the same message starts the countdown and the timed weather.
#include <cstdlib>

#include "core/body_reader.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "world/map/map.h"
#include "world/sky/effect_manage.h"
#include "world/sky/scene_weather_flags.h"

namespace {

// Moves v down in 49 of 100 draws and up in the rest, by 0 to r - 1, so Jitter(60, 20) gives 41 to
// 79.
int32_t Jitter(int32_t v, int32_t r) {
  return Random(100) < 49 ? v - Random(r) : v + Random(r);
}

// |Jitter (v, r)| taken as a 16-bit value.
int32_t Jitter16(int32_t v, int32_t r) {
  // Taking the absolute value first folds a point past the map's left or top edge back inside: 5
  // moved by -9 is -4 and becomes 4, where the cast alone would give 65532.
  return uint16_t(std::abs(Jitter(v, r)));
}

void StartBurst(TFireLight& f, int32_t number, uint8_t frames, uint32_t interval, int32_t x,
                int32_t y) {
  f.Start(number, interval, 1, frames, frames, 2, x, y, 30, true, 0, 0, 0, 0.36, 1);
}

}  // namespace

void TYm_EffectManage::ReceiveFirework(const std::string& Message) {
  TBodyReader in = TBodyReader::Message(Message, 1);
  const uint8_t action = in.U8();
  switch (action) {
    case 1:
    case 3: {
      const uint16_t x = in.U16();
      const uint16_t y = in.U16();
      const uint8_t n = in.U8();
      for (int32_t i = 1; i <= n; ++i) {
        size_t entry = 1;
        while (entry < Fireworks.size() && Fireworks[entry]) ++entry;
        // With the table full the rest of the message's rockets are dropped; those already placed
        // still fly.
        if (entry == Fireworks.size()) return;
        auto& f = Fireworks[entry];
        f = std::make_unique<TFireLight>();
        f->Stage = 1;
        f->BurstKind = action;
        f->RocketIndex = uint8_t(i - 1);
        f->RocketCount = n;
        const int32_t launchX = Jitter16(x, 15), launchY = Jitter16(y, 30);
        f->Start(10310, 10, 1, 22, 22, 2, launchX, launchY, 30, true, 0, 0, 0, 0.36, 1);
        ++FireworkCount;
      }
      break;
    }
    case 2:
      StartCountdown(in.U8());
      break;
    case 52:
      if (in.U8() == 3) {
        TimedWeatherOn = 1;
        TimedWeatherStart = Now();
        // Leaves show at once; from then on CheckTimedWeather sets the flags by the player's map
        // until the time is up.
        SceneWeatherFlags = 1;
      }
      break;
    default:
      break;
  }
}

void TYm_EffectManage::ClearFireworks() {
  for (auto& f : Fireworks) f.reset();
  FireworkCount = 0;
}

// Advancing comes before drawing, so a burst started in this frame is drawn at its new place and a
// finished rocket is already gone.
void TYm_EffectManage::ProcessFireworks() {
  if (FireworkCount <= 0) return;
  AdvanceFireworks();
  DrawFireworks();
}

void TYm_EffectManage::AdvanceFireworks() {
  int32_t met = 0;
  for (size_t i = 1; i < Fireworks.size(); ++i) {
    TFireLight* f = Fireworks[i].get();
    if (!f) continue;
    // At most FireworkCount entries are handled, so whatever fills or frees an entry must change
    // the count with it; a count one too low would leave the last rocket standing still.
    if (++met > FireworkCount) break;
    switch (f->Stage) {
      case 1:
        // Each call handles one stage, so the burst starts on the next call after the rocket has
        // ended.
        if (f->Active == 0) f->Stage = 2;
        break;
      case 2:
        if (f->BurstKind == 1) {
          StartBurst(*f, 10311 + Random(7), 14, uint32_t(std::abs(Jitter(60, 20))),
                     Jitter16(f->GroundX, 35), Jitter16(f->GroundY, 20) - 100);
        } else {
          // Kind 3 bursts play slower, at intervals of 81 to 119 against 41 to 79 for kind 1.
          const uint32_t interval = uint32_t(std::abs(Jitter(100, 20)));
          // Five rockets of one message burst in a row, 50 pixels apart.
          if (f->RocketCount == 5)
            StartBurst(*f, 10758 + f->RocketIndex, 16, interval,
                       f->GroundX + f->RocketIndex * 50 - 100, Jitter16(f->GroundY, 20) - 100);
          else
            StartBurst(*f, 10758 + Random(5), 16, interval, Jitter16(f->GroundX, 50),
                       Jitter16(f->GroundY, 20) - 100);
        }
        f->Stage = 3;
        break;
      case 3:
        if (f->Active != 0) break;
        // Only kind 1 bursts a second time, and without the 100 pixel lift of the first burst.
        if (f->BurstKind == 1) {
          StartBurst(*f, 10311 + Random(7), 14, uint32_t(std::abs(Jitter(60, 20))),
                     Jitter16(f->GroundX, 35), Jitter16(f->GroundY, 20));
          f->Stage = 4;
        } else {
          f->Stage = 4;
          return;
        }
        break;
      case 4:
        if (f->Active != 0) break;
        Fireworks[i].reset();
        if (FireworkCount > 0) --FireworkCount;
        break;
      default:
        break;
    }
  }
}

void TYm_EffectManage::DrawFireworks() {
  const int32_t viewX = Map ? Map->ViewX : 0, viewY = Map ? Map->ViewY : 0;
  int32_t met = 0;
  for (size_t i = 1; i < Fireworks.size(); ++i) {
    TFireLight* f = Fireworks[i].get();
    if (!f) continue;
    if (++met > FireworkCount) break;
    // GroundX and GroundY are map points; taking the view off them anew each frame keeps the light
    // in place while the map scrolls.
    f->X = f->GroundX - viewX;
    f->Y = f->GroundY - viewY;
    f->Draw(true);
  }
}
