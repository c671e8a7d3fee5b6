#pragma once
// TEp_Question (global Ep_Question, made by the start-up loader): the event quiz window. It
// draws nothing of its own: a question from the server is posed through the question panel at
// the next frame, with a 15-second countdown in the middle of the screen, and the chosen answer
// goes back to the server. The holiday quiz windows derive from it and answer under their own
// sub-codes. The question format is read here for the game master's check question too.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "ui/form.h"

// A question and its four answers, numbered 1 to 4 in this order: a length byte and the
// question, three answers each after its length byte, and the rest of the body the fourth. A
// text running past the end takes what is there.
struct TQuizQuestion {
  std::string Question;
  std::vector<std::string> Answers;
};
TQuizQuestion ReadQuizQuestion(const std::string& data);
// The answers as the question panel lists its choices, one a line.
std::string QuizChoices(const std::vector<std::string>& answers);

class TEp_Question : public TPx_Form {
 public:
  // Shown from a question's arrival until its answer: Esc leaves it, as it leaves the panel
  // that poses the question without a close button.
  TEp_Question() { EscCloses = false; }
  // The question's memo and its list of answers; never shown.
  std::vector<std::string> MemoLines;
  std::vector<std::string> Answers;
  // The answer last chosen, 1..4, sent back by the answer's request.
  int32_t Answer = 0;
  // Set when a question arrives, cleared once the panel has posed it.
  bool QuestionPending = false;
  std::string Question;
  // Seconds left, -1 while off; the time of its last step, not renewed by a new countdown.
  int8_t Countdown = -1;
  TDateTime CountdownStamp = 0;

  // Counts down and poses a pending question; only while the window is shown, and once however
  // often a frame calls it.
  void Draw() override;
  // The player's right and wrong counts, drawn on the quiz maps.
  void DrawScore();
  // The chosen answer (index 0..3): hides the window and sends it.
  virtual void SendAnswer(int32_t index);
  // Message 16/20 (and the holiday quizzes' 16/22, 16/23): a new question, posed at the next
  // frame with the countdown at 15.
  virtual void SetQuestion(const std::string& data);
  // Message 16/21: the right and wrong counts.
  virtual void SetScore(const std::string& data);

 protected:
  // Fills the memo and the list and shows the window with the question pending.
  void TakeQuestion(const std::string& question, const std::vector<std::string>& answers);
  // Hides the window and sends the answer under a sub-code of message 16.
  void SendAnswerAs(int32_t index, uint8_t subCode);
};

extern TEp_Question* Ep_Question;
