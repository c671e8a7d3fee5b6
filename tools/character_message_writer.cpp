/*
 * Writes the character messages field by field in two layouts: a short one for the local player,
 * and a longer one that LookMessage and OtherEnterMessage share, differing only in the code byte.
 */
#include "tools/character_message_writer.h"

#include "tools/body_builder.h"

namespace {
// The count is one byte, so a list must stay within 255 items to match it.
void Items(TBodyBuilder& b, const std::vector<uint16_t>& items) {
  b.U8(uint8_t(items.size()));
  for (const uint16_t item : items) b.U16(item);
}

std::string OtherLayout(uint8_t code, const TLookMessage& m) {
  TBodyBuilder b(code);
  b.I32(m.Id).U8(m.BodyType).U8(m.StatByteA).U8(m.StatByteB).U8(m.TimedFlagA).U8(m.TimedFlagC);
  b.U16(m.MapNo).U16(m.X).U16(m.Y).U8(m.LookByte).U8(m.HeadNo).U8(m.LookNo);
  b.I32(m.Group1).I32(m.Group5);
  Items(b, m.Items);
  b.U16(m.ArenaTitle).U8(m.ArenaRank).U8(m.ExtraByte).U8(m.ArenaWins).U8(m.HomeServer);
  // The name has no length and must stay the last field.
  b.U8(m.CartKind).U8(m.CartVariant).Text(m.Name);
  return b;
}
}  // namespace

// Takes the base type, so a TLookMessage passed here loses its two stat bytes and the extra byte.
std::string LocalEnterMessage(const TEnterMessage& m) {
  TBodyBuilder b(3);
  b.I32(m.Id).U8(m.BodyType).U8(m.TimedFlagA).U8(m.TimedFlagC).U16(m.MapNo).U16(m.X).U16(m.Y);
  b.U8(m.LookByte).U8(m.HeadNo).U8(m.LookNo).I32(m.Group1).I32(m.Group5);
  Items(b, m.Items);
  b.U16(m.ArenaTitle).U8(m.ArenaRank).U8(m.ArenaWins).U8(m.HomeServer);
  b.U8(m.CartKind).U8(m.CartVariant).Text(m.Name);
  return b;
}

std::string LookMessage(const TLookMessage& m) {
  return OtherLayout(4, m);
}

std::string OtherEnterMessage(const TLookMessage& m) {
  return OtherLayout(3, m);
}

std::string WalkMessage(int32_t id, uint8_t direction, uint16_t x, uint16_t y) {
  return TBodyBuilder(6, 1).I32(id).U8(direction).U16(x).U16(y);
}
