#pragma once
// TPx_ChangeDeclareForm: the editor of the army's declaration (global Px_ChangeDeclareForm,
// made by the start-up loader): a memo of at most 200 characters loaded with the current
// declaration on every opening, sent with OK as request 39/9.
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"

// The declaration memo: it holds at most Limit characters over its lines (line breaks not
// counted) and warns after each typed character once it holds that many.
class THx_ModifyMemo : public TPx_Memo {
 public:
  static constexpr size_t Limit = 200;
  void InputChar(uint8_t Ch) override;
  // The characters over the memo's lines, without the line breaks.
  size_t CharacterCount() const;
};

class TPx_ChangeDeclareForm : public TPx_Form {
 public:
  TPx_ChangeDeclareForm();

  TPx_panel DeclarationPanel;
  THx_ModifyMemo DeclarationMemo;
  TPx_ScrollButton DeclarationScroll;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  uint8_t TextStyle = 0;
  // The declaration as request 39/9 carries it, taken from the memo when it is sent.
  std::string DeclarationText;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  // Loads the army window's current declaration, then shows the window.
  void Show() override;
  // The memo's text replaced, from its first line.
  void LoadText(const std::string& text);
  void SendClick();
  // 39/11: the new declaration, from the byte after the sub-code, goes to the army window.
  void DeclarationChanged(const std::string& data);
};

extern TPx_ChangeDeclareForm* Px_ChangeDeclareForm;
