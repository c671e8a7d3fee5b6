/*
 * Drives the character-creation wizard from the name step to the creation request, by direct calls
 * or by clicks through the display. The fixture makes a new wizard for each test, and OpenAt
 * brings it to a chosen step with the name already accepted. Tests that connect script the
 * server's side before the step that sends, then let ExpectServerDone deliver the request and
 * report mismatches. The others never call Connect, so a request stays in SedQueue, where it can
 * be counted. Step 0 is the name, 1 the looks, 2 the element and points, 3 the passwords, and 4
 * means finished.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/main_window.h"
#include "core/new_character.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "media/ground.h"
#include "media/role_show.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/kit/pre_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t KeyTab = 9;
constexpr uint16_t KeyReturn = 13;
// 0xE0E0E0 in RGB565.
constexpr uint16_t BarPixel = 0xE71C;

// Gives the four bytes of v, lowest first: 0x01020304 becomes 04 03 02 01. The braces build the
// string byte by byte, so zero bytes stay in it and the length is 4 for every value. The last
// shift needs no mask, as only eight bits are left.
std::string Le32(uint32_t v) {
  return std::string{char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24)};
}

// Adds a picture pack with one solid bar and the two windows to the base fixture, plus helpers to
// reach a step and to talk to the scripted server. The base SetUp runs first and the base TearDown
// last, because the work in between uses what the base provides.
class Wizard : public PreWorldTest {
 protected:
  void SetUp() override {
    PreWorldTest::SetUp();
    ConnectionOpen = 1;
    BmpPicture bar;
    bar.width = 120;
    bar.height = 16;
    // One flat colour lets the bar test tell drawn from undrawn by a single pixel. A width of 120
    // has room for the highest value: 12 * 9 + 1 = 109 pixels.
    bar.pixels.assign(size_t(120 * 16), 0xE0E0E0);
    folder.Write("pic\\bars.Bmg", EncodePack({{"icon_05.bmp", EncodeBmp(bar)}}));
    PicDB->RegisterPack(AppPath + "pic\\bars.Bmg");
    // Made after the packs, as the start-up loader makes it.
    Ix_mansel = Add(new TIx_mansel);
    Vu_FaceSel = Add(new TVu_FaceSel);
  }
  void TearDown() override {
    // Only the pointers are cleared: the windows were handed to Add in SetUp and are not deleted
    // here. RoleShow001 is made with a plain new by the test of heads and models, so it is
    // deleted; where it is null, delete does nothing.
    Ix_mansel = nullptr;
    Vu_FaceSel = nullptr;
    delete RoleShow001;
    RoleShow001 = nullptr;
    PreWorldTest::TearDown();
  }
  TIx_mansel& W() { return *Ix_mansel; }
  // The wizard at the given step with a name the server accepted and the
  // points given.
  void OpenAt(int32_t step) {
    // Next at step 0 would otherwise ask the server and stay there, so the name and its acceptance
    // are set directly.
    W().Show();
    W().NameEditor.SetText("Somchai");
    W().NameAccepted = true;
    for (int32_t s = 0; s < step; ++s) {
      // Step 2 lets go only when all six points are given. The loop runs over rows 0 to 5, so each
      // attribute gets one.
      if (s == 2)
        for (int32_t i = 0; i < 6; ++i) W().AttributeClick(i % 6, 1);
      W().NextClick();
    }
    // A fatal assertion ends only this helper; the calling test runs on with the failure recorded.
    ASSERT_EQ(W().Step, step);
  }
  // Fields 0 and 1 take the password and its repeat, fields 2 and 3 the secret code and its
  // repeat.
  void Passwords(const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d) {
    W().PasswordEditors[0].SetText(a);
    W().PasswordEditors[1].SetText(b);
    W().PasswordEditors[2].SetText(c);
    W().PasswordEditors[3].SetText(d);
  }
  void Connect() {
    Form1->ClientSocket1->Address = "127.0.0.1";
    Form1->ClientSocket1->Port = server_->Port();
    Form1->ClientSocket1->Open();
    ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
  }
  // Runs the frame's network steps until done holds.
  template <typename F>
  bool TickUntil(F done) {
    return Until([&] {
      Tick();
      return done();
    });
  }
  void ExpectServerDone() {
    Tick();
    ASSERT_TRUE(server_->WaitIdle(PreWorldWaitMs));
    // The streamed text is evaluated only when the expectation fails, so the index 0 is used only
    // on a list that has an entry.
    EXPECT_TRUE(server_->Failures().empty()) << server_->Failures()[0];
  }
};

// The whole road over a real connection: the name check, the server's
// acceptance, the looks, the points and the passwords, and the creation
// request byte for byte.
TEST_F(Wizard, MakesACharacterAtTheServer) {
  Ground = new TGround;
  // Starting from 0 makes the final 5 countable: 1 for the login reply, 3 for reaching steps 1, 2
  // and 3, and 1 for the finish.
  Ground->Choice = 0;
  Connect();
  server_->Reply(TBodyBuilder(1, 3).U8(0));
  // The name goes out as 9/2 followed by the bare text, without a length byte. The answer 9/3 with
  // 0 accepts it.
  server_->Expect(std::string("\x09\x02", 2) + "Somchai").Reply(TBodyBuilder(9, 3).U8(0));
  ASSERT_TRUE(TickUntil([&] { return W().Visible; }));
  EXPECT_EQ(W().Step, 0);
  EXPECT_EQ(Px_HInputDevice->FFocusedObject, &W().NameEditor);
  W().NameEditor.SetText("Somchai");
  // This press only sends the name. The step changes when the answer arrives, hence the wait on
  // the next line.
  W().NextClick();
  ASSERT_TRUE(TickUntil([&] { return W().Step == 1; }));
  EXPECT_TRUE(W().NameAccepted);

  // On the first look tab, value row 1 up twice: look digit 4 of the nine of look number 1.
  W().ValueClick(1, 1);
  W().ValueClick(1, 1);
  // The fifth look tab edits digits 24..26, the last three of look number 2.
  W().PartClick(4);
  // The first body starts these three digits at 2. One click down on the last row makes them 2 2
  // 1, the end of the second look number in the request.
  EXPECT_EQ(W().RoleImage.Figure.ColourLevels, (std::array<int32_t, 3>{2, 2, 2}));
  W().ValueClick(2, -1);
  W().NextClick();
  ASSERT_EQ(W().Step, 2);
  // The index counts from 0 and the stored element from 1, so this goes out as 03.
  W().ElementClick(2);
  // Two points on row 0, one on row 3 and three on row 5 become the bytes 02 00 00 01 00 03.
  for (int32_t i : {0, 0, 3, 5, 5, 5}) W().AttributeClick(i, 1);
  W().NextClick();
  ASSERT_EQ(W().Step, 3);
  Passwords("abc123", "abc123", "zz9999", "zz9999");
  // A text of its own, so that the comparison after the last Next proves it was overwritten.
  Player->SavedPassword = "mine";
  // The length arguments keep the zero bytes, which would end a plain literal. Two clicks up took
  // digit 4, counted from 0 at the left, from 4 to 6, which gives 444464444. The first password's
  // length byte needs a literal of its own: a hex escape takes in all hex digits that follow, and
  // the text begins with some.
  server_->Expect(std::string("\x09\x01\x01\x00\x00\x00", 6) + Le32(444464444) + Le32(444444221) +
                  std::string("\x03\x02\x00\x00\x01\x00\x03", 7) + "\x06" + "abc123" + "\x06" +
                  "zz9999");
  W().NextClick();
  EXPECT_EQ(W().Step, 4);
  EXPECT_FALSE(W().Visible);
  EXPECT_EQ(W().CharacterName, "Somchai");
  EXPECT_EQ(Player->SavedPassword, ClientSettings.TransferPassword);
  EXPECT_EQ(Ground->Choice, 5) << "one picture further at the login reply, per step and at the end";
  ExpectServerDone();
  delete Ground;
  Ground = nullptr;
}

// A test server skips the password step and takes the configured texts.
// The wizard as the player clicks it, through the display: each click on
// Next, Back or a "+" counts once, and the creation request carries the
// points clicked.
TEST_F(Wizard, EachClickCountsOnceAndTheRequestCarriesThePointsClicked) {
  constexpr int32_t X = 175, Y = 150;  // the window
  // The offsets fall inside the Next button, the Back button and the "+" of a row. Rows lie 23
  // pixels apart, so row 5 is clicked at y = 150 + 95 + 115 + 10 = 370.
  const auto next = [&] { ClickAt(X + 145 + 35, Y + 255 + 12); };
  const auto back = [&] { ClickAt(X + 233 + 35, Y + 255 + 12); };
  const auto plus = [&](int32_t row) { ClickAt(X + 236 + 10, Y + 95 + 23 * row + 10); };
  Connect();
  OpenAt(1);
  next();
  EXPECT_EQ(W().Step, 2) << "the looks step goes on to the attributes and stays there";
  EXPECT_FALSE(Px_MsgPanel->Visible) << "no complaint about points not given";
  for (int32_t row : {0, 0, 0, 2, 2, 5}) plus(row);
  EXPECT_EQ(W().Attributes, (std::array<uint8_t, 6>{3, 0, 2, 0, 0, 1}));
  EXPECT_EQ(W().PointsLeft, 0);
  back();
  EXPECT_EQ(W().Step, 1) << "back one step";
  next();
  // This second press gets past step 2 only because going back to the looks kept the points.
  next();
  ASSERT_EQ(W().Step, 3);
  Passwords("abc123", "abc123", "zz9999", "zz9999");
  server_->Request(std::string("\x09\x01", 2));
  next();
  EXPECT_EQ(W().Step, 4);
  ExpectServerDone();
  const std::vector<std::string> received = server_->Received();
  // One body only: OpenAt marked the name as accepted, so no name check went out. The points begin
  // at byte 15, after 2 code bytes, 4 for the figure, 8 for the look numbers and 1 for the
  // element.
  ASSERT_EQ(received.size(), 1u);
  // Code, sub-code, body, face, head, model, the two look numbers, the element.
  EXPECT_EQ(TScriptedServer::Hex(received[0].substr(15, 6)), "03 00 02 00 00 01");
}

// A press that starts elsewhere and ends on a button runs nothing; nor does
// a press on a button that ends elsewhere.
TEST_F(Wizard, APressThatDoesNotStartAndEndOnTheButtonRunsNothing) {
  constexpr int32_t X = 175, Y = 150;
  OpenAt(2);
  const int32_t plusX = X + 236 + 10, plusY = Y + 95 + 10;
  // Off the window: a press on the window would carry it along.
  Press(20, 20);
  // First a release on the "+" after a press elsewhere, then the reverse. Six points left shows
  // that neither counted.
  Release(plusX, plusY);
  Press(plusX, plusY);
  Release(20, 20);
  EXPECT_EQ(W().PointsLeft, 6);
  Press(20, 20);
  Release(X + 145 + 35, Y + 255 + 12);
  // The step would stay 2 even if Next had run, since no points are given. The message panel
  // staying hidden is what shows that it did not run.
  EXPECT_EQ(W().Step, 2);
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

// With the server's test flag set, Next at step 2 sends the request at once and goes to step 4.
// Password and code come from ClientSettings, even with four characters where the password step
// asks for six, and the texts put into the editors are not sent.
TEST_F(Wizard, TestModeFinishesAfterThePointsWithTheConfiguredTexts) {
  // Written before Load, which reads it. It sets only the test password, so the secret code
  // checked below is the one used without an entry here.
  folder.Write("Setup.ini", "[System]\r\nTestPassword=qqqq\r\n");
  ClientSettings.Load();
  ClientSettings.GamePort = server_->Port();
  EXPECT_EQ(ClientSettings.TestSecretCode, "tosk");
  Connect();
  server_->Reply(TBodyBuilder(1, 3).U8(1));
  ASSERT_TRUE(TickUntil([&] { return W().Visible; }));
  EXPECT_EQ(W().TestMode, 1);
  W().NameEditor.SetText("Somchai");
  W().NameAccepted = true;
  W().NextClick();
  W().NextClick();
  for (int32_t i = 0; i < 6; ++i) W().AttributeClick(1, 1);
  W().PasswordEditors[0].SetText("never");
  W().PasswordEditors[2].SetText("sent");
  // Nothing was chosen, so the defaults go out: 1 for body and element, 4 for the look digits and
  // 2 for the last three of them. All six points are on row 1.
  server_->Expect(std::string("\x09\x01\x01\x00\x00\x00", 6) + Le32(444444444) + Le32(444444222) +
                  std::string("\x01\x00\x06\x00\x00\x00\x00", 7) + "\x04qqqq\x04tosk");
  W().NextClick();
  EXPECT_EQ(W().Step, 4);
  EXPECT_FALSE(W().Visible);
  ExpectServerDone();
}

TEST_F(Wizard, TheNameIsCheckedLocallyFirst) {
  struct Case {
    const char* name;
    const char* message;
  };
  for (const Case& c : {Case{"", "โปรดกรอกใส่ชื่อ"}, Case{"xGMx", " ชื่อที่กรอกใส่ไม่ถูกต้อง"},
                        Case{"fuck", " ชื่อที่กรอกใส่ไม่ถูกต้อง"}}) {
    SCOPED_TRACE(c.name);
    W().Show();
    W().NameEditor.SetText(c.name);
    W().NextClick();
    // The panel holds text in the Thai code page 874, so the expected text is converted before the
    // comparison.
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.message));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
    EXPECT_EQ(SedQueue->Count(), 0);
    EXPECT_EQ(W().Step, 0);
    EXPECT_EQ(Px_MsgPanel->PrevFocused, &W().NameEditor) << "typing goes on when it closes";
  }
  W().NameEditor.SetText("Somchai");
  W().NextClick();
  W().NextClick();
  EXPECT_EQ(SedQueue->Count(), 2) << "each press asks again while no answer came";
  EXPECT_EQ(W().Step, 0);
}

// Back to the first step forgets the accepted name and the looks, not the
// figure chosen; going on asks the server again.
TEST_F(Wizard, BackToTheFirstStepAsksForTheNameAgain) {
  OpenAt(1);
  // Index 1 gives BodyType 2, which counts from 1. Two arrow clicks bring the head to 2, and the
  // value click lifts Dyes[3] from 4 to 5. Back keeps the body and the head but returns the digit
  // to 4.
  W().BodyClick(1);
  W().ArrowClick(1);
  W().ArrowClick(1);
  W().ValueClick(0, 1);
  W().BackClick();
  EXPECT_EQ(W().Step, 0);
  EXPECT_FALSE(W().NameAccepted);
  const THuman& f = W().RoleImage.Figure;
  EXPECT_EQ(f.BodyType, 2);
  EXPECT_EQ(f.HeadNo, 2);
  EXPECT_EQ(f.Dyes[3], 4);
  EXPECT_EQ(f.Dyes[24], 4) << "only the first body has the lighter default";
  W().NextClick();
  EXPECT_EQ(W().Step, 0);
  EXPECT_EQ(SedQueue->Count(), 1);
}

// Back leads from 2 to 1 to 0, and one more press at step 0 hides the window. Nothing is sent to
// the server on the way.
TEST_F(Wizard, BackFromTheFirstStepAbandonsTheCreation) {
  OpenAt(2);
  W().BackClick();
  EXPECT_EQ(W().Step, 1);
  EXPECT_TRUE(W().Visible);
  W().BackClick();
  W().BackClick();
  EXPECT_EQ(W().Step, 0);
  EXPECT_FALSE(W().Visible);
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(Wizard, StepsShowTheirOwnWidgets) {
  struct Shown {
    int32_t step;
    bool roleImage, nameEditor, partTab, elementButton, attributeRow, passwordEditor;
  };
  for (const Shown& s : {Shown{0, true, true, false, false, false, false},
                         Shown{1, true, false, true, false, false, false},
                         Shown{2, true, false, false, true, true, false},
                         Shown{3, false, false, false, false, false, true}}) {
    SCOPED_TRACE(s.step);
    OpenAt(s.step);
    EXPECT_EQ(W().RoleImage.Visible, s.roleImage);
    EXPECT_EQ(W().NameEditor.Visible, s.nameEditor);
    EXPECT_EQ(W().PartTabs[4]->Visible, s.partTab);
    EXPECT_EQ(W().ElementButtons[3]->Visible, s.elementButton);
    EXPECT_EQ(W().AttributeUpButtons[5]->Visible, s.attributeRow);
    EXPECT_EQ(W().PasswordEditors[3].Visible, s.passwordEditor);
    EXPECT_FALSE(W().BodyButtons[2]->Visible) << "the third body needs a right";
  }
  // The loop ended at step 3, so this call reaches step 1 only if Show starts the wizard again at
  // step 0.
  OpenAt(1);
  W().ZoomClick();
  EXPECT_FALSE(W().RoleImage.Visible);
  W().ZoomClick();
  EXPECT_TRUE(W().RoleImage.Visible);
}

// The six points may all go to one attribute. Clicks that would give a seventh or go below zero
// change nothing, and Next is refused while points are left.
TEST_F(Wizard, PointsAreGivenSixInAll) {
  OpenAt(2);
  W().NextClick();
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("คะแนนยังไม่แบ่งเสร็จสิ้น"));
  EXPECT_EQ(W().Step, 2);
  W().AttributeClick(4, -1);
  EXPECT_EQ(W().PointsLeft, 6) << "nothing to take back";
  for (int32_t i = 0; i < 7; ++i) W().AttributeClick(4, 1);
  EXPECT_EQ(W().Attributes[4], 6);
  EXPECT_EQ(W().PointsLeft, 0);
  // One point moves from row 4 to row 0: 6 becomes 5, and the sum is six again.
  W().AttributeClick(4, -1);
  W().AttributeClick(0, 1);
  EXPECT_EQ(W().Attributes, (std::array<uint8_t, 6>{1, 0, 0, 0, 5, 0}));
  W().NextClick();
  EXPECT_EQ(W().Step, 3);
}

// Heads run from 0 to 4 on the first body and to 6 on the second, the models of the third from 0
// to 2, and each end leads round to the other. Look values stop at 0 and 9 instead.
TEST_F(Wizard, HeadsAndModelsWrapAndValuesStop) {
  const JmaFiles set = EncodeJma({SolidJmaAction(1000, 2, 2, 0), SolidJmaAction(1001, 2, 2, 0),
                                  SolidJmaAction(1002, 2, 2, 0)});
  folder.Write("jma\\001.jma", set.jma);
  folder.Write("jma\\001.jxa", set.jxa);
  RoleShow001 = new Trole_show("001", 1);
  OpenAt(0);
  THuman& f = W().RoleImage.Figure;
  struct Case {
    int32_t body, delta, steps;
    int32_t expected;  // head, or model for the body without a head
  };
  for (const Case& c :
       {Case{0, 1, 1, 1}, Case{0, -1, 1, 4}, Case{0, 1, 5, 0}, Case{1, 1, 6, 6}, Case{1, 1, 7, 0},
        Case{1, -1, 1, 6}, Case{2, 1, 3, 0}, Case{2, -1, 1, 2}, Case{2, 1, 2, 2}}) {
    SCOPED_TRACE(testing::Message() << c.body << " " << c.delta << " x" << c.steps);
    // The cases share one figure, so BodyClick has to put the head or model back to 0. The second
    // case expects 4 after one step down; starting from the first case's head 1 it would get 0.
    W().BodyClick(c.body);
    for (int32_t i = 0; i < c.steps; ++i) W().ArrowClick(c.delta);
    EXPECT_EQ(c.body == 2 ? f.LookNo : f.HeadNo, c.expected);
  }
  // The third tab holds digits 9 to 11. Twelve clicks are more than a digit needs to get from 4 to
  // either end, and the row not clicked keeps its 4.
  W().PartClick(2);
  for (int32_t i = 0; i < 12; ++i) W().ValueClick(0, 1);
  for (int32_t i = 0; i < 12; ++i) W().ValueClick(1, -1);
  EXPECT_EQ(f.Dyes[9], 9);
  EXPECT_EQ(f.Dyes[10], 0);
  EXPECT_EQ(f.Dyes[11], 4);
}

struct PasswordCase {
  const char* name;
  const char* fields[4];
  const char* message;  // nullptr: the character is made; "" nothing happens
  int32_t focusField;   // -1: no field named
};
// GoogleTest calls this to show the parameter of a failing case. The name matters because this
// suite numbers its cases.
void PrintTo(const PasswordCase& c, std::ostream* os) {
  *os << c.name;
}
class PasswordChecks : public Wizard, public ::testing::WithParamInterface<PasswordCase> {};

// A refusal leaves both the step and the queue as they were. Success queues exactly one request,
// which stays there because the test has no connection.
TEST_P(PasswordChecks, TheFirstFailingCheckSpeaks) {
  const PasswordCase& c = GetParam();
  OpenAt(3);
  Passwords(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
  W().NextClick();
  if (!c.message) {
    EXPECT_EQ(W().Step, 4);
    EXPECT_EQ(SedQueue->Count(), 1);
    return;
  }
  EXPECT_EQ(W().Step, 3);
  EXPECT_EQ(SedQueue->Count(), 0);
  // Null has returned above, so the first character can be read here.
  if (*c.message == 0) {
    EXPECT_FALSE(Px_MsgPanel->Visible);
    return;
  }
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.message));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  if (c.focusField >= 0) {
    EXPECT_EQ(Px_MsgPanel->PrevFocused, &W().PasswordEditors[size_t(c.focusField)]);
  }
}

// The cases also fix the order of the checks: passwords_differ leaves the codes empty too, yet the
// difference is what gets reported. The focus goes to the first field of the pair at fault, 0 or
// 2. In five_characters the password has six and only the code is short, so each of them must
// reach six.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordChecks,
    ::testing::Values(
        PasswordCase{"all_empty", {"", "", "", ""}, "", -1},
        PasswordCase{"passwords_differ", {"abcdef", "abcdeg", "", ""}, "รหัสผ่าน 2 ครั้งไม่เหมือนกัน", 0},
        PasswordCase{"codes_differ", {"abcdef", "abcdef", "x", ""}, "รหัสลับ 2 ครั้งไม่เหมือนกัน", 2},
        PasswordCase{"no_password", {"", "", "abcdef", "abcdef"}, "ช่องใส่รหัสผ่านยังไม่กรอกใส่", 0},
        PasswordCase{"no_code", {"abcdef", "abcdef", "", ""}, "ช่องใส่รหัสลับยังไม่กรอกใส่", 2},
        PasswordCase{"five_characters",
                     {"abcdef", "abcdef", "abcde", "abcde"},
                     "รหัสผ่านกับรหัสลับต้องมากกว่า 6 ตัว",
                     -1},
        PasswordCase{"six_characters", {"abcdef", "abcdef", "123456", "123456"}, nullptr, -1},
        PasswordCase{"ten_characters",
                     {"abcdefghij", "abcdefghij", "1234567890", "1234567890"},
                     nullptr,
                     -1}));

// Return on key down moves the focus through fields 0, 1, 2 and 3 without leaving the step. On the
// last field, releasing Tab does what Next does, and the focus and the field counter go back to 0.
TEST_F(Wizard, EnterWalksThePasswordFieldsAndGoesOn) {
  OpenAt(3);
  EXPECT_EQ(Px_HInputDevice->FFocusedObject, &W().PasswordEditors[0]);
  Passwords("abcdef", "abcdef", "123456", "123456");
  for (size_t i = 0; i < 3; ++i) {
    uint16_t key = KeyReturn;
    Px_HInputDevice->KeyDown(key, 0);
    EXPECT_EQ(Px_HInputDevice->FFocusedObject, &W().PasswordEditors[i + 1]);
  }
  EXPECT_EQ(W().Step, 3);
  uint16_t key = KeyTab;
  Px_HInputDevice->KeyUp(key, 0);
  EXPECT_EQ(W().Step, 4);
  EXPECT_EQ(Px_HInputDevice->FFocusedObject, &W().PasswordEditors[0]);
  EXPECT_EQ(W().CurrentPasswordField, 0);
}

TEST_F(Wizard, ClearingForgetsNamesAndPasswords) {
  OpenAt(3);
  Passwords("abcdef", "abcdef", "123456", "123456");
  W().ClearFields();
  EXPECT_EQ(W().NameEditor.Text, "");
  EXPECT_EQ(W().CharacterName, "");
  for (const TPx_Editor& e : W().PasswordEditors) EXPECT_EQ(e.Text, "");
  // The six points OpenAt gave are taken back as well, and element and body return to 1.
  EXPECT_EQ(W().PointsLeft, 6);
  EXPECT_EQ(W().Element, 1);
  EXPECT_EQ(W().RoleImage.Figure.BodyType, 1);
}

// While the mouse rests on the preview it turns one direction per 200 ms.
TEST_F(Wizard, ThePreviewTurnsUnderTheMouse) {
  OpenAt(0);
  TIx_RoleImage& image = W().RoleImage;
  image.Figure.Pose = 7;
  W().RotationStamp = Now();
  image.MouseOver = true;
  // At 199 ms the turn is one millisecond short. The next one completes it, and pose 7, the last
  // direction, goes round to 0.
  clock_.Advance(199);
  image.Draw();
  EXPECT_EQ(image.Figure.Pose, 7);
  clock_.Advance(1);
  image.Draw();
  EXPECT_EQ(image.Figure.Pose, 0);
  // Time for five turns passes without the mouse on the preview, and the pose stays.
  image.MouseOver = false;
  clock_.Advance(1000);
  image.Draw();
  EXPECT_EQ(image.Figure.Pose, 0);
}
}  // namespace

namespace {
// The bars of the looks step grow twelve pixels per value.
TEST_F(Wizard, BarsShowTheValuesOfThePart) {
  OpenAt(1);
  // Raises the first value of the tab from its default 4 to 5.
  W().ValueClick(0, 1);
  FrameAt(0, 0);
  // Value 5 fills 12 * 5 + 1 pixels, from left to left + 60, so left + 61 is the first column
  // outside. The bar is 16 pixels high, which puts top + 16 just below it.
  const int32_t left = W().Left + 83, top = W().Top + 125;
  EXPECT_EQ(Px(left, top + 8), BarPixel);
  EXPECT_EQ(Px(left + 12 * 5, top + 8), BarPixel) << "value 5: 61 pixels";
  EXPECT_NE(Px(left + 12 * 5 + 1, top + 8), BarPixel);
  EXPECT_NE(Px(left, top + 16), BarPixel);
}
}  // namespace
