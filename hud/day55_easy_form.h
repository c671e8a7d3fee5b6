#pragma once
// TLv_Day55EasyForm (global Lv_Day55EasyForm, made by the start-up loader): the choice after the
// holiday quiz's first stage, between the further test and the prize; its answer goes out as
// 16/36.
#include <string>

#include "hud/question.h"

class TLv_Day55EasyForm : public TEp_Question {
 public:
  void SendAnswer(int32_t index) override { SendAnswerAs(index, 36); }
  // Message 16/24: the stage passed, posed at the next frame with its two choices and no
  // countdown.
  void ShowStageChoice(const std::string& data);
};

extern TLv_Day55EasyForm* Lv_Day55EasyForm;
