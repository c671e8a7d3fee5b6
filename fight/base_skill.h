#pragma once
// TBaseSkill, TOneSkill and TGroupSkill: the bases of the effect objects that the action runner
// drives through their virtual operations, with the helpers every effect uses to save and put
// back its fighters, to pick a group's fighters and to offset a point along the field's slopes.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fight/fighter_state.h"
#include "platform/types.h"

class TFightHum;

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

  // One step per frame, and the two draw passes (over and under the fighters).
  virtual void Run() = 0;
  virtual void DrawOver() = 0;
  virtual void DrawUnder() = 0;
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

constexpr size_t GroupTargetsMax = 10;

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
