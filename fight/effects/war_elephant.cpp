#include "fight/effects/war_elephant.h"

#include "fight/effects/a_horse.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint16_t WarElephantRecord = 31005;
// The elephants' figure (animation set 1468) and gait (0.33 px/ms); the lead one walks slower
// (0.16 px/ms) and is drawn at six tenths of its size.
constexpr uint8_t ElephantFigure = 4;
constexpr uint8_t ElephantGait = 2;
constexpr uint8_t LeadGait = 3;
constexpr uint8_t LeadSize = 6;
// Where each of the sixteen stampeding elephants runs beside the two bases, for a caster of the
// lower side (1) and of the other.
constexpr TPoint LowerCasterRows[16] = {
    {300, 10}, {260, 30}, {220, 50}, {180, 70},  {140, 90},  {100, 110}, {60, 130},  {20, 150},
    {380, 50}, {340, 70}, {300, 90}, {260, 110}, {220, 130}, {180, 150}, {140, 170}, {100, 190}};
constexpr TPoint UpperCasterRows[16] = {{10, -130},  {-30, -110}, {-70, -90},  {-110, -70},
                                        {-150, -50}, {-190, -30}, {-230, -10}, {-270, 10},
                                        {80, -100},  {40, -80},   {0, -60},    {-40, -40},
                                        {-80, -20},  {-120, 0},   {-160, 20},  {-200, 40}};
// The stampede's start and end, 60 px and 860 px from the middle cell along the row's slope.
constexpr TPoint StampedeStart{53, 28};
constexpr TPoint StampedeEnd{763, 396};
// The directions the elephants face: up-left, down-right, and the lead's two stands.
constexpr uint8_t UpLeft = 1;
constexpr uint8_t DownRight = 5;
constexpr uint8_t StandFacingUp = 34;
constexpr uint8_t StandFacingDown = 35;
}  // namespace

TWarElephant::TWarElephant(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(TargetWholeSide, target, Targets, TargetCount, Saved);
  for (auto& e : Elephants) {
    e = std::make_unique<TaHorse>();
    e->LoadNpcRecord(WarElephantRecord, false);
    e->Kind = ElephantFigure;
    e->SpeedKind = ElephantGait;
  }
}

TWarElephant::~TWarElephant() {
  for (auto& e : Elephants) e.reset();
  Shake(false);
  Saved.PutBack();
  StopSlots(Caster, 1, 1);
}

void TWarElephant::MoveMounts() {
  for (auto& e : Elephants) e->UpdateMove();
}

void TWarElephant::Stampede(const TFightHum& caster, const TFightHum& target) {
  const bool lower = caster.Side == 1;
  const TPoint c = CellCentre(target.Row + (lower ? 2 : -2), 2);
  const int sign = lower ? -1 : 1;
  const TPoint s{c.X + sign * StampedeStart.X, c.Y + sign * StampedeStart.Y};
  const TPoint e{c.X + sign * StampedeEnd.X, c.Y + sign * StampedeEnd.Y};
  const TPoint* rows = lower ? LowerCasterRows : UpperCasterRows;
  for (size_t k = 1; k < Mounts; ++k) {
    const TPoint d = rows[k - 1];
    Elephants[k]->Start(lower ? UpLeft : DownRight, s.X + d.X, s.Y + d.Y, e.X + d.X, e.Y + d.Y);
  }
}

void TWarElephant::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = t->Side == 2;
  TaHorse& lead = *Elephants[0];
  const TPoint cast = c->GetCastPoint();
  switch (Step) {
    case 1: {
      c->SetAction(CastAction);
      StartCastLight(Caster, EarthCast, 1);
      lead.SpeedKind = LeadGait;
      lead.EffectA = LeadSize;
      const TPoint from = CellCentre(upper ? 3 : 0, 2);
      lead.Start(upper ? UpLeft : DownRight, from.X, from.Y, cast.X, cast.Y);
      Step = 2;
      break;
    }
    case 2:
      MoveMounts();
      if (!lead.Idle) break;
      lead.Start(upper ? StandFacingUp : StandFacingDown, cast.X, cast.Y, cast.X, cast.Y);
      WaitThen(*this, 300, 3);
      break;
    case 3: {
      if (!Wait.Passed()) break;
      lead.HeldFrame = 1;
      const TPoint q = t->GetOffsetPoint(2, 200);
      lead.Start(upper ? UpLeft : DownRight, cast.X, cast.Y, q.X, q.Y);
      Stampede(*c, *t);
      Shake(true);
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, 350, 4);
      break;
    }
    case 4:
      ShowHitOn(Caster, Target, 1, 2);
      if (Wait.Passed()) Step = 5;
      break;
    case 5:
      MoveMounts();
      // The side is struck as the second elephant runs past its middle.
      if (!PassedMiddleCell(*Elephants[1], c->Side)) break;
      for (size_t i = 0; i < TargetCount; ++i) ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      Step = 6;
      break;
    default:
      MoveMounts();
      break;
  }
}

bool TWarElephant::IsFinished() const {
  if (Finished != 0) return true;
  if (Step != 5 && Step != 6) return false;
  for (const auto& e : Elephants)
    if (!e->Idle) return false;
  Shake(false);
  return true;
}

void TWarElephant::DrawOver() {
  for (const auto& e : Elephants)
    if (!e->Idle) e->Draw();
}
