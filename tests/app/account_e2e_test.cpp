// The demo's screenshot and account windows as a newcomer meets them, under Xvfb with real
// input: Alt+P on the sample map writes the picture and its check file into the sample folder's
// photo folder; the system menu's change-password button opens its window, whose old and new
// passwords typed, OK and the question's OK send 35/1 to the demo server; the delete-character
// window refuses a password of five characters and gives the keys back to that field, so that
// the sixth character typed then completes it and the question comes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The chat bar's system button and the system menu's buttons: button i at
// (572 + 30 + 100 (i mod 2), 42 + 35 (i div 2)), 70 x 25.
constexpr int32_t AcSystemButtonX = 648 + 30 * 4, AcSystemButtonY = 565 + 7;
constexpr uint32_t AcFunctionRgb = 0x505068, AcSystemRgb = 0x385068;
constexpr TPoint AcChangeButton{572 + 30, 42 + 35 * 1}, AcDeleteButton{572 + 30, 42 + 35 * 3};
// Both windows at (175, 150): their backgrounds, their OK buttons at (145, 278), the editors of
// the change window at (134, 86 + 31 i) and of the delete window at (123, 97 + 39 i).
constexpr uint32_t AcChangeRgb = 0x303850, AcDeleteRgb = 0x602050, AcWindowOkRgb = 0x287828;
constexpr TPoint AcWindowOk{175 + 145, 150 + 278};
// The message panel's skin, centred at the top wherever its text's size puts it.
constexpr TRect AcPanelArea{200, 0, 560, 140};
constexpr uint32_t AcPanelRgb = 0x738194;
// The question's OK button, wherever the question's height puts it, above the windows' own.
constexpr TRect AcQuestionArea{100, 40, 700, 400};
constexpr uint32_t AcQuestionOkRgb = 0x287828;

class AccountE2E : public SampleGameE2E {
 protected:
  AccountE2E() : SampleGameE2E({"--show", "2301:0:2", "--show", "2302:0:2"}) {}

  void OpenFromSystemMenu(uint64_t main, TPoint button, uint32_t windowRgb) {
    ClickButton(main, AcSystemButtonX, AcSystemButtonY, 24, 24, AcFunctionRgb);
    if (HasFatalFailure()) return;
    ClickButton(main, button.X, button.Y, 70, 25, AcSystemRgb);
    if (HasFatalFailure()) return;
    RestPointer(main);
    ASSERT_TRUE(WaitFor([&] { return Shows(main, 175 + 5, 150 + 5, windowRgb); }))
        << "no window; drawn: " << Shot(main, "account_window");
  }
  // A click in the middle of an editor of the window, then the keys typed.
  void TypeInto(uint64_t main, int32_t left, int32_t top, const std::string& keys) {
    ClickGame(main, 175 + left + 60, 150 + top + 9);
    if (!HasFatalFailure()) Type(keys);
  }
  bool QuestionOk(uint64_t main, TPoint& ok) {
    return FindRgb(main, AcQuestionArea, AcQuestionOkRgb, ok) &&
           Shows(main, ok.X + 3, ok.Y + 3, AcQuestionOkRgb);
  }
  static size_t Files(const std::string& folder, const std::string& ext) {
    size_t n = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().extension() == ext) ++n;
    return n;
  }
};

TEST_F(AccountE2E, AScreenshotAndAPasswordChange) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  const std::string photos = game_.Folder() + "photo";
  input_.Key("Alt_L", true);
  PressKey("p");
  input_.Key("Alt_L", false);
  input_.Sync();
  ASSERT_TRUE(WaitFor([&] { return Files(photos, ".bmp") == 1 && Files(photos, ".bft") == 1; }))
      << "no screenshot in " << photos;

  OpenFromSystemMenu(main, AcChangeButton, AcChangeRgb);
  if (HasFatalFailure()) return;
  TypeInto(main, 134, 86, "oldpass");
  TypeInto(main, 134, 86 + 31, "newpass");
  TypeInto(main, 134, 86 + 62, "newpass");
  if (HasFatalFailure()) return;
  ClickButton(main, AcWindowOk.X, AcWindowOk.Y, 70, 25, AcWindowOkRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  TPoint ok{-1, -1};
  ASSERT_TRUE(WaitFor([&] { return QuestionOk(main, ok); }))
      << "no question; drawn: " << Shot(main, "password_question");
  ClickButton(main, ok.X - 1, ok.Y - 1, 70, 25, AcQuestionOkRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("seen 2301:0:2") != std::string::npos; }))
      << "no password change reached the server";
  EXPECT_TRUE(WaitFor([&] { return !Shows(main, 175 + 5, 150 + 5, AcChangeRgb); }))
      << "the window stayed; drawn: " << Shot(main, "password_changed");
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 2301:0:2 23 01"), std::string::npos) << log;
}

TEST_F(AccountE2E, TheDeleteWindowRefusesAShortPasswordAndKeepsItsField) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  OpenFromSystemMenu(main, AcDeleteButton, AcDeleteRgb);
  if (HasFatalFailure()) return;
  TypeInto(main, 123, 97, "abcde");
  TypeInto(main, 123, 97 + 39, "abcdef");
  TypeInto(main, 123, 97 + 78, "secret");
  TypeInto(main, 123, 97 + 117, "secret");
  if (HasFatalFailure()) return;
  ClickButton(main, AcWindowOk.X, AcWindowOk.Y, 70, 25, AcWindowOkRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  TPoint ok{-1, -1};
  // The refusal closes by itself after two seconds and gives the keys back to the password
  // field: the next key typed lands there and makes the two passwords equal.
  TPoint panel;
  ASSERT_TRUE(WaitFor([&] { return FindRgb(main, AcPanelArea, AcPanelRgb, panel); }))
      << "no refusal; drawn: " << Shot(main, "delete_refusal");
  EXPECT_FALSE(QuestionOk(main, ok)) << "a five-character password was taken";
  ASSERT_TRUE(WaitFor([&] { return !FindRgb(main, AcPanelArea, AcPanelRgb, panel); }))
      << "the refusal stayed; drawn: " << Shot(main, "delete_refusal_stays");
  Type("f");
  ClickButton(main, AcWindowOk.X, AcWindowOk.Y, 70, 25, AcWindowOkRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] { return QuestionOk(main, ok); }))
      << "the sixth character did not reach the password field; drawn: "
      << Shot(main, "delete_question");
  const std::string log = server_.Stop();
  EXPECT_EQ(log.find("seen 2302"), std::string::npos) << "nothing is deleted without a yes";
}
}  // namespace
