#pragma once
// TTq_FightForm: confirmation form for the instant-victory technique (global Tq_FightForm, made by
// the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TTq_FightForm : public TPx_Form {};

extern TTq_FightForm* Tq_FightForm;
