#pragma once
// TThingSaleQForm: sell-quantity dialog (global ThingSaleQForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TThingSaleQForm : public TPx_Form {};

extern TThingSaleQForm* ThingSaleQForm;
