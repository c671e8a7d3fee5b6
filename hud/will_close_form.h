#pragma once
// TKo_WillCloseForm1: the exit and disconnection dialog, with its message
// editor and its four buttons (made by the start-up loader).
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/gr_basic.h"

class TKo_WillCloseForm1 : public TPx_GrBasic {
 public:
  TPx_Editor TextEditor;
  TPx_Button BackButton;
  TPx_Button FixButton;
  TPx_Button ExitButton;
  TPx_Button EndButton;
};

extern TKo_WillCloseForm1* WillCloseForm;
