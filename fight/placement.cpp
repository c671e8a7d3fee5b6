// The placement of the combatants of the fight-start and join records: the place a new fighter
// takes, its cell, and the fighter filled from a world character, a cached player or an NPC
// record, facing the other side.
#include <memory>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "items/equip_form2.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t MirrorFigure = 1520;
constexpr uint32_t WaitNoticeMs = 2000;
constexpr uint8_t PlaceLimit = 20;

bool InGrid(uint8_t row, uint8_t column) {
  return row < FieldRows && column < FieldColumns;
}

bool OwnId(int32_t id) {
  return Player && id == Player->Id;
}

// The player a fighter belongs to: the own player for the own id, else the player of the map.
THuman* OwnerOf(int32_t ownerId) {
  if (OwnId(ownerId)) return Player;
  return HumManage ? HumManage->OnMap(ownerId) : nullptr;
}

// Whether the NPC record of a character names the figure that mirrors the fighter facing it.
bool MirrorsOpponent(const THuman& h) {
  if (!FNpc || h.Id <= 0 || h.Id > 65535) return false;
  const uint16_t id = uint16_t(h.Id);
  if (FNpc->IndexOfId(id) == 0) return false;
  TNpcRecordBytes r{};
  FNpc->GetRecord(id, r);
  return NpcRecordWord(r, 18) == MirrorFigure;
}

// A few NPC records stand for others in a fight.
int32_t FightRecordOf(int32_t id) {
  switch (id) {
    case 37006:
      return 21001;
    case 37010:
      return 37008;
    case 37011:
      return 37009;
    case 37012:
      return 37013;
    case 37014:
      return 37015;
    default:
      return id;
  }
}

// A follower's data come from its owner's follower of the record id: its name, what it wears
// and the colour of its name.
void TakeFollowerData(THuman& h, int32_t recordId, int32_t ownerId) {
  auto* owner = dynamic_cast<TBasePlayer*>(OwnerOf(ownerId));
  if (!owner) return;
  const int32_t slot = owner->FollowerIndexOfId(recordId);
  if (slot < 1 || slot > 4 || !owner->Followers[size_t(slot)]) return;
  const TFollowNpc& f = *owner->Followers[size_t(slot)];
  h.Name = f.Name.substr(0, 16);
  for (size_t s = 1; s <= 6; ++s) {
    h.Equipment[s].ItemId = f.Equipment[s].ItemId;
    h.Equipment[s].A = f.Equipment[s].A;
    h.Equipment[s].PictureIndex = f.Equipment[s].PictureIndex;
  }
  h.NameMark = f.NameColour == 0 ? 1 : 0;
}
}  // namespace

uint8_t TFightHum::SideOfRow(uint8_t row) {
  return row <= 1 ? 2 : row <= 3 ? 1 : 0;
}

void TFightHum::Place(const THuman& human, uint8_t row, uint8_t column, int32_t ownerValue,
                      bool entry, const TFightValues& values, uint8_t& mode) {
  const int32_t place = PlaceIndex();
  Assign(human);
  if (Kind != 1 && Kind != 2 && FightField && row < FieldRows && column < FieldColumns &&
      MirrorsOpponent(*this)) {
    const TFightCell& facing = FightField->Cells[size_t(3 - row)][column];
    const TFightHum* opponent =
        facing.OccupantId != 0 ? FightField->Fighter(facing.OccupantPlace) : nullptr;
    if (opponent && opponent != this) {
      // The mirror takes the looks of the fighter facing it and stays itself: the server still
      // names it by its own id and kind.
      const int32_t id = Id;
      const uint8_t kind = Kind;
      Assign(*opponent);
      Id = id;
      Kind = kind;
    }
  }
  // The stage and class belong to the character the fighter stands for, a mirror included:
  // the item rules and the information box read them.
  CartKind = human.CartKind;
  Career = human.Career;
  if (Player && Player->SiegeFlag && CityManage) {
    if (Kind == 1 || Kind == 2) {
      WarSide = CityManage->SideOf(int32_t(human.OrganId));
    } else if (Kind == 4 || Kind == 6 || (Kind >= 11 && Kind <= 13) || Kind == 15) {
      if (const THuman* owner = OwnerOf(ownerValue))
        WarSide = CityManage->SideOf(int32_t(owner->OrganId));
    }
  }
  if (mode == 5) {
    Waiting = 1;
    if (human.Kind == 1 && Px_MsgPanel)
      Px_MsgPanel->ShowMessage(cp874("โปรดรอรอบเริ่มต้นใหม่"), WaitNoticeMs);
  }
  if (mode == 100) mode = 5;
  if (Px_EquipForm2) Px_EquipForm2->ShowHuman(Player);

  Action = 16;
  Row = row;
  Column = column;
  Side = SideOfRow(row);
  if (NpcCategory == 12)
    Pose = Side == 1 ? 0 : 1;
  else
    Pose = Side == 1 ? 16 : 17;
  Present = true;
  if (FightField) FightField->OccupyCell(uint8_t(place), row, column);
  const TPoint cell = GetCellPoint();
  X = TargetX = ScreenX = cell.X;
  Y = TargetY = ScreenY = cell.Y;
  Idle = true;

  OwnerId = ownerValue;
  Hp = values.Hp;
  Sp = values.Sp;
  MaxHp = values.MaxHp;
  MaxSp = values.MaxSp;
  Level = values.Level;
  Element = values.Element;
  Commanded = 1;
  HomeState = {Action, Speed, Pose, EffectState};
  BackupState = HomeState;
  if (entry) {
    if (FightField && FightField->Attacks[size_t(place)])
      FightField->Attacks[size_t(place)]->StartSkill(5, place, 0);
  } else if (Hp == 0) {
    SetAction(26);
  }
}

