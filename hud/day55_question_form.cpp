/*
 * Defines the ordinary quiz window's global pointer, null until it is made.
 */
#include "hud/day55_question_form.h"

TLv_day55QuestionForm* Lv_day55QuestionForm = nullptr;
