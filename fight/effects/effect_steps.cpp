#include "fight/effects/effect_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/status_table.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "media/light.h"
#include "media/role_show.h"

TFightHum* EffectFighter(int32_t place) {
  TFightHum* f = FightField ? FightField->Fighter(place) : nullptr;
  return f && f->InUse() ? f : nullptr;
}

TAttack* EffectRunner(int32_t place) {
  if (!FightField || place < 0 || place >= FighterPlaces) return nullptr;
  return FightField->Attacks[size_t(place)].get();
}

TLightParams LightRow(TPoint at, uint8_t first, uint8_t last, uint8_t count, uint32_t interval,
                      uint8_t mode, uint8_t loop, uint8_t level, uint16_t yOffset) {
  TLightParams p;
  p.Interval = interval;
  p.First = first;
  p.Last = last;
  p.Rows = count;
  p.Mode = mode;
  p.X = at.X;
  p.Y = at.Y;
  p.Blend = level;
  p.Loop = loop;
  p.YOffset = yOffset;
  p.Speed = FightSpeed;
  p.Arc = 1;
  return p;
}

TLightParams FlyingRow(TPoint from, TPoint to, double speed, uint8_t first, uint8_t last,
                       uint8_t count, uint32_t interval, uint8_t mode, uint8_t loop, uint8_t level,
                       uint16_t yOffset) {
  TLightParams p = LightRow(from, first, last, count, interval, mode, loop, level, yOffset);
  p.TargetX = to.X;
  p.TargetY = to.Y;
  p.Speed = speed;
  return p;
}

void StartRow(int32_t caster, size_t slot, int32_t light, const TLightParams& row) {
  if (TAttack* a = EffectRunner(caster)) a->StartLight(slot, light, row);
}

void StartLayerRow(int32_t caster, size_t slot, uint8_t layer, int32_t light,
                   const TLightParams& row) {
  if (TAttack* a = EffectRunner(caster)) a->StartLayerLight(slot, layer, light, row);
}

void StopSlots(int32_t caster, size_t first, size_t last) {
  if (TAttack* a = EffectRunner(caster))
    for (size_t s = first; s <= last && s < LightSlots; ++s) a->ResetLight(s);
}

const TLight* SlotLight(int32_t caster, size_t slot) {
  const TAttack* a = EffectRunner(caster);
  return a && slot < LightSlots ? a->Lights[slot].get() : nullptr;
}

bool SlotOut(int32_t caster, size_t slot) {
  const TLight* l = SlotLight(caster, slot);
  return !l || l->Active == 0;
}

void ShowHitOn(int32_t caster, int32_t place, uint8_t phase, uint8_t step) {
  TFightHum* c = EffectFighter(caster);
  const TFightHum* t = EffectFighter(place);
  if (c && t) c->ShowHit(t->Row, t->Column, phase, step);
}

void ApplyHitOn(int32_t caster, int32_t place, uint8_t pose, uint8_t hits) {
  TFightHum* c = EffectFighter(caster);
  const TFightHum* t = EffectFighter(place);
  if (c && t) c->ApplyHit(t->Row, t->Column, pose, hits);
}

void PlainHitSound(int32_t caster) {
  constexpr uint8_t NoCell = 255;
  if (TFightHum* c = EffectFighter(caster)) c->ShowHit(NoCell, NoCell, 1, 1);
}

bool HitLands(int32_t caster, int32_t place) {
  // A blocked hit strikes no spark.
  constexpr uint8_t Blocked = 1;
  const TFightHum* c = EffectFighter(caster);
  const TFightHum* t = EffectFighter(place);
  TEffectRecord r;
  return c && t && c->FindEffect(t->Row, t->Column, r) && r.Reaction != Blocked;
}

