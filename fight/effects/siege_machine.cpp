/*
 * Drives the attacks of siege machines: rams that run up and strike, shots that fly to several
 * targets, and a tower's three arrows. RunRam, RunShot and RunTowerArrows are called again and
 * again, and keep their progress in step and counters owned by the caller. The first two return
 * true when the attack is over. The small helpers between them place, start, step and check
 * lights, either on the caster's slots or owned through unique_ptr.
 */
#include "fight/effects/siege_machine.h"

#include <algorithm>
#include <cmath>

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr double RamDriveSpeed = 2.0;
constexpr double RamReturnSpeed = 0.72;
constexpr int32_t RamDistance = 60;
constexpr uint8_t RamWalkAction = 0;
constexpr uint8_t ShotLayer = 3;

// Rounds to whole pixels, so that distances compare as integers; offsets of 3 and 4 give 5.
int32_t SiegeDistance(TPoint a, TPoint b) {
  return int32_t(std::nearbyint(std::hypot(double(b.X) - a.X, double(b.Y) - a.Y)));
}

// The ox's horns fly ahead of it and its dust rises behind it as it sets off.
void StartOxDrive(int32_t caster, const TFightHum& c, const TFightHum& t, int32_t s) {
  // The factor s mirrors the horns for the other side: they start 100 px right and 100 down of the
  // caster for s = 1, and 100 left and 10 up for s = -1.
  StartRow(caster, 6, 10705,
           FlyingRow({c.X + 100 * s, c.Y + 45 + 55 * s}, {t.X + 200 * s, t.Y + 25 + 120 * s}, 1.0,
                     1, 8, 8, 20, 3, 1, 30, 0));
  const int32_t dx = c.X - t.X;
  const int32_t dy = c.Y - t.Y;
  StartRow(caster, 7, 10289, LightRow({c.X, c.Y + 85}, 13, 1, 13, 30, 1, 0, 30, 0));
  // Dust also rises a quarter and half of the way to the target, with longer frame times, so it
  // lingers farther ahead.
  StartRow(caster, 8, 10289,
           LightRow({c.X - dx / 4, c.Y - dy / 4 + 85}, 13, 1, 13, 60, 1, 0, 30, 0));
  StartRow(caster, 9, 10289,
           LightRow({c.X - dx / 2, c.Y - dy / 2 + 85}, 13, 1, 13, 120, 1, 0, 30, 0));
}

// Gives out one of kind.Hits shares and starts the impact lights; RunRam decides when a blow is
// due.
void RamBlow(const TRamKind& kind, int32_t caster, int32_t target, const TFightHum& t) {
  PlainHitSound(caster);
  ApplyHitOn(caster, target, TakeHitPose, kind.Hits);
  StartRow(caster, 6, 10000, LightRow({t.X, t.Y}, 1, 4, 4, 40, 1, 0, 255, 0));
  StartRow(caster, 7, 10040, LightRow({t.X - 5, t.Y - 10}, 1, 9, 9, 25, 2, 0, 10, 12));
  if (kind.Look == TRamLook::Ox)
    StartRow(caster, 5, 10019, LightRow({t.X, t.Y + 70}, 5, 10, 15, 40, 1, 0, 30, 0));
}
}  // namespace

