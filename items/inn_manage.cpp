/*
 * Copies generals field by field between the follower slots and the inn records, as the server's
 * answers direct. Each transfer only copies: PutGeneral leaves the follower as it was and
 * TakeGeneral leaves the record, so emptying the source is a separate step. TakeGeneral and the
 * exchange both end in RestoreGeneral, which works from a record and not from a place. A missing
 * player, a place out of range or an unknown general leaves everything unchanged.
 */
#include "items/inn_manage.h"

#include "core/body_reader.h"
#include "items/inn_fnpc_form.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"

TINNManage* InnManage = nullptr;

namespace {
constexpr uint8_t InnPlaces = 6;
constexpr size_t InnNameLimit = 14;
constexpr size_t InnListEntries = 20;
constexpr size_t InnWornSlots = 6;

bool InnPlaceInRange(uint8_t place) {
  return place >= 1 && place <= InnPlaces;
}

bool KnownNpc(uint16_t id) {
  return id != 0 && FNpc && FNpc->IndexOfId(id) != 0;
}

// Unlike the window's lookup, this also returns a slot whose Id is 0, because RestoreGeneral has
// to fill empty slots.
TFollowNpc* InnFollower(uint8_t slot) {
  if (!Player || slot < 1 || slot > 4) return nullptr;
  return Player->Followers[slot].get();
}
}  // namespace

void TINNManage::PutGeneral(uint8_t innPlace, uint8_t followerSlot) {
  TFollowNpc* f = InnFollower(followerSlot);
  // The record's id has 16 bits, so larger ids are refused before the cast; 70000 would otherwise
  // be stored as 4464.
  if (!f || !InnPlaceInRange(innPlace) || f->Id <= 0 || f->Id > 0xFFFF ||
      !KnownNpc(uint16_t(f->Id)))
    return;
  TPlayer::TInnGeneral& r = Player->InnGenerals[innPlace];
  r.Id = uint16_t(f->Id);
  r.Name = f->Name.substr(0, InnNameLimit);
  r.Hp = f->Hp;
  r.Sp = f->Sp;
  // The follower's attributes count from 1 and the record's from 0; the worn items below are
  // shifted the same way, and only their item ids are kept.
  for (size_t a = 0; a < r.Attributes.size(); ++a) r.Attributes[a] = f->Attributes[a + 1];
  r.Level = f->Level;
  r.Experience = f->Experience;
  r.Stat37 = f->Stat37;
  r.Loyalty = f->Loyalty;
  for (size_t s = 0; s < InnWornSlots; ++s) r.ItemIds[s] = f->Equipment[s + 1].ItemId;
  r.FollowerKind = f->TaskNpcKind;
  // The selection moves to the place just filled, but only if there was one; 0 must stay 0.
  if (INNFNpcForm && INNFNpcForm->SelectedInn != 0) INNFNpcForm->SelectedInn = innPlace;
}

void TINNManage::ClearGeneral(uint8_t innPlace) {
  if (Player && InnPlaceInRange(innPlace)) Player->InnGenerals[innPlace] = {};
}

void TINNManage::TakeGeneral(uint8_t innPlace, uint8_t followerSlot) {
  if (!Player || !InnPlaceInRange(innPlace)) return;
  // A copy: the record may be the one the inn clears next.
  const TPlayer::TInnGeneral record = Player->InnGenerals[innPlace];
  RestoreGeneral(record, followerSlot);
}

void TINNManage::RestoreGeneral(const TPlayer::TInnGeneral& record, uint8_t followerSlot) {
  TFollowNpc* f = InnFollower(followerSlot);
  // An empty record has id 0, which is not a known general, so nothing is overwritten by it.
  if (!f || !KnownNpc(record.Id)) return;
  // An empty slot takes the general's figure first, as a joining general does.
  if (f->Id == 0 && !Player->AddFollower(followerSlot, record.Id, false)) return;
  f->Id = record.Id;
  f->SetName(record.Name);
  f->Hp = record.Hp;
  f->Sp = record.Sp;
  for (size_t a = 0; a < record.Attributes.size(); ++a) f->Attributes[a + 1] = record.Attributes[a];
  f->Level = record.Level;
  f->Experience = record.Experience;
  f->Stat37 = record.Stat37;
  f->Loyalty = record.Loyalty;
  f->TaskNpcKind = record.FollowerKind;
  for (size_t s = 0; s < InnWornSlots; ++s) f->Equipment[s + 1].ItemId = record.ItemIds[s];
  // Comes after the level, attributes and worn items are written, so the refresh works from the
  // new general and not from the slot's former values.
  if (FNpcManage) FNpcManage->RefreshFollowerStats(followerSlot);
  if (INNFNpcForm && INNFNpcForm->SelectedFollower != 0)
    INNFNpcForm->SelectedFollower = followerSlot;
}

uint8_t TINNManage::IndexOfGeneral(uint16_t generalId) const {
  if (generalId == 0 || !Player) return 0;
  for (uint8_t p = 1; p <= InnPlaces; ++p)
    if (Player->InnGenerals[p].Id == generalId) return p;
  return 0;
}

void TINNManage::RevInnList(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  // The cap is higher than the number of places, so a place may occur more than once and the last
  // entry wins. Places that are not listed keep their records.
  for (size_t n = 0; n < InnListEntries && in.Remaining() >= 2; ++n) {
    const uint8_t place = in.U8();
    if (!InnPlaceInRange(place)) break;
    const uint16_t id = in.U16();
    const uint8_t level = in.U8();
    const uint16_t hp = in.U16();
    const std::string name = in.LText();
    // Tested only after the whole entry is read, so the next one starts at the right byte.
    if (!Player) continue;
    TPlayer::TInnGeneral& r = Player->InnGenerals[place];
    // Only these four fields arrive in the list; the others in the record keep their values.
    r.Id = id;
    r.Level = level;
    r.Hp = hp;
    r.Name = name.substr(0, InnNameLimit);
  }
}
