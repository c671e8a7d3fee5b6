/*
 * Runs the rock giant's summoning for all its grades, with the differences read from a TRockyGrade
 * table. RunStep moves on when the giant's light in slot 1 has played out, so each picture row
 * sets the length of its phase. Steps 5 and 6 loop over the three blows, with Blow choosing the
 * crack frames, and step 7 uses Blow again to count the closing poses. The targets stagger at each
 * blow, walk home after the last and are put back once idle. The destructor clears the lights and
 * shows the hidden fighters again.
 */
#include "fight/effects/rocky.h"

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr int32_t GiantDistance = 100;
constexpr int32_t BlowDistance = 120;
constexpr int32_t StaggerDistance = 60;
constexpr uint8_t GiantSlot = 1;
constexpr uint32_t GiantFrameMs = 100;
constexpr double HomeWalkSpeed = 0.24;
constexpr uint8_t BossStrikeAction = 34;
constexpr uint8_t StaggerAction = 26;
constexpr uint8_t EntryPicture = 0;
constexpr uint8_t PosePicture = 1;
constexpr uint8_t StrikePicture = 2;

bool BossCaster(int32_t id) {
  return id == 35033 || id == 35034;
}

void SetShown(int32_t row, int32_t column, uint8_t shown) {
  if (!FightField) return;
  const uint8_t place = FightField->Cells[size_t(row)][size_t(column)].OccupantPlace;
  // Place 0 marks an empty cell, which has nobody to show or hide.
  if (place == 0) return;
  if (TFightHum* f = FightField->Fighter(place)) f->Visible = shown;
}
}  // namespace

TRocky::TRocky(int32_t caster, int32_t target, uint8_t pattern, const TRockyGrade& grade)
    : TElementGod(caster, target, pattern, grade.Capacity), Grade(grade) {
  if (const TFightHum* t = EffectFighter(target)) Side = t->Side == 1 ? 1 : 2;
  // The front row is 2 for side 1 and 1 for side 2. Without a target, Side keeps its default of 2.
  FrontRow = Side == 1 ? 2 : 1;
}

TRocky::~TRocky() {
  StopSlots(Caster, 1, 9);
  ShowBossCells();
  PutBack();
}

void TRocky::ShowBossCells() {
  // Step 1 hides cell (0, 2) and, depending on the boss, either (1, 3) or (1, 1). Showing all
  // three covers both cases, and the flag leaves other casts untouched.
  if (BossVariant != 1) return;
  SetShown(0, 2, 1);
  SetShown(1, 3, 1);
  SetShown(1, 1, 1);
}

void TRocky::StartGiant(uint8_t picture, uint8_t first, uint8_t last, uint8_t count, uint32_t ms) {
  // The grade tables are indexed by side, with entry 0 for side 1 and entry 1 for side 2.
  const size_t s = Side == 1 ? 0 : 1;
  StartLayerRow(Caster, GiantSlot, 3, Grade.Pictures[s][picture],
                LightRow(M, first, last, count, ms, 2, 1, 255, Grade.GiantYOffset[s]));
}

void TRocky::StartShadow() {
  const TRockyPlace& p = Grade.ShadowPlace[Side == 1 ? 0 : 1];
  StartNamedRow(
      Caster, Grade.ShadowSlot, 1, Grade.Shadow,
      LightRow({M.X + p.Offset.X, M.Y + p.Offset.Y}, 1, 1, 1, GiantFrameMs, 1, 0, 255, p.YOffset));
}

