/*
 * Brackets the run of a fight effect: constructors save the fighters it touches, destructors apply
 * their outstanding results and put them back on their cells. Fighters are reached through the
 * global field by place number, and a missing field or fighter makes a save or restore harmless.
 * The saved copies are kept for the effect to read; a restore goes by the fighter's own
 * BackupState and HomeState instead. The rest picks a group's places from the grid and shifts
 * points along the field's slopes.
 */
#include "fight/base_skill.h"

#include <cmath>

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"

namespace {
TFightHum* FighterOfPlace(int32_t place) {
  return FightField ? FightField->Fighter(place) : nullptr;
}

// Slots 1..9 of a caster's runner go dark when its effect goes; slot 0 is the runner's own.
void ResetCasterLights(int32_t caster) {
  // The range is tested before the cast to size_t, which would turn a negative place into a huge
  // index.
  if (!FightField || caster < 0 || caster >= FighterPlaces) return;
  TAttack* runner = FightField->Attacks[size_t(caster)].get();
  if (!runner) return;  // the field is freeing its runners
  for (size_t slot = 1; slot < LightSlots; ++slot) runner->ResetLight(slot);
}

void StopShaking() {
  if (FightField) FightField->ShakeScreen = 0;
}

// What the effect left of the turn's results on its fighter is applied when it puts it back.
void ApplyOutstandingResults(TFightHum& f, uint8_t hitCount) {
  f.FlushEffects(hitCount);
}

// Guarded fighters keep their position where their status put them.
constexpr uint8_t PoseLockKeepsPosition = 241;
constexpr uint8_t FallenAction = 26;

// Pose is assigned after SetAction, so the saved pose replaces whatever that call may leave there.
void PutLook(TFightHum& f, const TFighterState& s) {
  f.Speed = s.Speed;
  f.SetAction(s.Action);
  f.Pose = s.Pose;
  f.SetFightState(s.FightState);
}

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
double RoundHalfEven(double v) {
  return std::nearbyint(v);
}
}  // namespace

// Runs after the destructor of each derived effect, so a group skill, which does not stop the
// shake itself, still ends it here.
TBaseSkill::~TBaseSkill() {
  StopShaking();
}

TOneSkill::TOneSkill(int32_t caster, int32_t target) : Caster(caster), Target(target) {
  SaveFighterState(caster, CasterState);
  SaveFighterState(target, TargetState);
}

// HitCount is read only now, so an effect may change it while it runs; the target is put back with
// a fixed count of 1.
TOneSkill::~TOneSkill() {
  RestoreFighterState(Caster, CasterState, HitCount);
  RestoreFighterState(Target, TargetState, 1);
  ResetCasterLights(Caster);
  StopShaking();
}

TGroupSkill::TGroupSkill(int32_t caster, int32_t target, uint8_t kind)
    : Caster(caster), Target(target) {
  SaveFighterState(caster, CasterState);
  // The places are chosen once, here. The destructor restores these same places, even if the cells
  // change occupants in between.
  SelectGroupTargets(kind, target, TargetCount, Targets);
  for (size_t i = 0; i < TargetCount; ++i) SaveFighterState(Targets[i], TargetStates[i]);
}

TGroupSkill::~TGroupSkill() {
  RestoreFighterState(Caster, CasterState, HitCount);
  for (size_t i = 0; i < TargetCount; ++i) RestoreFighterState(Targets[i], TargetStates[i], 1);
  TargetCount = 0;
  ResetCasterLights(Caster);
}

TSavedFighters::TSavedFighters(std::initializer_list<TSaved> fighters) {
  for (const TSaved& f : fighters) Add(f.Place, f.HitCount);
}

TSavedFighters::~TSavedFighters() {
  PutBack();
}

void TSavedFighters::Add(int32_t place, uint8_t hitCount) {
  // Room for 11 places; a further one is dropped silently. A place added twice is kept twice and
  // so restored twice.
  if (Count == Most) return;
  Fighters[Count] = {place, hitCount};
  SaveFighterState(place, States[Count]);
  ++Count;
}

void TSavedFighters::SetHitCount(size_t i, uint8_t hitCount) {
  // The index follows the order of Add. After PutBack the count is 0, so a late call changes
  // nothing.
  if (i < Count) Fighters[i].HitCount = hitCount;
}

void TSavedFighters::PutBack() {
  for (size_t i = 0; i < Count; ++i)
    RestoreFighterState(Fighters[i].Place, States[i], Fighters[i].HitCount);
  // Makes the destructor's call do nothing after an early PutBack. States is not cleared, so
  // StateOf still answers until a new Add overwrites it from slot 0.
  Count = 0;
}

void TEffectWait::Start(uint32_t ms) {
  Stamp = Now();
  Ms = ms;
}

bool TEffectWait::Passed() const {
  return TimePassed(Ms, Stamp);
}

void SaveFighterState(int32_t place, TFighterState& state) {
  const TFightHum* f = FighterOfPlace(place);
  // The values are given by position, so their order must match the members of TFighterState.
  state = f ? TFighterState{f->Action, f->Speed, f->Pose, f->EffectState} : TFighterState{};
}

void BackupFighterState(int32_t place) {
  if (TFightHum* f = FighterOfPlace(place)) SaveFighterState(place, f->BackupState);
}

