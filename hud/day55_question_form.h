#pragma once
// TLv_day55QuestionForm: the holiday quiz window (global
// Lv_day55QuestionForm, made by the start-up loader).
#include "hud/question.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_day55QuestionForm : public TEp_Question {};

extern TLv_day55QuestionForm* Lv_day55QuestionForm;
