#pragma once
// TCatch (effects 2 and 3): a catch attempt strikes a creature and drags it over to the caster,
// which lets it go again; effect 3 shows the rope. Also the steps the successful catch shares.
#include <cstdint>

#include "fight/base_skill.h"

class TAttack;
class TFightHum;

class TCatch : public TOneSkill {
 public:
  TCatch(int32_t caster, int32_t target, uint8_t held);
  ~TCatch() override;

  uint8_t Held = 0;
  uint8_t Shown = 0;
  // The target's mark byte at creation.
  uint8_t SavedMark = 0;
  // The target's action-lock byte while an action is forced on it.
  uint8_t Scratch = 0;
  uint8_t SavedAction = 0;

  void Run() override;

 private:
  void ForceAction(TFightHum& f, uint8_t action);
};

// The steps both catches take: the caster walks up to the creature, strikes at it, and once the
// strike has hit and run through walks back to its cell while the creature is dragged along.
void ApproachToCatch(TFightHum& caster, TPoint at);
void StartCatchStrike(TFightHum& caster, const TFightHum& target);
// At the strike frame: the hit sound, the hit and the spark on the creature.
void StrikeCaught(TFightHum& caster, TFightHum& target, TAttack* runner);
// Sends the caster back to its cell; the point in front of it that the creature is dragged to.
TPoint DragBack(TFightHum& caster);
// Starts the creature toward that point, without turning.
void DragTarget(TFightHum& target, TPoint to);
// The rope flies from the creature's point to the drag point, by the caster's side.
void ThrowRope(TAttack& runner, uint8_t casterSide, TPoint from, TPoint to);
