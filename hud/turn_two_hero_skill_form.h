#pragma once
// TLv_TurnTwoHeroSkillForm: second-rebirth hero skill window (global Lv_TurnTwoHeroSkillForm, made
// by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_TurnTwoHeroSkillForm : public TPx_Form {};

extern TLv_TurnTwoHeroSkillForm* Lv_TurnTwoHeroSkillForm;
