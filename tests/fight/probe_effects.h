#pragma once
// Test-only effect and status classes registered in place of a row for the length of a test:
// an effect that runs its caster off its cell with a strike pose and ends after a few steps (or
// moves a fighter it never saved, when asked), and a sealing status that changes its fighter's
// look.
#include <cstdint>

#include "fight/base_skill.h"
#include "fight/effect_makers.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

// Runs the caster toward its target with the short-attack action, lights slots 0 and 3 of the
// runner, shakes the screen and ends at its fifth step.
class TProbeStrike : public TOneSkill {
 public:
  TProbeStrike(int32_t caster, int32_t target) : TOneSkill(caster, target) {}
  // Set to a place to make the probe move that fighter, which it never saved, off its cell.
  static inline int32_t Bystander = -1;
  static inline int Destroyed = 0;
  ~TProbeStrike() override { ++Destroyed; }
  void Run() override {
    TFightHum* c = FightField->Fighter(Caster);
    TFightHum* t = FightField->Fighter(Target);
    if (!c || !t) return;
    switch (Step) {
      case 1:
        c->RunTo(t->X - 60, t->Y, true);
        c->SetAction(34);
        if (TFightHum* b = FightField->Fighter(Bystander)) {
          b->X += 40;
          b->TargetX = b->X;
        }
        FightField->ShakeScreen = 1;
        if (TAttack* a = FightField->Attacks[size_t(Caster)].get()) {
          TLightParams p;
          p.Interval = 50;
          p.Last = p.Rows = 3;
          p.X = t->X;
          p.Y = t->Y;
          p.Loop = 1;
          a->StartLight(3, 10065, p);
          a->StartLight(0, 10064, p);
        }
        Step = 2;
        break;
      case 2:
      case 3:
      case 4:
        ++Step;
        break;
      default:
        Finished = 1;
        break;
    }
  }
};

inline constexpr TEffectOps ProbeStrikeOps = CurrentOps<TProbeStrike>;

// Never sets its finished flag: what the bench's time limit is there to catch.
class TProbeNeverEnding : public TOneSkill {
 public:
  TProbeNeverEnding(int32_t caster, int32_t target) : TOneSkill(caster, target) {}
  void Run() override {}
};

inline constexpr TEffectOps ProbeNeverEndingOps = CurrentOps<TProbeNeverEnding>;

// Holds its fighter sealed in the take-a-hit look, as a sealing status does.
class TProbeSeal {
 public:
  explicit TProbeSeal(uint8_t owner) : Owner(owner) {
    if (TFightHum* f = FightField->Fighter(Owner)) {
      f->SealByte = 1;
      f->SetAction(30);
      BackupFighterState(Owner);
    }
  }
  ~TProbeSeal() {
    if (TFightHum* f = FightField ? FightField->Fighter(Owner) : nullptr) f->SealByte = 0;
  }
  uint8_t Owner;
  uint8_t Finished = 0;
  int Runs = 0;
  void Run() { ++Runs; }
};

inline constexpr TStatusOps ProbeSealOps{
    [](uint8_t owner, uint16_t) -> void* { return new TProbeSeal(owner); },
    [](void* o) { delete static_cast<TProbeSeal*>(o); },
    [](void* o) { static_cast<TProbeSeal*>(o)->Run(); },
    [](const void* o) { return static_cast<const TProbeSeal*>(o)->Finished != 0; }};

// An effect number's routines replaced for the life of the object.
class ScopedEffect {
 public:
  ScopedEffect(uint16_t number, const TEffectOps* ops)
      : number_(number), previous_(SetEffectOps(number, ops)) {}
  ~ScopedEffect() { SetEffectOps(number_, previous_); }
  ScopedEffect(const ScopedEffect&) = delete;
  ScopedEffect& operator=(const ScopedEffect&) = delete;

 private:
  uint16_t number_;
  const TEffectOps* previous_;
};

class ScopedStatus {
 public:
  ScopedStatus(THolderKind holder, uint16_t status, const TStatusOps* ops)
      : holder_(holder), status_(status), previous_(SetStatusOps(holder, status, ops)) {}
  ~ScopedStatus() { SetStatusOps(holder_, status_, previous_); }
  ScopedStatus(const ScopedStatus&) = delete;
  ScopedStatus& operator=(const ScopedStatus&) = delete;

 private:
  THolderKind holder_;
  uint16_t status_;
  const TStatusOps* previous_;
};
