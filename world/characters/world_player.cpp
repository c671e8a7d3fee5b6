/*
 * Holds the table of cached world players and the resetting and updating of one entry. The
 * constructor goes through Reset, so a reused entry starts in the same state as a new one. SetStat
 * then changes one statistic at a time.
 */
#include "world/characters/world_player.h"

#include <algorithm>

TSlotTable<TWorldPlayer, 2101, TWHumManage> WorldPlayers;

TWorldPlayer::TWorldPlayer() {
  Reset();
}

void TWorldPlayer::Reset() {
  Id = 0;
  Name.clear();
  MapNo = 0;
  BodyType = StatByteA = StatByteB = StatByteC = StatByteD = 0;
  StatWords.fill(0);
  StatLongA = StatLongB = 0;
  StatWord215 = ValueWordA = 0;
  ArenaTitle = 0;
  ArenaRank = ArenaWins = 0;
  LookByte = HeadNo = 0;
  LookNo = 0;
  Dyes.fill(4);
  for (size_t k = 0; k < Equipment.size(); ++k) Equipment[k] = TEquip(uint8_t(k));
  ExtraByte = HomeServer = CartKind = CartVariant = 0;
}

void TWorldPlayer::SetStat(uint8_t code, int32_t value) {
  switch (code) {
    case 25:
      // Code 25 is held to the range of its field, so 70000 is stored as 65535; the codes below
      // keep the low bits, so 70000 under code 26 becomes 4464.
      StatWords[0] = uint16_t(std::clamp(value, 0, 65535));
      break;
    case 26:
      StatWords[1] = uint16_t(value);
      break;
    case 31:
      StatWords[2] = uint16_t(value);
      break;
    case 32:
      StatWords[3] = uint16_t(value);
      break;
    case 35:
      StatByteB = uint8_t(value);
      break;
    case 207:
      StatLongA = value;
      break;
    case 208:
      StatLongB = value;
      break;
    case 215:
      StatWord215 = uint16_t(value);
      break;
    default:
      break;
  }
}
