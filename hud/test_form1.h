#pragma once
// TKo_TestForm1: developer test panel (test, debug, view picture) (global Ko_TestForm1, made by the
// start-up loader): a column of three buttons at the right edge that switches the main window's
// debug panel, opens the developer's function panel and plays a test skill effect in a fight.
// Entering the world shows it to staff and to the developers whose rights its buttons ask for.
#include <cstdint>

#include "ui/form.h"

class TPx_Button;

class TKo_TestForm1 : public TPx_Form {
 public:
  TKo_TestForm1();

  TPx_Button* TestButton = nullptr;
  TPx_Button* DebugButton = nullptr;
  TPx_Button* ViewPictureButton = nullptr;

  // Switches the main window's debug panel and both debug flags of the connection record.
  void TestClick();
  // Shows the developer's function panel when it is hidden, else hides it.
  void DebugClick();
  // In a fight: plays the test effect of the skill list's first mark skill.
  void ViewPictureClick();
};

// Whether entering the world shows the test panel to the character of the id.
bool ShowsTestPanel(int32_t id);

extern TKo_TestForm1* Ko_TestForm1;
