#include "fight/effects/watch_tower.h"

#include <cmath>

#include "fight/effects/cast_spell.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr size_t FirstArrow = 6;

// The top of the tower, where its arrows leave.
TPoint TowerTop(const TFightHum& c) {
  return {c.X, c.Y - c.FigureHeight};
}
TPoint ArrowEnd(const TFightHum& t) {
  return {t.X, t.Y - 120};
}
}  // namespace

TWatchTower::~TWatchTower() {
  for (size_t slot = FirstArrow; slot < FirstArrow + 3; ++slot)
    if (TLight* l = SteeredLight(Caster, slot)) l->ShadowOn = true;
}

void TWatchTower::Shoot(const TFightHum& c, const TFightHum& t, size_t slot) {
  StartRow(Caster, slot, c.Side == 1 ? 10072 : 10073,
           FlyingRow(TowerTop(c), ArrowEnd(t), FightSpeed, 3, 3, 6, 50, 4, 0, 255, 120));
  if (TLight* l = SteeredLight(Caster, slot)) l->ShadowOn = false;
}

// An arrow in flight turns down as it nears its end: the frame grows with the share of its way
// it has flown.
void TWatchTower::AimArrow(const TFightHum& c, const TFightHum& t, size_t slot) {
  TLight* l = SteeredLight(Caster, slot);
  if (!l || l->Active == 0) return;
  const TPoint top = TowerTop(c);
  const TPoint end = ArrowEnd(t);
  const double flown = std::hypot(double(l->X) - top.X, double(l->Y) - top.Y);
  const double way = std::hypot(double(end.X) - top.X, double(end.Y) - top.Y);
  if (way < flown) return;
  l->FirstFrame = l->LastFrame = uint8_t(std::trunc(flown / (way + 0.01) * 4) + 2);
}

void TWatchTower::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step >= 10) {
    Finished = 1;
    return;
  }
  for (size_t slot = FirstArrow; slot < FirstArrow + 3; ++slot) AimArrow(*c, *t, slot);
  RunTowerArrows(Caster, Target, FirstArrow, Step, Wait, [&](size_t slot) { Shoot(*c, *t, slot); });
}
