/*
 * Changes a fighter's look on behalf of status objects: its seal and pose, its size, and a look
 * byte with a light. Nothing is remembered here; the step counter and growth wait belong to the
 * caller and come in by reference. The fighter is looked up on each call, and a missing one is
 * skipped or answered with a default.
 */
#include "fight/effects/status_looks.h"

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

void SealOwner(int32_t owner, uint8_t sealByte, uint8_t action) {
  TFightHum* f = EffectFighter(owner);
  if (!f) return;
  f->SealByte = sealByte;
  f->SetAction(action);
  // Taken after the action is set, or the backup would hold the look from before the seal.
  BackupFighterState(owner);
}

void UnsealOwner(int32_t owner) {
  TFightHum* f = EffectFighter(owner);
  if (!f) return;
  f->SealByte = 0;
  StandBack(owner, 0);
}

int8_t ScaleOf(int32_t owner) {
  const TFightHum* f = EffectFighter(owner);
  // Reading EffectA is enough, because SetScale writes the same value to both axes.
  return f ? int8_t(f->EffectA) : NormalScale;
}

void SetScale(int32_t owner, int8_t scale) {
  if (TFightHum* f = EffectFighter(owner)) f->EffectA = f->EffectB = uint8_t(scale);
}

void StepScale(int32_t owner, TEffectWait& growth, int8_t target, int8_t step) {
  if (!growth.Passed()) return;
  growth.Start(ScaleGrowthMs);
  const int8_t scale = ScaleOf(owner);
  // From 10 with step +1 and target 12, two passed waits give 11 and 12, and then the size stays.
  // A target beyond the limit stops at the limit.
  const bool atLimit = step > 0 ? scale >= LargestScale : scale <= SmallestScale;
  if (!atLimit && scale != target) SetScale(owner, int8_t(scale + step));
}

namespace {
constexpr size_t SizeSlot = 2;

// The look byte a holder's status sets: the faint kind's or the one of the TVary kind.
uint8_t& LookByteOf(TFightHum& f, THolderKind holder) {
  return holder == THolderKind::Faint ? f.FaintLook : f.StateLook;
}
}  // namespace

void StepSizeStatus(int32_t owner, THolderKind holder, uint8_t look, uint8_t& step,
                    TEffectWait& growth, int8_t target, int8_t direction) {
  if (step != 1) {
    StepScale(owner, growth, target, direction);
    return;
  }
  // Advanced before the lookup, so a fighter missing on the first call gets no light or look byte
  // later.
  step = 2;
  TFightHum* f = EffectFighter(owner);
  if (!f) return;
  LookByteOf(*f, holder) = look;
  StartHolderRow(holder, owner, SizeSlot, 10003,
                 LightRow(PointOf(*f), 1, 25, 25, 50, 2, 1, 20, 20));
}

void EndSizeStatus(int32_t owner, THolderKind holder) {
  StopHolderSlot(holder, owner, SizeSlot);
  if (TFightHum* f = EffectFighter(owner)) LookByteOf(*f, holder) = 0;
  SetScale(owner, NormalScale);
}

TPoint OwnCellPoint(int32_t owner) {
  const TFightHum* f = EffectFighter(owner);
  return f ? f->GetCellPoint() : TPoint{};
}

TPoint OwnerPoint(int32_t owner) {
  const TFightHum* f = EffectFighter(owner);
  return f ? PointOf(*f) : TPoint{};
}
