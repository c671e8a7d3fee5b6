#pragma once
// TInterForm: the buying list of an NPC shop, opened from an event dialog
// (global InterForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TInterForm : public TPx_Form {};

extern TInterForm* InterForm;
