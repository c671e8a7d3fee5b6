#include "fight/fight_field.h"

#include "world/characters/human.h"

TFightField* FightField = nullptr;

int32_t TFightField::FighterPlaceY(const THuman& fighter) const {
  return fighter.ScreenY;
}
