/*
 * Drives the question panel through a headless display and checks which answer handler runs, when
 * the buttons show and when the panel is modal. Each test asks something, lets the panel roll
 * open, clicks or presses a key, and compares the recorded answers with the expected ones. Answers
 * are compared as whole lists, so a handler that runs twice or a second one that runs as well
 * fails the test. Several tests look again after the panel has hidden, because closing must not
 * run a further handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "tests/ui/message_panel_fixture.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/human.h"

namespace ui_test {
namespace {

// The question panel beside the message panel, both as the loader makes
// them; answers are written down in the order they come.
class Questions : public MessagePanel {
 protected:
  void SetUp() override {
    MessagePanel::SetUp();
    Px_AskPanel = new TPx_TalkMsgFormPlus;
    Reg().Add(Px_AskPanel);
  }
  TPx_TalkMsgFormPlus& Ask() { return *Px_AskPanel; }
  // The closure keeps the bare pointer and makes the string when the handler runs, so pass string
  // literals or text that outlives the question.
  TPx_Event Note(const char* answer) {
    return [this, answer] { answers.push_back(answer); };
  }
  // A failed ASSERT leaves this helper and not the calling test, which then goes on with a panel
  // that is not open.
  void Open() {
    Tick(3);
    ASSERT_TRUE(Ask().Opened);
  }
  std::vector<std::string> answers;
};

TEST_F(Questions, OkAndCancelShowOnceOpenAndOnlyTheChosenAnswerRuns) {
  Ask().Ask("sure?", false, Note("ok"), Note("cancel"));
  EXPECT_FALSE(Ask().OkButton->Visible) << "not while rolling open";
  EXPECT_GE(Ask().OpenWidth, 170);
  Open();
  ASSERT_TRUE(Ask().OkButton->Visible);
  ASSERT_TRUE(Ask().CancelButton->Visible);
  EXPECT_FALSE(Ask().CloseButton->Visible);
  EXPECT_EQ(Ask().OkButton->Top, Ask().OpenHeight - 35);
  EXPECT_EQ(Ask().OkButton->Left, 10);
  EXPECT_EQ(Ask().CancelButton->Left, 90);

  ClickPanel();
  EXPECT_TRUE(answers.empty()) << "a click on the body of a question waits for a button";
  EXPECT_TRUE(Ask().Opening);

  // The answer is recorded during the click, while the panel is still to roll shut. The same list
  // is compared again after hiding, to show that closing does not count as a second answer.
  ClickOn(*Ask().CancelButton);
  EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
  EXPECT_FALSE(Ask().OnOK) << "every handler cleared";
  EXPECT_GT(FramesToHide(Px_AskPanel), 0);
  EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
}

TEST_F(Questions, AQuestionWithoutHandlersClosesOnAClickLikeAMessage) {
  Ask().Ask("plain", false, nullptr, nullptr);
  Open();
  EXPECT_FALSE(Ask().OkButton->Visible);
  ClickOn(Ask());
  EXPECT_FALSE(Ask().Opening);
  EXPECT_GT(FramesToHide(Px_AskPanel), 0);
}

// One row of the race between a click and the time limit: whether OK is clicked, and the full list
// of handlers expected to have run.
struct TimedCase {
  const char* name;
  bool answer;
  std::vector<std::string> runs;
};

class TimedQuestions : public Questions, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedQuestions, ExactlyOneOfTheAnswerAndTheTimeOutRuns) {
  Ask().AskTimed("quick", 1500, Note("ok"), Note("cancel"), Note("timeout"));
  Open();
  if (GetParam().answer) ClickOn(*Ask().OkButton);
  // Both cases wait equally long, past the limit of 1500 and the closing. For the answered case
  // this is what proves that the time-out no longer fires after OK.
  Tick(100);
  EXPECT_FALSE(Ask().Visible);
  EXPECT_EQ(answers, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Answers, TimedQuestions,
                         ::testing::Values(TimedCase{"answered", true, {"ok"}},
                                           TimedCase{"left_alone", false, {"timeout"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Questions, EscClosesOnlyWhenTheCloseButtonShows) {
  Ask().Ask("no close", false, Note("ok"), Note("cancel"));
  Open();
  input.Key(vkEscape);
  Reg().CloseTop();
  EXPECT_TRUE(Ask().Opening) << "neither the dialog nor the registry closes it";
  EXPECT_TRUE(answers.empty());

  // This question replaces one that is still open. The later comparison with just "close" also
  // shows that neither handler of the replaced question ran.
  Ask().AskWithClose("with close", false, Note("ok"), Note("cancel"), Note("close"));
  Open();
  ASSERT_TRUE(Ask().CloseButton->Visible);
  // The key goes to the focused object, so focus is put on the panel by hand before Esc is sent.
  Dev().FFocusedObject = Px_AskPanel;
  input.Key(vkEscape);
  EXPECT_EQ(answers, std::vector<std::string>{"close"});
  EXPECT_GT(FramesToHide(Px_AskPanel), 0);
}

TEST_F(Questions, TheQuestionPanelIsModalWhileShownAndTheMessagePanelIsNot) {
  // A plain window at 0, 400 of 40 by 40 pixels. The point 20, 420 read below is its middle, so a
  // value of 0 there means that it was not drawn in that frame.
  auto* other = new TPx_Form;
  other->Setup("solid", 0, 400, 40, 40);
  Reg().Add(other);
  other->Show();

  Panel().ShowMessage("notice", 0, false, false);
  Tick(3);
  EXPECT_FALSE(Reg().ModalMode);
  EXPECT_NE(Px(20, 420), 0) << "other windows run beside a notice";
  ClickPanel();
  ASSERT_GT(FramesToHide(), 0);

  Ask().Ask("modal?", false, Note("ok"), nullptr);
  // Modal mode is expected as soon as Ask returns, but the other window's pixel can change no
  // earlier than the next drawn frame, hence the ticks between the two checks.
  EXPECT_TRUE(Reg().ModalMode);
  Tick(3);
  EXPECT_EQ(Px(20, 420), 0) << "the other window waits";

  // A notice that comes and goes meanwhile leaves the question modal.
  Panel().ShowMessage("meanwhile", 1200, false, false);
  Tick(60);
  ASSERT_FALSE(Panel().Visible);
  EXPECT_TRUE(Reg().ModalMode);

  ClickOn(*Ask().OkButton);
  ASSERT_GT(FramesToHide(Px_AskPanel), 0);
  EXPECT_FALSE(Reg().ModalMode);
  EXPECT_EQ(answers, std::vector<std::string>{"ok"});
}

// The handler calls Ask while the click on the first question is still being handled. If the panel
// cleared its handlers after running the chosen one, it would wipe those of the second question,
// and "second cancel" would not be recorded.
TEST_F(Questions, AnAnswerMayAskTheNextQuestionAtOnce) {
  Ask().Ask(
      "first", false,
      [this] {
        answers.push_back("first ok");
        Ask().Ask("second", false, Note("second ok"), Note("second cancel"));
      },
      Note("first cancel"));
  Open();
  ClickOn(*Ask().OkButton);
  Open();
  EXPECT_EQ(Ask().Lines, std::vector<std::string>{"second"});
  ClickOn(*Ask().CancelButton);
  EXPECT_GT(FramesToHide(Px_AskPanel), 0);
  EXPECT_EQ(answers, (std::vector<std::string>{"first ok", "second cancel"}));
}

TEST_F(Questions, ShowMessageThenDropsTheQuestionBefore) {
  Ask().Ask("question", false, Note("ok"), Note("cancel"));
  int32_t closed = 0;
  // The message takes over the panel before the question has opened. Its own callback must run
  // once on closing by time, while the question's two handlers stay silent.
  Ask().ShowMessageThen("just a message", 1200, [&closed] { ++closed; });
  Open();
  EXPECT_FALSE(Ask().OkButton->Visible);
  Tick(60);
  EXPECT_FALSE(Ask().Visible);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(answers.empty());
}

struct ChoiceCase {
  int32_t items;
  bool bar;
  int32_t panelHeight;
  int32_t listHeight;
};

class ChoiceQuestions : public Questions, public ::testing::WithParamInterface<ChoiceCase> {};

// Five choices fit; from six the list scrolls in a panel of fixed height.
TEST_P(ChoiceQuestions, TheListScrollsFromSixItems) {
  const ChoiceCase& c = GetParam();
  std::string items;
  // Every item ends with a carriage return, the last one too. The count checked below shows that
  // this final one adds no empty row.
  for (int32_t i = 0; i < c.items; ++i) items += "item " + std::to_string(i) + "\r";
  std::vector<int32_t> chosen;
  Ask().AskChoice("which?", items, [&chosen](int32_t index) { chosen.push_back(index); });
  Open();
  EXPECT_EQ(Ask().ChoiceList->GetCount(), c.items);
  EXPECT_TRUE(Ask().ChoicePanel->Visible);
  EXPECT_TRUE(Ask().ChoiceList->Visible);
  EXPECT_EQ(Ask().ScrollBar->Visible, c.bar);
  EXPECT_EQ(Ask().ChoicePanel->Height, c.panelHeight);
  EXPECT_EQ(Ask().ChoiceList->Height, c.listHeight);
  EXPECT_FALSE(Ask().OkButton->Visible);

  ClickPanel();
  EXPECT_TRUE(Ask().Opening) << "a click beside the list waits for a choice";
  const TRect list = Ask().ChoiceList->GetScreenRect();
  if (c.bar) {
    // The bar stands right of the rows and takes its own clicks.
    const TRect bar = Ask().ScrollBar->GetScreenRect();
    EXPECT_GE(bar.Left, list.Right);
    ClickOn(*Ask().ScrollBar);
    EXPECT_TRUE(chosen.empty()) << "a click on the bar chooses nothing";
    EXPECT_TRUE(Ask().Opening);
  }
  // The second row of the list, even beside a question this short.
  ASSERT_GT(list.Right - list.Left, 20);
  // Rows are 20 pixels high, so 30 below the top of the list lies in the second row, which has
  // index 1.
  ClickAt(list.Left + 20, list.Top + 30);
  EXPECT_EQ(chosen, std::vector<int32_t>{1});
  EXPECT_GT(FramesToHide(Px_AskPanel), 0);
  EXPECT_EQ(chosen, std::vector<int32_t>{1});
  EXPECT_FALSE(Ask().ChoiceMode);
}

// The list is 20 pixels high per item up to five, so 2 items give 40 and 5 give 100. The panel
// adds 12 when there is no bar: 52 and 112. With 6 items the list stays at 100 and the panel is
// 110.
INSTANTIATE_TEST_SUITE_P(Lists, ChoiceQuestions,
                         ::testing::Values(ChoiceCase{5, false, 112, 100},
                                           ChoiceCase{6, true, 110, 100},
                                           ChoiceCase{2, false, 52, 40}),
                         [](const auto& info) { return std::to_string(info.param.items); });

TEST_F(Questions, AChoiceWithCloseClosesOnEscWithoutAChoice) {
  int32_t chosen = 0;
  Ask().AskChoiceWithClose(
      "which?", "a\rb\r", [&chosen](int32_t) { ++chosen; }, Note("close"));
  Open();
  ASSERT_TRUE(Ask().CloseButton->Visible);
  // The close button must start below the choice panel, or it would cover rows of the list.
  EXPECT_GT(Ask().CloseButton->Top, Ask().ChoicePanel->Top + Ask().ChoicePanel->Height);
  Dev().FFocusedObject = Px_AskPanel;
  input.Key(vkEscape);
  EXPECT_EQ(answers, std::vector<std::string>{"close"});
  EXPECT_GT(FramesToHide(Px_AskPanel), 0);
  EXPECT_EQ(chosen, 0);
}

// The speaker makes room for its figure even beside one line, and goes
// with the answer.
TEST_F(Questions, ASpeakerMakesTheDialogAtLeastItsFigureHigh) {
  THuman tall;
  tall.Id = 4711;
  tall.Name = "tall";
  tall.FigureHeight = 150;
  Ask().SetSpeaker(&tall, false);
  Ask().Ask("one line", false, Note("ok"), nullptr);
  EXPECT_EQ(Ask().Speaker->Id, 4711);
  EXPECT_EQ(Ask().Speaker->X, 1);
  EXPECT_EQ(Ask().Speaker->Pose, 11);
  // The figure's 150 outweighs the single line of text, giving 250 in all. In portrait mode the
  // same speaker adds nothing to the height, and the panel is 75 high.
  EXPECT_EQ(Ask().OpenHeight, 150 + 70 + 30);
  Open();
  ClickOn(*Ask().OkButton);
  // With a button the speaker is gone right after the click, before the panel has hidden. The
  // portrait question below has no handlers, and its speaker is checked after hiding.
  EXPECT_EQ(Ask().Speaker->Id, 0);
  ASSERT_GT(FramesToHide(Px_AskPanel), 0);

  Ask().SetSpeaker(&tall, true);
  Ask().Ask("one line", false, nullptr, nullptr);
  EXPECT_TRUE(Ask().PortraitMode);
  EXPECT_EQ(Ask().Speaker->Pose, 0);
  EXPECT_EQ(Ask().OpenHeight, 75);
  Open();
  ClickOn(Ask());
  ASSERT_GT(FramesToHide(Px_AskPanel), 0);
  EXPECT_FALSE(Ask().PortraitMode) << "hiding forgets the speaker";
  EXPECT_EQ(Ask().Speaker->Id, 0);
}

}  // namespace
}  // namespace ui_test
