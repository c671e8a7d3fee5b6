// The local player's task items and task marks.
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "items/mark_table.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
constexpr int32_t MaxTaskItemCount = 255;
// The marks of collecting tasks, whose start and end the panel tells.
constexpr uint16_t CollectingMarkIds[] = {10007, 10674, 10578, 10753, 10755, 11698, 12031};
constexpr uint32_t CancelNoticeMs = 2000;
constexpr uint32_t CancelNoticeInFightMs = 1;
constexpr size_t TaskItemEntrySize = 4;
constexpr size_t MarkByteEntrySize = 3;

// The list holds record ids, not mark numbers, so the number is first turned into its record and
// the id read from there. Without the mark table no mark counts as collecting, and SetMark then
// shows no notice.
bool IsCollectingMark(uint16_t mark) {
  if (!FMark) return false;
  const uint16_t record = FMark->IndexOfMarkNo(mark);
  const uint16_t id = FMark->Records.Word(record, TFMark::IdAt);
  for (uint16_t collecting : CollectingMarkIds)
    if (id == collecting) return true;
  return false;
}

// Entries that start after the sub-code and end inside the body.
size_t EntriesAfterSubCode(const std::string& data, size_t entrySize) {
  // Ten bytes with entries of four give (10 - 1) / 4 = 2, and the odd byte is ignored. The size is
  // tested first because size() - 1 would wrap on empty data.
  return data.size() > 1 ? (data.size() - 1) / entrySize : 0;
}
}  // namespace

// Entries count from 1, so 0 can mean "not found". Searching for id 0 finds the first free entry,
// which FreeTaskEntry relies on.
int32_t TPlayer::IndexOfTaskItem(uint16_t id) const {
  for (size_t k = 1; k <= TaskItemEntries; ++k)
    if (TaskItems[k].Id == id) return int32_t(k);
  return 0;
}

int32_t TPlayer::FreeTaskEntry() const {
  if (TaskItemCount >= TaskItemEntries) return 0;
  return IndexOfTaskItem(0);
}

int32_t TPlayer::AddTaskItem(uint16_t id, uint8_t count) {
  // Id 0 marks a free entry; let through, it would match one and raise the count of an item that
  // does not exist.
  if (id == 0) return 0;
  if (const int32_t k = IndexOfTaskItem(id)) {
    TTaskItem& entry = TaskItems[size_t(k)];
    // All or nothing: 250 held and 10 more are refused, not capped at 255. The sum is an int, so
    // the test sees 260 and not a wrapped byte.
    if (entry.Count + count > MaxTaskItemCount) return 0;
    entry.Count = uint8_t(entry.Count + count);
    TaskItemsChanged = 1;
    return k;
  }
  const int32_t k = FreeTaskEntry();
  if (k == 0) return 0;
  TaskItems[size_t(k)] = {id, count};
  ++TaskItemCount;
  TaskItemsChanged = 1;
  return k;
}

int32_t TPlayer::RemoveTaskItem(uint16_t id, uint8_t count) {
  if (id == 0) return 0;
  const int32_t k = IndexOfTaskItem(id);
  if (k == 0) return 0;
  TTaskItem& entry = TaskItems[size_t(k)];
  // Taking more than the entry holds changes nothing, so the subtraction below cannot go under 0.
  if (entry.Count < count) return 0;
  entry.Count = uint8_t(entry.Count - count);
  if (entry.Count == 0) {
    // Setting the id back to 0 frees the entry. The others are not moved up, so their indexes stay
    // valid.
    entry = {};
    if (TaskItemCount > 0) --TaskItemCount;
  }
  TaskItemsChanged = 1;
  return k;
}

// Drops the item whatever its count is, where RemoveTaskItem takes away a given number.
int32_t TPlayer::ClearTaskItem(uint16_t id) {
  if (id == 0) return 0;
  const int32_t k = IndexOfTaskItem(id);
  if (k == 0) return 0;
  TaskItems[size_t(k)] = {};
  if (TaskItemCount > 0) --TaskItemCount;
  TaskItemsChanged = 1;
  return k;
}

uint8_t TPlayer::GetMark(uint16_t mark) const {
  if (mark < 1 || mark > MarkCount) return 0;
  // Marks count from 1 and fill bytes from index 1: mark 8 is the top bit of byte 1, and mark 10
  // is in byte (10 + 7) / 8 = 2 at bit 9 % 8 = 1. SetMark must use the same sums.
  const size_t byte = (mark + 7) / 8;
  return (MarkBits[byte] >> ((mark - 1) % 8)) & 1;
}

void TPlayer::SetMark(uint16_t mark, uint8_t value) {
  if (mark < 1 || mark > MarkCount) return;
  // Read before the bit is written, as the notice depends on the change: setting a set mark to 1
  // or a clear one to 0 tells nothing.
  const uint8_t old = GetMark(mark);
  const uint8_t now = value == 1 ? 1 : 0;
  if (IsCollectingMark(mark) && Px_MsgPanel) {
    if (old < value)
      Px_MsgPanel->ShowMessage(cp874("คอมพิวเตอร์กำลังรวบรวม....."), 0);
    else if (old > value)
      Px_MsgPanel->ShowMessage(cp874("กำลังยกเลิกรวบรวม....."),
                               int32_t(FightState != 0 ? CancelNoticeInFightMs : CancelNoticeMs));
  }
  const size_t byte = (mark + 7) / 8;
  const uint8_t bit = uint8_t(1u << ((mark - 1) % 8));
  // Changes this one bit and keeps the other seven marks of the byte.
  MarkBits[byte] = now ? uint8_t(MarkBits[byte] | bit) : uint8_t(MarkBits[byte] & ~bit);
  MarksChanged = 1;
}

void TPlayer::ReceiveTaskItems(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const size_t count = EntriesAfterSubCode(data, TaskItemEntrySize);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t k = in.U8();
    const uint16_t id = in.U16();
    const uint8_t n = in.U8();
    if (k < 1 || k > TaskItemEntries) continue;
    TaskItems[k] = {id, n};
    ++TaskItemCount;
  }
  TaskItemsChanged = 1;
}

// Replaces whole bytes, eight marks at a time, and shows no collecting notices as SetMark would.
// Byte 2 with value 3 sets marks 9 and 10 and clears 11 to 16.
void TPlayer::ReceiveMarkBytes(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const size_t count = EntriesAfterSubCode(data, MarkByteEntrySize);
  for (size_t i = 0; i < count; ++i) {
    const uint16_t byte = in.U16();
    const uint8_t value = in.U8();
    if (byte < 1 || byte >= MarkBits.size()) continue;
    MarkBits[byte] = value;
  }
  MarksChanged = 1;
}
