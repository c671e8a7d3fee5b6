#include "media/wmg_data.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "platform/files.h"

THx_WmgData* GroundMmg = nullptr;
THx_WmgData* WemMmg = nullptr;

THx_WmgData::THx_WmgData(std::string FileName) : Path(std::move(FileName)) {
  ReadDirectory();
}

void THx_WmgData::ReadDirectory() {
  // A package that is not there is no damage; one that is there and gives
  // no directory leaves every map it holds black, and says where it ended.
  if (!EntryExists(Path)) return;
  const auto damaged = [this](uint64_t offset) { NoteDamagedFile(Path, "directory", offset); };
  // Ground.MMG holds every map: only its tail is read, never the whole file.
  const FileReader in(Path);
  if (!in.IsOpen()) return damaged(0);
  const uint64_t fileSize = in.Size();
  if (fileSize < 2) return damaged(0);

  uint8_t countBytes[2] = {};
  if (in.ReadAt(fileSize - 2, countBytes, 2) != 2) return damaged(fileSize - 2);
  const uint16_t count = TBodyReader(countBytes, sizeof countBytes).U16();
  const uint64_t directorySize = uint64_t{count} * WmgEntrySize;
  // The count itself is what lies.
  if (directorySize > fileSize - 2) return damaged(fileSize - 2);

  const uint64_t directoryAt = fileSize - 2 - directorySize;
  std::vector<uint8_t> directory(static_cast<size_t>(directorySize));
  if (in.ReadAt(directoryAt, directory.data(), directory.size()) != directory.size())
    return damaged(directoryAt);

  std::vector<THx_WmgEntry> entries;
  entries.reserve(count);
  try {
    TBodyReader reader(directory.data(), directory.size());
    for (uint16_t i = 0; i < count; ++i) {
      const uint8_t length = reader.U8();
      // The name field holds 20 characters; a longer length byte must not
      // reach into the offset behind it.
      const std::string field = reader.Block(WmgNameLength);
      THx_WmgEntry entry;
      entry.Name = field.substr(0, std::min<size_t>(length, WmgNameLength));
      entry.Offset = reader.U32();
      entry.Size = reader.U32();
      entries.push_back(std::move(entry));
    }
  } catch (const EReaderError& e) {
    return damaged(directoryAt + e.Offset());
  }
  Entries = std::move(entries);
  for (const THx_WmgEntry& entry : Entries) Names.Add(entry.Name);
}

uint32_t THx_WmgData::GetOffset(const std::string& Name) const {
  const int index = Names.IndexOf(Name);
  return index < 0 ? 0 : Entries[size_t(index)].Offset;
}
