#pragma once
// TPx_BlockMsgList: chat block list window and its file (BlkLst<n>.dat) (global Px_BlockMsgList,
// made by the start-up loader).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests and the list's file; reading and
// writing the list and emptying the view change nothing. The blocked ids are kept in memory.
class TPx_BlockMsgList : public TPx_Form {
 public:
  std::vector<int32_t> BlockedIds;
  // The chat shows nothing of a blocked speaker.
  bool Holds(int32_t id) const {
    return std::find(BlockedIds.begin(), BlockedIds.end(), id) != BlockedIds.end();
  }
  void LoadFromFile() {}
  void SaveToFile() {}
  void ClearView() {}
};

extern TPx_BlockMsgList* Px_BlockMsgList;

// The blocked ids go with the game state they were kept for.
inline void ClearBlockList() {
  if (Px_BlockMsgList) Px_BlockMsgList->BlockedIds.clear();
}
