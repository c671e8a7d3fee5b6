#include "tools/talk_writer.h"

#include "tools/body_builder.h"
#include "tools/npc_writer.h"

namespace {
void PutRecord(TBodyBuilder& out, uint16_t id, const std::string& text) {
  std::string field = text.substr(0, 254);
  out.U16(id).U8(uint8_t(field.size()));
  field.resize(254, '\0');
  out.Text(field);
}
}  // namespace

std::vector<uint8_t> TalkFile(const std::vector<TalkLine>& lines, uint16_t version,
                              const std::string& headerText) {
  TBodyBuilder out;
  PutRecord(out, version, headerText);
  for (const TalkLine& line : lines) PutRecord(out, line.id, line.text);
  return std::vector<uint8_t>(out.Bytes().begin(), out.Bytes().end());
}

std::vector<std::pair<std::string, std::string>> EmptyDialogueTables() {
  const std::vector<uint8_t> talk = TalkFile({}), npc = NpcFile({});
  return {{"Data/Talk.Dat", std::string(talk.begin(), talk.end())},
          {"Data/Npc.Dat", std::string(npc.begin(), npc.end())}};
}
