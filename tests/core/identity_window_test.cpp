/*
 * Drives the identity registration window through its editors and buttons, and checks the message
 * shown, what waits in SedQueue and where the focus goes. One parameterised test runs a table of
 * entries: a refused entry shows a message in Px_MsgPanel and leaves the queue empty, while a
 * passing one closes the window and queues one message. The remaining window tests cover opening,
 * hiding, the Tab cycle and typed input. The last test turns to the character selection window,
 * whose cancel button logs the player out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/identity_window.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/select_character.h"
#include "core/wire_transport.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/kit/pre_world_fixture.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
class IdentityWindow : public PreWorldTest {
 protected:
  void SetUp() override {
    PreWorldTest::SetUp();
    ConnectionOpen = 1;
  }
  TPx_Undeviating& W() { return *Px_Undeviating; }
};

struct IdentityCase {
  const char* name;
  const char* fullName;
  const char* year;
  const char* month;
  const char* day;
  const char* card;
  const char* message;  // nullptr: the registration goes
};
// GoogleTest finds this overload through the namespace of IdentityCase, so it has to stay beside
// the struct; a failing case is then printed by name instead of as raw bytes.
void PrintTo(const IdentityCase& c, std::ostream* os) {
  *os << c.name;
}
class IdentityChecks : public IdentityWindow, public ::testing::WithParamInterface<IdentityCase> {};

constexpr const char* NameMessage = "โปรดกรอกชื่อและนามสกุลจริง";
constexpr const char* DateMessage = "โปรดกรอกวันเดือนปีเกิดที่ถูกต้อง";
constexpr const char* CardMessage = "โปรดกรอกหมายเลขบัตรประชาชนที่ถูกต้อง";
constexpr const char* MatchMessage = "โปรดกรอกหมายเลขบัตรประชาชนหรือวันเดือนปีเกิดที่ถูกต้อง";

TEST_P(IdentityChecks, RegisterOnlyAMatchingCard) {
  const IdentityCase& c = GetParam();
  W().Show();
  W().NameEditor.SetText(c.fullName);
  W().YearEditor.SetText(c.year);
  W().MonthEditor.SetText(c.month);
  W().DayEditor.SetText(c.day);
  W().CardEditor.SetText(c.card);
  W().OkClick();
  if (c.message) {
    // The literals in this file are converted to code page 874 before the comparison, because the
    // panel holds its text in that encoding.
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.message));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000);
    EXPECT_TRUE(W().Visible);
    EXPECT_EQ(SedQueue->Count(), 0);
  } else {
    // Hiding the window normally brings it straight back with a reminder, so a passing
    // registration has to close it by a way that skips this.
    EXPECT_FALSE(W().Visible);
    EXPECT_FALSE(Px_MsgPanel->Visible) << "no reminder after a passing registration";
    ASSERT_EQ(SedQueue->Count(), 1);
  }
}

// Characters 7 to 14 of the card hold the birth date: 110120 20000229 1234 carries 2000-02-29. The
// date cases embed the same date that is typed, so a mismatch cannot be what refuses them. For
// year 65537 the card carries 0001-01-01, because 65537 cut to 16 bits is 1 and would match. In
// the last case the typed 1999-02-28 is a real date, but the card carries 1999-02-29, which is
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdentityChecks,
    ::testing::Values(
        IdentityCase{"leap_day", "Somchai", "2000", "2", "29", "110120200002291234", nullptr},
        IdentityCase{"leap_day_digits", "Somchai", "2000", "02", "29", "110120200002291234",
                     nullptr},
        IdentityCase{"no_name", "", "2000", "2", "29", "110120200002291234", NameMessage},
        IdentityCase{"not_a_leap_year", "Somchai", "1999", "2", "29", "110120199902291234",
                     DateMessage},
        IdentityCase{"month_13", "Somchai", "1999", "13", "1", "110120199913011234", DateMessage},
        IdentityCase{"year_past_16_bits", "Somchai", "65537", "1", "1", "110120000101011234",
                     DateMessage},
        IdentityCase{"year_not_a_number", "Somchai", "20a0", "1", "1", "110120000001011234",
                     DateMessage},
        IdentityCase{"seventeen_characters", "Somchai", "2000", "2", "29", "11012020000229123",
                     CardMessage},
        IdentityCase{"letter_among_the_first_17", "Somchai", "2000", "2", "29",
                     "110120200002291A3X", CardMessage},
        IdentityCase{"x_in_the_18th_place", "Somchai", "2000", "2", "29", "11012020000229123X",
                     nullptr},
        IdentityCase{"punctuation_in_the_18th_place", "Somchai", "2000", "2", "29",
                     "11012020000229123-", CardMessage},
        IdentityCase{"one_day_off", "Somchai", "2000", "2", "28", "110120200002291234",
                     MatchMessage},
        IdentityCase{"embedded_not_a_date", "Somchai", "1999", "2", "28", "110120199902291234",
                     MatchMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// The editors are filled before Show, so the empty texts afterwards prove that Show clears them.
TEST_F(IdentityWindow, ShowOpensTheHelpAndEmptiesTheEditors) {
  W().CardEditor.SetText("123");
  W().NameEditor.SetText("x");
  W().Show();
  EXPECT_TRUE(W().Visible);
  EXPECT_EQ(W().Left, 178);
  EXPECT_EQ(W().Top, 145);
  EXPECT_EQ(W().CardEditor.Text, "");
  EXPECT_EQ(W().NameEditor.Text, "");
  EXPECT_TRUE(gw_OnLineTipForm->Visible);
  ASSERT_EQ(gw_OnLineTipForm->TextMemo->Lines.size(), 1u) << "topic 9's text is shown";
  EXPECT_EQ(gw_OnLineTipForm->TextMemo->Lines[0], "help 9");
}

// Both ways of closing are tried, CloseTop and Hide. The name typed before must survive, so coming
// back must not empty the editors as a plain Show does.
TEST_F(IdentityWindow, HidingBringsTheWindowBackWithAReminder) {
  W().Show();
  W().NameEditor.SetText("kept");
  Px_UIHandler->CloseTop();
  EXPECT_TRUE(W().Visible) << "Esc";
  W().Hide();
  EXPECT_TRUE(W().Visible);
  EXPECT_EQ(W().NameEditor.Text, "kept");
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("หากไม่กรอก จะไม่สามารถทำอะไรได้"));
}

TEST_F(IdentityWindow, TabCyclesThroughTheFiveEditors) {
  W().Show();
  Dev().SetFocus(&W().NameEditor);
  // The focus starts on the name, so the expected order begins with the year and the fifth Tab
  // wraps round to the name.
  const TPx_GrBasic* order[] = {&W().YearEditor, &W().MonthEditor, &W().DayEditor, &W().CardEditor,
                                &W().NameEditor};
  for (const TPx_GrBasic* next : order) {
    W().TabKey();
    EXPECT_EQ(Dev().FFocusedObject, next);
  }
}

// Each editor keeps only its kind of characters up to its length, and Tab
// moves on through the five; what they keep registers.
TEST_F(IdentityWindow, TheEditorsKeepTheirInputAndTabMovesOn) {
  W().Show();
  Dev().SetFocus(&W().NameEditor);
  // Characters of the wrong kind are dropped without using up length: "19a8-007" gives the digits
  // 198007, of which the first four stay as 1980. The card's 18 places are full before the X
  // arrives, so X99 is lost. The kept values have to agree with each other, since they are
  // registered at the end: the card carries 1980-02-29, a leap day.
  const struct {
    TPx_Editor* editor;
    std::string typed;
    std::string kept;
  } cases[] = {
      {&W().NameEditor, "Somchai Jaidee-Longname", "Somchai Jaidee-Longn"},
      {&W().YearEditor, "19a8-007", "1980"},
      {&W().MonthEditor, " 0x2 1", "02"},
      {&W().DayEditor, "291", "29"},
      {&W().CardEditor, "110105-19800229 1234X99", "110105198002291234"},
  };
  for (const auto& c : cases) {
    // Typing goes to the focused editor, so a wrong focus ends the test here instead of spoiling
    // the texts of the editors after it.
    ASSERT_EQ(Dev().FFocusedObject, c.editor) << c.editor->Name;
    TypeChars(c.typed);
    EXPECT_EQ(c.editor->Text, c.kept) << c.editor->Name;
    EXPECT_FALSE(c.editor->Password);
    PressKey(9);
  }
  EXPECT_EQ(Dev().FFocusedObject, &W().NameEditor) << "the cycle closes";
  PressKey(13);
  EXPECT_EQ(SedQueue->Count(), 0) << "Enter does not register";
  W().OkButton->Click();
  EXPECT_EQ(SedQueue->Count(), 1);
  EXPECT_FALSE(W().Visible);
}

// The id and the login flag are set by hand first, so that the zeros after the cancel come from
// the logout and not from the starting state.
TEST_F(IdentityWindow, TheCharacterKindFramesCancelLogsOut) {
  Px_SelectCharacter->Show();
  Player->Id = 77;
  FCtrl->LoggedIn = 1;
  Px_SelectCharacter->KindButtons[1]->OnLeftUpTag(1);
  EXPECT_TRUE(Px_SelectCharacter->Visible) << "the kind buttons do nothing";
  Px_SelectCharacter->CancelButton->OnLeftUp();
  EXPECT_FALSE(Px_SelectCharacter->Visible);
  EXPECT_EQ(Player->Id, 0);
  EXPECT_EQ(FCtrl->LoggedIn, 0);
  EXPECT_FALSE(Form1->ClientSocket1->Active());
}
}  // namespace
