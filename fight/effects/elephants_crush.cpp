#include "fight/effects/elephants_crush.h"

#include <cmath>

#include "fight/base_skill.h"
#include "fight/effects/a_horse.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t StampedePattern = 6;
constexpr uint16_t ElephantRecord = 31001;
constexpr uint8_t ElephantLook = 2;
// The herd's diagonal, the field's row slope.
constexpr double HerdSlope = 0.5188;
// Where each elephant runs beside the herd's line, for a caster on side 1 and on side 2.
constexpr TPoint HerdOffsets[2][9] = {
    {{200, 30},
     {100, -30},
     {300, 90},
     {200, 100},
     {100, 40},
     {0, -20},
     {200, 160},
     {100, 100},
     {0, 40}},
    {{200, 30},
     {100, -30},
     {0, -90},
     {200, 100},
     {100, 40},
     {0, -20},
     {-100, -20},
     {100, 100},
     {0, 40}},
};
// The elephant whose pass through the middle of the front row is the hit.
constexpr size_t LeadElephant = 2;

TPoint AlongDiagonal(double d) {
  const double n = std::sqrt(1 + HerdSlope * HerdSlope);
  return {RoundEven(d / n), RoundEven(d * HerdSlope / n)};
}
}  // namespace

TElephantsCrush::TElephantsCrush(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  std::array<uint8_t, GroupTargetsMax> all{};
  uint8_t found = 0;
  SelectGroupTargets(StampedePattern, target, found, all);
  TargetCount = uint8_t(std::min<size_t>(found, Targets.size()));
  for (size_t i = 0; i < TargetCount; ++i) {
    Targets[i] = all[i];
    Saved.Add(Targets[i]);
  }
  Saved.Add(Caster);
  for (auto& h : Horses) {
    h = std::make_unique<TaHorse>();
    h->LoadNpcRecord(ElephantRecord, false);
    h->Kind = ElephantLook;
  }
}

TElephantsCrush::~TElephantsCrush() {
  for (auto& h : Horses) h.reset();
  Shake(false);
  StopSlots(Caster, 1, 1);
}

void TElephantsCrush::HitTargets() {
  for (size_t i = 0; i < TargetCount; ++i) ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
}

void TElephantsCrush::StartHorses() {
  const TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  if (!t) t = c;
  if (!t) return;
  // The herd starts just past the cell two rows behind the target, on the caster's side, and runs
  // about 800 px on along the diagonal, away from that side.
  const bool fromSide1 = !c || c->Side == 1;
  const TPoint cell = CellCentre(t->Row + (fromSide1 ? 2 : -2), t->Column);
  const TPoint near = AlongDiagonal(60);
  const TPoint far = AlongDiagonal(860);
  const int32_t s = fromSide1 ? -1 : 1;
  const TPoint a{cell.X + s * near.X, cell.Y + s * near.Y};
  const TPoint b{cell.X + s * far.X, cell.Y + s * far.Y};
  const uint8_t pose = fromSide1 ? 1 : 5;
  for (size_t k = 0; k < Horses.size(); ++k) {
    const TPoint o = HerdOffsets[fromSide1 ? 0 : 1][k];
    Horses[k]->Start(pose, a.X + o.X, a.Y + o.Y, b.X + o.X, b.Y + o.Y);
  }
}

void TElephantsCrush::MoveHorses() {
  for (auto& h : Horses) h->UpdateMove();
}

void TElephantsCrush::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      CastThenWait(*this, c, EarthCast, FixedLayer, CastOpeningMs);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartHorses();
      Shake(true);
      ShowHitOn(Caster, Target, 2, 1);
      Step = 3;
      break;
    case 3: {
      MoveHorses();
      const TaHorse& lead = *Horses[LeadElephant];
      const bool fromSide1 = !c || c->Side == 1;
      const TPoint mid = CellCentre(fromSide1 ? 1 : 2, 2);
      const bool passed =
          fromSide1 ? lead.X <= mid.X && lead.Y <= mid.Y : lead.X >= mid.X && lead.Y >= mid.Y;
      // An elephant that has stopped short of the middle ends the herd's run all the same.
      if (!passed && !lead.Idle) break;
      HitTargets();
      ShowHitOn(Caster, Target, 1, 1);
      Step = 4;
      break;
    }
    default:
      MoveHorses();
      break;
  }
}

void TElephantsCrush::DrawOver() {
  for (auto& h : Horses) h->Draw();
}

bool TElephantsCrush::IsFinished() const {
  if (Step != 4) return false;
  for (const auto& h : Horses)
    if (!h->Idle) return false;
  Shake(false);
  return true;
}
