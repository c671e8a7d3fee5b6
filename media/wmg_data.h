#pragma once
// THx_WmgData: the directory of an .MMG package (globals GroundMmg for the
// maps and WemMmg for the ground animations). A package is a plain file
// whose directory lies at its end: Count 29-byte entries, then Count itself
// as a u16 in the last two bytes. The directory is read once; the map and
// ground-object loaders open the package themselves and seek to the offset.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/string_list.h"

constexpr int32_t WmgEntrySize = 29;
constexpr int32_t WmgNameLength = 20;

struct THx_WmgEntry {
  std::string Name;
  uint32_t Offset = 0;  // from the start of the file
  uint32_t Size = 0;
};

class THx_WmgData {
 public:
  // Reads the directory and closes the file again. A package that is
  // missing, unreadable, shorter than its count, or whose directory does not
  // fit before the count, leaves the directory empty: every lookup then
  // gives 0 and the loaders find nothing at the start of the file. All but
  // a missing one are noted as damaged, with the offset where reading stopped.
  explicit THx_WmgData(std::string FileName);
  THx_WmgData(const THx_WmgData&) = delete;
  THx_WmgData& operator=(const THx_WmgData&) = delete;

  // The offset of the first entry of that name, letter case ignored; 0
  // when there is none.
  uint32_t GetOffset(const std::string& Name) const;

  std::string Path;
  TStringList Names;  // in directory order
  std::vector<THx_WmgEntry> Entries;

 private:
  void ReadDirectory();
};

extern THx_WmgData* GroundMmg;
extern THx_WmgData* WemMmg;
