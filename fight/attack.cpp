/*
 * Plays one effect at a time for its owner's place. StartSkill frees the old effect, looks up the
 * row of the new number and makes an object, starts plain lights or takes the next turn of the
 * element rotation. An object is held either in Current and driven by virtual calls, or in a typed
 * pointer and driven through the operations found by Number, and Pass chooses between the two.
 * Number must therefore match the running object until it is freed.
 */
#include "fight/attack.h"

#include <utility>

#include "fight/base_skill.h"
#include "fight/effect_table.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"

TRunnerCycles RunnerCycles;

namespace {
TPoint PlacePoint(int32_t place) {
  // Without a field or a fighter the result is a default point, so an effect on a vacant place
  // still starts.
  const TFightHum* f = FightField ? FightField->Fighter(place) : nullptr;
  return f ? TPoint{f->X, f->Y} : TPoint{};
}

// The runner's own lights stand still, loop and play their whole strip unless a number says
// otherwise.
TLightParams StillLight(uint32_t interval, uint8_t frames, TPoint at, uint8_t blend,
                        uint16_t yOffset) {
  TLightParams p;
  p.Interval = interval;
  p.First = 1;
  p.Last = frames;
  p.Rows = frames;
  p.Mode = 1;
  p.X = at.X;
  p.Y = at.Y;
  p.Blend = blend;
  p.Loop = 1;
  p.YOffset = yOffset;
  p.Speed = FightSpeed;
  p.Arc = 1;
  return p;
}

// Effect 250's rotation: the element number each entry plays, its variant and whether caster and
// target change places.
struct TElementEntry {
  uint16_t Number;
  uint8_t Variant;
  bool Swapped;
};
// The number of entries has to match the % 22 in StartSkill. Entry 0 names effect 250 itself, and
// on that turn no object is made.
constexpr TElementEntry ElementEntries[22] = {
    {250, 0, false}, {188, 0, false}, {189, 1, false}, {191, 0, false}, {184, 0, false},
    {184, 0, true},  {187, 0, false}, {187, 0, true},  {185, 1, false}, {185, 1, true},
    {196, 0, false}, {196, 0, true},  {199, 0, false}, {199, 0, true},  {197, 1, false},
    {197, 1, true},  {192, 0, false}, {192, 0, true},  {195, 0, false}, {195, 0, true},
    {193, 1, false}, {193, 1, true},
};
}  // namespace

TAttack::TAttack(uint8_t owner) : TSkill(owner) {}

TAttack::~TAttack() {
  // The typed pointers are raw and would not free their objects by themselves.
  FreeCurrent();
}

void TAttack::StartSkill(uint16_t number, int32_t target, uint8_t kind) {
  // This must come before Number changes, because the routine that frees a typed object is found
  // through the old number.
  FreeCurrent();
  Number = number;
  const TEffectRow& row = EffectRow(number);
  const TPoint from = PlacePoint(Owner);
  const TPoint to = PlacePoint(target);
  switch (row.Kind) {
    case TEffectKind::Nothing:
      return;
    case TEffectKind::Lights:
      StartOwnLights(number, from, to);
      return;
    case TEffectKind::ElementCycle: {
      // Stepped before use: the first call after the program starts plays entry 1, effect 188, and
      // after entry 21 the count returns to 0.
      RunnerCycles.ElementCycle = uint8_t((RunnerCycles.ElementCycle + 1) % 22);
      const TElementEntry& e = ElementEntries[RunnerCycles.ElementCycle];
      if (e.Number == number) return;
      // The runner dispatches the entry as the element number it plays.
      Number = e.Number;
      const int32_t owner = Owner;
      // With owner 3 and target 12, entry 5 is swapped and starts effect 184 with 12 first and 3
      // second.
      Make(e.Swapped ? TEffectStart{target, owner, e.Variant}
                     : TEffectStart{owner, target, e.Variant});
      return;
    }
    case TEffectKind::Current:
    case TEffectKind::Typed:
      break;
  }
  if (number == 254 && RunnerCycles.EffectVariantCycle == 1)
    RunnerCycles.HandFightVariant = uint8_t((RunnerCycles.HandFightVariant + 1) % 6);
  TEffectStart start{Owner, target, 0};
  // The target then stands in both places, and the owner is not passed on.
  if (row.Args == TEffectArgs::Target) start.First = target;
  if (row.Extra == TEffectExtra::Constant) start.Extra = row.Constant;
  if (row.Extra == TEffectExtra::KindArgument) start.Extra = kind;
  Make(start);
}

void TAttack::Make(const TEffectStart& start) {
  // Every row that names a class has its operations; the table test holds every row to it.
  if (const TEffectOps* ops = EffectOps(Number); ops && ops->Make) ops->Make(*this, start);
}

