/*
 * Builds the rules window from member widgets, fills it with text and frees it through its own
 * Release; it starts hidden.
 */
#include "games/readme.h"

#include "core/frame_globals.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"

namespace {
constexpr int32_t ReadmeW = 400, ReadmeH = 360;
constexpr uint16_t ReadmeTextColour = 65504;
}  // namespace

TOy_Readme::TOy_Readme() {
  Setup("form_module", ScreenWidth - ReadmeW, ScreenHeight / 4, ReadmeW, ReadmeH, true, 0, 0, 200,
        180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  Frame10.Setup("Panel10", 20, 35, 355, 270, true, 0, 0, 50, 50);
  Frame10.SetMargins(7, 7, 7, 7);
  Frame10.HoverStates = false;
  // Added before the memo, so that the frame lies behind the text.
  AddChild(&Frame10);
  Memo.SetBounds(30, 40, 340, 270);
  Memo.SetTextColor(ReadmeTextColour);
  Memo.ReadOnly = true;
  AddChild(&Memo);
  ScrollBar.Setup("rail_H4", ReadmeW - 25, 35, 9, 270, true, 0, 0, 13, 152);
  ScrollBar.SetPicture("bar_h4", 0, 0, 9, 100);
  ScrollBar.SetEndSizes(9, 9);
  ScrollBar.CanFocus = false;
  AddChild(&ScrollBar);
  Memo.SetScrollBar(&ScrollBar);
  SetupCloseButton(*this, CloseButton, "btn_close", (ReadmeW - 70) / 2, ReadmeH - 35, 70, 25);
}

void TOy_Readme::SetRules(const std::string& text) {
  Memo.Clear();
  Memo.Text = text;
  Memo.Layout();
  Memo.TopLine = 0;
}

void TOy_Readme::Release() {
  // The registry entry goes first, as it would otherwise point at freed memory. The window must
  // have been made with new, and no caller may touch it afterwards.
  if (Px_UIHandler) Px_UIHandler->Remove(this);
  delete this;
}

void TOy_Readme::Show() {
  TPx_Form::Show();
  // MemoText can be written without SetRules, so the lines are laid out again here.
  Memo.Layout();
}