void TRocky::BlowLights() {
  const uint8_t r = Blow;
  // For blows 1, 2 and 3 the cracks play frames 1-2, 3-4 and 5-6 with CracksByTwo, otherwise 1-2,
  // 2-3 and 3-4, so they open further with each blow.
  const uint8_t crackFirst = Grade.CracksByTwo ? uint8_t(2 * r - 1) : r;
  const uint8_t crackLast = Grade.CracksByTwo ? uint8_t(2 * r) : uint8_t(r + 1);
  const auto crack = [&](size_t slot, uint8_t layer, TPoint at, uint16_t yOffset) {
    StartLayerRow(Caster, slot, layer, 10171,
                  LightRow(at, crackFirst, crackLast, 6, 150, 1, 0, 255, yOffset));
  };
  const auto dust = [&](size_t slot, uint8_t layer, uint8_t first, uint8_t level, TPoint at,
                        uint16_t yOffset) {
    StartLayerRow(Caster, slot, layer, 10016,
                  LightRow(at, first, 15, 15, 60, 2, 0, level, yOffset));
  };
  if (Grade.Blow == TRockyBlow::FrontRow) {
    // The ground points come from the last target, which stands on the main target's side.
    const TFightHum* from = TargetCount > 0 ? TargetFighter(TargetCount - 1) : nullptr;
    if (!from) from = EffectFighter(Target);
    if (!from) return;
    const auto ground = [&](int32_t column, int32_t base) {
      return from->GetGridOffsetPoint(uint8_t(FrontRow), uint8_t(column), 2, base + Random(30));
    };
    // Each point gets its own random distance, so the dust and cracks shift from blow to blow.
    const TPoint a = ground(1, 10), b = ground(3, 30), c = ground(2, 30), d = ground(2, 30),
                 e = ground(3, 30);
    dust(2, 3, 1, 50, {a.X, a.Y + Random(30)}, 55);
    dust(4, 3, 3, 50, {b.X, b.Y + Random(30)}, 55);
    dust(8, 3, 5, 50, {c.X, c.Y + Random(30)}, 55);
    crack(3, 1, d, 80);
    crack(5, 1, e, 80);
    return;
  }
  const TFightHum* t = EffectFighter(Target);
  if (!t) return;
  // Both remaining layouts start from this point in front of the main target: Single puts its dust
  // and crack right on it, Block adds the offsets from the grade table.
  const TPoint g = t->GetCellOffsetPoint(1, BlowDistance);
  if (Grade.Blow == TRockyBlow::Single) {
    dust(2, 3, 1, 30, g, 78);
    crack(3, 1, g, 106);
    return;
  }
  const auto& lights = Grade.BlockLights[Side == 1 ? 0 : 1];
  const auto at = [&](const TRockyPlace& p) { return TPoint{g.X + p.Offset.X, g.Y + p.Offset.Y}; };
  dust(2, lights[0].Layer, 1, 30, at(lights[0]), lights[0].YOffset);
  crack(3, lights[1].Layer, at(lights[1]), lights[1].YOffset);
  dust(4, lights[2].Layer, 1, 30, at(lights[2]), lights[2].YOffset);
  crack(5, lights[3].Layer, at(lights[3]), lights[3].YOffset);
}

void TRocky::StrikeTheGround() {
  if (Grade.Shakes && FightField) FightField->ShakeScreen = 1;
  // The hit comes before the loop, so the Hp test below reads the values left after it.
  HitMoment(2, 1);
  // A fallen fighter lies where it fell: it neither staggers nor walks home.
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = TargetFighter(i);
    if (!t || t->Hp == 0) continue;
    t->SetAction(StaggerAction);
    // A coin toss picks one of two directions for the stagger, separately for each target.
    const TPoint p = t->GetOffsetPoint(Random(2) == 0 ? 2 : 1, StaggerDistance);
    t->RunTo(p.X, p.Y, true);
  }
  BlowLights();
  // Plays the strike from frame 4 back to frame 1. Step 6 waits for this to end before the next
  // blow.
  StartGiant(StrikePicture, 4, 1, 4, GiantFrameMs);
}

