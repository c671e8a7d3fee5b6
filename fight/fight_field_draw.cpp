#include "fight/fight_field.h"

void TFightField::Draw() {}
void TFightField::DrawDarken() {}
void TFightField::DrawFighterOverlays() {}
void TFightField::DrawCursorFighterInfo() {}
