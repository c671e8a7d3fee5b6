/*
 * Draws people in windows by overwriting the one shared figure InfoHuman and handing it to the
 * portrait routines. A caller gives a record's looks, or just a kind and an id that are looked up
 * here. Since InfoHuman is shared, its contents hold only until the next fill, so fill and draw
 * belong together.
 */
#include "social/friend_figure.h"

#include <algorithm>

#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "world/characters/human.h"
#include "world/characters/portrait_figure.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"

bool FillFigureLooks(const TRecordLooks& Looks) {
  if (!InfoHuman) return false;
  THuman& f = *InfoHuman;
  // Id 0 is not looked up and goes straight to the record's own numbers.
  const TWorldPlayer* cached =
      WHumManage && Looks.Id != 0 ? WHumManage->GetById(int32_t(Looks.Id)) : nullptr;
  if (cached) {
    f.Dyes = cached->Dyes;
    f.BodyType = cached->BodyType;
    f.LookNo = cached->LookNo;
  } else {
    TWHumManage::SplitLook(f.Dyes, int32_t(Looks.Look1), int32_t(Looks.Look2));
    f.BodyType = Looks.BodyKind;
    f.LookNo = Looks.Figure;
  }
  // No picking range reaches a figure a window draws.
  f.PickId = -2;
  return true;
}

void DrawRecordFigure(const TRecordLooks& Looks, int32_t X, int32_t Y, bool Large) {
  if (!FillFigureLooks(Looks)) return;
  THuman& f = *InfoHuman;
  f.ScreenX = f.X = X;
  f.ScreenY = f.Y = Y;
  if (Large)
    DrawLargeRolePortrait(f);
  else
    DrawRolePortrait(f);
}

namespace {
bool RecordLooksOf(uint8_t kind, uint32_t id, TRecordLooks& looks) {
  if (kind == 0) {
    // Friends are searched from slot 0, which holds the GM mailbox, army members from slot 1. The
    // upper bound is inclusive because FriendCount leaves slot 0 out.
    for (int32_t i = 0; i <= std::clamp(FriendCount, 0, MostFriends); ++i) {
      const TFriendRecord& f = FriendList[size_t(i)];
      if (f.Id != id) continue;
      looks = {f.Id, f.BodyKind, f.Figure, f.Look1, f.Look2};
      return true;
    }
    return false;
  }
  if (!OrganManage) return false;
  const int32_t count = std::clamp(OrganManage->ArmyMemberCount, 0, ArmyMemberSlots - 1);
  for (int32_t i = 1; i <= count; ++i) {
    const TArmyMember& m = OrganManage->ArmyMembers[size_t(i)];
    if (m.Id != id) continue;
    looks = {m.Id, m.BodyKind, m.Figure, m.Look1, m.Look2};
    return true;
  }
  return false;
}
}  // namespace

void DrawCorrespondentFigure(uint8_t Kind, uint32_t Id, int32_t X, int32_t Y) {
  if (!InfoHuman || Id == 0) return;
  TRecordLooks looks;
  looks.Id = Id;
  const bool cached = WHumManage && WHumManage->GetById(int32_t(Id)) != nullptr;
  // For a cached person looks carries only the id, which is enough because FillFigureLooks then
  // takes everything from the cache.
  if (cached || RecordLooksOf(Kind, Id, looks)) {
    DrawRecordFigure(looks, X, Y, true);
    return;
  }
  THuman& f = *InfoHuman;
  f.ScreenX = f.X = X;
  f.ScreenY = f.Y = Y;
  DrawLargeRolePortrait(f);
}
