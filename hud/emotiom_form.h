#pragma once
// TPx_EmotiomForm: emotes and actions window with ten shortcut slots (global Px_EmotiomForm, made
// by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_EmotiomForm : public TPx_Form {};

extern TPx_EmotiomForm* Px_EmotiomForm;
