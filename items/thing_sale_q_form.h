#pragma once
// TThingSaleQForm: sell-quantity dialog (global ThingSaleQForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's controls, drawing and requests; nothing shows it, so it stays an
// empty hidden window.
class TThingSaleQForm : public TPx_Form {};

extern TThingSaleQForm* ThingSaleQForm;