uint8_t PoseFrames(const TFightHum& f, uint8_t pose) {
  Trole_show* set = RoleShow001;
  int32_t figure = 1000 + f.LookNo;
  if (f.BodyType == 1) {
    set = RoleShow002;
    figure = 2000 + f.LookNo;
  } else if (f.BodyType == 2) {
    set = RoleShow003;
    figure = 3000 + f.LookNo;
  }
  if (!set || pose >= set->GetPoseLimit(figure)) return 0;
  return set->GetFrameCount(figure, pose);
}

bool AtPhase(const TFightHum& f, uint8_t phase) {
  return f.THuman::Frame == phase || PoseFrames(f, f.Pose) <= phase;
}

void StartAction(TFightHum& f, uint8_t action) {
  f.SetAction(action);
  f.THuman::Frame = 0;
}

void FaceFighter(TFightHum& f, const TFightHum& other) {
  f.Pose = f.FaceAlong(f.X, f.Y, other.X, other.Y);
}

void RunHome(TFightHum& f) {
  const TPoint home = f.GetCellPoint();
  f.RunTo(home.X, home.Y, false);
}

void WalkHome(TFightHum& f) {
  const TPoint home = f.GetCellPoint();
  f.WalkTo(home.X, home.Y, false);
}

TPoint PointOf(const TFightHum& f) {
  return {f.X, f.Y};
}

// ---- The figures, waits and points of the creature, element-god and boss effects ----

void TEffectWait::Start(uint32_t ms) {
  Stamp = Now();
  Ms = ms;
}

bool TEffectWait::Passed() const {
  return TimePassed(Ms, Stamp);
}

bool FigureMoveStep(THuman& h, double speed) {
  const uint32_t now = GetTickCount();
  const uint32_t elapsed = now - h.MoveTime;
  h.MoveTime = now;
  const int32_t step = RoundEven(speed * elapsed);
  const int32_t dx = h.TargetX - h.X;
  const int32_t dy = h.TargetY - h.Y;
  if (step >= std::abs(dx) && step >= std::abs(dy)) {
    h.StepX = 0;
    h.StepY = 0;
    h.X = h.TargetX;
    h.Y = h.TargetY;
    h.Idle = true;
    return false;
  }
  h.Idle = false;
  const double slope = std::fabs(dy / (dx + 0.001));
  const double u = step / std::sqrt(slope * slope + 1);
  h.StepX = RoundEven(u);
  h.StepY = RoundEven(slope * u);
  if (dx < 0) h.StepX = -h.StepX;
  if (dy < 0) h.StepY = -h.StepY;
  h.X += h.StepX;
  h.Y += h.StepY;
  return true;
}

TPoint CellCentre(int32_t row, int32_t column) {
  if (!FightField || row < 0 || row >= FieldRows || column < 0 || column >= FieldColumns) return {};
  const TFightCell& c = FightField->Cells[size_t(row)][size_t(column)];
  return {c.X, c.Y};
}

TPoint HeadPoint(const TFightHum& f) {
  int32_t lift = 0;
  if (f.Jumping != 0) {
    const int32_t d = RoundEven(std::hypot(double(f.TargetX) - f.X, double(f.TargetY) - f.Y));
    const double p = RoundEven((0.5 - std::fabs(d / (f.JumpSpan + 0.001) - 0.5)) * 360);
    lift = RoundEven(p - 0.003 * p * p);
  }
  return {f.X + 5, f.Y - int32_t(f.FigureHeight) - lift};
}

void StartNamedRow(int32_t caster, size_t slot, uint8_t layer, const char* name,
                   const TLightParams& row) {
  if (TAttack* a = EffectRunner(caster)) a->StartNamedLight(slot, layer, name, row);
}

void StartRaisedSpell(int32_t caster) {
  if (const TFightHum* c = EffectFighter(caster))
    StartLayerRow(caster, 1, 1, 10079, LightRow({c->X + 5, c->Y}, 1, 22, 22, 50, 2, 0, 30, 113));
}

