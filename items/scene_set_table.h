#pragma once
// The scene rules (TFSceneSet, global FSceneSet, Data\SceneSet.Dat): per map
// number, the actions the map forbids and the weather it shows.
#include <cstdint>

#include "items/record_file.h"

class TFSceneSet : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 5;
  static constexpr size_t Rows = 250;
  static const TTableFile File;

  // Byte A: actions a map may forbid.
  static constexpr uint8_t NoThrowing = 0x01;
  static constexpr uint8_t NoItemUse = 0x02;
  static constexpr uint8_t NoCarpet = 0x04;
  // Byte B: fights and movement.
  static constexpr uint8_t NoRiding = 0x08;

  TFSceneSet() : TRecordTable(File) {}
  // The first row 1..RowCount of the scene, 0 when none.
  uint16_t IndexOf(uint16_t scene) const;
  // True when the scene has a row whose byte A holds every bit of the mask.
  bool IsActionBlocked(uint16_t scene, uint8_t mask) const;
  // The same on byte B.
  bool IsForbidden(uint16_t scene, uint8_t mask) const;
  // The scene's six weather flags; 0 when it has no row.
  uint8_t GetFlagsC(uint16_t scene) const;

 protected:
  void AfterRead(TRecords& records) override;

 private:
  bool Holds(uint16_t scene, size_t at, uint8_t mask) const;
};

extern TFSceneSet* FSceneSet;
