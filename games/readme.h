#pragma once
// TOy_Readme: the mini-games' rules window, a read-only scrolling text on the module skin at the
// right screen edge, closed by its button. The games' own rules windows derive from it.
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"

class TOy_Readme : public TPx_Form {
 public:
  TOy_Readme();
  TOy_Readme(const TOy_Readme&) = delete;
  TOy_Readme& operator=(const TOy_Readme&) = delete;

  TPx_panel Frame10;  // "Panel10", the frame behind the text
  TPx_Memo Memo;
  TPx_ScrollButton ScrollBar;
  TPx_FixedButton CloseButton;
  // The rules text, lines separated by carriage returns.
  std::string& MemoText = Memo.Text;

  // The memo shows the text from its first line.
  void SetRules(const std::string& text);
  // Takes the window out of the registry and frees it.
  virtual void Release();
  void Show() override;
};
