#pragma once
// TPx_IDPassored: the login window (account and password), made by the
// start-up loader and opened by the server's answer to the greeting. The
// login request reads its two editors; the on-screen keyboard
// (TPx_MinKeyboard) follows the focus of its password editor.
#include <cstdint>
#include <string>

#include "ui/editor.h"
#include "ui/form.h"

class TPx_FixedButton;

class TPx_IDPassored : public TPx_Form {
 public:
  TPx_IDPassored();

  TPx_FixedButton* LoginButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  // The two field labels, in one picture.
  int32_t LabelPicture = -1;
  TPx_Editor AccountEditor;
  TPx_Editor PasswordEditor;

  // Shows the window with the focus on the account editor and the password
  // editor empty; the account editor keeps its text.
  void Show() override;
  void Draw() override;
  // The keyboard opens while the password editor has the focus and closes
  // when the account editor takes it back.
  void Frame(TPx_HInputDevice* Device) override;
  // Enter or Tab in the account editor: a passing account moves the focus
  // to the password editor.
  void AccountEnter();
  // Enter or Tab in the password editor presses the login button.
  void PasswordEnter();
  // Checks the account and the password, sends the login request and hides
  // the window with the keyboard; a refusal leaves the window open with its
  // message.
  void LoginClick();
  // Back to the server list: the game socket is closed.
  void CancelClick();
  // The account check of the login: the letters O from the third character
  // on become the digit 0 in the editor; the rest must be a decimal number
  // above 0 whose range matches the two-letter prefix. A refused account is
  // told in the message panel and emptied.
  bool AccountAccepted();
};

// The two-letter prefix that the accounts of number n carry.
const char* AccountPrefix(int64_t n);

extern TPx_IDPassored* Px_IDPassored;
