#pragma once
// TJmpList: the action directory of one character animation set, read from
// the file pair jma\<name>.jma (header, directory, action blocks) and
// jma\<name>.jxa (80 attribute bytes per directory entry: frames per pose
// 0..78, then the number of poses), with a cache of action blocks read on
// first use and dropped after 30 minutes without use.
//
// Both files are untrusted: a directory that runs past the end of the file
// ends where the file does, a block that lies outside it is cut to the bytes
// there are, and every later read of a block is bounds-checked by its reader.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "media/frame_runs.h"
#include "platform/clock.h"
#include "platform/files.h"

constexpr size_t JmaHeaderSize = 14;
constexpr size_t JmaEntrySize = 28;
constexpr size_t JxaAttributeCount = 80;
// A purge runs at most this often, and frees blocks unused this long.
constexpr uint32_t JmpPurgeInterval = 60000;
constexpr uint32_t JmpUnusedLimit = 1800000;

struct TJmpSlot {
  int32_t ActionId = 0;  // 0: free
  std::vector<uint8_t> Data;
  uint32_t LastUse = 0;
  uint64_t Serial = 0;  // the number of this read of the block, never reused
  TFrameRuns Runs;      // the opaque runs of the block's frames
};

struct TJmpItem {
  // Shared by the items of one file: a directory of thousands of entries
  // makes one copy of the name, not thousands.
  std::shared_ptr<const std::string> FileName;
  int32_t ActionId = 0;
  uint32_t Offset = 0;
  uint32_t Size = 0;
  std::array<uint8_t, JxaAttributeCount> Attributes{};
};

class TJmpList {
 public:
  TJmpList();
  TJmpList(const TJmpList&) = delete;
  TJmpList& operator=(const TJmpList&) = delete;

  // Reads jma\<Name>.jma and .jxa under the program folder; nothing unless
  // both exist. With Merge, an action already known takes the new file's
  // block and attributes.
  void Load(const std::string& Name, bool Merge);
  // The item of the action, null when unknown.
  const TJmpItem* Find(int32_t Action) const {
    // Asked for every layer drawn, mostly for the action asked last: told
    // apart without a call.
    if (foundItem_ && foundAction_ == Action) return foundItem_;
    return FindItem(Action);
  }
  // The cache slot holding the action's block, read now when it is not
  // cached; 0 for an unknown action. Now is the tick count of the use (a
  // caller that has just read it passes it on).
  int32_t GetActionSlot(int32_t Action, uint32_t Now = GetTickCount()) {
    // A slot holds the action its id names, so the last one found needs no
    // lookup while it still does.
    if (Action != 0 && lastSlot_ > 0 && lastSlot_ <= SlotCount &&
        Slots[size_t(lastSlot_)].ActionId == Action) {
      Slots[size_t(lastSlot_)].LastUse = Now;
      return lastSlot_;
    }
    return FindSlot(Action, Now);
  }
  void Purge(uint32_t Now = GetTickCount()) {
    if (Now - LastPurge >= JmpPurgeInterval) PurgeUnused(Now);
  }

  // What every layer drawn reads lies together, first.
  int32_t SlotCount = 0;
  uint32_t LastPurge = 0;
  std::vector<TJmpSlot> Slots;  // used from index 1

 private:
  // The last action looked up and its item, and the slot found last: a
  // crowd asks for the same action figure after figure.
  mutable int32_t foundAction_ = 0;
  int32_t lastSlot_ = 0;
  mutable const TJmpItem* foundItem_ = nullptr;

 public:
  std::string FileName;
  FileReader File;
  std::array<uint8_t, JmaHeaderSize> Header{};
  std::vector<TJmpItem> Items;

 private:
  const TJmpItem* FindItem(int32_t Action) const;
  int32_t FindSlot(int32_t Action, uint32_t Now);
  void PurgeUnused(uint32_t Now);
  std::unordered_map<int32_t, size_t> itemOfAction_;
  std::unordered_map<int32_t, int32_t> slotOfAction_;
};

// The action id of a directory name: its part before the first "." in
// decimal, 0 when that is no number.
int32_t JmaActionId(std::string_view name);
