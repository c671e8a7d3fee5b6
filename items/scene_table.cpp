/*
 * Loads the scene names and finds a record by scene number and sub-number. FindIndex halves the
 * sorted rows and then scans what is left; GetRecord copies its row, and NameOf reads the name out
 * of that copy.
 */
#include "items/scene_table.h"

#include <algorithm>

TEp_Scene* Ep_Scene = nullptr;

const TTableFile TEp_Scene::File{"Scene.Dat", TTableFolder::Program, RecordSize, Rows};

namespace {
// The scene number and the 55 values are stored as they are used.
void UnscrambleScene(uint8_t*, size_t) {}

// Fewer rows than this are scanned rather than halved.
constexpr int32_t ScanRows = 14;
}  // namespace

void TEp_Scene::AfterRead(TRecords& records) {
  CheckVersion(records.Word(0, 0), Version, "Scene.dat 版本不符, 請立刻更新");
  UnscrambleRows(records, UnscrambleScene);
  // Row 0 carried the version. The search also looks at row 0, so a 1 left there could pass for
  // scene 1.
  records.SetWord(0, 0, 0);
}

uint16_t TEp_Scene::FindIndex(uint16_t scene, uint8_t subNumber) const {
  const int32_t n = Records.RowCount;
  int32_t lo = 0, hi = n;
  for (int32_t round = 0; round <= n && hi - lo >= ScanRows; ++round) {
    const int32_t mid = lo + (hi - lo) / 2;
    const uint16_t s = Records.Word(size_t(mid), 0);
    if (s < scene) {
      lo = mid + 1;
    } else if (s > scene) {
      hi = mid - 1;
    } else if (Records.Byte(size_t(mid), 2) == subNumber) {
      return uint16_t(mid);
    } else {
      // The scene is right but its sub-numbers are unsorted, so halving must stop. No row of this
      // scene has been cut off from lo..hi, and the scan below finds the pair.
      break;
    }
  }
  for (int32_t i = std::max(lo, 0); i <= hi; ++i)
    if (Records.Word(size_t(i), 0) == scene && Records.Byte(size_t(i), 2) == subNumber)
      return uint16_t(i);
  return 0;
}

void TEp_Scene::GetRecord(uint16_t scene, uint8_t subNumber, TRecord& record) const {
  record.fill(0);
  if (const uint16_t row = FindIndex(scene, subNumber))
    std::copy_n(Records.Record(row), RecordSize, record.begin());
}

std::string TEp_Scene::NameOf(const TRecord& record) {
  // Byte 3 is the length: 25 is cut to 20, and a zeroed record gives an empty name.
  const size_t n = std::min<size_t>(record[3], 20);
  return std::string(reinterpret_cast<const char*>(record.data() + 4), n);
}
