/*
 * Sends a big stone down column 2 and strikes when an unseen companion light arrives. Run advances
 * RunStep through the opening pause, a wait until the caster is idle, the launch of both lights,
 * the hits and the end of the stone's flight. DrawOver follows the stone through its slot and owns
 * the dust it leaves, so the trail depends on the slot that step 3 fills.
 */
#include "fight/effects/big_roll_stone.h"

#include <cmath>
#include <utility>
#include <vector>

#include "fight/effects/cast_spell.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t BigStonePattern = 8;
constexpr size_t BigStoneSlot = 5;
// An unseen light that rolls with the stone and times its impact.
constexpr size_t BigStoneTimerSlot = 6;
constexpr int32_t BigStoneOpeningMs = 800;
constexpr double BigStoneSpeed = 0.52;
constexpr int32_t BigStoneDustSpacing = 30;
}  // namespace

TBigRollStone::TBigRollStone(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, BigStonePattern) {
  HitCount = 1;
}

// The shaking stops here as well as in step 5, so an effect destroyed while the stone rolls does
// not leave it on.
TBigRollStone::~TBigRollStone() {
  ColumnFighters(TColumnMode::StandBack);
  Shake(false);
  Dust.clear();
}

void TBigRollStone::ColumnFighters(TColumnMode mode) {
  const TFightHum* t = EffectFighter(Target);
  if (!t || !FightField) return;
  // Rows 0 and 1 are one side and 2 and 3 the other: a target on row 3 gives first = 2, so cells 2
  // and 3 of its column are visited.
  const int32_t first = t->Row <= 1 ? 0 : 2;
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t place = FightField->FighterAt(first + i, t->Column);
    // A negative place means that nobody stands on the cell.
    if (place < 0) continue;
    switch (mode) {
      case TColumnMode::Hit:
        ApplyHitOn(Caster, place, TakeHitPose, 1);
        break;
      case TColumnMode::StandBack:
        StandBack(place);
        break;
    }
  }
}

void TBigRollStone::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (RunStep) {
    case 1:
      Wait.Start(BigStoneOpeningMs);
      RunStep = 2;
      break;
    case 2:
      if (Wait.Passed()) RunStep = 3;
      break;
    case 3: {
      if (!c->Idle) break;
      FaceFighter(*c, *t);
      c->SetAction(CastAction);
      Shake(true);
      // The roll goes from row 0 to row 2, and the swap turns it round for a target on side 2.
      TPoint a = CellCentre(0, 2);
      TPoint b = CellCentre(2, 2);
      int32_t stone = 10724;
      if (t->Side == 2) {
        std::swap(a, b);
        stone = 10723;
      }
      // Both flights share length and speed, the stone's being shifted 200 in Y. Change the two
      // together, or the hits no longer match the picture.
      StartRow(
          Caster, BigStoneSlot, stone,
          FlyingRow({a.X, a.Y + 200}, {b.X, b.Y + 200}, BigStoneSpeed, 1, 4, 4, 50, 3, 1, 255, 0));
      StartRow(Caster, BigStoneTimerSlot, 10016,
               FlyingRow(a, b, BigStoneSpeed, 1, 15, 15, 30, 3, 0, 0, 50));
      RunStep = 4;
      break;
    }
    case 4:
      if (!SlotArrived(Caster, BigStoneTimerSlot)) break;
      ShowHitOn(Caster, Target, 1, 1);
      ColumnFighters(TColumnMode::Hit);
      for (size_t i = 0; i < TargetCount; ++i) {
        ShowHitOn(Caster, Targets[i], 1, 1);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        if (TFightHum* f = EffectFighter(Targets[i])) f->SetAction(TakeHitPose);
      }
      RunStep = 5;
      break;
    case 5:
      if (!SlotArrived(Caster, BigStoneSlot)) break;
      Shake(false);
      RunStep = 6;
      break;
    default:
      Finished = 1;
      break;
  }
}

// The rolling stone leaves a trail of dust every 30 px of its way.
void TBigRollStone::DrawOver() {
  const TLight* stone = SlotLight(Caster, BigStoneSlot);
  // Until step 3 has run, the slot does not hold this effect's stone, so whatever light it has
  // must not raise dust.
  if (stone && stone->Active != 0 && RunStep >= 4) {
    std::erase_if(Dust, [](const std::unique_ptr<TLight>& l) { return l->Active == 0; });
    const double far = std::hypot(double(stone->X) - DustX, double(stone->Y) - DustY);
    // With the last dust at (300, 200), a stone at (324, 218) is hypot(24, 18) = 30 away and
    // leaves the next one.
    if (std::nearbyint(far) >= BigStoneDustSpacing) {
      DustX = stone->X;
      DustY = stone->Y;
      auto& dust = Dust.emplace_back(std::make_unique<TLight>());
      StartOwnRow(*dust, 10016, LightRow({stone->X, stone->Y - 120}, 1, 15, 15, 30, 2, 0, 30, 50));
    }
  }
  // Drawn outside the test above, so dust already raised goes on playing after the stone has gone.
  for (const auto& l : Dust) l->Draw(true);
}
