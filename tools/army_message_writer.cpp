#include "tools/army_message_writer.h"

#include "tools/body_builder.h"

std::string ArmyInfoBody(const TArmyInfoFixture& army) {
  TBodyBuilder b(39, 2);
  b.LText(army.Name).U8(army.Deputies);
  const int32_t members = int32_t(army.Entries.size()) - 1 - army.Deputies;
  b.U8(uint8_t(army.CountByte >= 0 ? army.CountByte : members < 0 ? 0 : members));
  for (const TArmyMemberFixture& m : army.Entries) {
    b.U32(m.Id).LText(m.Name).U8(m.Level).U8(m.Element).U8(m.BodyKind).U8(m.Figure);
    b.U32(m.Look1).U32(m.Look2).U8(m.Highlight).I32(m.Merit);
    for (uint8_t r : m.Rights) b.U8(r);
  }
  b.LText(army.Declaration).Double(army.DissolveDate).Double(army.FoundingDate);
  b.U8(army.AllianceSwitch);
  return b;
}

std::string ArmyListBody(const std::vector<TArmyEntryFixture>& armies) {
  TBodyBuilder b(43, 4);
  for (const TArmyEntryFixture& a : armies)
    b.U32(a.AllianceId).U32(a.ArmyId).U32(a.LeaderId).LText(a.LeaderName).LText(a.Name).U8(a.Order);
  return b;
}
