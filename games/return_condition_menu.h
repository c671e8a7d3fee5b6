#pragma once
// TTq_ReturnConditionMenu: return-condition settings window (global Tq_ReturnConditionMenu, made by
// the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TTq_ReturnConditionMenu : public TPx_Form {};

extern TTq_ReturnConditionMenu* Tq_ReturnConditionMenu;
