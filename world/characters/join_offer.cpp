// The offer an event result makes: the clicked event NPC may join the local
// player's followers.
#include "ui/fnpc_team_menu.h"
#include "world/characters/hum_manage.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

void THumManage::OfferJoin() {
  if (!ClickValid || ClickKind != PickEventNpc || !Player || !Hx_FNpcTeamMenu) return;
  const TMapNpc* npc = MapNpcAt(ClickIndex);
  if (!npc || Player->FollowerCount >= 4 || Player->FollowerIndexOfId(npc->Id) != 0) return;
  Hx_FNpcTeamMenu->OpenForJoin(ClickIndex);
}
