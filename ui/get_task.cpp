/*
 * Builds a small window of three labelled number fields with buttons to add, remove and close.
 * Both action buttons end in Apply, which reads the fields afresh and changes the local Player
 * object directly. Between clicks the input lives only in the editors.
 */
#include "ui/get_task.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/memo.h"
#include "world/player/player.h"

Tgw_GetTask* gw_GetTaskForm = nullptr;

namespace {
TPx_Button* MakeButton(TPx_GrBasic* parent, const char* caption, int32_t left, int32_t top) {
  auto* button = new TPx_Button(parent);
  button->Setup("btn_module", left, top, 60, 30, true, 0, 0, 70, 25);
  button->SetMargins(10, 10, 10, 10);
  button->SetTextColor(65535);
  button->SetCaption(cp950(caption));
  return button;
}
}  // namespace

Tgw_GetTask::Tgw_GetTask() {
  Setup("form_module", 221, 130, 220, 150, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Name = "Tgw_GetTask";
  const char* labels[] = {"任務ID", "新增步驟", "完成標記"};
  const char* values[] = {"10001", "0", "0"};
  // Labels and Editors share the row index that Apply reads by. Rows are 25 pixels apart, so row 2
  // has its label at top 75 and its editor at 85.
  for (size_t i = 0; i < 3; ++i) {
    Labels[i] = new TPx_Memo(this);
    Labels[i]->SetBounds(10, 25 + 25 * int32_t(i), 80, 20);
    Labels[i]->SetTextColor(65535);
    Labels[i]->AddLine(cp950(labels[i]));
    Editors[i] = new TPx_Editor(this);
    Editors[i]->Setup("editorBG", 85, 35 + 25 * int32_t(i), 60, 20, true, 0, 0, 50, 20);
    Editors[i]->SetTextColor(65535);
    Editors[i]->SetText(values[i]);
  }
  AddButton = MakeButton(this, "增加", 150, 30);
  AddButton->OnLeftUp = [this] { AddClick(); };
  RemoveButton = MakeButton(this, "減少", 150, 65);
  RemoveButton->OnLeftUp = [this] { RemoveClick(); };
  CloseButton = MakeButton(this, "關閉", 0, 110);
  // Centred once the button has its width: 220 / 2 - 60 / 2 gives left 80.
  CloseButton->Left = Width / 2 - CloseButton->Width / 2;
  CloseButton->OnLeftUp = [this] { Hide(); };
}

void Tgw_GetTask::AddClick() {
  Apply(true);
}

void Tgw_GetTask::RemoveClick() {
  Apply(false);
}

void Tgw_GetTask::Apply(bool add) {
  const std::optional<int32_t> id = Editors[0]->Number();
  if (!id) return;
  const std::optional<int32_t> count = Editors[1]->Number();
  if (!count || !Player) return;
  // The casts keep the low bits: an id of 65537 arrives as 1, a count of 256 as 0.
  if (add)
    Player->AddTaskItem(uint16_t(*id), uint8_t(*count));
  else
    Player->RemoveTaskItem(uint16_t(*id), uint8_t(*count));
  const std::optional<int32_t> mark = Editors[2]->Number();
  // A mark of 0, the starting text, leaves the marks alone.
  if (mark && *mark > 0) Player->SetMark(uint16_t(*mark), add ? 1 : 0);
}
