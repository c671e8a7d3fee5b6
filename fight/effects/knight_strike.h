#pragma once
// TKnightStrike (effect 67): the caster rides out on a horse from a far corner of the field, sweeps
// through the target and rides on past it.
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TaHorse;
class TFightHum;

class TKnightStrike : public TOneSkill {
 public:
  TKnightStrike(int32_t caster, int32_t target);
  ~TKnightStrike() override;

  // The horse under the rider; drawn under the fighters while it gallops.
  std::unique_ptr<TaHorse> Horse;
  uint8_t ImpactDone = 0;

  void Run() override;
  void DrawUnder() override;

 protected:
  // A horse of an NPC record's figure, in a figure kind, at the gallop.
  void Mount(uint16_t npcRecord, uint8_t figureKind);
  // The first steps both charges share: the caster runs to its corner of the field (1), the horse
  // rears there in a burst of sparks (2 and 3), then the charge toward the target begins (4).
  // The corner, the charge point and the ride-on point are the target's cell moved by the
  // caster's side.
  TPoint Corner(const TFightHum& caster, const TFightHum& target) const;
  TPoint ChargePoint(const TFightHum& caster, const TFightHum& target) const;
  TPoint RideOnPoint(const TFightHum& caster, const TFightHum& target) const;
  // The horse starts under the rider where it stands (step 2), or gallops from under it to a point
  // (from 20 px to the right of a rider of the lower side where shifted).
  void RearHorse(const TFightHum& caster);
  void GallopTo(const TFightHum& caster, TPoint to, bool shifted);
  // The horse stays under the moving caster and takes its step.
  void KeepHorseUnder(const TFightHum& caster);
  // The dust the horse raises on slots first..first+2 as it rears.
  void RaiseDust(const TFightHum& caster, size_t first, int32_t dust);
  // The spark of the rearing horse on slot 5, and the screen shaking for 200 ms (to step 3).
  void RearSpark(const TFightHum& caster);
  // Step 1: the caster runs to its corner. Step 3: the shaking stops and the horse stands 600 ms.
  void RunToCorner(TFightHum& caster, const TFightHum& target);
  void StandInCorner();
  // The caster walks at the charge's pace to a point, its horse galloping under it.
  void RideTo(TFightHum& caster, TPoint to, bool shifted);

 private:
  void Impact(const TFightHum& target);
};
