#include "social/couple_list.h"

#include "platform/codepage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

TPx_CoupleList* Px_CoupleList = nullptr;

namespace {
std::string CachedName(int32_t id) {
  const TWorldPlayer* p = WHumManage ? WHumManage->GetById(id) : nullptr;
  return p ? p->Name : std::string();
}
}  // namespace

void TPx_CoupleList::AddCouple(int32_t firstId, int32_t secondId) {
  if (Player && (firstId == Player->Id || secondId == Player->Id)) return;
  Couples.push_back(
      {firstId, secondId, CachedName(firstId) + cp874(" และ ") + CachedName(secondId)});
}
