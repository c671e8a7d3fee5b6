#include "hud/vu_question.h"

TVu_Question* Vu_Question = nullptr;
