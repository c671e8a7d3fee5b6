/*
 * Sends five horses galloping in parallel past the caster's cell. Run lights the caster, starts
 * the horses and the shake, and hits the target's two rows once the middle horse has passed the
 * middle cell. It then only keeps the horses moving, and IsFinished reports the end when all of
 * them stand idle.
 */
#include "fight/effects/army_horse.h"

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/a_horse.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint16_t HorseRecord = 18001;
}  // namespace

TArmyHorse::TArmyHorse(int32_t caster, int32_t target)
    : Caster(uint32_t(caster)), Target(uint32_t(target)) {
  for (auto& h : Horses) {
    h = std::make_unique<TaHorse>();
    h->LoadNpcRecord(HorseRecord, false);
    h->Kind = 1;
    h->SpeedKind = 1;
  }
  const TFightHum* t = EffectFighter(target);
  // Rows 2 and 3 form one side, 0 and 1 the other; a missing target counts as the latter. Kept
  // from the start, so the destructor stands back the same rows that were hit.
  SideRow = t && t->Row >= 2 ? 2 : 0;
}

TArmyHorse::~TArmyHorse() {
  for (auto& h : Horses) h.reset();
  if (FightField) FightField->ShakeScreen = 0;
  ForSideCells(3);
  StopSlots(int32_t(Caster), 1, 1);
}

void TArmyHorse::ForSideCells(uint8_t mode) {
  if (!FightField) return;
  for (int32_t row = SideRow; row < SideRow + 2; ++row)
    for (int32_t column = 0; column < FieldColumns; ++column) {
      const TFightHum* f = FightField->FighterOn(row, column);
      if (!f) continue;
      const int32_t place = f->PlaceIndex();
      // Mode 2 hits; any other value, such as the destructor's 3, stands the fighters back.
      if (mode == 2)
        ApplyHitOn(int32_t(Caster), place, TakeHitPose, 1);
      else
        StandBack(place);
    }
}

void TArmyHorse::PlaceHorses() {
  const TFightHum* c = EffectFighter(int32_t(Caster));
  if (!c) return;
  const TPoint a = SplitBySlope(RowSlope, 50);
  const TPoint b = SplitBySlope(RowSlope, 850);
  const TPoint p = CellCentre(c->Row, c->Column);
  struct TShift {
    int32_t X, Y;
  };
  // Side 1 subtracts the offsets from the caster's cell and the other side adds them, so the two
  // gallop in opposite directions. Each shift is applied to both ends of a route, which keeps the
  // five parallel.
  if (c->Side == 1) {
    const TPoint s{p.X - a.X, p.Y - a.Y};
    const TPoint e{p.X - b.X, p.Y - b.Y};
    const TShift shifts[5] = {{120, 0}, {60, 0}, {0, 0}, {0, 60}, {0, 120}};
    for (size_t i = 0; i < 5; ++i)
      Horses[i]->Start(1, s.X + shifts[i].X, s.Y + shifts[i].Y, e.X + shifts[i].X,
                       e.Y + shifts[i].Y);
  } else {
    const TPoint s{p.X + a.X, p.Y + a.Y};
    const TPoint e{p.X + b.X, p.Y + b.Y};
    const TShift shifts[5] = {{0, -120}, {0, -60}, {0, 0}, {-60, 0}, {-120, 0}};
    for (size_t i = 0; i < 5; ++i)
      Horses[i]->Start(5, s.X + shifts[i].X, s.Y + shifts[i].Y, e.X + shifts[i].X,
                       e.Y + shifts[i].Y);
  }
}

void TArmyHorse::MoveHorses() {
  for (auto& h : Horses) h->UpdateMove();
}

void TArmyHorse::Run() {
  const TFightHum* c = EffectFighter(int32_t(Caster));
  switch (Step) {
    case 1:
      if (c)
        StartRow(int32_t(Caster), 1, 10080,
                 LightRow({c->X + 6, c->Y}, 1, 21, 21, 50, 2, 1, 20, 80));
      WaitThen(*this, CastOpeningMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      PlaceHorses();
      if (FightField) FightField->ShakeScreen = 1;
      ShowHitOn(int32_t(Caster), int32_t(Target), 2, 1);
      Step = 3;
      break;
    case 3: {
      MoveHorses();
      // Without a caster no horse gallops.
      if (c && !PassedMiddleCell(*Horses[2], c->Side)) break;
      ForSideCells(2);
      ShowHitOn(int32_t(Caster), int32_t(Target), 1, 1);
      Step = 4;
      break;
    }
    default:
      MoveHorses();
      break;
  }
}

bool TArmyHorse::IsFinished() const {
  // Tested first, so that horses idle before their start cannot end the effect.
  if (Step != 4) return false;
  for (const auto& h : Horses)
    if (!h->Idle) return false;
  // Asking has a side effect: the first true answer also stops the shake.
  if (FightField) FightField->ShakeScreen = 0;
  return true;
}

void TArmyHorse::DrawOver() {
  // Both shift lists run from smaller to larger Y, so horses lower on the screen cover those
  // above.
  for (auto& h : Horses) h->Draw();
}
