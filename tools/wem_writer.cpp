#include "tools/wem_writer.h"

#include <string>

#include "tools/body_builder.h"
#include "tools/mmg_writer.h"

std::vector<uint8_t> EncodeWem(const WemRecord& r) {
  const std::string bytes = TBodyBuilder()
                                .U32(r.picture)
                                .U32(r.valueC)
                                .U32(r.baseline)
                                .U8(r.frameCount)
                                .U16(r.frameInterval)
                                .U16(r.width)
                                .U16(r.height)
                                .U8(r.alpha)
                                .U8(r.layer)
                                .Bytes();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> WemPackage(const std::vector<WemEntry>& entries) {
  std::vector<MmgMember> members;
  for (const WemEntry& e : entries)
    members.push_back({std::to_string(e.number) + ".wem", EncodeWem(e.record)});
  return MmgPackage(members);
}
