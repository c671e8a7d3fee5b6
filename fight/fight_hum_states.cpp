#include "fight/fight_hum.h"

void TFightHum::SetFightState(uint8_t state) {
  EffectState = state;
}
void TFightHum::AnimateState() {}
void TFightHum::AnimateSpin(bool) {}
void TFightHum::AnimateShake(bool) {}
void TFightHum::AnimateTrail(bool) {}
void TFightHum::AnimateGhostAhead(bool) {}
void TFightHum::AnimateSplit(bool, uint8_t, uint8_t) {}
void TFightHum::AnimateDashBack(bool) {}
void TFightHum::AnimateEscape(bool) {}
void TFightHum::AnimateFall(bool) {}
void TFightHum::AnimateLongTrail(bool) {}
void TFightHum::EscapeDone() {}