// The caller keeps step, blows and hitDone between calls, and step must start at 1. The result is
// true when either fighter is missing, the machine cannot set out, or it is home again and idle.
bool RunRam(const TRamKind& kind, int32_t caster, int32_t target, uint8_t& step, uint8_t& blows,
            uint8_t& hitDone) {
  TFightHum* c = EffectFighter(caster);
  TFightHum* t = EffectFighter(target);
  if (!c || !t) return true;
  const int32_t s = c->Side == 1 ? 1 : -1;
  switch (step) {
    case 1: {
      // A machine that has fallen does not drive out.
      if (!StandingFighter(caster)) {
        // Step 5 makes later calls fall to the default case, so the drive is never started.
        step = 5;
        return true;
      }
      TPoint p = t->GetOffsetPoint(1, RamDistance);
      // Rams with a look of their own stop 30 px farther along both axes, away from or towards the
      // target by side.
      if (kind.Look != TRamLook::Plain) p = {p.X + 30 * s, p.Y + 30 * s};
      if (kind.Look == TRamLook::Ox) StartOxDrive(caster, *c, *t, s);
      c->SetAction(RamWalkAction);
      c->WalkTo(p.X, p.Y, true);
      c->SetFightState(DashState);
      c->Speed = RamDriveSpeed;
      step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      step = 3;
      StartAction(*c, ShortAttackAction);
      // Both counters are set before the first pass of the attack: no hit given yet, and blow 1
      // under way.
      hitDone = 0;
      c->SetFightState(0);
      blows = 1;
      FaceFighter(*c, *t);
      if (kind.Look != TRamLook::Plain) c->MoveMode = 1;
      if (kind.Look == TRamLook::Steel) StopSlots(caster, 2, 2);
      break;
    case 3:
      // The attack repeats by itself: each pass of its striking frame is one blow. A ram whose
      // figure was given another action (a fallen one lies) strikes no more.
      if (c->Action != ShortAttackAction) {
        step = 4;
      } else if (AtPhase(*c, 0) && hitDone == 1) {
        // Back at phase 0 after a hit, the pass is complete. With kind.Blows at 2, the first pass
        // raises blows to 2 and clears hitDone; the second finds the count reached and sends the
        // ram home.
        t->SetAction(ReadyAction);
        StopSlots(caster, 6, 6);
        if (blows >= kind.Blows) {
          step = 4;
        } else {
          ++blows;
          hitDone = 0;
        }
      } else if (AtPhase(*c, 1) && hitDone == 0) {
        RamBlow(kind, caster, target, *t);
        // The striking frame may last over several calls; this flag keeps it to one blow per pass.
        hitDone = 1;
      }
      break;
    case 4: {
      c->SetAction(RamWalkAction);
      WalkHome(*c);
      c->Speed = RamReturnSpeed;
      if (kind.Look == TRamLook::Ox) StopSlots(caster, 5, 9);
      if (kind.Look == TRamLook::Steel) StopSlots(caster, 6, 6);
      step = 5;
      break;
    }
    default:
      // The way home counts as finished when the machine stands idle.
      return c->Idle;
  }
  return false;
}

TPoint LaunchPoint(const TFightHum& caster) {
  return {caster.X, caster.Y - caster.FigureHeight};
}

TPoint CellLiftPoint(int32_t row, int32_t column) {
  const TPoint p = CellCentre(row, column);
  return {p.X, p.Y - 120};
}

// Gives the first of the two rows facing the caster: 0 for side 1, otherwise 2.
int32_t EnemyFirstRow(const TFightHum& caster) {
  return caster.Side == 1 ? 0 : 2;
}

// Turns the part of the way flown into a frame. With 50 of 100 px done, scale 5 and base 1, the
// ceiling of 2.4998 is 3, giving frame 4. The added 0.01 avoids a division by zero when from and
// aim coincide, and the clamp turns frame 0 at the start into 1.
uint8_t ProgressFrame(TPoint from, TPoint at, TPoint aim, uint8_t scale, uint8_t base) {
  const int32_t done = SiegeDistance(from, at);
  const int32_t total = SiegeDistance(from, aim);
  const double frame = std::ceil(done / (total + 0.01) * scale) + base;
  return uint8_t(std::clamp(frame, 1.0, 255.0));
}

void SetProgressFrame(TLight* light, TPoint from, TPoint aim, uint8_t scale, uint8_t base) {
  if (!light || light->Active == 0) return;
  const TPoint at{light->X, light->Y};
  // A light that has flown past its aim keeps the frame it has.
  if (SiegeDistance(from, at) > SiegeDistance(from, aim)) return;
  light->FirstFrame = light->LastFrame = ProgressFrame(from, at, aim, scale, base);
}

// Makes the light on first use and restarts the same object afterwards, so pointers to it stay
// valid.
void StartOwned(std::unique_ptr<TLight>& light, int32_t id, const TLightParams& row) {
  if (!light) light = std::make_unique<TLight>();
  StartOwnRow(*light, id, row);
  light->ShadowOn = false;
}

bool OwnedOut(const std::unique_ptr<TLight>& light) {
  // A light that was never made does not count as run out.
  return light && light->Active == 0;
}

void RestoreTargets(const TGroupSkill& skill) {
  for (size_t i = 0; i < skill.TargetCount; ++i) StandBack(skill.Targets[i]);
}

// Updates and draws in one go, so it belongs once in each drawn frame; empty entries are passed
// over.
void StepOwnedLights(std::span<const std::unique_ptr<TLight>> lights) {
  for (const auto& l : lights) {
    if (!l) continue;
    l->Update();
    l->Draw(true);
  }
}

void LaunchArrow(std::unique_ptr<TLight>& light, int32_t id, TPoint from, TPoint to, double speed,
                 uint8_t frame, uint8_t count, uint16_t yOffset) {
  // The same first and last frame holds the arrow on one picture throughout its flight.
  StartOwned(light, id, FlyingRow(from, to, speed, frame, frame, count, 50, 4, 0, 255, yOffset));
}

void StartSpark(std::unique_ptr<TLight>& light, const TFightHum& at, int32_t id, int32_t dy,
                uint8_t count, uint32_t interval, uint8_t level) {
  StartOwned(light, id,
             LightRow({at.X + StrikeOffsets.X, at.Y + StrikeOffsets.Y + dy}, 1, count, count,
                      interval, 2, 0, level, 0));
}

// Target i flies on slot i + 2. The caller starts with step 1 and with hits and landed at 0;
// landed keeps one bit per target, so eight targets are the limit.
bool RunShot(const TShot& shot, int32_t caster, int32_t target, std::span<const uint8_t> targets,
             uint8_t& step, uint8_t& hits, uint8_t& landed) {
  TFightHum* c = EffectFighter(caster);
  const TFightHum* main = EffectFighter(target);
  if (!c || !main) return true;
  switch (step) {
    case 1:
      StepToCast(*c, true);
      step = 2;
      break;
    case 2: {
      const int32_t light = main->Side == 2 ? shot.AtSideTwo : shot.AtSideOne;
      for (size_t i = 0; i < targets.size(); ++i) {
        ShowHitOn(caster, target, 2, 1);
        const TFightHum* t = EffectFighter(targets[i]);
        // A target that is gone still gets a projectile, sent to the main target, so that the
        // count of landings can be completed.
        const TPoint to = t ? PointOf(*t) : PointOf(*main);
        StartLayerRow(
            caster, i + 2, ShotLayer, light,
            FlyingRow(PointOf(*c), to, shot.Speed, 1, 1, shot.Count, 50, 4, 1, 255, shot.YOffset));
      }
      step = 3;
      break;
    }
    case 3: {
      if (shot.Framed) {
        // The bolt on slot 2 sets the frame for all bolts in flight, measured along the way to the
        // main target.
        const TLight* bolt = SlotLight(caster, 2);
        const TPoint from = PointOf(*c);
        if (bolt && bolt->Active != 0 && bolt->Mode == 4 &&
            SiegeDistance(from, {bolt->X, bolt->Y}) <= SiegeDistance(from, PointOf(*main))) {
          const uint8_t frame = ProgressFrame(from, {bolt->X, bolt->Y}, PointOf(*main), 5,
                                              uint8_t(main->Side == 1 ? 1 : 0));
          // The impacts that took the place of landed bolts keep their own frames.
          for (size_t slot = 2; slot <= 4; ++slot)
            if (TLight* l = SteeredLight(caster, slot); l && l->Mode == 4)
              l->FirstFrame = l->LastFrame = frame;
        }
      }
      // A second projectile down in the same frame sounds on the cell of the one before it.
      int32_t soundOn = target;
      for (size_t i = 0; i < targets.size(); ++i) {
        const uint8_t bit = uint8_t(1u << i);
        if ((landed & bit) != 0 || !SlotArrived(caster, i + 2)) continue;
        // The impact is started on the same slot, so the bit is what keeps a landed target from
        // being counted again.
        landed |= bit;
        ShowHitOn(caster, soundOn, 1, 1);
        ApplyHitOn(caster, targets[i], TakeHitPose, 1);
        soundOn = targets[i];
        if (const TFightHum* t = EffectFighter(targets[i]))
          StartLayerRow(
              caster, i + 2, ShotLayer, shot.Impact,
              LightRow({t->X + Random(50), t->Y + Random(50)}, shot.ImpactFirst, shot.ImpactCount,
                       shot.ImpactCount, 30, 2, 1, 25, shot.ImpactYOffset));
        ++hits;
      }
      // The step holds until every projectile has landed.
      if (hits != targets.size()) break;
      // With nobody to shoot at there is no impact to wait for.
      if (targets.empty()) {
        step = 5;
        return true;
      }
      // The count becomes the index of the last target: three hits give 2, and step 4 waits for
      // slot 4. With no targets this would wrap round to 255, which the return above prevents.
      --hits;
      step = 4;
      break;
    }
    case 4:
      if (!SlotOut(caster, size_t(hits) + 2)) break;
      step = 5;
      return true;
    default:
      return true;
  }
  return false;
}

// Shoots three arrows 100 ms apart on slots first to first + 2, then handles their landings in
// that order. The shoot callback must start its light on the slot it is given, since the landings
// are read from there. Step 10 is the end.
void RunTowerArrows(int32_t caster, int32_t target, size_t first, uint8_t& step, TEffectWait& wait,
                    const std::function<void(size_t)>& shoot) {
  TFightHum* c = EffectFighter(caster);
  if (!c) return;
  switch (step) {
    case 1:
      StartAction(*c, ShortAttackAction);
      shoot(first);
      wait.Start(100);
      step = 2;
      break;
    case 2:
    case 3:
      if (!wait.Passed()) break;
      // Step 2 shoots on first + 1 and step 3 on first + 2.
      shoot(first + step - 1);
      wait.Start(100);
      ++step;
      break;
    case 4:
    case 6:
    case 8:
      // Steps 4, 6 and 8 wait for arrows 0, 1 and 2 to run out.
      if (!SlotOut(caster, first + (step - 4) / 2)) break;
      // The third arrow shows its hit but applies no result.
      if (step != 8) ApplyHitOn(caster, target, TakeHitPose, 1);
      ShowHitOn(caster, target, 1, 1);
      wait.Start(50);
      ++step;
      break;
    case 5:
    case 7:
    case 9:
      if (!wait.Passed()) break;
      // The target stands back up 50 ms after a landing, before the next arrow is looked at.
      StandBack(target);
      ++step;
      break;
    default:
      break;
  }
}
