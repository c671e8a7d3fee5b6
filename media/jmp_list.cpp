#include "media/jmp_list.h"

#include <algorithm>
#include <atomic>
#include <charconv>

#include "platform/clock.h"

namespace {

// Every block read gets its own number, so that what was made from an
// earlier block in the same slot is never taken for this one's.
std::atomic<uint64_t> blockSerials{0};

uint32_t U32At(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::string SetPath(const std::string& name, const char* extension) {
  return AppPath + "jma\\" + name + extension;
}

}  // namespace

int32_t JmaActionId(std::string_view name) {
  const std::string_view number = name.substr(0, name.find('.'));
  int32_t id = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
  if (error != std::errc() || end != number.data() + number.size()) return 0;
  return id;
}

TJmpList::TJmpList() : LastPurge(GetTickCount()), Slots(1) {}

void TJmpList::Load(const std::string& Name, bool Merge) {
  const std::string jma = SetPath(Name, ".jma"), jxa = SetPath(Name, ".jxa");
  if (!FileExists(jma) || !FileExists(jxa)) return;
  File = FileReader(jma);
  FileName = jma;
  Header.fill(0);
  File.ReadAt(0, Header.data(), Header.size());
  const size_t count = size_t(Header[10]) | size_t(Header[11]) << 8;

  // A directory that claims more entries than the file holds ends with the
  // file, so no more room is made for it than the file has after its header.
  const uint64_t held = File.Size() > JmaHeaderSize ? File.Size() - JmaHeaderSize : 0;
  std::vector<uint8_t> directory(size_t(std::min<uint64_t>(count * JmaEntrySize, held)));
  directory.resize(File.ReadAt(JmaHeaderSize, directory.data(), directory.size()));
  const size_t entries = directory.size() / JmaEntrySize;
  std::vector<uint8_t> attributes;
  if (!ReadWholeFile(jxa, attributes)) attributes.clear();

  // Items may move: the item found last is looked up anew.
  foundItem_ = nullptr;
  Items.reserve(Items.size() + entries);
  itemOfAction_.reserve(itemOfAction_.size() + entries);
  const auto fileName = std::make_shared<const std::string>(jma);
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t* entry = directory.data() + i * JmaEntrySize;
    const size_t length = std::min<size_t>(entry[0], 19);
    TJmpItem item;
    item.FileName = fileName;
    item.ActionId = JmaActionId(std::string_view(reinterpret_cast<const char*>(entry + 1), length));
    item.Offset = U32At(entry + 20);
    item.Size = U32At(entry + 24);
    const size_t at = JmaHeaderSize + i * JxaAttributeCount;
    if (at < attributes.size())
      std::copy_n(attributes.begin() + ptrdiff_t(at),
                  std::min(JxaAttributeCount, attributes.size() - at), item.Attributes.begin());

    const auto known = itemOfAction_.find(item.ActionId);
    if (Merge && known != itemOfAction_.end()) {
      Items[known->second] = item;
      // A cached block of the old file is stale now.
      const auto slot = slotOfAction_.find(item.ActionId);
      if (slot != slotOfAction_.end()) {
        Slots[size_t(slot->second)] = TJmpSlot{};
        slotOfAction_.erase(slot);
      }
      continue;
    }
    if (known == itemOfAction_.end()) itemOfAction_.emplace(item.ActionId, Items.size());
    Items.push_back(std::move(item));
  }
}

const TJmpItem* TJmpList::FindItem(int32_t Action) const {
  const auto it = itemOfAction_.find(Action);
  if (it == itemOfAction_.end()) return nullptr;
  foundAction_ = Action;
  foundItem_ = &Items[it->second];
  return foundItem_;
}

int32_t TJmpList::FindSlot(int32_t Action, uint32_t Now) {
  const auto cached = slotOfAction_.find(Action);
  if (cached != slotOfAction_.end()) {
    Slots[size_t(cached->second)].LastUse = Now;
    lastSlot_ = cached->second;
    return cached->second;
  }
  // Id 0 marks a free slot, so an entry whose name is no number is never cached.
  const TJmpItem* item = Action != 0 ? Find(Action) : nullptr;
  if (!item) return 0;
  if (*item->FileName != FileName) {
    File = FileReader(*item->FileName);
    FileName = *item->FileName;
  }
  int32_t slot = 1;
  while (slot <= SlotCount && Slots[size_t(slot)].ActionId != 0) ++slot;
  if (slot > SlotCount) {
    SlotCount = slot;
    Slots.resize(size_t(SlotCount) + 1);
  }
  TJmpSlot& s = Slots[size_t(slot)];
  s.ActionId = Action;
  s.LastUse = Now;
  // A block that lies partly or wholly outside the file keeps only the bytes
  // there are.
  const uint64_t size = File.Size();
  const uint64_t wanted =
      item->Offset < size ? std::min<uint64_t>(item->Size, size - item->Offset) : 0;
  s.Data.resize(size_t(wanted));
  s.Data.resize(File.ReadAt(item->Offset, s.Data.data(), s.Data.size()));
  s.Serial = ++blockSerials;
  s.Runs.Build(s.Data);
  slotOfAction_[Action] = slot;
  lastSlot_ = slot;
  return slot;
}

void TJmpList::PurgeUnused(uint32_t Now) {
  const uint32_t now = Now;
  LastPurge = now;
  for (int32_t i = 1; i <= SlotCount; ++i) {
    TJmpSlot& s = Slots[size_t(i)];
    if (s.ActionId == 0 || TickDiff(s.LastUse, now) < JmpUnusedLimit) continue;
    slotOfAction_.erase(s.ActionId);
    s = TJmpSlot{};
  }
}
