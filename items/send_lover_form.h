#pragma once
// TQe_SendLoverForm: send-to-lover window (global Qe_SendLoverForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TQe_SendLoverForm : public TPx_Form {};

extern TQe_SendLoverForm* Qe_SendLoverForm;