void RestoreFighterState(int32_t place, const TFighterState&, uint8_t hitCount) {
  TFightHum* f = FighterOfPlace(place);
  if (!f) return;
  // Comes before the tests below, so that PoseLock, Hp and SealByte are judged as they stand after
  // the results.
  if (hitCount > 0) ApplyOutstandingResults(*f, hitCount);
  // A PoseLock of 241 only spares the position; being nonzero, it still takes the look from
  // BackupState further down.
  if (f->PoseLock != PoseLockKeepsPosition) {
    const TPoint cell = f->GetCellPoint();
    // Position and destination are set together, so no distance is left between them.
    f->X = f->TargetX = cell.X;
    f->Y = f->TargetY = cell.Y;
  }
  // Being down outranks a seal or guard: only the fallen action is set, and BackupState is not
  // refreshed here.
  if (f->Hp == 0) {
    f->SetAction(FallenAction);
    return;
  }
  if (f->SealByte != 0 || f->PoseLock != 0) {
    PutLook(*f, f->BackupState);
    return;
  }
  PutLook(*f, f->HomeState);
  // Refreshes the backup with the look just put on, so a restore under a later seal has a current
  // state to return to.
  SaveFighterState(place, f->BackupState);
}

TFightHum* FighterInUse(int32_t place) {
  TFightHum* f = FighterOfPlace(place);
  return f && f->InUse() ? f : nullptr;
}

bool FieldFreesRunner(int32_t place) {
  // The field empties a runner's slot before it frees the runner.
  return FightField && place >= 0 && place < FighterPlaces && !FightField->Attacks[size_t(place)];
}

void SelectGroupTargets(uint8_t kind, int32_t target, uint8_t& count,
                        std::array<uint8_t, GroupTargetsMax>& places) {
  // Cleared before the lookup, so a target place without a fighter yields an empty group.
  count = 0;
  const TFightHum* t = FighterOfPlace(target);
  if (!t) return;
  const int32_t r = t->Row;
  const int32_t c = t->Column;
  const auto add = [&](int32_t row, int32_t column) {
    if (count >= GroupTargetsMax || row < 0 || row >= FieldRows || column < 0 ||
        column >= FieldColumns)
      return;
    // FightField needs no test here, because the target was found through it. OccupantId only
    // tells whether the cell is taken; the place is what gets stored.
    const TFightCell& cell = FightField->Cells[size_t(row)][size_t(column)];
    if (cell.OccupantId != 0) places[count++] = cell.OccupantPlace;
  };
  // The side's two rows, the lower row number first; none for a row off the grid.
  const int32_t lower = r <= 1 ? 0 : 2;
  // For row 7, lower would be 2 and pick a side the target is not on, so the kinds that use lower
  // test this first. Kinds 1, 3 and 7 rely on the bounds in add.
  const bool onGrid = r >= 0 && r < FieldRows;
  switch (kind) {
    case 1:
      add(r, c);
      break;
    case 2:
      if (!onGrid) break;
      // The front row of the side first.
      if (lower == 0) {
        add(1, c);
        add(0, c);
      } else {
        add(2, c);
        add(3, c);
      }
      break;
    case 3:
      // At column 0 this tries -1, 0 and 1; add skips the first, leaving at most two fighters.
      for (int32_t col = c - 1; col <= c + 1; ++col) add(r, col);
      break;
    case 5:
      if (!onGrid) break;
      // A cross within the side: a target at row 1, column 2 tries (0,2), (1,2), (1,1) and (1,3),
      // in that order.
      add(lower, c);
      add(lower + 1, c);
      add(r, c - 1);
      add(r, c + 1);
      break;
    case 6:
      if (!onGrid) break;
      for (int32_t row = lower; row <= lower + 1; ++row)
        for (int32_t col = c - 1; col <= c + 1; ++col) add(row, col);
      break;
    case 7:
      for (int32_t col = 0; col < FieldColumns; ++col) add(r, col);
      break;
    case 8:
      if (!onGrid) break;
      for (int32_t row = lower; row <= lower + 1; ++row)
        for (int32_t col = 0; col < FieldColumns; ++col) add(row, col);
      break;
    default:
      break;
  }
}

TPoint OffsetPointByDirection(TPoint p, uint8_t direction, int32_t d) {
  // Length of the vector (1, slope). Dividing by it keeps the shift d long: with a slope of 0.75
  // and d = 10 it is 1.25, giving 8 across and 6 down.
  const double n1 = std::sqrt(1 + RowSlope * RowSlope);
  const double n2 = std::sqrt(1 + ColumnSlope * ColumnSlope);
  const auto a = int32_t(RoundHalfEven(d / n1));
  const auto b = int32_t(RoundHalfEven(d * RowSlope / n1));
  const auto c = int32_t(RoundHalfEven(d / n2));
  const auto e = int32_t(RoundHalfEven(d * ColumnSlope / n2));
  // Directions four apart are opposites, as 1 and 5. Y grows downwards, so direction 2 goes up.
  switch (direction) {
    case 0:
      return {p.X - d, p.Y};
    case 1:
      return {p.X - a, p.Y - b};
    case 2:
      return {p.X, p.Y - d};
    case 3:
      return {p.X - c, p.Y + e};
    case 4:
      return {p.X + d, p.Y};
    case 5:
      return {p.X + a, p.Y + b};
    case 6:
      return {p.X, p.Y + d};
    case 7:
      return {p.X + c, p.Y - e};
    default:
      return p;
  }
}
