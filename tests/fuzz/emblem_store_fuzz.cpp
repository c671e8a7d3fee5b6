// Arbitrary bytes as a server's army emblem file (user\Server<n>\AllOrgEnsign.dat), read when the
// emblem list arrives: the list names the armies of the file's first records, in versions the
// input chooses, and one the file lacks. The list keeps exactly its armies, a record takes only
// the pixels of a whole file record, and nothing is read outside the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/cross_server.h"
#include "platform/files.h"
#include "social/organ_manage.h"
#include "tests/fuzz/served_file.h"
#include "tools/body_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (SetAppPath(FuzzFolder), ServerNo = 7, true);
  (void)ready;
  static TServedFile file(FuzzFolder + "user/Server7/AllOrgEnsign.dat");
  static THx_OrganManage organ;
  OrganManage = &organ;
  file.Serve(data, size);
  const auto at = [&](size_t i) { return i < size ? data[i] : uint8_t(0); };
  // The armies of the first four records, each version as the record has it or one more.
  TBodyBuilder list(39, 31);
  size_t listed = 0;
  for (size_t r = 0; r < 4 && r * EmblemRecordSize + 4 <= size; ++r, ++listed) {
    const size_t base = r * EmblemRecordSize;
    const uint32_t id = uint32_t(at(base)) | uint32_t(at(base + 1)) << 8 |
                        uint32_t(at(base + 2)) << 16 | uint32_t(at(base + 3)) << 24;
    list.U32(id).U8(uint8_t(at(base + 292) + (at(base + 4) & 1)));
  }
  list.U32(0xFFFFFFFEu).U8(1);
  ++listed;
  const std::string& body = list;
  OrganManage->RevEmblemList(body.substr(1));
  if (OrganManage->Emblems.size() != listed) __builtin_trap();
  const size_t wholeRecords = size / EmblemRecordSize;
  for (const TEmblemRecord& r : OrganManage->Emblems) {
    if (THx_OrganManage::IsBlankEmblem(r.Pixels)) continue;
    // Filled pixels come from a whole record of the file with the army's id.
    bool found = false;
    for (size_t k = 0; k < wholeRecords && !found; ++k) {
      const uint8_t* rec = data + k * EmblemRecordSize;
      const uint32_t id = uint32_t(rec[0]) | uint32_t(rec[1]) << 8 | uint32_t(rec[2]) << 16 |
                          uint32_t(rec[3]) << 24;
      found = id == r.ArmyId && rec[292] == r.Version &&
              std::equal(r.Pixels.begin(), r.Pixels.end(), rec + 4);
    }
    if (!found) __builtin_trap();
  }
  OrganManage = nullptr;
  return 0;
}
