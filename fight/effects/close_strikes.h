#pragma once
// SingleStrike and JuggleStrike: the close-combat strikes of the earth claw (effect 26) and the
// fountain (effect 51) for a caster of figure kind 0 with model 34, who walks up to its target;
// run up to the target, the same steps are those effects' own scenes.
#include <cstdint>

class TFightHum;
class TOneSkill;

// How a strike's caster goes to its target and back: walking (with the walk action) or running,
// at a speed in px/ms.
struct TStrikeGait {
  bool Walks = false;
  double Speed = 0;
};
// Whether a caster fights with the close-combat strikes.
bool StrikesClose(const TFightHum& caster);
// One frame of the single strike (to the target, one blow under the roots, and back) and of the
// juggling strike (the target knocked up and juggled with four hits), on the skill's own step,
// wait and finished flag.
void StrikeSteps(TOneSkill& skill, const TStrikeGait& gait);
void JuggleSteps(TOneSkill& skill, const TStrikeGait& gait);
void SingleStrike(TOneSkill& skill);
void JuggleStrike(TOneSkill& skill);
