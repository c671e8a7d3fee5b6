#pragma once
// TFWarp: the teleport destination table Data\Warp.Dat that the teleport menus read: 23-byte
// records, record 0 a header, each destination with its name, its warp id (the request's
// destination and the number of its button picture) and the task mark that unlocks it. The
// fields are stored scrambled; the reader and the file's writer share the scheme.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "items/record_file.h"

class TFWarp : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 23;
  static constexpr size_t Rows = 255;  // destinations after the header
  static constexpr size_t NameAt = 0, WarpIdAt = 11, MarkIdAt = 13, Value1At = 15, Value2At = 19;
  static constexpr size_t NameChars = 10;
  static const TTableFile File;
  // The scrambling: the ten name characters move to fixed places; each number is stored as
  // (value + 1) exclusive-or its field's key.
  static constexpr std::array<uint8_t, NameChars> NamePlaces{3, 7, 1, 9, 5, 0, 8, 2, 6, 4};
  static constexpr uint16_t WarpIdKey = 0x5A3C, MarkIdKey = 0x3C5A;
  static constexpr uint32_t Value1Key = 0x1F2E3D4C, Value2Key = 0x4C3D2E1F;

  TFWarp() : TRecordTable(File) {}
  // Destinations read, 0..255.
  uint16_t Count() const { return Records.RowCount; }
  // The fields of record r (0 for a record that was not read).
  std::string Name(size_t r) const { return Records.ShortString(r, NameAt, NameChars + 1); }
  uint16_t WarpId(size_t r) const { return Records.Word(r, WarpIdAt); }
  uint16_t MarkId(size_t r) const { return Records.Word(r, MarkIdAt); }
  uint32_t Value1(size_t r) const { return Records.Cardinal(r, Value1At); }
  uint32_t Value2(size_t r) const { return Records.Cardinal(r, Value2At); }

 protected:
  void AfterRead(TRecords& records) override;
};
