/*
 * Builds a rules window from parts made with new and hands their pointers back in
 * TRulesWindowParts. SetupRulesWindow must run first: SetRulesText uses the memo without a null
 * test, and DrawRulesIcon needs the icon index found during setup.
 */
#include "games/rules_window_parts.h"

#include <algorithm>

#include "media/picture_store.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/window_parts.h"

namespace {
constexpr int32_t RulesWidth = 450, RulesHeight = 300;
constexpr uint16_t RulesTextColour = 65504;  // yellow
}  // namespace

void SetupRulesWindow(TPx_Form& window, TRulesWindowParts& parts) {
  window.Setup("form_module", 0, 0, RulesWidth, RulesHeight, true, 0, 0, 200, 180);
  window.SetMargins(64, 38, 44, 14);
  window.Visible = false;
  // Looked up once, so the picture store has to exist by now for the icon to appear; with -1
  // DrawRulesIcon draws nothing.
  parts.IconIndex = PicDB ? PicDB->GetIndex("icon_HELP") : -1;

  // The panel is made first, so that it lies behind the memo.
  parts.Back = new TPx_panel(&window);
  parts.Back->Setup("panel10", 20, 35, 400, 205, true, 0, 0, 50, 50);
  parts.Back->SetMargins(7, 7, 7, 7);
  parts.Back->HoverStates = false;
  parts.Back->PixelHitTest = false;

  TPx_Memo* memo = parts.Memo = new TPx_Memo(&window);
  memo->SetBounds(25, 40, 400, 200);
  memo->SetTextColor(RulesTextColour);
  memo->ReadOnly = true;

  TPx_ScrollButton* bar = parts.ScrollBar = new TPx_ScrollButton(&window);
  bar->Setup("rail_H4", RulesWidth - 25, 35, 9, 205, true, 0, 0, 13, 152);
  bar->SetPicture("bar_H4", 0, 0, 9, 100);
  bar->SetEndSizes(9, 9);
  bar->CanFocus = false;
  memo->SetScrollBar(bar);
  // Dragging the bar or paging on its rail moves the text with it.
  const auto follow = [memo, bar] {
    // With 12 lines, a Position of 15 gives TopLine 11. For an empty memo the max turns -1 into 0,
    // as clamp needs an upper bound not below the lower one.
    memo->TopLine = std::clamp(bar->Position, 0, std::max(0, memo->LineCount - 1));
  };
  bar->OnChange = follow;
  bar->OnPageUp = follow;
  bar->OnPageDown = follow;

  // The window is captured by reference, so it must still exist whenever a button calls this.
  const auto hide = [&window] { window.Hide(); };
  parts.OkButton = MakeCloseButton(&window, "btn_OK", 190, 250, 70, 25, hide);
  parts.CloseButton = MakeCloseButton(&window, "btn_close_s", RulesWidth - 23, 5, 17, 17, hide);
}

void SetRulesText(TRulesWindowParts& parts, const std::string& text) {
  parts.Memo->Clear();
  parts.Memo->Text = text;
  parts.Memo->Layout();
  parts.Memo->SetScrollBar(parts.ScrollBar);
}

void DrawRulesIcon(const TPx_Form& window, const TRulesWindowParts& parts) {
  if (!PicDB || parts.IconIndex == -1) return;
  const TPoint at = window.GetScreenPos();
  PicDB->Draw(parts.IconIndex, at.X, at.Y, true);
}
