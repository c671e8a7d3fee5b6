/*
 * Builds a small window with two number editors and two buttons, and turns a click into a mark
 * request. Both buttons run SendMark, adding with sub-code 1 and deleting with 2, so they share
 * one check of the editors.
 */
#include "items/mission_form.h"

#include <optional>

#include "core/protocol.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/window_parts.h"

TMissionForm* MissionForm = nullptr;

namespace {
TPx_Editor* MissionEditor(TMissionForm* form, int32_t top, int32_t width) {
  auto* e = new TPx_Editor(form);
  SetupEditorBox(*e, 10, top, width, 20);
  e->InputKind = 1;
  e->TextColor = 0xFFFF;
  e->TextBackColor = 0;
  return e;
}

TPx_Button* MissionButton(TMissionForm* form, int32_t top, const char* caption) {
  TPx_Button* b = ModuleButton(*form, caption, 100, top, 80, 30, 70, 25, nullptr);
  b->PixelHitTest = false;
  return b;
}
}  // namespace

TMissionForm::TMissionForm() {
  Name = "MissionForm";
  Setup("form_module", 606, 90, 200, 134, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  MarkEditor = MissionEditor(this, 35, 80);
  ValueEditor = MissionEditor(this, 60, 40);
  DeleteButton = MissionButton(this, 30, "刪除標記");
  DeleteButton->OnLeftUp = [this] { SendMark(2); };
  AddButton = MissionButton(this, 60, "新增標記");
  AddButton->OnLeftUp = [this] { SendMark(1); };
}

void TMissionForm::SendMark(uint8_t subCode) {
  const std::optional<int32_t> mark = MarkEditor->Number();
  const std::optional<int32_t> value = ValueEditor->Number();
  // Deleting needs a value too: if either editor lacks a number, nothing is sent and both fields
  // keep their earlier contents.
  if (!mark || !value) return;
  MarkNumber = uint16_t(*mark);
  MarkValue = uint8_t(*value);
  // Send is given just the two message codes, so the fields have to be filled before it.
  if (FConnect) FConnect->Send(24, subCode);
}