uint8_t TFightField::FreePlace() const {
  for (uint8_t p = 1; p < FighterPlaces; ++p)
    if (Fighters[p] && !Fighters[p]->InUse()) return p;
  return 0;
}

uint8_t TFightField::PlaceFor(int32_t id, uint8_t kind) {
  if (PlacedCount >= PlaceLimit) {
    bool made = false;
    for (int32_t p = 0; p < FighterPlaces; ++p) {
      TFightHum* f = Fighters[size_t(p)].get();
      if (!f || !f->InUse()) continue;
      if (f->EffectState == 7) {
        f->EscapeDone();
        made = true;
      } else if (f->Exiting && Attacks[size_t(p)]) {
        Attacks[size_t(p)]->FreeCurrent();
        made = true;
      }
    }
    if (!made) return 255;
  }
  // The count only grows; it stops at its top rather than turning over to an empty field.
  if (PlacedCount < 255) ++PlacedCount;
  if (OwnId(id) && (kind == 1 || kind == 2) && Fighters[0] && !Fighters[0]->InUse()) return 0;
  const uint8_t p = FreePlace();
  return p == 0 ? 255 : p;
}

void TFightField::OccupyCell(uint8_t place, uint8_t row, uint8_t column) {
  if (!InGrid(row, column) || place >= FighterPlaces || !Fighters[place]) return;
  TFightCell& cell = Cells[row][column];
  if (cell.OccupantId != 0) cell.Shared = 1;
  cell.OccupantId = Fighters[place]->Id;
  cell.OccupantPlace = place;
}

void TFightField::PlaceHuman(const THuman& human, uint8_t row, uint8_t column, int32_t ownerValue,
                             bool entry, const TFightValues& values, uint8_t& mode) {
  // A cell off the grid places nothing.
  if (!InGrid(row, column)) return;
  const uint8_t p = PlaceFor(human.Id, human.Kind);
  if (p == 255) return;
  Fighters[p]->Place(human, row, column, ownerValue, entry, values, mode);
}

void TFightField::PlaceNpc(int32_t recordId, uint8_t row, uint8_t column, uint8_t kind,
                           int32_t ownerValue, bool entry, const TFightValues& values,
                           uint8_t& mode) {
  if (!InGrid(row, column)) return;
  const int32_t id = FightRecordOf(recordId);
  if (id <= 0) return;
  THuman npc(-1);
  // A record the NPC table lacks changes nothing of the character: the fighter stands with its
  // defaults under the id the server names it by, so that its cell holds it and it can be
  // commanded and struck.
  npc.Id = id;
  if (id <= 65535) npc.LoadNpcRecord(uint16_t(id), false);
  npc.Kind = kind;
  if (kind == 4) TakeFollowerData(npc, id, ownerValue);
  const uint8_t p = PlaceFor(npc.Id, npc.Kind);
  if (p == 255) return;
  Fighters[p]->Place(npc, row, column, ownerValue, entry, values, mode);
}

void TFightField::PlaceWorldPlayer(int32_t id, uint8_t row, uint8_t column, int32_t ownerValue,
                                   bool entry, const TFightValues& values, uint8_t& mode) {
  if (!InGrid(row, column) || !WHumManage) return;
  const uint8_t p = PlaceFor(id, 2);
  if (p == 255) return;
  THuman cached(-1);
  WHumManage->FillHuman(id, &cached);
  cached.Kind = 2;
  Fighters[p]->Place(cached, row, column, ownerValue, entry, values, mode);
}

uint8_t TFightField::FindFighter(int32_t id, uint8_t kind, uint16_t npcIndex) const {
  if (!Player || Player->FightState == 0) return 0;
  for (uint8_t p = 1; p < FighterPlaces; ++p) {
    const TFightHum* f = Fighters[p].get();
    if (f && f->InUse() && f->Id == id && f->Kind == kind && f->NpcRecordNo == npcIndex) return p;
  }
  return 0;
}
