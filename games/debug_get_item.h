#pragma once
// THx_DebugGetItem: debug get-item window, an item id and a quantity asked of the server with
// 23/4 (global Hx_DebugGetItem, made by the start-up loader).
#include <cstdint>
#include <optional>

#include "ui/editor.h"
#include "ui/form.h"
#include "ui/memo.h"

class TPx_Button;

class THx_DebugGetItem : public TPx_Form {
 public:
  THx_DebugGetItem();

  TPx_Memo IdLabel;
  TPx_Editor IdEditor;
  TPx_Memo CountLabel;
  TPx_Editor CountEditor;
  TPx_Button* SendButton = nullptr;   // child
  TPx_Button* CloseButton = nullptr;  // child

  // The editors' whole numbers, low 16 bits; nothing when either holds no whole number.
  std::optional<uint16_t> ItemId() const;
  std::optional<uint16_t> Quantity() const;
};

extern THx_DebugGetItem* Hx_DebugGetItem;
