#pragma once
// TRandomHit: effect 112, three strikes that hop between the target and its row neighbours; a
// base of later effects.
#include <cstdint>

#include "fight/base_skill.h"

class TRandomHit {
 public:
  TRandomHit(int32_t caster, int32_t target);
  virtual ~TRandomHit();
  TRandomHit(const TRandomHit&) = delete;
  TRandomHit& operator=(const TRandomHit&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t MainTarget = 0;
  // The caster, then the three picked candidates.
  TSavedFighters Saved{{Caster, 1}};
  int32_t CurrentTarget = 0;
  uint8_t Step = 1;
  uint8_t StrikeShown = 0;
  uint8_t StrikeCounter = 0;
  int32_t LastPicked = 0;
  uint8_t MainShare = 0;
  uint8_t LeftShare = 0;
  uint8_t RightShare = 0;
  uint8_t CurrentShare = 0;
  uint8_t RightUsed = 0;

  virtual void Run();
  // The strikes are over and the caster is home (or gone).
  bool IsFinished() const;
  // The fighter of strike k: 0 the main target, 1 its left neighbour (else the right one), 2 the
  // right one unless it was taken already; the main target when there is none.
  int32_t PickTarget(uint8_t k);
  // Picks the three candidates in turn, each saved among the fighters put back when the attack
  // goes.
  void SaveCandidates();

 protected:
  // The series of strikes the random strikes and the effects derived from them play: the run to
  // the target, the strikes (each shown and applied by the class's own routine) with the runs
  // between them, and the run home.
  using TStrikeShow = void (*)(TRandomHit&);
  void RunStrikes(TStrikeShow strike);
};
