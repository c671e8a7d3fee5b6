#pragma once
// TMissionForm: debug window for marks (global MissionForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TMissionForm : public TPx_Form {};

extern TMissionForm* MissionForm;
