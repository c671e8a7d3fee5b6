/*
 * Defines the table pointers, null until they are assigned, and finds item records and names by
 * id.
 */
#include "items/tables.h"

#include <algorithm>

TFItem* FItem = nullptr;
TFMark* FMark = nullptr;
TFCompound* FCompound = nullptr;
TFBlissBag* FBlissBag = nullptr;
TFSuit* FSuit = nullptr;
TFSceneSet* FSceneSet = nullptr;
TFWeapBody* FWeapBody = nullptr;
TFRank* FRank = nullptr;
TEp_Taboo* Ep_Taboo = nullptr;
TEp_Scene* Ep_Scene = nullptr;

const TItemRecord* TFItem::Record(uint16_t itemId) const {
  const auto it = Records.find(itemId);
  return it == Records.end() ? nullptr : &it->second;
}

std::string TFItem::GetName(uint16_t itemId) const {
  const TItemRecord* r = Record(itemId);
  if (!r) return {};
  // Byte 0 is the length and the text follows; the cap of 369 keeps the copy inside the 370-byte
  // record.
  const size_t n = std::min<size_t>((*r)[0], r->size() - 1);
  return std::string(reinterpret_cast<const char*>(r->data() + 1), n);
}
