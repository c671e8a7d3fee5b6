/*
 * Takes quiz messages apart and carries one question from arrival to answer. SetQuestion parses
 * the body, stores it through TakeQuestion and starts the countdown; the next Draw hands it to the
 * question panel, whose callback reaches SendAnswer, which closes the window and sends the reply.
 * The score goes another way: SetScore puts the counts on the player and DrawScore reads them from
 * there.
 */
#include "hud/question.h"

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "media/number_strips.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

TEp_Question* Ep_Question = nullptr;

namespace {
constexpr int8_t QuizSeconds = 15;
constexpr uint8_t QuizDigitStrip = 4, QuizCountdownSize = 5, QuizScoreSize = 3;
constexpr uint16_t QuizScoreColour = 65504;  // yellow
}  // namespace

TQuizQuestion ReadQuizQuestion(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  TQuizQuestion q;
  q.Question = in.Block(in.U8());
  // Each length byte is read before the block it measures, so these reads must keep their order;
  // the fourth answer has no length and takes the remainder.
  for (int k = 0; k < 3; ++k) q.Answers.push_back(in.Block(in.U8()));
  q.Answers.push_back(in.Text());
  return q;
}

std::string QuizChoices(const std::vector<std::string>& answers) {
  std::string items;
  for (const std::string& a : answers) items += a + "\r";
  return items;
}

void TEp_Question::TakeQuestion(const std::string& question,
                                const std::vector<std::string>& answers) {
  MemoLines = {question};
  Question = question;
  Answers = answers;
  Show();
  QuestionPending = true;
}

void TEp_Question::SetQuestion(const std::string& data) {
  const TQuizQuestion q = ReadQuizQuestion(data);
  TakeQuestion(q.Question, q.Answers);
  Countdown = QuizSeconds;
}

void TEp_Question::SetScore(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t right = in.U8(), wrong = in.U8();
  if (!Player) return;
  Player->QuizRight = right;
  Player->QuizWrong = wrong;
}

void TEp_Question::Draw() {
  if (!Visible || (!QuestionPending && Countdown < 0)) return;
  if (Countdown >= 0) {
    if (TimePassed(1000, CountdownStamp)) {
      --Countdown;
      CountdownStamp = Now();
    }
    // Tested again because the step above may have gone from 0 to -1, which must not be drawn;
    // running out sends no answer.
    if (Countdown >= 0)
      DrawNumber(ScreenCenterX, ScreenCenterY + 40, Countdown, QuizDigitStrip, QuizCountdownSize,
                 false, false);
  }
  // Without a panel the question stays pending and is tried again at the next Draw. The callback
  // holds this form's pointer, so the form must outlive the panel's question.
  if (QuestionPending && Px_AskPanel) {
    Px_AskPanel->SetSpeaker(nullptr, false);
    Px_AskPanel->AskChoice(MemoLines.empty() ? Question : MemoLines.front(), QuizChoices(Answers),
                           [this](int32_t index) { SendAnswer(index); });
    QuestionPending = false;
  }
}

void TEp_Question::SendAnswerAs(int32_t index, uint8_t subCode) {
  Hide();
  // Set before Send, because the request carries it; index 0 goes out as 1.
  Answer = index + 1;
  if (FConnect) FConnect->Send(16, subCode);
  MemoLines.clear();
  Answers.clear();
  if (Countdown >= 0) Countdown = -1;
}

void TEp_Question::SendAnswer(int32_t index) {
  SendAnswerAs(index, 33);
}

void TEp_Question::DrawScore() {
  if (!Player) return;
  const int32_t cx = ScreenCenterX, cy = ScreenCenterY;
  DrawNumber(cx + 220, cy - 250, Player->QuizRight, QuizDigitStrip, QuizScoreSize, false, false);
  DrawNumber(cx + 310, cy - 250, Player->QuizWrong, QuizDigitStrip, QuizScoreSize, false, false);
  if (!TextRenderer) return;
  TPoint end;
  TextRenderer->TextOut(cx + 250, cy - 250, 0, QuizScoreColour, 0, 200, 20, cp874(" ถูก"), nullptr,
                        0, end);
  TextRenderer->TextOut(cx + 340, cy - 250, 0, QuizScoreColour, 0, 200, 20, cp874(" ผิด"), nullptr,
                        0, end);
}
