/*
 * Holds a quiz question from the server until a frame can pose it through the shared question
 * panel, then returns the player's answer. RevQuestion stores the text and choices and sets
 * QuestionPending; Draw hands them to Px_AskPanel, with a callback that runs Choose. Choose sends
 * the reply, empties the question and, in a fight, ends the command phase.
 */
#include "hud/vu_question.h"

#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "hud/question.h"
#include "media/sound.h"
#include "platform/files.h"
#include "ui/talk_msg_form_plus.h"

TVu_Question* Vu_Question = nullptr;

void TVu_Question::RevQuestion(const std::string& data) {
  const TQuizQuestion q = ReadQuizQuestion(data);
  MemoLines = {q.Question};
  Question = q.Question;
  Answers = q.Answers;
  Show();
  QuestionPending = true;
  InnerPanel.Hide();
  Memo.Hide();
  AnswerList.Hide();
}

void TVu_Question::Draw() {
  if (!Visible || !QuestionPending || !Px_AskPanel) return;
  const auto pose = [this] {
    Px_AskPanel->AskChoice(Question, QuizChoices(Answers),
                           [this](int32_t index) { Choose(index); });
  };
  if (FightField) {
    // The first fighter of the front rows speaks the question; without one the question is
    // posed again each frame until one stands there or the fight ends.
    for (int32_t place = 1; place <= 20; ++place) {
      const TFightHum* f = FightField->Fighter(place);
      if (!f || f->Id <= 0 || f->Row > 1) continue;
      FightField->QuizShown = 1;
      Px_AskPanel->SetSpeaker(f, false);
      pose();
      QuestionPending = false;
      return;
    }
    pose();
    return;
  }
  pose();
  QuestionPending = false;
}

void TVu_Question::Choose(int32_t index) {
  PlayEffect(AppPath + "sound\\WA0018.wav");
  // The panel counts choices from 0 and the answer from 1, so index 2 becomes 3. It is stored
  // before Send, whose arguments name only the message.
  Answer = index + 1;
  if (FConnect) FConnect->Send(16, 1);
  MemoLines.clear();
  Answers.clear();
  Hide();
  if (FightField) FightField->EndCommandPhase();
}
