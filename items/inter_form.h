#pragma once
// TInterForm: the buying list of an NPC shop, opened from an event dialog
// (global InterForm, made by the start-up loader).
#include "ui/form.h"

class TInterForm : public TPx_Form {};

extern TInterForm* InterForm;