void TRocky::WalkHome() {
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = TargetFighter(i);
    if (!t || t->Hp == 0) continue;
    t->SetAction(ActWalk);
    // Home is the grid point of the fighter's own row and column with no offset, so it does not
    // matter how far the staggers carried it.
    const TPoint home = t->GetGridOffsetPoint(t->Row, t->Column, 0, 0);
    t->WalkTo(home.X, home.Y, true);
    t->SetSpeed(HomeWalkSpeed);
  }
}

void TRocky::Recover() {
  for (size_t i = 0; i < TargetCount; ++i) {
    const TFightHum* t = TargetFighter(i);
    // Idle tells that the walk is over. The test for ActStand keeps a fighter already standing
    // from being put back again on every call.
    if (t && t->Idle && t->Action != ActStand) StandBack(Targets[i]);
  }
}

void TRocky::RunStep() {
  switch (Step) {
    case 1: {
      TFightHum* c = CasterFighter();
      if (Grade.JumpsToCast) JumpToCastPoint(true);
      StartAura(6, 7, true);
      if (const TFightHum* t = EffectFighter(Target)) {
        // The giant's point M is fixed once here, and the giant and its shadow are placed from it
        // for the rest of the effect.
        const int32_t column = Grade.MiddleColumn ? 2 : t->Column;
        M = t->GetGridOffsetPoint(uint8_t(FrontRow), uint8_t(column), 1, GiantDistance);
      }
      // The rock-giant bosses strike in their own pose and hide the fighters beside them.
      if (c && Grade.HasBossForm && BossCaster(c->Id)) {
        // Records that cells were hidden, so that the destructor shows them again.
        BossVariant = 1;
        c->SetAction(BossStrikeAction);
        c->THuman::Frame = 0;
        SetShown(0, 2, 0);
        if (c->Id == 35034)
          SetShown(1, 3, 0);
        else
          SetShown(1, 1, 0);
      }
      Step = 2;
      break;
    }
    case 2:
      StartGiant(EntryPicture, 1, 9, 9, GiantFrameMs);
      StartShadow();
      Step = 3;
      break;
    case 3:
      if (!SlotOut(Caster, GiantSlot)) break;
      StartGiant(PosePicture, 1, 2, 2, GiantFrameMs);
      Step = 4;
      break;
    case 4:
      if (!SlotOut(Caster, GiantSlot)) break;
      StartGiant(StrikePicture, 1, 4, 4, GiantFrameMs);
      Step = 5;
      break;
    case 5:
      if (!SlotOut(Caster, GiantSlot)) break;
      StrikeTheGround();
      Step = 6;
      break;
    case 6:
      if (!SlotOut(Caster, GiantSlot)) break;
      // Blow rises before the giant strikes again, so StrikeTheGround runs with 1, 2 and 3. After
      // the third blow the test fails and the targets are sent home.
      if (Blow < 3) {
        StartGiant(StrikePicture, Grade.RestrikeFrom, 4, 4, GiantFrameMs);
        ++Blow;
        Step = 5;
        break;
      }
      WalkHome();
      // Restarts the count for step 7, which plays a pose as Blow goes from 1 to 2 and another as
      // it goes from 2 to 3, then moves on.
      Blow = 1;
      if (FightField) FightField->ShakeScreen = 0;
      Step = 7;
      break;
    case 7: {
      const bool playing = !SlotOut(Caster, GiantSlot);
      // Targets reach home at different times, so Recover is called repeatedly and picks up those
      // that have become idle since.
      if (Grade.RecoverEveryFrame || playing) Recover();
      if (playing) break;
      if (Blow < 3) {
        ++Blow;
        StartGiant(PosePicture, 1, 2, 2, Grade.ClosingPoseMs);
        break;
      }
      // Catches the targets that became idle after the last pose frame, for grades that skipped
      // Recover on this call.
      if (!Grade.RecoverEveryFrame) Recover();
      Step = 8;
      break;
    }
    case 8:
      if (!SlotOut(Caster, GiantSlot)) break;
      Finished = 1;
      break;
    default:
      Finished = 1;
      break;
  }
}
