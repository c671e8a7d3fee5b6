/*
 * Supplies the shared steps that skill effects are built from. Most helpers take a place number,
 * look up the fighter, runner or status holder again on each call and do nothing when it is
 * absent, so an effect can keep places rather than pointers between frames. Lights start from a
 * row built by LightRow or FlyingRow and go to a slot of the caster's runner, a slot of a status
 * holder, or a light the effect owns. The waits read those lights back and count a missing or
 * extinguished one as done, so a step machine moves on instead of stalling.
 */
#include "fight/effects/effect_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/status_table.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/random.h"
#include "world/player/player.h"

// A place can hold a fighter object that is not in use, so the pointer alone is not enough.
// Callers get null for both cases and need no InUse test of their own.
TFightHum* EffectFighter(int32_t place) {
  TFightHum* f = FightField ? FightField->Fighter(place) : nullptr;
  return f && f->InUse() ? f : nullptr;
}

// The range test must come before the cast: a place of -1, which PlaceOfId and FirstListed return
// for nobody, would become a huge index as size_t.
TAttack* EffectRunner(int32_t place) {
  if (!FightField || place < 0 || place >= FighterPlaces) return nullptr;
  return FightField->Attacks[size_t(place)].get();
}

// Four of the arguments are bytes that sit next to similar ones, so a swapped pair still compiles:
// count goes to Rows, level to Blend. Speed and Arc get standing defaults here, which FlyingRow
// and ArcRow replace where a light needs its own.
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

// Both ends are included, and the loop stops at LightSlots, so a range that runs past the last
// slot is cut short rather than read out of bounds.
void StopSlots(int32_t caster, size_t first, size_t last) {
  if (TAttack* a = EffectRunner(caster))
    for (size_t s = first; s <= last && s < LightSlots; ++s) a->ResetLight(s);
}

const TLight* SlotLight(int32_t caster, size_t slot) {
  const TAttack* a = EffectRunner(caster);
  return a && slot < LightSlots ? a->Lights[slot].get() : nullptr;
}

// A missing runner counts as out, the same as a light with Active 0. An effect waiting here for
// its light therefore goes on when the runner is gone.
bool SlotOut(int32_t caster, size_t slot) {
  const TLight* l = SlotLight(caster, slot);
  return !l || l->Active == 0;
}

// Results are addressed by cell, not by place, so the target is looked up just for its Row and
// Column. If either fighter is absent nothing is played; ApplyHitOn follows the same rule.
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

// The order of the tests matters: r.Reaction is read after FindEffect has returned true, since
// before that r holds no result of the caster's.
bool HitLands(int32_t caster, int32_t place) {
  // A blocked hit strikes no spark.
  constexpr uint8_t Blocked = 1;
  const TFightHum* c = EffectFighter(caster);
  const TFightHum* t = EffectFighter(place);
  TEffectRecord r;
  return c && t && c->FindEffect(t->Row, t->Column, r) && r.Reaction != Blocked;
}

// The figure number is the body set's base plus LookNo: a LookNo of 12 is 1012 in RoleShow001, but
// 2012 with BodyType 1 and 3012 with BodyType 2. The pose is checked against the figure's limit
// before its frames are asked for, and an unloaded set gives 0, which AtPhase takes as a phase
// already reached.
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

uint8_t CastPose(const TFightHum& caster) {
  Trole_show* set = RoleShow001;
  int32_t figure = 1000 + caster.LookNo;
  if (caster.BodyType == 1) {
    set = RoleShow002;
    figure = 2000;
  } else if (caster.BodyType == 2) {
    set = RoleShow003;
    figure = 3000;
  }
  // The high cast needs a loaded set, a pose limit above HighCastAction and at least one frame for
  // it. If one of these fails the plain cast action is returned, so the caller gets an action to
  // use in any case.
  if (set && HighCastAction < set->GetPoseLimit(figure) &&
      set->GetFrameCount(figure, HighCastAction) > 0)
    return HighCastAction;
  return CastAction;
}

bool OwnSideSees(int32_t holder) {
  const TFightHum* owner = EffectFighter(holder);
  if (!owner || !Player) return false;
  const int32_t local = PlaceOfId(Player->Id);
  const TFightHum* own = local < 0 ? nullptr : EffectFighter(local);
  return own && own->Side == owner->Side;
}

