#pragma once
// Picture packs: one file holding many whole picture files (BMP, JPEG or TGA)
// behind a directory of names, and the list of the packs of one kind that the
// picture store searches from the last registered to the first.
//
// Pack file, little-endian: a u16 count, then count entries of 32 bytes (a
// length-prefixed name of at most 23 characters with its extension, the u32
// offset of the member from the start of the file, the u32 size of the
// member), then the members wherever the entries say.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/string_list.h"

// Picture names are compared without regard to ASCII letter case, everywhere
// in the store and its packs.
bool SamePictureName(const std::string& a, const std::string& b);
struct TPictureNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

constexpr uint8_t PackKindBitmap = 0;
constexpr uint8_t PackKindJpeg = 1;
constexpr uint8_t PackKindTga = 2;
constexpr int32_t PackEntrySize = 32;
constexpr int32_t PackNameLimit = 23;

// The kind a pack file's extension gives: ".bMg" 0, ".jMg" 1, ".TMg" 2, in
// any letter case; any other extension 0.
uint8_t PackKindOfFile(const std::string& fileName);

struct TMrgEntry {
  std::string Name;
  uint32_t Offset = 0;
  uint32_t Size = 0;
};

class TPx_MrgData {
 public:
  // Opens the pack and reads its directory. A file that cannot be opened
  // throws EFileError; a directory that runs past the end of the file
  // throws EReaderError.
  explicit TPx_MrgData(const std::string& FileName);
  TPx_MrgData(const TPx_MrgData&) = delete;
  TPx_MrgData& operator=(const TPx_MrgData&) = delete;

  // The member Name plus the kind's extension, the first entry of that name
  // in directory order. False, Target unchanged, when the pack has none; an
  // entry that points past the end of the file throws EReaderError.
  bool Read(const std::string& Name, std::vector<uint8_t>& Target);

  TStringList Names;
  FileReader PackFile;
  std::vector<TMrgEntry> Entries;
  uint8_t Kind = PackKindBitmap;

 private:
  uint64_t fileSize_ = 0;
};

// The packs of one kind in registration order; it owns them.
class TMrgDataList {
 public:
  TMrgDataList() = default;
  TMrgDataList(const TMrgDataList&) = delete;
  TMrgDataList& operator=(const TMrgDataList&) = delete;

  void AddPack(const std::string& FileName);
  // Throws std::out_of_range for an index outside the list.
  TPx_MrgData& GetPack(int Index) const;
  int Count() const { return int(packs_.size()); }
  void Clear() { packs_.clear(); }

  // Asks the packs from the last registered to the first; the first that
  // holds the name supplies the bytes.
  bool Search(const std::string& Name, std::vector<uint8_t>& Target) const;

 private:
  std::vector<std::unique_ptr<TPx_MrgData>> packs_;
};