void CastFromCastPoint(int32_t caster) {
  TFightHum* c = EffectFighter(caster);
  if (!c) return;
  const TPoint p = c->GetCastPoint();
  c->JumpTo(p.X, p.Y, false);
  c->SetAction(CastAction);
  StartRaisedSpell(caster);
}

void SelectCastTargets(uint8_t kind, int32_t target, std::span<uint8_t> places, uint8_t& count,
                       std::span<TFighterState> states) {
  std::array<uint8_t, GroupTargetsMax> all{};
  uint8_t found = 0;
  SelectGroupTargets(kind, target, found, all);
  count = uint8_t(std::min({size_t(found), places.size(), states.size()}));
  for (size_t i = 0; i < count; ++i) {
    places[i] = all[i];
    SaveFighterState(places[i], states[i]);
  }
}

void PutBackCastTargets(std::span<const uint8_t> places, uint8_t count,
                        std::span<const TFighterState> states) {
  for (size_t i = 0; i < count && i < places.size() && i < states.size(); ++i)
    RestoreFighterState(places[i], states[i], 1);
}

void DrawOwnedLights(std::span<const std::unique_ptr<TLight>> lights) {
  for (const auto& l : lights)
    if (l) l->Draw(true);
}

TStatusHolder* StatusHolderOf(THolderKind kind, int32_t place) {
  if (!FightField || place < 0 || place >= FighterPlaces) return nullptr;
  const size_t p = size_t(place);
  switch (kind) {
    case THolderKind::Seal:
      return FightField->Seals[p].get();
    case THolderKind::Vary:
      return FightField->Varies[p].get();
    case THolderKind::Faint:
      return FightField->Faints[p].get();
    case THolderKind::Special:
      return FightField->Specs[p].get();
    case THolderKind::Strong:
      return FightField->Strongs[p].get();
  }
  return nullptr;
}

void StartHolderRow(THolderKind kind, int32_t place, size_t slot, int32_t light,
                    const TLightParams& row) {
  if (TSkill* h = StatusHolderOf(kind, place)) h->StartLight(slot, light, row);
}

void StartHolderLayerRow(THolderKind kind, int32_t place, size_t slot, uint8_t layer, int32_t light,
                         const TLightParams& row) {
  if (TSkill* h = StatusHolderOf(kind, place)) h->StartLayerLight(slot, layer, light, row);
}

void StopHolderSlot(THolderKind kind, int32_t place, size_t slot) {
  if (TSkill* h = StatusHolderOf(kind, place)) h->ResetLight(slot);
}

bool HolderSlotOut(THolderKind kind, int32_t place, size_t slot) {
  const TSkill* h = StatusHolderOf(kind, place);
  return !h || slot >= LightSlots || h->Lights[slot]->Active == 0;
}

void StartOwnRow(TLight& light, int32_t id, const TLightParams& row) {
  light.Start(id, row.Interval, row.First, row.Last, row.Rows, row.Mode, row.X, row.Y, row.Blend,
              row.Loop != 0, row.YOffset, row.TargetX, row.TargetY, row.Speed, row.Arc);
}

void StartCastLight(int32_t caster, const TCastLight& cast) {
  const TFightHum* c = EffectFighter(caster);
  if (!c) return;
  const TLightParams row = LightRow({c->X + cast.DX, c->Y}, cast.First, cast.Last, cast.Count,
                                    cast.Interval, cast.Mode, cast.Loop, cast.Level, cast.YOffset);
  constexpr size_t CastSlot = 1;
  if (cast.Layer != 0)
    StartLayerRow(caster, CastSlot, cast.Layer, cast.Light, row);
  else
    StartRow(caster, CastSlot, cast.Light, row);
}

void StepToCast(TFightHum& caster, bool jump) {
  if (jump) {
    const TPoint p = caster.GetCastPoint();
    caster.JumpTo(p.X, p.Y, false);
  }
  caster.SetAction(CastAction);
}