// The frame must match exactly; a later one does not count. With a pose of 4 frames, phase 2 holds
// just while Frame is 2, so a strike has to ask on each frame, whereas phase 4 holds at once
// because 4 <= 4.
bool AtPhase(const TFightHum& f, uint8_t phase) {
  return f.Visible == 0 || f.THuman::Frame == phase || PoseFrames(f, f.Pose) <= phase;
}

void StartAction(TFightHum& f, uint8_t action) {
  f.SetAction(action);
  // Cleared after SetAction so that the action starts from frame 0 whatever SetAction leaves
  // there; otherwise an AtPhase wait could match a frame of the previous action.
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

bool FigureMoveStep(THuman& h, double speed) {
  const uint32_t now = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right when the tick count wraps round. MoveTime
  // must be stamped before the first call of a move, or the first step covers all the time since
  // the old stamp and may jump straight to the end.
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
  // Splits the step along the line. A step of 12 with dx = 300 and dy = 400 has slope 1.333, so u
  // = 12 / 1.667 = 7.2 and the figure moves 7 across and 10 down. The 0.001 avoids dividing by
  // zero on a vertical move, where the slope becomes huge, StepX rounds to 0 and StepY takes the
  // whole step. Signs are put back afterwards because slope and u are positive.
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
    // The distance still to go gives the height. With JumpSpan 200 and 100 px left, p is 180 and
    // the lift is 180 - 97.2, rounded to 83; with 50 or 150 px left, p is 90 and the lift 66; at
    // either end both are 0. The 0.001 keeps a JumpSpan of 0 from dividing by zero.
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
  StartCastLight(caster, MindCast);
}

void CastFromCastPoint(int32_t caster) {
  TFightHum* c = EffectFighter(caster);
  if (!c) return;
  const TPoint p = c->GetCastPoint();
  c->JumpTo(p.X, p.Y, false);
  c->SetAction(CastAction);
  StartRaisedSpell(caster);
}

// Selects into a buffer of the full group size first, because the caller's places may be fewer.
// Seven fighters found with room for five gives a count of 5, and just those five are added to
// saved; the rest are dropped.
void SelectCastTargets(uint8_t kind, int32_t target, std::span<uint8_t> places, uint8_t& count,
                       TSavedFighters& saved) {
  std::array<uint8_t, GroupTargetsMax> all{};
  uint8_t found = 0;
  SelectGroupTargets(kind, target, found, all);
  count = uint8_t(std::min(size_t(found), places.size()));
  for (size_t i = 0; i < count; ++i) {
    places[i] = all[i];
    saved.Add(places[i]);
  }
}

void DrawOwnedLights(std::span<const std::unique_ptr<TLight>> lights) {
  for (const auto& l : lights)
    if (l) l->Draw(true);
}

// The place is checked once for all kinds, before it becomes an index. The return after the switch
// answers for a kind value that matches no case.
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
  StartCastLight(caster, cast, cast.Layer);
}

