#include "fight/attack.h"

TAttack::~TAttack() {
  FreeCurrent();
}

void TAttack::StartSkill(uint16_t number, int32_t, uint8_t) {
  FreeCurrent();
  Number = number;
}

void TAttack::FreeCurrent() {
  Number = 0;
}

// With no effect object to play, a started number has nothing left to do.
bool TAttack::IsFinished() const {
  return Number != 0;
}

void TAttack::Run() {}
void TAttack::DrawOver() {}
void TAttack::DrawUnder() {}

void TAttack::Frame() {
  if (IsFinished()) FreeCurrent();
  UpdateLights();
  Run();
}
