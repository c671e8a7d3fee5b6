#pragma once
// TPx_IDPassored: the login window (account and password), made by the
// start-up loader. The login request reads its two editors.
#include <cstdint>
#include <string>

#include "ui/editor.h"
#include "ui/form.h"

class TPx_IDPassored : public TPx_Form {
 public:
  TPx_Editor AccountEditor;
  TPx_Editor PasswordEditor;

  // Shows the window with the focus on the account editor and the password
  // editor empty; the account editor keeps its text.
  void Show() override;
  // Checks the account and the password, sends the login request and hides
  // the window; a refusal leaves the window open with its message.
  void LoginClick();
  // The account check of the login: the letters O from the third character
  // on become the digit 0 in the editor; the rest must be a decimal number
  // above 0 whose range matches the two-letter prefix. A refused account is
  // told in the message panel and emptied.
  bool AccountAccepted();
};

// The two-letter prefix that the accounts of number n carry.
const char* AccountPrefix(int64_t n);

extern TPx_IDPassored* Px_IDPassored;
