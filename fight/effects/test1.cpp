/*
 * Shows three strike pictures in turn on slot 1, then holds the last while dust and cracks appear
 * and the screen shakes. No hit call is made. Both fighters are needed on every call, or the
 * effect finishes at once; the shaking lasts until the destructor stops it.
 */
#include "fight/effects/test1.h"

#include <array>

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint8_t Test1Layer = 3;
constexpr uint8_t Test1GroundLayer = 1;
// The giant's three strike pictures, for a target on side 1 and on side 2.
constexpr std::array<std::array<int32_t, 3>, 2> Test1Pictures{
    {{10232, 10233, 10234}, {10241, 10242, 10243}}};
// Indexed like the pictures, by Step - 1: step 2 shows the second picture for two frames.
constexpr std::array<uint8_t, 3> Test1Frames{9, 2, 4};

// The random part varies the distance on each call, so the marks do not land in the same spots
// every time.
TPoint Test1Ground(const TFightHum& t, uint8_t row, uint8_t column, int32_t from) {
  return t.GetGridOffsetPoint(row, column, 2, from + Random(30));
}
}  // namespace

TTest1::~TTest1() {
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TTest1::Run() {
  const TFightHum* t = EffectFighter(Target);
  if (!t || !EffectFighter(Caster)) {
    Finished = 1;
    return;
  }
  const size_t side = t->Side == 1 ? 0 : 1;
  const uint8_t front = t->Side == 1 ? 2 : 1;
  const TPoint at = t->GetGridOffsetPoint(front, 2, 1, 100);
  switch (Step) {
    case 1:
    case 2:
    case 3:
      // Step 1 has no earlier picture to wait for; steps 2 and 3 wait until slot 1 is out.
      if (Step > 1 && !SlotOut(Caster, 1)) break;
      StartLayerRow(
          Caster, 1, Test1Layer, Test1Pictures[side][Step - 1],
          LightRow(at, 1, Test1Frames[Step - 1], Test1Frames[Step - 1], 100, 2, 1, 255, 80));
      // After the third picture this gives 4, which leaves the shared branch.
      ++Step;
      break;
    case 4: {
      if (!SlotOut(Caster, 1)) break;
      Shake(true);
      // Frame 4 alone, the last of the third picture, so the giant stays in its final pose.
      StartLayerRow(Caster, 1, Test1Layer, Test1Pictures[side][2],
                    LightRow(at, 4, 4, 4, 100, 1, 1, 255, 80));
      const TPoint a = Test1Ground(*t, front, 1, 10);
      const TPoint b = Test1Ground(*t, front, 3, 10);
      const TPoint c = Test1Ground(*t, front, 2, 10);
      const TPoint d = Test1Ground(*t, front, 3, 30);
      StartLayerRow(Caster, 2, Test1Layer, 10016,
                    LightRow({a.X, a.Y + Random(30)}, 1, 15, 15, 60, 2, 0, 30, 55));
      StartLayerRow(Caster, 4, Test1Layer, 10016,
                    LightRow({b.X, b.Y + Random(30)}, 1, 15, 15, 60, 2, 0, 30, 55));
      StartLayerRow(Caster, 3, Test1GroundLayer, 10171, LightRow(c, 1, 6, 6, 150, 2, 0, 255, 80));
      StartLayerRow(Caster, 5, Test1GroundLayer, 10171, LightRow(d, 1, 6, 6, 150, 2, 0, 255, 80));
      Step = 5;
      break;
    }
    default:
      // Cracks run 6 frames at 150 ms and dust 15 at 60 ms, about 900 ms each, so slot 3 can stand
      // for all four.
      if (SlotOut(Caster, 3)) Finished = 1;
      break;
  }
}
