#pragma once
// TBravelyTwoGradation (effect 214): three riders charge through the target; any other caster
// runs up and strikes on foot.
#include "fight/base_skill.h"

class TBravelyTwoGradation : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  // The rider took the caster's place: the caster shows again.
  ~TBravelyTwoGradation() override;

  void Run() override;

 private:
  void Charge(TFightHum& c, TFightHum& t, int32_t rider);
  void OnFoot(TFightHum& c, TFightHum& t);
};
