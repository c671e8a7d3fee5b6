#include "items/tables.h"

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
