#pragma once
// TKo_WillCloseForm1: the exit and disconnection dialog, with its message
// editor and its four buttons (made by the start-up loader).
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

// Not built yet: the dialog's drawing and its buttons' actions; it keeps its editor and its four
// buttons.
class TKo_WillCloseForm1 : public TPx_Form {
 public:
  // The dialog picks its buttons each time it opens.
  TKo_WillCloseForm1() {
    BackButton.SetVisible(false);
    FixButton.SetVisible(false);
    ExitButton.SetVisible(false);
    EndButton.SetVisible(false);
  }
  TPx_Editor TextEditor;
  TPx_Button BackButton;
  TPx_Button FixButton;
  TPx_Button ExitButton;
  TPx_Button EndButton;
};

extern TKo_WillCloseForm1* WillCloseForm;
