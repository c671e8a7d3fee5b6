#pragma once
// THx_HoleGame: the hole game window (global Hx_HoleGame, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_HoleGame : public TPx_Form {};

extern THx_HoleGame* Hx_HoleGame;
