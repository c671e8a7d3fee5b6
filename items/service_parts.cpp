/*
 * Makes and fills the controls that the service windows have in common. The button and editor
 * makers create a control under the given parent and return it for the caller to place in its own
 * field; ShowStack and ShowNoStack write the same set of cell fields, so a cell can be refilled
 * without traces of its last stack. DigitsValue reads what was typed into the amount editors.
 */
#include "items/service_parts.h"

#include <utility>

#include "items/base_thing.h"
#include "items/equip_image.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "world/events/event_manage.h"

TPx_FixedButton* ServiceButton(TPx_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                               int32_t width, int32_t height, bool silent) {
  auto* b = MakeFixedButton(parent, picture, left, top, width, height);
  b->CanFocus = false;
  if (silent) b->ClickSound = 255;
  return b;
}

TPx_FixedButton* ServiceCloseButton(TPx_GrBasic* parent, const char* picture, int32_t left,
                                    int32_t top, int32_t width, int32_t height,
                                    std::function<void()> close) {
  auto* b = ServiceButton(parent, picture, left, top, width, height);
  b->ReleaseSound = true;
  // The callback is moved into the button and runs later, so whatever it refers to must live as
  // long as the button.
  b->OnLeftUp = std::move(close);
  return b;
}

TPx_Editor* AmountEditor(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                         int32_t height, int32_t maxLength) {
  auto* e = new TPx_Editor(parent);
  e->Setup("", left, top, width, height);
  e->InputKind = 1;
  e->Alignment = 2;
  e->MaxLength = maxLength;
  e->LengthLimited = true;
  e->TextColor = 0xFFFF;
  e->TextBackColor = 0;
  e->PixelHitTest = false;
  e->SetText("0");
  return e;
}

void PlaceServiceCell(THx_ItemImage& cell, int32_t slot, int32_t left, int32_t top, int32_t size,
                      const char* picture) {
  cell.Setup(picture, left, top, size, size, true, 0, 0, 32, 32);
  cell.Tag = slot;
  cell.DragEnabled = false;
}

// An empty stack still leaves its slot number in SourceSlot, with id 0 and no picture. ShowNoStack
// sets SourceSlot to 0 as well.
void ShowStack(THx_ItemImage& cell, const TBaseThing& stack, int32_t slot) {
  cell.SourceSlot = slot;
  cell.Count = stack.Count;
  std::string name;
  stack.GetItemName(name);
  cell.SetHint(name);
  cell.ItemId = stack.Id;
  cell.Attributes = {stack.Wear, stack.BonusElement, stack.BonusValue, stack.Resistance,
                     stack.GrowthLevel};
  cell.Extra = stack.GrowthPoints;
  cell.PictureIndex = stack.Id != 0 ? stack.GetPictureIndex() : -1;
}

void ShowNoStack(THx_ItemImage& cell) {
  cell.SourceSlot = 0;
  cell.Count = 0;
  cell.SetHint(std::string());
  cell.ItemId = 0;
  cell.Attributes = {};
  cell.Extra = 0;
  cell.PictureIndex = -1;
}

int64_t DigitsValue(const std::string& text, int64_t limit) {
  if (text.empty()) return -1;
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
    // Testing after each digit stops a long text before n can overflow, as long as the limit is
    // far below the int64_t maximum. With limit 9999999 the text 10000000 fails at its eighth
    // digit, while 007 gives 7.
    if (n > limit) return -1;
  }
  return n;
}

// Unlike AmountEditor, this sets no length limit and no starting text.
TPx_Editor* TradeValueField(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                            int32_t height, uint16_t colour, bool money) {
  auto* e = new TPx_Editor(parent);
  e->Setup("", left, top, width, height);
  e->TextColor = colour;
  e->TextBackColor = 0;
  e->PixelHitTest = false;
  if (money) {
    e->Alignment = 2;
    e->InputKind = 1;
  } else {
    e->ReadOnly = true;
  }
  return e;
}

void ServiceNotice(const char* utf8, int32_t ms) {
  // The panel gets the text in code page 874, so callers pass UTF-8 and must not convert it first.
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), ms);
}

void EndNpcService() {
  // Only raises the flag; closing the window is left to the caller.
  if (EventManage) EventManage->ReportPending = true;
}
