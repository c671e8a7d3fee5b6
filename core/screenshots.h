#pragma once
// Tym_CheckBmp: the check record written beside every screenshot (global
// CheckRecord, made by the main window): who took the picture and where, a
// fingerprint of its colours and the players on the map, XOR-scrambled
// with the ScreenshotKey setting. Alt+P (TForm1::GetPicAndSave2) takes the
// picture into photo\ under the program folder.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The record's layout, which is also the check file's.
constexpr size_t CheckRecordSize = 21696;
constexpr size_t CheckEntriesOffset = 84;  // entry 0, never written
constexpr size_t CheckEntrySize = 12;
constexpr int32_t MaxCheckEntries = 1800;  // entries 1..1800

// The colour sums and the two partial sums of a picture.
struct TShotFingerprint {
  uint32_t Red = 0;
  uint32_t Green = 0;
  uint32_t Blue = 0;
  uint32_t First = 0;
  uint32_t Second = 0;
};

// The rows (among 0..167) whose adjusted green goes into the first partial
// sum, and those whose adjusted blue goes into the second; a row of both
// counts for the first.
bool InFirstRowSet(int32_t row);
bool InSecondRowSet(int32_t row);

// The fingerprint of a picture of 24-bit pixels (blue, green, red), its top
// row first, rowBytes apart.
TShotFingerprint FingerprintOf(const uint8_t* pixels, int32_t width, int32_t height,
                               size_t rowBytes);

// A Windows bitmap file of 24 bits per pixel, bottom-up rows padded to four
// bytes, from pixels as FingerprintOf takes them.
std::string EncodeBmp24(const uint8_t* pixels, int32_t width, int32_t height, size_t rowBytes);

class Tym_CheckBmp {
 public:
  // Every byte zero.
  Tym_CheckBmp() = default;

  std::array<uint8_t, CheckRecordSize> Bytes{};

  void SetPlayer(int32_t id, uint16_t mapNo, int32_t x, int32_t y);
  // The network address (cut to 20 characters) and the base name (cut to 15).
  void SetTexts(const std::string& address, const std::string& baseName);
  void SetFingerprint(const TShotFingerprint& sums);
  // The count n, and entry k (1..1800): id, x, y. Entries past n keep what
  // they held.
  void SetCount(int32_t n);
  void SetEntry(int32_t k, int32_t id, int32_t x, int32_t y);

  // Every byte XOR the ScreenshotKey setting, written whole over the file;
  // false when it could not be written.
  static bool SaveToFile(const std::string& fileName, const Tym_CheckBmp& record);
};

extern Tym_CheckBmp* CheckRecord;
