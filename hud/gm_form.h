#pragma once
// TVu_GMForm: GM command window (ask a player a question, mute, unmute) (global Vu_GMForm, made by
// the start-up loader, not registered).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TVu_GMForm : public TPx_Form {};

extern TVu_GMForm* Vu_GMForm;
