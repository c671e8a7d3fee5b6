// The quizzes as the player meets them: a question from the scripted server is posed in the
// question panel at the next frame, the event quiz with its 15-second countdown on the fake
// clock, and a click on an answer sends its number back over the socket; the holiday quiz's
// windows answer under their own sub-codes, its stage choice has two answers and no countdown,
// and its verdicts show in the message panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_question_form.h"
#include "hud/question.h"
#include "hud/vu_question.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "ui/select_text.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {

class Quizzes : public HudWorldTest {
 protected:
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
    sent_ = server_->Received().size();
  }
  static std::string Question(uint8_t sub, const std::string& text) {
    return TBodyBuilder(16, sub).LText(text).LText("one").LText("two").LText("three").Text("four");
  }
  // The question panel open with its choices.
  bool Posed() const { return Px_AskPanel->Opened && Px_AskPanel->ChoiceMode; }
  // A click on the choice of an index in the open panel.
  void ChooseRow(int32_t index) {
    const TRect list = Px_AskPanel->ChoiceList->GetScreenRect();
    ClickAt(list.Left + 20, list.Top + 10 + 20 * index);
  }
  // The 16/sub requests that reached the server since the fixture was ready.
  std::vector<std::string> Answers(uint8_t sub, size_t atLeast) {
    const auto of = [this, sub] {
      std::vector<std::string> found;
      const std::vector<std::string> all = server_->Received();
      for (size_t i = sent_; i < all.size(); ++i)
        if (all[i].size() >= 2 && uint8_t(all[i][0]) == 16 && uint8_t(all[i][1]) == sub)
          found.push_back(all[i]);
      return found;
    };
    EXPECT_TRUE(FramesUntil([&] { return of().size() >= atLeast; })) << int(sub);
    return of();
  }
  // The server's message, then a statistic whose arrival shows that the message was dispatched
  // before it.
  void Dispatched(const std::string& body) {
    server_->Reply(body);
    const uint16_t marker = ++marker_;
    server_->Reply(TBodyBuilder(8, 1).U8(38).U8(1).I32(marker).I32(0));
    ASSERT_TRUE(FramesUntil([marker] { return Player->Stat38 == marker; }));
  }
  static std::string AnswerBytes(uint8_t sub, uint8_t answer) {
    return std::string{char(16), char(sub), char(answer), 0, 0, 0};
  }
  size_t sent_ = 0;
  uint16_t marker_ = 0;
};

TEST_F(Quizzes, TheEventQuizCountsDownAndSendsTheChosenAnswer) {
  server_->Reply(Question(20, cp874("คำถาม?")));
  ASSERT_TRUE(FramesUntil([this] { return Posed(); }));
  EXPECT_EQ(Px_AskPanel->ChoiceList->GetCount(), 4);
  EXPECT_TRUE(Ep_Question->Visible);
  // The countdown steps a second at a time on the program's clock.
  const int8_t started = Ep_Question->Countdown;
  EXPECT_LE(started, 15);
  EXPECT_GE(started, 14);
  for (int i = 0; i < 40; ++i) Frame();  // 1.2 s
  EXPECT_LT(Ep_Question->Countdown, started);
  EXPECT_GE(Ep_Question->Countdown, started - 2);

  ChooseRow(2);
  EXPECT_EQ(Answers(33, 1), (std::vector<std::string>{AnswerBytes(33, 3)}));
  EXPECT_FALSE(Ep_Question->Visible);
  EXPECT_EQ(Ep_Question->Countdown, -1);
}

// The quiz's panel has no close button, so Esc leaves it and the window behind it: the question
// stays until it is answered, and its countdown goes on.
TEST_F(Quizzes, EscLeavesTheQuestionOpen) {
  for (const uint8_t sub : {uint8_t(20), uint8_t(1)}) {
    SCOPED_TRACE(int(sub));
    server_->Reply(Question(sub, "legs?"));
    ASSERT_TRUE(FramesUntil([this] { return Posed(); }));
    Input().Key(vkEscape);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(Posed());
    EXPECT_TRUE(sub == 20 ? Ep_Question->Visible : Vu_Question->Visible);
    ChooseRow(1);
    const uint8_t answer = sub == 20 ? 33 : 1;
    EXPECT_EQ(Answers(answer, 1).back(), AnswerBytes(answer, 2));
    ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  }
}

