#pragma once
// TPx_MinKeyboard: the on-screen keyboard shown below the login window while the password editor
// has the focus (global Px_MinKeyboard, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_MinKeyboard : public TPx_Form {};

extern TPx_MinKeyboard* Px_MinKeyboard;
