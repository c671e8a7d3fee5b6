#include "hud/question.h"

TEp_Question* QuizForm = nullptr;
