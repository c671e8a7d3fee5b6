#include "games/debug_get_item.h"

#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/window_parts.h"

THx_DebugGetItem* Hx_DebugGetItem = nullptr;

namespace {
constexpr uint16_t DebugItemWhite = 0xFFFF;

void SetupDebugField(TPx_Form& form, TPx_Editor& editor, int32_t top, int32_t width,
                     const char* text) {
  SetupEditorBox(editor, 70, top, width, 20);
  editor.TextColor = DebugItemWhite;
  editor.SetText(text);
  form.AddChild(&editor);
}

void SetupDebugLabel(TPx_Form& form, TPx_Memo& label, int32_t top, const char* text) {
  label.SetBounds(10, top, 50, 20);
  label.SetTextColor(DebugItemWhite);
  label.AddLine(cp950(text));
  form.AddChild(&label);
}

// The whole number of an editor as the request carries it: its low 16 bits.
std::optional<uint16_t> Low16(const TPx_Editor& editor) {
  const std::optional<int32_t> n = editor.Number();
  if (!n) return std::nullopt;
  return uint16_t(uint32_t(*n) & 0xFFFF);
}
}  // namespace

THx_DebugGetItem::THx_DebugGetItem() {
  Name = "Hx_DebugGetItem";
  Setup("form_module", 221, 130, 220, 120, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  SetupDebugLabel(*this, IdLabel, 25, "物品ID");
  SetupDebugField(*this, IdEditor, 25, 60, "10008");
  SetupDebugLabel(*this, CountLabel, 50, "數量");
  SetupDebugField(*this, CountEditor, 50, 30, "2");
  // The window stays open, so that the same request can be sent again.
  SendButton = ModuleButton(*this, "確認", 140, 50, 70, 25, 70, 25, [] {
    if (FConnect) FConnect->Send(23, 4);
  });
  CloseButton =
      ModuleButton(*this, "關閉", Width / 2 - 70 / 2, 80, 70, 25, 70, 25, [this] { Hide(); });
}

std::optional<uint16_t> THx_DebugGetItem::ItemId() const {
  return Low16(IdEditor);
}

std::optional<uint16_t> THx_DebugGetItem::Quantity() const {
  return Low16(CountEditor);
}
