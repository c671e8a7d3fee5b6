#pragma once
// TVu_Question: the game-master quiz window (global Vu_Question, made by the
// start-up loader). While its reveal flag is set the window shows its inner
// panel, the question memo and the answer list again by itself.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/panel.h"

// Not built yet: the window's own controls, drawing and requests and answering; it keeps its
// panels, texts, reveal flag and answer.
class TVu_Question : public TPx_Form {
 public:
  TPx_panel InnerPanel;
  TPx_panel Memo;
  TPx_panel AnswerList;
  std::vector<std::string> MemoLines;
  std::vector<std::string> Answers;
  std::string Question;
  bool Reveal = false;
  // The answer chosen, sent back by request 16/1.
  int32_t Answer = 0;
  // A new question replaces the last one: the memo holds the question alone
  // and the answers are the new ones.
  void SetQuestion(const std::string& question, std::vector<std::string> answers);
};

extern TVu_Question* Vu_Question;
