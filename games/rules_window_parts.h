#pragma once
// The layout the rules windows of the lotto, the slot machine and the three-dice game share: the
// module skin with the help icon at its corner, a read-only yellow memo on a framed panel with
// its scroll bar, and an OK and a close button that both hide the window.
#include <cstdint>
#include <string>

class TPx_FixedButton;
class TPx_Form;
class TPx_Memo;
class TPx_ScrollButton;
class TPx_panel;

struct TRulesWindowParts {
  int32_t IconIndex = -1;
  TPx_Memo* Memo = nullptr;
  TPx_panel* Back = nullptr;
  TPx_ScrollButton* ScrollBar = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* OkButton = nullptr;
};

// Lays the window out at (0, 0), 450 x 300, and makes its parts.
void SetupRulesWindow(TPx_Form& window, TRulesWindowParts& parts);
// The memo's text replaced by `text` (code-page bytes, lines separated by CR), shown from its top.
void SetRulesText(TRulesWindowParts& parts, const std::string& text);
// The help icon at the window's top-left corner, drawn after the skin.
void DrawRulesIcon(const TPx_Form& window, const TRulesWindowParts& parts);
