#pragma once
// TPx_SelectCharacter: the frame with the three character-kind buttons and a cancel button (global
// Px_SelectCharacter, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_SelectCharacter : public TPx_Form {};

extern TPx_SelectCharacter* Px_SelectCharacter;
