#pragma once
// The quiz window (TEp_Question, global QuizForm), made by the start-up loader.
#include <string>

#include "ui/form.h"

// Not built yet: the quiz window: nothing is drawn, and the question and score messages change
// nothing.
class TEp_Question : public TPx_Form {
 public:
  void Draw() {}
  // The right and wrong counts on the quiz maps; with the score not read yet nothing is drawn.
  void DrawScore() {}
  // Messages 16/20 and 16/21: the question, and the right and wrong counts.
  virtual void SetQuestion(const std::string&) {}
  void SetScore(const std::string&) {}
  // The answer chosen, sent back by the quiz's request.
  int32_t Answer = 0;
};

extern TEp_Question* QuizForm;
