#include "hud/vu_question.h"

#include <utility>

TVu_Question* Vu_Question = nullptr;

void TVu_Question::SetQuestion(const std::string& question, std::vector<std::string> answers) {
  MemoLines = {question};
  Question = question;
  Answers = std::move(answers);
}