void TAttack::StartOwnLights(uint16_t number, TPoint caster, TPoint target) {
  switch (number) {
    case 248:
    case 249:
      StartLight(7, number == 248 ? 10065 : 10064,
                 StillLight(50, number == 248 ? 29 : 30, {target.X + 12, target.Y}, 27, 110));
      return;
    case 252:
      // The slot is reset before the turn is chosen, since a count of 3 starts nothing that would
      // replace the earlier light.
      ResetLight(1);
      RunnerCycles.SparkCycle1 = uint8_t((RunnerCycles.SparkCycle1 + 1) % 4);
      switch (RunnerCycles.SparkCycle1) {
        case 0:
          StartLight(1, 10103, StillLight(150, 10, target, 255, 80));
          break;
        case 1:
          StartLight(1, 10121, StillLight(150, 4, target, 20, 60));
          break;
        case 2:
          StartLight(1, 10078, StillLight(150, 20, {target.X + 5, target.Y}, 20, 80));
          break;
        default:
          break;
      }
      return;
    case 251: {
      ResetLight(2);
      RunnerCycles.SparkCycle2 = uint8_t((RunnerCycles.SparkCycle2 + 1) % 4);
      const TPoint at{target.X + 5, target.Y};
      switch (RunnerCycles.SparkCycle2) {
        case 0:
          StartLight(2, 10092, StillLight(150, 10, at, 20, 20));
          break;
        case 1:
          StartLayerLight(2, 2, 10127, StillLight(150, 13, at, 30, 60));
          break;
        case 2:
          StartLight(2, 10128, StillLight(150, 15, at, 30, 40));
          break;
        default:
          break;
      }
      return;
    }
    case 253: {
      ResetLight(6);
      ResetLight(7);
      if (RunnerCycles.EffectVariantCycle == 1)
        RunnerCycles.FlightVariant = uint8_t((RunnerCycles.FlightVariant + 1) % 2);
      // Variant 0 plays all 39 frames at FightSpeed; variant 1 ends at frame 1 and uses speed
      // 0.66. The variant changes only while EffectVariantCycle is 1.
      const bool whole = RunnerCycles.FlightVariant == 0;
      TLightParams p = StillLight(30, 39, {caster.X - 30, caster.Y}, 20, 100);
      p.Mode = 3;
      p.Last = whole ? 39 : 1;
      p.TargetX = target.X;
      p.TargetY = target.Y;
      p.Speed = whole ? FightSpeed : 0.66;
      StartLight(6, 10160, p);
      // The second light reuses the same parameters, so it follows the same path and differs only
      // in picture number and blend.
      p.Blend = 15;
      StartLight(7, 10161, p);
      Lights[6]->SetFade(30, -1, 30);
      return;
    }
    default:
      return;
  }
}

void TAttack::FreeCurrent() {
  // The object goes before the number does: its destruction may read the runner.
  if (Current) {
    // While the destructor runs, Current is already null and Number still names the effect.
    std::unique_ptr<TBaseSkill> gone = std::move(Current);
    gone.reset();
  } else if (const TEffectOps* ops = RunningTypedOps()) {
    ops->Free(*this);
  }
  Number = 0;
}

const TEffectOps* TAttack::RunningTypedOps() const {
  const TEffectRow& row = EffectRow(Number);
  if (row.Kind != TEffectKind::Typed) return nullptr;
  const TEffectOps* ops = EffectOps(Number);
  // Free is required as well, so FreeCurrent can call it without a test. Holds tells whether the
  // object pointer is really set, as a number can be kept without an object.
  return ops && ops->Free && row.Holds && row.Holds(*this) ? ops : nullptr;
}

bool TAttack::IsFinished() const {
  if (Current) return Current->Finished != 0;
  const TEffectOps* ops = RunningTypedOps();
  return ops && ops->IsFinished && ops->IsFinished(*this);
}

// One of the per-frame calls of the running object: its virtual operation when it is held in
// Current, else the routine of its class where its row names one.
void TAttack::Pass(void (TBaseSkill::*operation)(), void (*TEffectOps::*routine)(TAttack&),
                   TEffectRoutine TEffectRow::*named) {
  if (Current) {
    (Current.get()->*operation)();
    return;
  }
  // The class must have the routine and the row must name it, so a row can leave out a pass that
  // its class offers.
  const TEffectOps* ops = RunningTypedOps();
  if (ops && ops->*routine && EffectRow(Number).*named != TEffectRoutine::None)
    (ops->*routine)(*this);
}

void TAttack::Run() {
  Pass(&TBaseSkill::Run, &TEffectOps::Run, &TEffectRow::Run);
}

void TAttack::DrawOver() {
  Pass(&TBaseSkill::DrawOver, &TEffectOps::DrawOver, &TEffectRow::DrawOver);
}

void TAttack::DrawUnder() {
  Pass(&TBaseSkill::DrawUnder, &TEffectOps::DrawUnder, &TEffectRow::DrawUnder);
}

void TAttack::Frame() {
  // Freeing first keeps a finished object from taking another step. Effects made of plain lights
  // never report an end here, so their number stays until the next start or an explicit
  // FreeCurrent.
  if (IsFinished()) FreeCurrent();
  UpdateLights();
  Run();
}
