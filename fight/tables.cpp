#include "fight/tables.h"

TFSkill* FSkill = nullptr;
TFBoatSkill* FBoatSkill = nullptr;
TFormula* FFormula = nullptr;
