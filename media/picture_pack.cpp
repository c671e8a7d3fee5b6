/*
 * Opens pack files, reads their directories into memory and fetches single members by name. The
 * TPx_MrgData constructor checks and parses the whole directory once, and Read then finds an entry
 * there and goes back to the file only for that member's bytes. TMrgDataList holds several packs
 * and lets a later one override an earlier one that has the same name. Name comparisons go through
 * Folded, so equality and ordering agree on letter case.
 */
#include "media/picture_pack.h"

#include <algorithm>
#include <stdexcept>

#include "core/body_reader.h"
#include "platform/files.h"

namespace {

unsigned char Folded(char c) {
  // Through unsigned char, bytes above 127 stay positive, so they compare by byte value and are
  // never folded.
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

}  // namespace

bool SamePictureName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Folded(a[i]) != Folded(b[i])) return false;
  return true;
}

bool TPictureNameLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

uint8_t PackKindOfFile(const std::string& fileName) {
  const std::string ext = ExtractFileExt(fileName);
  if (SamePictureName(ext, ".bmg")) return PackKindBitmap;
  if (SamePictureName(ext, ".jmg")) return PackKindJpeg;
  if (SamePictureName(ext, ".tmg")) return PackKindTga;
  return PackKindBitmap;
}

TPx_MrgData::TPx_MrgData(const std::string& FileName) : PackFile(FileName) {
  if (!PackFile.IsOpen()) throw EFileError("Cannot open file \"" + FileName + "\"");
  fileSize_ = PackFile.Size();

  // The count, then the whole directory in one read; a count that promises
  // more entries than the file holds ends the reading before anything is
  // taken from it.
  const size_t head = size_t(std::min<uint64_t>(fileSize_, 2));
  std::string bytes(head, '\0');
  const size_t headRead = PackFile.ReadAt(0, bytes.data(), head);
  TBodyReader countReader(std::string_view(bytes.data(), headRead));
  const uint16_t count = countReader.U16();
  const size_t wanted = size_t(count) * PackEntrySize;
  const size_t available = size_t(std::min<uint64_t>(fileSize_ - 2, wanted));
  std::string directory(available, '\0');
  // With a count of 3 the directory needs 96 bytes; a file of 50 bytes offers only 48 and is
  // refused here, before Entries is sized.
  if (PackFile.ReadAt(head, directory.data(), available) < wanted)
    throw EReaderError(2, wanted, size_t(fileSize_));

  TBodyReader reader(directory);
  Entries.resize(count);
  for (TMrgEntry& entry : Entries) {
    const size_t start = reader.Offset();
    const uint8_t length = reader.U8();
    entry.Name = reader.Block(std::min<size_t>(length, PackNameLimit));
    // The name field fills 24 bytes whatever the length byte says: "a.bmp" uses 1 + 5, so 18 are
    // skipped to reach the offset.
    reader.Skip(start + 24 - reader.Offset());
    entry.Offset = reader.U32();
    entry.Size = reader.U32();
    Names.Add(entry.Name);
  }
  Kind = PackKindOfFile(FileName);
}

bool TPx_MrgData::Read(const std::string& Name, std::vector<uint8_t>& Target) {
  static const char* const extensions[] = {".bmp", ".jpg", ".tga"};
  const std::string key = Name + extensions[Kind <= PackKindTga ? Kind : 0];
  const auto found = std::find_if(Entries.begin(), Entries.end(),
                                  [&](const TMrgEntry& e) { return SamePictureName(e.Name, key); });
  if (found == Entries.end()) return false;
  const TMrgEntry& entry = *found;
  // The sum is taken in 64 bits, as offset 0xFFFFFFF0 plus size 0x20 would wrap to 16 and pass.
  if (uint64_t(entry.Offset) + entry.Size > fileSize_)
    throw EReaderError(entry.Offset, entry.Size, size_t(fileSize_));
  std::vector<uint8_t> bytes(entry.Size);
  const size_t got = PackFile.ReadAt(entry.Offset, bytes.data(), entry.Size);
  if (got != entry.Size) throw EReaderError(entry.Offset + got, entry.Size, size_t(fileSize_));
  // Handed over only after a full read, so a throw also leaves Target untouched.
  Target = std::move(bytes);
  return true;
}

void TMrgDataList::AddPack(const std::string& FileName) {
  // The pack is built before the list grows, so a constructor that throws leaves the list
  // unchanged.
  packs_.push_back(std::make_unique<TPx_MrgData>(FileName));
}

TPx_MrgData& TMrgDataList::GetPack(int Index) const {
  if (Index < 0 || Index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
  return *packs_[size_t(Index)];
}

bool TMrgDataList::Search(const std::string& Name, std::vector<uint8_t>& Target) const {
  for (auto pack = packs_.rbegin(); pack != packs_.rend(); ++pack)
    if ((*pack)->Read(Name, Target)) return true;
  return false;
}
