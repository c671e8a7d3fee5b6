#pragma once
// TLv_day55hardQuestion: the hard holiday quiz window (global
// Lv_day55hardQuestion, made by the start-up loader).
#include "hud/question.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_day55hardQuestion : public TEp_Question {};

extern TLv_day55hardQuestion* Lv_day55hardQuestion;
