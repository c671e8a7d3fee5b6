#pragma once
// The growth coefficients (TFormula, global FFormula, Data\Formula.Dat): one plain record of
// 235 bytes whose exponents, factors and bases drive the maximum HP and SP and the experience
// of a level.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class TFormula {
 public:
  static constexpr size_t RecordSize = 235;
  static constexpr size_t ExpExponentAt = 128, HpPerLevelAt = 152, HpAttributeAt = 160,
                          ExpAddendAt = 168, HpBaseAt = 172, SpBaseAt = 174, HpExponentAt = 176,
                          SpExponentAt = 184, SpPerLevelAt = 192, SpAttributeAt = 200;

  // Reads the record of the program folder's Data\Formula.Dat: a missing file leaves every
  // coefficient 0, a short one keeps what it held; each tells the player once.
  void LoadFromFile();
  // The same for the file's bytes, already read; a longer file gives its first record.
  void ReadRecord(const std::string& bytes);

  // The experience exponent of growth kind 0 and the experience addend of each level.
  double ExpExponent() const { return Double(ExpExponentAt); }
  uint32_t ExpAddend() const;
  // Maximum HP: the exponent of the level, the factor of the attribute points, the points of
  // each level and the base of a character never reborn.
  double HpExponent() const { return Double(HpExponentAt); }
  double HpAttribute() const { return Double(HpAttributeAt); }
  double HpPerLevel() const { return Double(HpPerLevelAt); }
  uint16_t HpBase() const { return Word(HpBaseAt); }
  // Maximum SP, likewise.
  double SpExponent() const { return Double(SpExponentAt); }
  double SpAttribute() const { return Double(SpAttributeAt); }
  double SpPerLevel() const { return Double(SpPerLevelAt); }
  uint16_t SpBase() const { return Word(SpBaseAt); }

  // The record as read; the bytes the client does not use are only kept.
  std::array<uint8_t, RecordSize> Record{};

 private:
  double Double(size_t at) const;
  uint16_t Word(size_t at) const { return uint16_t(Record[at] | Record[at + 1] << 8); }
};

extern TFormula* FFormula;
