#pragma once
// TVu_Question (global Vu_Question, made by the start-up loader): the game master's check
// question. It draws nothing of its own: a question from the server is posed through the
// question panel at the next frame, in a fight by a fighter of the field's front rows, and the
// chosen answer goes back to the server.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/panel.h"

class TVu_Question : public TPx_Form {
 public:
  // Shown from a question's arrival until its answer: Esc leaves it, as it leaves the panel
  // that poses the question without a close button.
  TVu_Question() { EscCloses = false; }
  // The panel with the question's memo and its list of answers, hidden and never drawn.
  TPx_panel InnerPanel;
  TPx_panel Memo;
  TPx_panel AnswerList;
  std::vector<std::string> MemoLines;
  std::vector<std::string> Answers;
  std::string Question;
  // Set when a question arrives, cleared once the panel has posed it.
  bool QuestionPending = false;
  // The answer chosen, 1..4, sent back by request 16/1.
  int32_t Answer = 0;
  // Message 16/1: a new question replaces the last one, posed at the next frame.
  void RevQuestion(const std::string& data);
  // Poses a pending question.
  void Draw() override;
  // The chosen answer (index 0..3).
  void Choose(int32_t index);
};

extern TVu_Question* Vu_Question;
