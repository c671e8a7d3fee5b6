#include "social/couple_list.h"

#include "platform/codepage.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

TPx_CoupleList* Px_CoupleList = nullptr;

void TPx_CoupleList::AddCouple(int32_t firstId, int32_t secondId) {
  if (Player && (firstId == Player->Id || secondId == Player->Id)) return;
  Couples.push_back({firstId, secondId,
                     GetWorldPlayerName(firstId) + cp874(" และ ") + GetWorldPlayerName(secondId)});
}