TEST_F(Quizzes, ANewEventQuestionRestartsTheCountdownAndIsPosedInstead) {
  server_->Reply(Question(20, "first?"));
  ASSERT_TRUE(FramesUntil([this] { return Posed(); }));
  for (int i = 0; i < 80; ++i) Frame();
  ASSERT_LT(Ep_Question->Countdown, 14);
  server_->Reply(Question(20, "second?"));
  ASSERT_TRUE(FramesUntil([] { return Ep_Question->Question == "second?"; }));
  EXPECT_GE(Ep_Question->Countdown, 14);
  ASSERT_TRUE(FramesUntil([] { return !Ep_Question->QuestionPending; }));
  ASSERT_TRUE(FramesUntil([this] { return Posed(); }));
  EXPECT_NE(ShownText(*Px_AskPanel).find("second?"), std::string::npos);
}

TEST_F(Quizzes, TheCheckQuestionIsPosedOnceAndAnsweredWithItsNumber) {
  server_->Reply(Question(1, "check?"));
  ASSERT_TRUE(FramesUntil([this] { return Posed(); }));
  EXPECT_FALSE(Vu_Question->QuestionPending);
  ChooseRow(0);
  EXPECT_EQ(Answers(1, 1), (std::vector<std::string>{AnswerBytes(1, 1)}));
  EXPECT_FALSE(Vu_Question->Visible);
}

TEST_F(Quizzes, HolidayQuizzesAnswerUnderTheirOwnSubCodes) {
  struct Case {
    uint8_t question, answer;
    TEp_Question* window;
  };
  for (const Case& c : {Case{22, 34, Lv_day55QuestionForm}, Case{23, 35, Lv_day55hardQuestion}}) {
    server_->Reply(Question(c.question, "holiday?"));
    ASSERT_TRUE(FramesUntil([this] { return Posed(); })) << int(c.question);
    EXPECT_GE(c.window->Countdown, 14) << int(c.question);
    ChooseRow(1);
    EXPECT_EQ(Answers(c.answer, 1), (std::vector<std::string>{AnswerBytes(c.answer, 2)}));
    EXPECT_FALSE(c.window->Visible);
    ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  }
  // The stage choice: two answers, no countdown; the second is the prize.
  server_->Reply(TBodyBuilder(16, 24));
  ASSERT_TRUE(FramesUntil([this] { return Posed(); }));
  EXPECT_EQ(Px_AskPanel->ChoiceList->GetCount(), 2);
  EXPECT_EQ(Lv_Day55EasyForm->Countdown, -1);
  ChooseRow(1);
  EXPECT_EQ(Answers(36, 1), (std::vector<std::string>{AnswerBytes(36, 2)}));
}

TEST_F(Quizzes, HolidayVerdictsShowInTheMessagePanel) {
  const std::string comfort = "มีรางวัลปลอบใจมอบให้เจ้า จำไว้นะว่าถ้ามีเวลาว่างก็ศึกษาหาความรู้เพิ่มเติมให้มากไว้";
  struct Case {
    uint8_t verdict;
    std::string text;  // empty: nothing shows
  };
  const std::vector<Case> cases{
      {1, "เอ่อ... จอมยุทธน้อยเป็นคนมีน้ำใจจริงๆ แม้แต่คำถามง่ายๆ ยังตอบผิด" + comfort},
      {2, "หลงคิดว่าเจ้าเป็นคนร่ำเรียนหนังสือ ที่แท้ก็เป็นแค่พวกกระจอก โธ่เอ๊ย... " + comfort},
      {3, "เก่งกาจจริงๆ ของรางวัลเจ้าสมควรได้ไป  ยินดีด้วย ขอแสดงความยินดี"},
      {4, ""}};
  for (const Case& c : cases) {
    Px_MsgPanel->Hide();
    Dispatched(TBodyBuilder(16, 25).U8(c.verdict));
    if (c.text.empty()) {
      EXPECT_FALSE(Px_MsgPanel->Visible) << int(c.verdict);
      continue;
    }
    ASSERT_TRUE(Px_MsgPanel->Visible) << int(c.verdict);
    // The panel wraps its lines at spaces.
    EXPECT_EQ(Squeezed(PanelText()), Squeezed(cp874(c.text.c_str()))) << int(c.verdict);
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 5000u);
  }
}

// Questions cut at every length over the socket: each is taken with what it holds, never read
// past its end.
TEST_F(Quizzes, QuestionsCutAtEveryLengthAreTakenWithWhatTheyHold) {
  const std::string whole = Question(20, "cut?");
  for (size_t n = 2; n <= whole.size(); ++n) {
    Dispatched(whole.substr(0, n));
    ASSERT_EQ(Ep_Question->Answers.size(), 4u) << n;
    EXPECT_EQ(Ep_Question->Question, std::string("cut?").substr(0, n > 3 ? n - 3 : 0)) << n;
  }
}

}  // namespace
