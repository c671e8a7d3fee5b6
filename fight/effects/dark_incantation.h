#pragma once
// TDarkIncantation (effect 221): a dark bolt flies in front of the targets to the main target,
// leaving marks on the ground, and bursts twice over its row with sparks at random moments.
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"
#include "platform/types.h"

class TLight;

class TDarkIncantation : public TGroupSkill {
 public:
  TDarkIncantation(int32_t caster, int32_t target);
  ~TDarkIncantation() override;

  // One spark for each listed fighter, shown once its own wait since the burst has passed.
  std::vector<std::unique_ptr<TLight>> Sparks;
  std::vector<TEffectWait> SparkWaits;
  // The marks the bolt leaves on the ground, one each pace while it flies.
  std::vector<std::unique_ptr<TLight>> Trail;
  TEffectWait TrailWait;

  void Run() override;
  void DrawOver() override;
  void DrawUnder() override;

 private:
  void Mark(TPoint at);
  void TrailOn(uint32_t pace);
  void Burst();
};
