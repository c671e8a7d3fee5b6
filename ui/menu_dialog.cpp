/*
 * Builds small menus in two steps: SetupMenuDialog lays out the hidden form with its prompt, then
 * MenuDialogButton is called once for each button, with the callback its click runs.
 */
#include "ui/menu_dialog.h"

#include <utility>

#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

namespace {
constexpr int32_t MenuWidth = 180;
constexpr int32_t MenuHeight = 110;
}  // namespace

TPx_Editor* SetupMenuDialog(TPx_Form& Form, const char* Name) {
  Form.Name = Name;
  Form.Visible = false;
  // Centred on an 800 x 600 screen: left is (800 - 180) / 2 = 310 and top (600 - 110) / 2 = 245.
  Form.Setup("form_module", (800 - MenuWidth) / 2, (600 - MenuHeight) / 2, MenuWidth, MenuHeight,
             true, 0, 0, 200, 180);
  Form.SetMargins(64, 38, 44, 14);
  auto* prompt = new TPx_Editor(&Form);
  prompt->Setup("editorBG", 10, 40, 160, 20, true, 0, 0, 50, 20);
  prompt->TextColor = White;
  prompt->ReadOnly = true;
  return prompt;
}

TPx_Button* MenuDialogButton(TPx_Form& Form, const char* Caption, int32_t Left, int32_t Top,
                             std::function<void()> Click) {
  auto* button = new TPx_Button(&Form);
  button->Setup("btn_module", Left, Top, 50, 20, true, 0, 0, 70, 25);
  button->SetMargins(10, 10, 10, 10);
  button->TextColor = White;
  button->SetCaption(cp950(Caption));
  button->OnLeftUp = std::move(Click);
  return button;
}
