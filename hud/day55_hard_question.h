#pragma once
// TLv_day55hardQuestion (global Lv_day55hardQuestion, made by the start-up loader): the holiday
// event's hard quiz, posed as the event quiz is; its answers go out as 16/35.
#include "hud/question.h"

class TLv_day55hardQuestion : public TEp_Question {
 public:
  void SendAnswer(int32_t index) override { SendAnswerAs(index, 35); }
};

extern TLv_day55hardQuestion* Lv_day55hardQuestion;
