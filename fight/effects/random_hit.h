#pragma once
// TRandomHit: effect 112, three strikes that hop between the target and its row neighbours; a
// base of later effects.
#include <array>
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
  TFighterState CasterState{};
  std::array<TFighterState, 3> CandidateStates{};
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
  // 1 saves, 2 puts back the candidates' states.
  void ForCandidates(uint8_t mode);

 private:
  // The places whose states were saved, put back whoever the candidates are by then.
  std::array<int32_t, 3> saved_{-1, -1, -1};
};
