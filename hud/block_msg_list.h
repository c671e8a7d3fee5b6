#pragma once
// TPx_BlockMsgList: chat block list window and its file (BlkLst<n>.dat) (global Px_BlockMsgList,
// made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_BlockMsgList : public TPx_Form {
 public:
  // Reads the character's block list file; nobody is blocked yet.
  void LoadFromFile() {}
};

extern TPx_BlockMsgList* Px_BlockMsgList;
