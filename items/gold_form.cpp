/*
 * Builds the small money window, whose two buttons run the same check and send and differ in the
 * sub-code alone.
 */
#include "items/gold_form.h"

#include <charconv>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/window_parts.h"

TGoldForm* GoldForm = nullptr;

namespace {
TPx_Button* GoldButton(TGoldForm* form, int32_t top, const char* caption) {
  TPx_Button* b = ModuleButton(*form, caption, 100, top, 80, 30, 70, 25, nullptr);
  b->TextColor = 0xFFE0;
  b->PixelHitTest = false;
  return b;
}
}  // namespace

TGoldForm::TGoldForm() {
  Name = "GoldForm";
  Setup("form_module", (ScreenWidth - 200) / 2, (ScreenHeight - 134) / 2, 200, 134, true, 0, 0, 200,
        180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  AmountEditor = new TPx_Editor(this);
  SetupEditorBox(*AmountEditor, 10, 35, 80, 20);
  AmountEditor->InputKind = 1;
  AmountEditor->TextColor = 65535;
  AmountEditor->TextBackColor = 0;
  ReduceButton = GoldButton(this, 30, "減少金錢");
  ReduceButton->OnLeftUp = [this] { SendAmount(2); };
  AddButton = GoldButton(this, 60, "增加金錢");
  AddButton->OnLeftUp = [this] { SendAmount(1); };
}

// The whole text must be one number: "12a", " 5" and "+5" give 0, as does a value too large for 32
// bits. "-5" parses but fails the range, while "0050" gives 50.
int32_t TGoldForm::CheckAmount(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return value >= 1 && value <= MaxAmount ? value : 0;
}

void TGoldForm::SendAmount(uint8_t subCode) {
  // Amount is stored before Send, which gets just the codes; a rejected text leaves it 0 and sends
  // nothing.
  Amount = CheckAmount(AmountEditor->Text);
  if (Amount > 0 && FConnect) FConnect->Send(26, subCode);
}