void StartCastLight(int32_t caster, const TCastLight& cast, uint8_t layer) {
  const TFightHum* c = EffectFighter(caster);
  if (!c) return;
  // The row takes the caster's position as it is at this call, so a caster that has to reach its
  // cast point must be moved there first, as CastWithGlow does by calling StepToCast before this.
  const TLightParams row = LightRow({c->X + cast.DX, c->Y}, cast.First, cast.Last, cast.Count,
                                    cast.Interval, cast.Mode, cast.Loop, cast.Level, cast.YOffset);
  constexpr size_t CastSlot = 1;
  if (layer != 0)
    StartLayerRow(caster, CastSlot, layer, cast.Light, row);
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

void StopHolderSlots(THolderKind kind, int32_t place, size_t first, size_t last) {
  if (TSkill* h = StatusHolderOf(kind, place))
    for (size_t s = first; s <= last && s < LightSlots; ++s) h->ResetLight(s);
}

int32_t PlaceOfId(int32_t id) {
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (const TFightHum* f = EffectFighter(p); f && f->Id == id) return p;
  return -1;
}

// The coin loops in mode 1 and does not end by itself. EndFaintLook puts it out, as its range of
// slots 1 to 9 includes slot 6.
void StartFaintCoin(int32_t owner, int32_t light, uint8_t look) {
  TFightHum* f = EffectFighter(owner);
  if (!f) return;
  f->FaintLook = look;
  if (TSkill* faint = StatusHolderOf(THolderKind::Faint, owner))
    faint->StartLight(6, light, LightRow({f->X + 10, f->Y}, 1, 4, 4, 100, 1, 1, 255, 0));
}

// A tint of 0 leaves DrawTint as it was. The matching EndFaintLook call should pass tinted as true
// exactly when a tint other than 0 was given here; otherwise the tint stays, or a tint set
// elsewhere is cleared.
void StartFaintLook(int32_t owner, uint8_t look, int32_t tint) {
  TFightHum* f = EffectFighter(owner);
  if (!f) return;
  f->FaintLook = look;
  if (tint != 0) f->DrawTint = tint;
}

void EndFaintLook(int32_t owner, bool tinted) {
  // The slots are stopped before the fighter is looked up, so the lights go out even when the
  // fighter has already left the field.
  StopHolderSlots(THolderKind::Faint, owner, 1, 9);
  TFightHum* f = EffectFighter(owner);
  if (!f) return;
  f->FaintLook = 0;
  if (tinted) f->DrawTint = 0;
}

void StartVaryLook(int32_t owner, uint8_t look) {
  if (TFightHum* f = EffectFighter(owner)) f->StateLook = look;
}

void EndVaryLook(int32_t owner) {
  StopHolderSlots(THolderKind::Vary, owner, 1, 9);
  if (TFightHum* f = EffectFighter(owner)) f->StateLook = 0;
  // Hit count 0 is passed here, where StandBack defaults to 1: the end of a look puts the fighter
  // back without applying one of its outstanding results.
  RestoreFighterState(owner, TFighterState{}, 0);
}

bool SlotReached(int32_t caster, size_t slot, uint8_t frames) {
  const TLight* l = SlotLight(caster, slot);
  return !l || l->Active == 0 || l->FrameIndex >= frames;
}

// The caller keeps the position, stamp and arrived flag, and must set the stamp before the first
// call. Speed counts along the longer axis, not along the line as in FigureMoveStep. With a step
// of 10, 30 px left across and 40 down, y moves 10 and x moves 10 / 1.334, rounded to 7.
void MoveStraight(int32_t& x, int32_t& y, int32_t endX, int32_t endY, TDateTime& stamp,
                  uint8_t& arrived, double speed) {
  if (arrived) return;
  if (x == endX && y == endY) {
    arrived = 1;
    return;
  }
  const int64_t elapsed = MillisecondsSince(stamp);
  stamp = Now();
  const double step = std::nearbyint(double(elapsed) * speed);
  const int32_t dx = std::abs(endX - x), dy = std::abs(endY - y);
  // The comparison is strict, so a step that exactly equals the longer distance is made as a
  // normal move. The point then lies on its end, and arrived is set by the equality test of the
  // next call.
  if (step > dx && step > dy) {
    x = endX;
    y = endY;
    arrived = 1;
    return;
  }
  double stepX = step, stepY = step;
  if (dy > dx)
    stepX = std::min(step, step / (0.001 + dy / (dx + 0.001)));
  else
    stepY = std::min(step, step / (0.001 + dx / (dy + 0.001)));
  x += (x < endX ? 1 : x > endX ? -1 : 0) * int32_t(std::nearbyint(stepX));
  y += (y < endY ? 1 : y > endY ? -1 : 0) * int32_t(std::nearbyint(stepY));
}

void StartGroundShadow(int32_t caster, size_t slot, TFightHum& lifted) {
  lifted.ShowShadow = 0;
  if (TAttack* a = EffectRunner(caster))
    a->StartNamedLight(slot, 1, "Shadow2", LightRow(PointOf(lifted), 1, 1, 1, 80, 1, 1, 255, 35));
}

bool SlotArrived(int32_t caster, size_t slot) {
  const TLight* l = SlotLight(caster, slot);
  return !l || l->Active == 0 || l->Arrived;
}

// A byte of 0 means no seal, and values above 100 mark a seal without holding the fighter: 100
// holds, 101 does not. Test through this function rather than for a non-zero byte.
bool HeldBySeal(const TFightHum& f) {
  return f.SealByte >= 1 && f.SealByte <= 100;
}

bool WalksForRunning(const TFightHum& f) {
  constexpr uint8_t WalkingKind = 34;
  return f.BodyType == 0 && f.NpcCategory == WalkingKind;
}

int32_t PackedPicture(const std::string& name) {
  if (!PicDB) return -1;
  int32_t index = PicDB->GetIndex(name);
  if (index == -1) {
    // FindInPacks is called for what it loads, so the index has to be asked for again afterwards.
    // A miss is not remembered: a name found nowhere is searched for again on the next call.
    PicDB->FindInPacks(name, 0, 0);
    index = PicDB->GetIndex(name);
  }
  return index;
}

TFightHum* StandingFighter(int32_t place) {
  TFightHum* f = EffectFighter(place);
  return f && f->Hp > 0 ? f : nullptr;
}

void CastWithGlow(TFightHum& caster, const TCastLight& glow, uint8_t layer) {
  StepToCast(caster, true);
  StartCastLight(caster.PlaceIndex(), glow, layer);
}

void StrikeTarget(int32_t caster, int32_t target, uint8_t hits) {
  ShowHitOn(caster, target, 1, 1);
  ApplyHitOn(caster, target, TakeHitPose, hits);
}

void StandBack(int32_t place, uint8_t hitCount) {
  RestoreFighterState(place, TFighterState{}, hitCount);
}

void RunHomeFacing(TFightHum& f) {
  const TPoint home = f.GetCellPoint();
  f.RunTo(home.X, home.Y, true);
}

void ThrowBack(int32_t caster, int32_t place, uint8_t direction, int32_t distance) {
  ApplyHitOn(caster, place, TakeHitPose, 1);
  // Looked up after the hit is applied, so Hp is tested as the hit leaves it and a fighter with
  // none left is not thrown.
  TFightHum* f = StandingFighter(place);
  if (!f) return;
  f->SetAction(TakeHitPose);
  f->Speed = 0.16;
  // A sealed fighter still takes the pose and the speed above, but stays where it stands.
  if (HeldBySeal(*f)) return;
  // ByRow becomes a real direction before GetOffsetPoint sees it: rows 0 and 3 give 2, rows 1 and
  // 2 give 1.
  if (direction == ByRow) direction = f->Row == 0 || f->Row == 3 ? 2 : 1;
  const TPoint p = f->GetOffsetPoint(direction, distance);
  f->RunTo(p.X, p.Y, true);
}

void LayDown(const uint8_t* places, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (TFightHum* f = StandingFighter(places[i])) f->SetAction(ActFall);
}

// ---- The steps of the claw sweeps, the turtle boss and the late element spells ----

void MoveAndDrawLight(TLight* light) {
  if (!light || light->Active == 0) return;
  light->Update();
  light->Draw(true);
}

void MoveAndDrawLights(std::span<const std::unique_ptr<TLight>> lights) {
  for (const auto& l : lights) MoveAndDrawLight(l.get());
}

bool FreeToMove(const TFightHum& f) {
  return !HeldBySeal(f) && f.Hp > 0;
}

// The same values as the row in StartGroundShadow, for a light the effect owns instead of a
// runner's slot. Change both together or the two kinds of ground shadow will differ.
TLightParams GroundShadowRow(TPoint at) {
  return LightRow(at, 1, 1, 1, 80, 1, 1, 255, 35);
}

void StartOwnNamedRow(TLight& light, const char* name, const TLightParams& row) {
  light.StartByName(name, row.Interval, row.First, row.Last, row.Rows, row.Mode, row.X, row.Y,
                    row.Blend, row.Loop != 0, row.YOffset, row.TargetX, row.TargetY, row.Speed,
                    row.Arc);
}

void StartOrbitingBalls(int32_t caster, uint8_t layer, int32_t light,
                        std::span<const TOrbitingBall, 3> balls) {
  struct TOrbit {
    uint16_t Angle;
    int32_t Step;
    uint16_t Interval;
  };
  // Start angle, angle step and interval differ for each ball, so the three do not circle in
  // unison. The span's fixed length of 3 is what keeps orbits[i] in range; a fourth ball would
  // need a fourth entry here.
  constexpr TOrbit orbits[] = {{0, 30, 10}, {90, 40, 20}, {180, 50, 30}};
  TAttack* a = EffectRunner(caster);
  if (!a) return;
  for (size_t i = 0; i < balls.size(); ++i) {
    const TOrbitingBall& b = balls[i];
    const size_t slot = 2 + i;
    a->StartLayerLight(slot, layer, light,
                       FlyingRow(b.From, b.To, b.Speed, 1, 10, 10, b.Interval, 3, 1, 35, 0));
    a->Lights[slot]->SetOrbit(orbits[i].Angle, orbits[i].Step, 40, orbits[i].Interval);
  }
}

void ShowCell(TFieldCell cell, uint8_t shown) {
  if (!FightField || cell.Row < 0 || cell.Row >= FieldRows || cell.Column < 0 ||
      cell.Column >= FieldColumns)
    return;
  if (TFightHum* f = EffectFighter(FightField->FighterAt(cell.Row, cell.Column)))
    f->Visible = shown;
}

// Both id sets reduce to a part number of 0 to 2: 35033 and 35055 each give part 1, the right
// hand, and so return the body and the left hand. For another id part stays -1, the result is
// false and both cells are left untouched.
bool OtherTurtleParts(int32_t id, TFieldCell& first, TFieldCell& second) {
  constexpr int32_t FirstSet = 35032;
  constexpr int32_t SecondSet = 35054;
  int32_t part = -1;
  if (id >= FirstSet && id < FirstSet + 3) part = id - FirstSet;
  if (id >= SecondSet && id < SecondSet + 3) part = id - SecondSet;
  switch (part) {
    case 0:
      first = TurtleLeftHand;
      second = TurtleRightHand;
      return true;
    case 1:
      first = TurtleBody;
      second = TurtleLeftHand;
      return true;
    case 2:
      first = TurtleBody;
      second = TurtleRightHand;
      return true;
    default:
      return false;
  }
}

// ---- The steps of the strikes 200-207, ice shards, punches, god water and the elephant ----

void DarkenField() {
  if (FightField) FightField->StartDarken(0, 200, 50);
}

void EndDarken() {
  if (FightField) FightField->DarkenOn = 0;
}

bool OwnReached(const TLight* light, uint8_t frames) {
  return !light || light->Active == 0 || light->FrameIndex >= frames;
}

bool OwnOut(const TLight* light) {
  return !light || light->Active == 0;
}

// Both axes have to pass, and the direction depends on the side. If the cell centre is (300, 200)
// and the caster is of side 1, a mount at (290, 210) has not passed yet, while one at (290, 195)
// has. Idle is tested first, so a mount that stopped short of the cell does not keep its effect
// waiting.
bool PassedMiddleCell(const THuman& mount, uint8_t casterSide) {
  if (mount.Idle) return true;
  if (casterSide == 1) {
    const TPoint far = CellCentre(1, 2);
    return mount.X <= far.X && mount.Y <= far.Y;
  }
  const TPoint far = CellCentre(2, 2);
  return mount.X >= far.X && mount.Y >= far.Y;
}

int32_t RoundedDistance(TPoint a, TPoint b) {
  return int32_t(std::lround(std::hypot(double(a.X - b.X), double(a.Y - b.Y))));
}

// ---- The steps of the aura, mirror, archery and third-grade effects ----

uint8_t& MarkerOf(TFightHum& f, THolderKind kind) {
  switch (kind) {
    case THolderKind::Seal:
      return f.SealByte;
    case THolderKind::Vary:
      return f.StateLook;
    case THolderKind::Faint:
      return f.FaintLook;
    case THolderKind::Special:
      return f.SpecLook;
    default:
      return f.StrongLook;
  }
}

void ShowStatus(uint8_t& step, THolderKind kind, int32_t owner, uint8_t marker,
                std::span<const TStatusPicture> pictures, TSeenBy seen) {
  if (step != 1) return;
  // The step moves on before any lookup, so the opening is tried once: a missing fighter or a
  // status hidden from this player is not tried again on later frames.
  step = 2;
  TFightHum* f = EffectFighter(owner);
  if (!f) return;
  // Set before the side test, because the marker belongs to the fighter's state on every screen,
  // while the pictures below may be for allies alone.
  MarkerOf(*f, kind) = marker;
  if (seen == TSeenBy::OwnSide && !OwnSideSees(owner)) return;
  const TPoint at = PointOf(*f);
  const TPoint cell = f->GetCellPoint();
  for (const TStatusPicture& p : pictures) {
    const TPoint base = p.At == TStatusAt::Fighter ? at : cell;
    const TLightParams row = LightRow({base.X + p.DX, base.Y + p.DY}, p.First, p.Last, p.Count,
                                      p.Interval, 1, p.Loop, p.Level, p.YOffset);
    if (p.Layer != 0)
      StartHolderLayerRow(kind, owner, p.Slot, p.Layer, p.Light, row);
    else
      StartHolderRow(kind, owner, p.Slot, p.Light, row);
  }
}

// Kind and slot range have to cover what ShowStatus was given, since nothing records which slots
// it lit. The lights are stopped even if the fighter is gone.
void EndStatus(THolderKind kind, int32_t owner, size_t first, size_t last) {
  StopHolderSlots(kind, owner, first, last);
  if (TFightHum* f = EffectFighter(owner)) MarkerOf(*f, kind) = 0;
}

void StartSeeThroughRing(TSkill* skill, TPoint centre) {
  if (!skill) return;
  constexpr uint8_t AmongFighters = 2;
  for (size_t i = 0; i < 3; ++i) {
    const size_t slot = i + 2;
    skill->StartLayerLight(slot, AmongFighters, 10298,
                           LightRow(centre, 1, 10, 10, 50, 1, 1, 20, 0));
    // Start angles are 0, 120 and 240. At 30 degrees every 80 ms a full circle takes 12 steps, or
    // 960 ms, and the pictures keep their spacing because they share step and interval.
    skill->Lights[slot]->SetOrbit(uint16_t(120 * i), 30, 40, 80);
  }
}

TFightHum* VolleyTarget(int32_t place) {
  TFightHum* f = StandingFighter(place);
  return f && !HeldBySeal(*f) ? f : nullptr;
}

// First and last are both 5, so the arrow shows one still frame of its strip of 6. The side picks
// the picture and the offset together, as each picture has its own point of entry.
void StickArrow(int32_t caster, const TFightHum& target, uint32_t interval) {
  constexpr uint8_t AmongFighters = 2;
  if (target.Side == 2)
    StartLayerRow(caster, 5, AmongFighters, 10335,
                  LightRow({target.X + 20, target.Y}, 5, 5, 6, interval, 1, 0, 255, 0));
  else
    StartLayerRow(caster, 5, AmongFighters, 10336,
                  LightRow({target.X - 15, target.Y - 20}, 5, 5, 6, interval, 1, 0, 255, 0));
}

namespace {
TLightParams WaveRow(TPoint at, const TTargetRow& w) {
  return LightRow({at.X + w.DX, at.Y + w.DY}, w.First, w.Last, w.Count, w.Interval, w.Mode, w.Loop,
                  w.Level, w.YOffset);
}
}  // namespace

// Light i belongs to target i in both spans, so an absent fighter leaves an empty entry instead of
// shifting the others. The caller makes the cast and starts the wait for step 2; this moves step
// to 3 and 4 and does nothing at any other step.
void StepTwoWaves(uint8_t& step, const TEffectWait& wait, int32_t caster,
                  std::span<const uint8_t> targets, std::span<std::unique_ptr<TLight>> first,
                  std::span<std::unique_ptr<TLight>> second, const TTargetRow& firstRow,
                  uint8_t strikeFrames, const TTargetRow& secondRow) {
  switch (step) {
    case 2:
      if (!wait.Passed()) return;
      for (size_t i = 0; i < targets.size() && i < first.size(); ++i)
        if (const TFightHum* t = EffectFighter(targets[i])) {
          first[i] = std::make_unique<TLight>();
          StartOwnRow(*first[i], firstRow.Light, WaveRow(PointOf(*t), firstRow));
        }
      step = 3;
      return;
    case 3:
      // The first light times the strike for the whole group. If the first listed fighter was
      // absent its light is null, which OwnReached counts as reached, so the second wave follows
      // without delay.
      if (!targets.empty() && !first.empty() && !OwnReached(first[0].get(), strikeFrames)) return;
      // The hit is applied inside this loop, so second must be at least as long as targets: a
      // fighter beyond its end would get neither light nor hit.
      for (size_t i = 0; i < targets.size() && i < second.size(); ++i) {
        ApplyHitOn(caster, targets[i], TakeHitPose, 1);
        if (const TFightHum* t = EffectFighter(targets[i])) {
          second[i] = std::make_unique<TLight>();
          StartOwnRow(*second[i], secondRow.Light, WaveRow(PointOf(*t), secondRow));
        }
      }
      step = 4;
      return;
    default:
      return;
  }
}

bool TwoWavesOver(uint8_t step, std::span<const uint8_t> targets, const TLight* firstSecond,
                  const TTargetRow& secondRow) {
  if (step != 4) return false;
  // The second light holds its last frame rather than going out, so the test is on the frame: a
  // row with a Count of 12 is over when FrameIndex comes to 11.
  return targets.empty() || OwnReached(firstSecond, uint8_t(secondRow.Count - 1));
}

void DrawTwoWaves(std::span<const std::unique_ptr<TLight>> first,
                  std::span<const std::unique_ptr<TLight>> second, size_t count) {
  for (size_t i = 0; i < count && i < first.size() && i < second.size(); ++i) {
    if (first[i]) first[i]->Draw(true);
    if (second[i]) second[i]->Draw(true);
  }
}

// ---- The steps of the single-target strikes, the drawer, the snakes, the magic swords and the
// scarf waves ----

void TakeCastPose(TFightHum* caster) {
  if (caster) caster->SetAction(CastPose(*caster));
}

bool TurnsBack(int32_t caster, int32_t place) {
  constexpr uint8_t TurnedBack = 2;
  const TFightHum* c = EffectFighter(caster);
  const TFightHum* t = EffectFighter(place);
  TEffectRecord r;
  return c && t && c->FindEffect(t->Row, t->Column, r) && r.Reaction == TurnedBack;
}

// Tests the seal but not Hp. A caller that must leave fallen fighters lying should ask FreeToMove
// first, which tests both.
void ScatterAway(TFightHum& f, int32_t distance) {
  if (HeldBySeal(f)) return;
  const TPoint p = f.GetOffsetPoint(uint8_t(2 + Random(3)), distance);
  f.RunTo(p.X, p.Y, true);
}

bool OwnLightReached(const TLight* light, uint8_t frames) {
  return !light || light->Active == 0 || light->FrameIndex >= frames;
}

bool SeveralFighterBoss(const TFightHum& f) {
  return f.BodyType == 0 && f.Id >= 35054 && f.Id <= 35056;
}

TPoint SlotPoint(int32_t caster, size_t slot) {
  const TLight* l = SlotLight(caster, slot);
  return l ? TPoint{l->X, l->Y} : TPoint{};
}

void TrailSlot(int32_t caster, size_t slot, int32_t count, uint16_t interval, int8_t alphaStep) {
  TAttack* a = EffectRunner(caster);
  if (a && slot < LightSlots) a->Lights[slot]->SetTrail(count, interval, alphaStep);
}

TLightParams ArcRow(TLightParams row, uint8_t arc) {
  row.Arc = arc;
  return row;
}

void StreakSlot(int32_t caster, size_t slot) {
  TAttack* a = EffectRunner(caster);
  if (!a || slot >= LightSlots) return;
  a->Lights[slot]->SetFade(10, 2, 20);
  a->Lights[slot]->SetTrail(3, 50, -10);
}

// clang-format off
// ---- The steps of the bolt rain, the tiger, the peach, the blessings, the siege stone and the sword dashes ----
// clang-format on

void TTickWait::Start(uint32_t ms) {
  // The stamp is kept as a double, which holds any 32-bit tick count exactly.
  Stamp = GetTickCount();
  Ms = ms;
}

bool TTickWait::Passed() const {
  return TicksPassed(Ms, Stamp);
}

void MirrorSlot(int32_t caster, size_t slot, bool mirrored) {
  if (TAttack* a = EffectRunner(caster); a && slot < LightSlots) a->Lights[slot]->Mirror = mirrored;
}

TFightHum* RecordedFighter(TFieldCell cell) {
  if (!FightField || cell.Row < 0 || cell.Row >= FieldRows || cell.Column < 0 ||
      cell.Column >= FieldColumns)
    return nullptr;
  const uint8_t place = FightField->Cells[size_t(cell.Row)][size_t(cell.Column)].OccupantPlace;
  return place == 0 ? nullptr : EffectFighter(place);
}

int32_t FirstListed(const TGroupSkill& e) {
  return e.TargetCount > 0 ? e.Targets[0] : -1;
}

namespace {
// One pose of the stepping figure: its picture and its points beside a caster of side 1 and of
// side 2 (the side-2 ones mirrored, 45 px lower in the strip).
struct TBlessingPose {
  int32_t Light;
  TPoint Side1;
  TPoint Side2;
};
// In playing order: PlayBlessingOpening indexes this table with Step - 2, so the order here is the
// order on screen.
constexpr TBlessingPose BlessingPoses[] = {{10649, {-40, 100}, {40, 40}},
                                           {10650, {-40, 100}, {40, 40}},
                                           {10654, {10, 100}, {-10, 40}},
                                           {10648, {50, 80}, {-50, 40}}};

void StartBlessingPose(int32_t caster, const TFightHum& c, size_t slot, const TBlessingPose& pose) {
  const bool upper = c.Side == 2;
  const TPoint d = upper ? pose.Side2 : pose.Side1;
  StartLayerRow(caster, slot, 3, pose.Light,
                LightRow({c.X + d.X, c.Y + d.Y}, 1, 1, 1, 170, 2, 1, 255, upper ? 45 : 0));
  // Set on each start, to true or to false, because the slot's light keeps the flag from whatever
  // was drawn there before.
  MirrorSlot(caster, slot, upper);
}
}  // namespace

void PlayBlessingOpening(TGroupSkill& e, uint8_t bannerMirroredSide) {
  TFightHum* c = nullptr;
  if (!FightersPresent(e, c)) return;
  const bool upper = c->Side == 2;
  const int32_t first = FirstListed(e);
  switch (e.Step) {
    case 1:
      c->SetAction(CastAction);
      // This light is the clock of the opening. Steps 2 to 6 wait for its frame count to reach 1,
      // 2, 3, 4 and 6, so changing its interval or length retimes the poses, the banner and the
      // closing light.
      StartLayerRow(e.Caster, 1, 2, 10410,
                    LightRow({c->X + (upper ? -3 : 6), c->Y}, 9, 1, 9, 100, 2, 0, 30, 90));
      MirrorSlot(e.Caster, 1, upper);
      e.Step = 2;
      break;
    case 2:
    case 3:
    case 4:
    case 5: {
      // The poses follow the first light's frames 1 to 4, on slots 3 and 4 by turns.
      const uint8_t pose = uint8_t(e.Step - 2);
      if (!SlotReached(e.Caster, 1, uint8_t(pose + 1))) break;
      StartBlessingPose(e.Caster, *c, pose % 2 == 0 ? 3 : 4, BlessingPoses[pose]);
      if (e.Step == 5) {
        ShowHitOn(e.Caster, first, 2, 1);
        // The banner stands at a fixed screen point, not beside the caster, so its mirroring
        // depends on the side the calling effect names.
        StartLayerRow(e.Caster, 2, 3, 10772, LightRow({450, 270}, 6, 1, 6, 300, 1, 0, 30, 90));
        MirrorSlot(e.Caster, 2, c->Side == bannerMirroredSide);
      }
      ++e.Step;
      break;
    }
    case 6:
      if (!SlotReached(e.Caster, 1, 6)) break;
      ShowHitOn(e.Caster, first, 1, 1);
      // Takes slot 3 over from pose 2; pose 3 stays on slot 4. From step 7 on this function
      // changes nothing while the caster is present, and the calling effect carries on with its
      // own steps.
      StartLayerRow(e.Caster, 3, 2, 10289,
                    LightRow({c->X + (upper ? -3 : 10), c->Y}, 13, 1, 13, 35, 2, 0, 20, 100));
      MirrorSlot(e.Caster, 3, upper);
      e.Step = 7;
      break;
    default:
      break;
  }
}
