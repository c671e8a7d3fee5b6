#pragma once
// Event packs (Data\Eve.Emg) made at test time: the index of 32-byte
// entries "<map>.eve" and one blob per map, every field little-endian and
// every text plain. Counts are written from the records' own count fields,
// so a test can write a blob its reader must refuse.
#include <cstdint>
#include <string>
#include <vector>

#include "world/events/event_objects.h"

struct EveCondition {
  TLogic logic;  // B1, B2, W1, B3, L1, B4
  uint8_t B6 = 0;
  std::array<uint8_t, 8> Data{};
  uint8_t B7 = 0;
  uint16_t W2 = 0;
  std::vector<TResult> results;
};

struct EveEvent {
  uint16_t number = 0;
  std::string name;
  int32_t L1 = 0;
  std::vector<EveCondition> conditions;
};

struct EveFightEvent {
  uint16_t Id = 0;
  std::string name;
  std::vector<TWinCondition> wins;
};

struct EveFight {
  uint16_t number = 0;
  uint8_t B1 = 0, B2 = 0, B3 = 0;
  std::vector<TEnemy> sideA;
  std::vector<TEnemy> sideB;
  std::vector<EveFightEvent> fightEvents;
};

struct EveSurface {
  uint16_t number = 0;
  uint16_t W1 = 0;
  uint8_t B1 = 0;
  uint8_t keptCount = 0;  // as the file holds it; the reader makes it anew
  uint8_t WindowKind = 0;
  std::vector<TSurfaceEntry> entries;
};

struct EveEntryPoint {
  uint16_t number = 0;
  TEntryPoint point;
};

struct EvePairRecord {
  uint16_t number = 0;
  TPairRecord pairs;  // PairCount pairs of ListA and ListB
};

struct EveBlob {
  uint16_t headerWord = 0;
  std::string title;
  std::vector<TRole> roles;  // EventCount, ExtraCount and PathLast as given
  std::vector<TGoods> goods;
  std::vector<TDoor> doors;
  std::vector<TMine> mines;
  std::vector<EveSurface> surfaces;
  std::vector<EveEntryPoint> entryPoints;
  std::vector<EvePairRecord> pairRecords;
  std::vector<EveEvent> events;
  std::vector<EveFight> fights;
};

std::string EncodeEveBlob(const EveBlob& blob);

struct EveMap {
  std::string name;  // the index entry's name, "12003.eve"
  std::string blob;  // bytes, EncodeEveBlob's or any
};

// The whole pack: the entry count, the index, then the blobs in order.
std::vector<uint8_t> EventPack(const std::vector<EveMap>& maps);
