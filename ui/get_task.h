#pragma once
// Tgw_GetTask: get-task window (global gw_GetTaskForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class Tgw_GetTask : public TPx_Form {};

extern Tgw_GetTask* gw_GetTaskForm;
