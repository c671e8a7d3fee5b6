#pragma once
// The small menus of the world that ask one thing (the follower-team and the
// riding menu): a 180 x 110 module form in the middle of the screen with a
// one-line prompt and a row of 50 x 20 buttons.
#include <cstdint>
#include <functional>

class TPx_Button;
class TPx_Editor;
class TPx_Form;

// Gives the form its name, place, skin and margins, hidden, and makes its
// read-only prompt.
TPx_Editor* SetupMenuDialog(TPx_Form& Form, const char* Name);
// A 50 x 20 button of a menu with its Big5 caption, at (left, top) of the form.
TPx_Button* MenuDialogButton(TPx_Form& Form, const char* Caption, int32_t Left, int32_t Top,
                             std::function<void()> Click);
