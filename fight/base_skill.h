#pragma once
// TBaseSkill, TOneSkill and TGroupSkill: the bases of the effect objects that the action runner
// drives through their virtual operations, and TPlainEffect, what the effects it drives by number
// keep; with what every effect is written in: the fighters it saves and puts back, its wait, the
// helpers that pick a group's fighters and offset a point along the field's slopes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "fight/fighter_state.h"
#include "platform/clock.h"
#include "platform/types.h"

class TFightHum;

constexpr size_t GroupTargetsMax = 10;

// An effect's timed wait on the current date-time: started with its length, over once that much
// has passed since the start.
struct TEffectWait {
  TDateTime Stamp = 0;
  uint32_t Ms = 0;
  void Start(uint32_t ms);
  bool Passed() const;
};

class TBaseSkill {
 public:
  TBaseSkill() = default;
  virtual ~TBaseSkill();
  TBaseSkill(const TBaseSkill&) = delete;
  TBaseSkill& operator=(const TBaseSkill&) = delete;

  // 1 once the effect has ended; the runner frees it at the start of the next frame.
  uint8_t Finished = 0;
  uint8_t Step = 1;
  // The hit count the caster's outstanding results are applied with when the effect goes.
  uint8_t HitCount = 1;
  // The wait its steps take.
  TEffectWait Wait;

  // One step per frame, and the two draw passes (over and under the fighters).
  virtual void Run() = 0;
  virtual void DrawOver() = 0;
  virtual void DrawUnder() = 0;
};

// What every effect class keeps that does not derive from TBaseSkill (the runner holds it in a
// typed reference and drives it by number): the places it plays on, its finished byte (unless it
// answers a finished test of its own), its step and its wait.
class TPlainEffect {
 public:
  TPlainEffect(int32_t caster, int32_t target) : Caster(caster), Target(target) {}
  TPlainEffect(const TPlainEffect&) = delete;
  TPlainEffect& operator=(const TPlainEffect&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  uint8_t Step = 1;
  TEffectWait Wait;
};

class TOneSkill : public TBaseSkill {
 public:
  TOneSkill(int32_t caster, int32_t target);
  ~TOneSkill() override;

  int32_t Caster = 0;
  int32_t Target = 0;
  TFighterState CasterState{};
  TFighterState TargetState{};

  void Run() override {}
  void DrawOver() override {}
  void DrawUnder() override {}
};

class TGroupSkill : public TBaseSkill {
 public:
  TGroupSkill(int32_t caster, int32_t target, uint8_t kind);
  ~TGroupSkill() override;

  int32_t Caster = 0;
  int32_t Target = 0;
  TFighterState CasterState{};
  // One saved state per selected fighter, in the order of Targets.
  std::array<TFighterState, GroupTargetsMax> TargetStates{};
  uint8_t TargetCount = 0;
  std::array<uint8_t, GroupTargetsMax> Targets{};

  void Run() override {}
  void DrawOver() override {}
  void DrawUnder() override {}
};

// The fighters an effect moves: each saved when it is added, the first ones when the effect is
// made, and all put back in the order they were saved, each with its outstanding results applied
// up to its hit count (0 none), when the effect goes: at its end, or cut short by the next start or
// by the field. An effect whose own undoing must follow the putting back puts them back first;
// they are put back once.
class TSavedFighters {
 public:
  struct TSaved {
    int32_t Place = 0;
    uint8_t HitCount = 1;
  };
  TSavedFighters() = default;
  TSavedFighters(std::initializer_list<TSaved> fighters);
  ~TSavedFighters();
  TSavedFighters(const TSavedFighters&) = delete;
  TSavedFighters& operator=(const TSavedFighters&) = delete;

  // A caster and the most fighters a group selects.
  static constexpr size_t Most = 1 + GroupTargetsMax;
  void Add(int32_t place, uint8_t hitCount = 1);
  // The hit count the i-th saved fighter is put back with, for an effect that learns it later.
  void SetHitCount(size_t i, uint8_t hitCount);
  void PutBack();
  // The state saved of the i-th fighter in the order they were saved, also once they are back.
  const TFighterState& StateOf(size_t i) const { return States[i < Most ? i : 0]; }

 private:
  std::array<TSaved, Most> Fighters{};
  std::array<TFighterState, Most> States{};
  size_t Count = 0;
};

// The four values an effect changes of the fighter of a place; a place without a fighter gives
// a zero state.
void SaveFighterState(int32_t place, TFighterState& state);
// The fighter's own backup of them, so that later restores come back to a status's look.
void BackupFighterState(int32_t place);
// Puts the fighter of a place back after an effect: its outstanding results up to hitCount, its
// cell, and the look of its backup (sealed or guarded) or of its placement. The state handed in
// is not read: the fighter's own states hold what it returns to.
void RestoreFighterState(int32_t place, const TFighterState& state, uint8_t hitCount);
// The fighters of a group skill of a kind around the target's cell: at most 10 places, empty
// cells and cells off the grid skipped.
void SelectGroupTargets(uint8_t kind, int32_t target, uint8_t& count,
                        std::array<uint8_t, GroupTargetsMax>& places);
// The fighter of a place while it stands on the field; null for a free place or no field.
TFightHum* FighterInUse(int32_t place);
// Whether the field is going and frees the runner of a place: what an effect then leaves is
// freed with the field, so it takes nobody off the field and ends no fight.
bool FieldFreesRunner(int32_t place);
// A point at a distance along one of the field's eight directions (0 left, then clockwise by the
// field's slopes); any other direction gives the point itself.
TPoint OffsetPointByDirection(TPoint point, uint8_t direction, int32_t distance);
