/*
 * Small helpers shared by the service windows: filling or blanking an item cell, turning typed
 * digits into a number, showing a notice and flagging the end of a service.
 */
#include "items/npc_service.h"

#include "items/base_thing.h"
#include "items/equip_image.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/events/event_manage.h"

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
  // An empty slot has id 0 and gets -1, the same "no picture" that ShowNoStack sets.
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
    // Testing after each digit stops a long text before n can overflow: with a limit of 9999999, n
    // never passes 99999999. Leading zeros are accepted, so "007" gives 7.
    if (n > limit) return -1;
  }
  return n;
}

void ServiceNotice(const char* utf8, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), ms);
}

void EndNpcService() {
  if (EventManage) EventManage->ReportPending = true;
}
