/*
 * Defines the hard quiz window's global pointer, null until it is made.
 */
#include "hud/day55_hard_question.h"

TLv_day55hardQuestion* Lv_day55hardQuestion = nullptr;
