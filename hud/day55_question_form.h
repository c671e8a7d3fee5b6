#pragma once
// TLv_day55QuestionForm (global Lv_day55QuestionForm, made by the start-up loader): the holiday
// event's ordinary quiz, posed as the event quiz is; its answers go out as 16/34.
#include "hud/question.h"

class TLv_day55QuestionForm : public TEp_Question {
 public:
  void SendAnswer(int32_t index) override { SendAnswerAs(index, 34); }
};

extern TLv_day55QuestionForm* Lv_day55QuestionForm;
