/*
 * Applies the server's fight messages to the battlefield and keeps track of the fighter under the
 * cursor and the clicked one. StartFight creates the shared FightField and fills it from the
 * message's records; many later messages find their fighter by its cell through CellFighter and
 * change it in place. EndOwnFight takes the fight's windows down and, for a watcher, starts the
 * transition whose callback is CloseFightField. That method frees the field and sets
 * FCtrl->DispatchHold back to 0, which releases the messages held during the wipe.
 */
#include "fight/fight_manage.h"

#include <array>
#include <string>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/action_list_menu.h"
#include "fight/attack.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_form.h"
#include "fight/fight_hum.h"
#include "fight/pose_list_menu.h"
#include "fight/seal.h"
#include "fight/skill_list_menu.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/mini_skill_form.h"
#include "hud/npc_skill_form.h"
#include "hud/team_form.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "social/child_skill_form.h"
#include "ui/short_msg_panel.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

TFightManage* FightManage = nullptr;

namespace {
// The combatant records of 11/250 and 11/5, and the entries of the messages that list several.
constexpr size_t CombatantSize = 24;
// One byte less than a start record, as the mode byte is absent: 1 + 4 + 2 + 4 + 1 + 1 + 4 * 2 + 1
// + 1 = 23. Each entry size here must equal the bytes its reader takes, or the second entry and
// those after it are read from the wrong offset.
constexpr size_t JoinSize = 23;
constexpr size_t FightStateSize = 8;
constexpr size_t MapNpcFightSize = 13;
constexpr size_t AttributeSize = 7;
// A row or column of 255 means the record has no cell.
constexpr uint8_t NotPlaced = 255;
constexpr uint8_t ActionPrayer = 59;
constexpr uint8_t ActionReady = 16;
constexpr uint16_t ExitEffect = 6;
// Started on all five status holders of a place when its fighter leaves, see ClearHolders.
constexpr uint16_t ClearStatus = 11;
constexpr uint8_t EscapeState = 7;
constexpr uint8_t FallState = 8;
constexpr uint8_t WatchMode = 4;
constexpr uint8_t WatchCursor = 3;
// From this many placed fighters on, a leaving fighter is removed at once instead of playing the
// exit effect.
constexpr uint8_t PlacesBeforeRefusal = 20;
constexpr uint8_t HpStat = 25;
constexpr int32_t RefusalMs = 1000;
constexpr int32_t TauntMs = 2000;

// A record as the server lists it; Mode is only on the wire of 11/250.
TCombatantRecord ReadCombatant(TBodyReader& in, bool withMode) {
  TCombatantRecord r;
  // The flag has to match the message: reading a mode byte from a join record would shift the
  // fields after it by one byte. Without it Mode stays 0 until SupportRoleInfo fills it in.
  if (withMode) r.Mode = in.U8();
  r.Kind = in.U8();
  r.Id = in.I32();
  r.NpcIndex = in.U16();
  r.OwnerValue = in.I32();
  r.Row = in.U8();
  r.Column = in.U8();
  r.MaxHp = in.U16();
  r.MaxSp = in.U16();
  r.Hp = in.U16();
  r.Sp = in.U16();
  r.Level = in.U8();
  r.Element = in.U8();
  return r;
}

// The values are matched to TFightValues by position, so the order here must follow the order of
// its fields.
TFightValues ValuesOf(const TCombatantRecord& r) {
  return {r.MaxHp, r.MaxSp, r.Hp, r.Sp, r.Level, r.Element};
}

// A fighter stands on a cell of the grid; a record naming none is left unplaced.
bool OnGrid(const TCombatantRecord& r) {
  return r.Row < FieldRows && r.Column < FieldColumns;
}

bool IsOwn(int32_t id) {
  return Player && id == Player->Id;
}

// Slot 0 counts as not found, so a result is given for slots from 1 up.
TPlayers* KnownPlayer(int32_t id) {
  if (!HumManage) return nullptr;
  const int32_t slot = HumManage->IndexOfId(id);
  return slot > 0 ? Players[size_t(slot)] : nullptr;
}

bool CachedPlayer(int32_t id) {
  return WHumManage && WHumManage->IndexOfId(id) > 0;
}

TMapNpc* MapNpcAt(uint16_t index) {
  return index < MapNpcs.size() ? MapNpcs[index] : nullptr;
}

// How many whole entries of a size follow a body offset.
size_t EntriesAfter(const std::string& data, size_t offset, size_t size) {
  // Body offsets run one ahead of the string, whose first byte is offset 1. With 51 bytes of data,
  // entries of 24 from offset 4 give (52 - 4) / 24 = 2; an incomplete entry at the end is dropped
  // by the division, and a body that stops before the offset gives 0 instead of an unsigned wrap.
  const size_t bodySize = data.size() + 1;
  return bodySize > offset ? (bodySize - offset) / size : 0;
}

// The fighter of a message's cell (body offsets at, at + 1); null without a field or for an
// empty cell.
TFightHum* CellFighter(const std::string& data, size_t at) {
  if (!FightField) return nullptr;
  TBodyReader in = BodyAt(data, at);
  const uint8_t row = in.U8();
  const uint8_t column = in.U8();
  return FightField->FighterOn(row, column);
}

// Needs a live FightField and a place taken from one of its fighters, since neither is tested
// here. The five holder arrays share the same place index.
void ClearHolders(int32_t place) {
  const size_t p = size_t(place);
  FightField->Seals[p]->Start(ClearStatus);
  FightField->Varies[p]->Start(ClearStatus);
  FightField->Faints[p]->Start(ClearStatus);
  FightField->Specs[p]->Start(ClearStatus);
  FightField->Strongs[p]->Start(ClearStatus);
}

void HideManagedWindow(TPx_GrBasic* form) {
  if (form && form->Visible) form->Hide();
}
}  // namespace

void TFightManage::SetCursorFighter(int32_t place) {
  SetFighterRef(CursorFighter, place);
}

void TFightManage::SetClickedFighter(int32_t place) {
  SetFighterRef(ClickedFighter, place);
}

// A negative place clears the reference but leaves LastPlace, so the place last pointed at can
// still be read. After a valid place, Place and LastPlace are equal.
void TFightManage::SetFighterRef(TFighterRef& ref, int32_t place) {
  ref.Place = place;
  if (place < 0) {
    ref.Valid = 0;
    ref.FighterKind = 0;
    return;
  }
  ref.Valid = 1;
  ref.LastPlace = place;
  // A place past the field keeps the kind it had.
  if (const TFightHum* f = FightField ? FightField->Fighter(place) : nullptr)
    ref.FighterKind = f->Kind;
}

void TFightManage::ClickCursorFighter() {
  if (TFightHum* f = TakeCursorFighter()) f->Click();
}

void TFightManage::DoubleClickCursorFighter() {
  if (TFightHum* f = TakeCursorFighter()) f->DoubleClick();
}

// The old clicked fighter is dropped first, so a click on empty ground leaves no earlier target
// behind. The cursor's reference is copied whole, and the fighter is looked up afresh because it
// may have left since the cursor was set.
TFightHum* TFightManage::TakeCursorFighter() {
  SetClickedFighter(-1);
  if (CursorFighter.Valid != 1) return nullptr;
  ClickedFighter = CursorFighter;
  if (ClickedFighter.FighterKind == 0 || !FightField) return nullptr;
  return FightField->Fighter(ClickedFighter.LastPlace);
}

// Byte 2 is the field type, byte 3 the fight kind, and the records of 24 bytes begin at offset 4.
// The own player's kind 2 record goes through PlaceOwnRecord, which also sets the fight state and
// the hold; the rest, an own record of kind 9 included, go through PlaceRecord.
void TFightManage::StartFight(const std::string& data) {
  // A second start while a fight runs would leave the running field's entry wipe and its
  // callback behind; the fight on screen goes on and the second start is dropped.
  if (FightField) {
    AddMemoLine("Error: FightManage.StartFight");
    return;
  }
  TBodyReader head = BodyAt(data, 2);
  const uint8_t fieldType = head.U8();
  const uint8_t fightKind = head.U8();
  FightField = new TFightField(fieldType, fightKind);

  const size_t count = EntriesAfter(data, 4, CombatantSize);
  for (size_t i = 0; i < count; ++i) {
    TBodyReader in = BodyAt(data, 4 + CombatantSize * i);
    TCombatantRecord r = ReadCombatant(in, true);
    // Tested for each record, so that a field closed during the previous placement ends the loop.
    if (!FightField) return;
    if (r.Kind == 2 && IsOwn(r.Id)) {
      PlaceOwnRecord(r);
    } else {
      PlaceRecord(r, false);
    }
  }
  if (!Player || !FightField) return;
  // A watcher's own figure at place 0 is made invisible, and HideHumans is set here too because
  // PlaceOwnRecord sets it just for a record with a cell. The status bar is switched to the fight
  // for participants, not for watchers.
  if (Player->FightState == WatchMode) {
    if (TFightHum* own = FightField->Fighter(0)) own->Visible = 0;
    FCtrl->HideHumans = 1;
  } else if (Px_MainStatus) {
    Px_MainStatus->SetInFight(true);
  }
}

// The record is taken by reference because placing may change its mode, for example from 100 to 5.
// FightState is therefore copied from it after the placement and not before.
void TFightManage::PlaceOwnRecord(TCombatantRecord& r) {
  // Modes 2 and 5 end a prayer before the figure is placed, so that it does not enter the field in
  // the prayer action.
  if ((r.Mode == 2 || r.Mode == 5) && Player->Action == ActionPrayer) Player->DoAction(ActStand);
  if (r.Row != NotPlaced && r.Column != NotPlaced && OnGrid(r)) {
    FCtrl->HideHumans = 1;
    FightField->PlaceHuman(*Player, r.Row, r.Column, 0, true, ValuesOf(r), r.Mode);
  }
  Player->FightState = r.Mode;
  // A watched fight, and the fights the server names 7, count no fight of the timed states.
  if (r.Mode == WatchMode || r.Mode == 7) Player->AutoPillSkip = 1;
  if (Player->FightState == WatchMode) {
    InspectMode = 1;
    if (MouseInfo) MouseInfo->SetWorldCursor(WatchCursor);
  }
  // Nothing more is dispatched until the field's entry wipe has ended.
  FCtrl->DispatchHold = 2;
}

// Chooses the placement by the record's kind: 2 and 9 are players, 3 is a map NPC found by index,
// and the listed others are built by PlaceNpc from their id. Records off the grid and unknown
// kinds are dropped without a message.
void TFightManage::PlaceRecord(TCombatantRecord& r, bool joining) {
  if (!OnGrid(r)) return;
  const TFightValues values = ValuesOf(r);
  switch (r.Kind) {
    case 2:
    case 9: {
      // The own player is placed straight from Player, without the lookup among the known players,
      // and keeps its owner value.
      if (r.Kind == 9 && IsOwn(r.Id)) {
        FightField->PlaceHuman(*Player, r.Row, r.Column, r.OwnerValue, true, values, r.Mode);
        return;
      }
      // A player of the second form brings its owner value along; neither joins with its
      // entry run.
      const int32_t owner = r.Kind == 9 ? r.OwnerValue : 0;
      const bool entry = joining && r.Kind == 2;
      if (TPlayers* p = KnownPlayer(r.Id)) {
        FightField->PlaceHuman(*p, r.Row, r.Column, owner, entry, values, r.Mode);
      } else if (CachedPlayer(r.Id)) {
        // A player found just in the world cache is placed by id, with owner 0 and no entry run,
        // even when the record joins a running fight.
        FightField->PlaceWorldPlayer(r.Id, r.Row, r.Column, 0, false, values, r.Mode);
      }
      return;
    }
    case 3:
      if (TMapNpc* npc = MapNpcAt(r.NpcIndex))
        FightField->PlaceHuman(*npc, r.Row, r.Column, 0, joining, values, r.Mode);
      return;
    case 4:
    case 14:
      // Kinds 4 and 14 pass true where the kinds below pass joining, so they get the entry run at
      // fight start as well.
      FightField->PlaceNpc(r.Id, r.Row, r.Column, r.Kind, r.OwnerValue, true, values, r.Mode);
      return;
    case 6:
    case 7:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 18:
      FightField->PlaceNpc(r.Id, r.Row, r.Column, r.Kind, r.OwnerValue, joining, values, r.Mode);
      return;
    default:
      return;
  }
}

// Byte 2 holds one mode for all records, which follow from offset 3 in 23 bytes each. Joining
// needs a field that StartFight has already made; without one the message is logged and dropped.
void TFightManage::SupportRoleInfo(const std::string& data) {
  if (!FightField) {
    AddMemoLine("Error: FightManage.SupportRoleInfo");
    return;
  }
  const uint8_t mode = BodyAt(data, 2).U8();
  const size_t count = EntriesAfter(data, 3, JoinSize);
  for (size_t i = 0; i < count && FightField; ++i) {
    TBodyReader in = BodyAt(data, 3 + JoinSize * i);
    TCombatantRecord r = ReadCombatant(in, false);
    // Each record starts from the message's mode: a 100 turned into 5 by one placement is no
    // wait for the next.
    r.Mode = mode;
    // The own player joins only in its second form; as kind 2 it is looked up as any player.
    if (r.Kind == 9 && IsOwn(r.Id) && (r.Row == NotPlaced || r.Column == NotPlaced)) continue;
    PlaceRecord(r, true);
  }
}

// A nonzero index names an NPC character, whose id must match too, so that a slot since taken by
// another NPC is left alone. With index 0 the id is a player's: the own one ends its fight,
// another one gets its state cleared and, if it stands on the field being shown, plays the exit
// effect.
void TFightManage::RevFightEnd(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const uint16_t npcIndex = in.U16();
  if (npcIndex != 0) {
    if (TGarNpc* npc = NpcHumans[npcIndex]; npc && npc->Id == id) npc->FightState = 0;
    return;
  }
  if (IsOwn(id)) {
    if (Player->FightState != 0) EndOwnFight();
    return;
  }
  if (TPlayers* p = KnownPlayer(id)) {
    p->FightState = 0;
    if (Player && Player->FightState != 0 && FightField) {
      const uint8_t place = FightField->FindFighter(id, 2, npcIndex);
      // FindFighter's 0 is taken as not found, so place 0 never gets the exit effect from here.
      if (place != 0) FightField->Attacks[place]->StartSkill(ExitEffect, place, 0);
    }
  }
}

// A fighter just loses the bars and menus here: the field and its FightState stay as they are. A
// watcher has no results to wait for, so its state is cleared and the exit transition started at
// once.
void TFightManage::EndOwnFight() {
  // Kept in a local because FightState is set to 0 further down.
  const bool watching = Player->FightState == WatchMode;
  if (!watching) {
    if (Px_MainStatus) Px_MainStatus->SetInFight(false);
    HideManagedWindow(Px_MiniSkillForm);
    HideManagedWindow(Px_ChildSkillForm);
    HideManagedWindow(Px_NPCSkillForm);
  }
  if (Px_InputBar) Px_InputBar->SetFightButtons(false);
  if (watching) {
    // Starting the transition first runs a callback still pending: an entry wipe that has not
    // ended ends here, as a watcher's, and releases its hold before the exit's hold is set. The
    // close is the new transition's callback, set after the start.
    if (Form1) Form1->StartTransition(2);
    FCtrl->DispatchHold = 3;
    Player->FightState = 0;
    if (Form1) {
      // Captures nothing and looks the controller up when it runs, as that happens after this
      // method has returned.
      Form1->OnTransitionDone = [] {
        if (FightManage) FightManage->CloseFightField();
      };
    }
  }
  HideManagedWindow(Hx_PoseListMenu);
  HideManagedWindow(Hx_ActionListMenu);
  HideManagedWindow(Hx_SkillListMenu);
  HideManagedWindow(Tq_FightForm);
}

// The pointer is cleared right after the delete because the message handlers take a non-null
// FightField as a running fight. The hold is released before the early returns, so messages flow
// again even without a player or an item to look at.
void TFightManage::CloseFightField() {
  delete FightField;
  FightField = nullptr;
  if (FCtrl) FCtrl->DispatchHold = 0;
  if (!Player) return;
  // A general fallen while the own player wears an item of kind 28 leaves the fight party.
  constexpr size_t RingSlot = 6;
  constexpr size_t ItemKindAt = 53;
  constexpr uint8_t KeepsGeneralKind = 28;
  const uint16_t item = Player->Equipment[RingSlot].ItemId;
  if (item == 0 || !FItem) return;
  TItemRecord record{};
  FItem->GetRecord(item, record);
  // IndexOf gives 0 for an item without a record, and the kind byte is then not looked at.
  if (FItem->IndexOf(item) == 0 || record[ItemKindAt] != KeepsGeneralKind) return;
  const uint8_t slot = Player->SelectedFollowerSlot;
  // Followers use slots 1 to 4. One with 0 or 1 HP counts as fallen; from 2 HP on nothing is sent.
  if (slot < 1 || slot > 4 || !Player->Followers[slot] || Player->Followers[slot]->Hp > 1) return;
  if (Px_TeamForm) Px_TeamForm->FollowerFlags[slot] = 0;
  if (FConnect) FConnect->Send(19, 2);
}

// The status holders are cleared before the fighter goes, so that the next one on this place does
// not inherit its effects. The fighter is then removed at once or sent off with the exit effect.
void TFightManage::RevFighterLeave(const std::string& data) {
  TFightHum* f = CellFighter(data, 2);
  if (!f) return;
  const int32_t place = f->PlaceIndex();
  ClearHolders(place);
  // Removal is immediate for a fighter already escaping or falling, for a crowded field, and for a
  // kind 2 fighter with an owner. Its escape or fall has already been shown, so a second exit
  // effect would follow it.
  if (f->EffectState == EscapeState || f->EffectState == FallState ||
      FightField->PlacedCount >= PlacesBeforeRefusal || (f->Kind == 2 && f->OwnerId != 0)) {
    f->EscapeDone();
  } else {
    FightField->Attacks[size_t(place)]->StartSkill(ExitEffect, place, 0);
  }
}

void TFightManage::RevJoinRefused(const std::string& data) {
  // Indexed by the reason byte. Entry 0 is a placeholder that is not shown, and a reason of 5 or
  // more is ignored. The texts are converted once, on the first call.
  static const std::array<std::string, 5> texts = {
      "",
      cp874("จำนวนคนเต็มแล้วไม่สามารถเข้าร่วมต่อสู้"),
      cp874("ไม่มีตำแหน่งที่ว่าง ขุนพล,ขุนพลไม่สามารถออกรบได้ชั่วคราว"),
      cp874("จำนวนคนที่ชมการต่อสู้เต็มแล้ว"),
      cp874("หาสมรภูมิไม่พบ"),
  };
  const uint8_t reason = BodyAt(data, 2).U8();
  if (reason == 0 || reason >= texts.size() || !Px_MsgPanel) return;
  Px_MsgPanel->ShowMessage(texts[reason], RefusalMs);
}

// Players are found by id, NPC and object characters by their index. Other kinds and unknown
// players leave the entry without effect, and the loop goes on.
void TFightManage::RevFightStates(const std::string& data) {
  const size_t count = EntriesAfter(data, 2, FightStateSize);
  for (size_t i = 0; i < count; ++i) {
    TBodyReader in = BodyAt(data, 2 + FightStateSize * i);
    const uint8_t kind = in.U8();
    const int32_t id = in.I32();
    const uint16_t index = in.U16();
    const uint8_t mode = in.U8();
    THuman* h = nullptr;
    if (kind == 2) h = KnownPlayer(id);
    if (kind == 6) h = NpcHumans[index];
    if (kind == 16) h = ObjectHumans[index];
    if (h) h->FightState = mode;
  }
}

void TFightManage::RevMapNpcFights(const std::string& data) {
  constexpr uint8_t VariantFigureKind = 11;
  const size_t count = EntriesAfter(data, 2, MapNpcFightSize);
  for (size_t i = 0; i < count; ++i) {
    TBodyReader in = BodyAt(data, 2 + MapNpcFightSize * i);
    const uint16_t index = in.U16();
    const uint8_t variant = in.U8();
    // Steps over a byte that is not used, so that x and y are read from their own offsets.
    in.Skip(1);
    const uint16_t x = in.U16();
    const uint16_t y = in.U16();
    const uint8_t marker = in.U8();
    const int32_t vanish = in.I32();
    TMapNpc* npc = MapNpcAt(index);
    if (!npc) continue;
    if (npc->NpcCategory == VariantFigureKind) npc->CartVariant = variant;
    npc->JumpTo(x, y);
    // Values other than 1 and 2 leave the present VanishState, so the server can move an NPC
    // without touching it.
    if (marker == 1 || marker == 2) npc->VanishState = marker;
    if (vanish != 0) npc->StartVanish(uint32_t(vanish));
  }
}

// Besides the type this sets how long a command may take: 30 for the five types listed first, 10
// for type 14 and 20 for the rest.
void TFightManage::RevFightType(const std::string& data) {
  if (!FightField) return;
  const uint8_t type = BodyAt(data, 2).U8();
  FightField->FightType = type;
  switch (type) {
    case 2:
    case 4:
    case 7:
    case 8:
    case 9:
      FightField->CommandTime = 30;
      break;
    case 14:
      FightField->CommandTime = 10;
      break;
    default:
      FightField->CommandTime = 20;
  }
}

// An entry is row, column, code and a 32-bit value, 7 bytes in all. One that names an empty cell
// is skipped without stopping those after it.
void TFightManage::RevAttributes(const std::string& data) {
  if (!FightField) return;
  const size_t count = EntriesAfter(data, 2, AttributeSize);
  for (size_t i = 0; i < count && FightField; ++i) {
    const size_t at = 2 + AttributeSize * i;
    TFightHum* f = CellFighter(data, at);
    TBodyReader in = BodyAt(data, at + 2);
    const uint8_t code = in.U8();
    const int32_t value = in.I32();
    if (!f) continue;
    // Has to run before SetStat, as the old HP of 0 is what tells a revival from a plain heal:
    // going from 0 to 120 revives, going from 50 to 120 does not.
    if (code == HpStat && f->Hp == 0 && value > 0) Revive(*f);
    f->SetStat(code, value, 0);
  }
}

// Resets the state and action first, then plays a light at the fighter's position through the
// Attacks entry of its place. FightField is used untested, so the fighter must come from the
// running field.
void TFightManage::Revive(TFightHum& f) {
  f.SetFightState(0);
  f.SetAction(ActionReady);
  TLightParams light;
  light.Interval = 30;
  light.First = 1;
  light.Last = 23;
  light.Rows = 23;
  light.Mode = 2;
  light.X = f.X;
  light.Y = f.Y;
  light.Blend = 30;
  light.Loop = 1;
  light.YOffset = 50;
  light.Speed = FightSpeed;
  light.Arc = 1;
  constexpr int32_t ReviveLight = 10141;
  FightField->Attacks[size_t(f.PlaceIndex())]->StartLayerLight(2, 3, ReviveLight, light);
}

void TFightManage::RevFighterEscape(const std::string& data) {
  TFightHum* f = CellFighter(data, 2);
  if (!f) return;
  // Running skills are stopped before the state changes. The escape state is read again later:
  // RevFighterLeave then removes the fighter without an exit effect, and RevFighterMove frees its
  // cell for another.
  FightField->StopAllSkills();
  f->SetFightState(EscapeState);
}

// Bytes 2 and 3 hold the item, 4 and 5 the thrower's cell, and each pair from 6 on a target cell.
// With 9 bytes of data that makes (10 - 6) / 2 = 2 targets. Item 0 throws nothing.
void TFightManage::RevItemThrows(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint16_t item = in.U16();
  if (item == 0) return;
  TFightHum* f = CellFighter(data, 4);
  if (!f) return;
  const size_t count = EntriesAfter(data, 6, 2);
  for (size_t i = 0; i < count; ++i) {
    TBodyReader target = BodyAt(data, 6 + 2 * i);
    const uint8_t row = target.U8();
    const uint8_t column = target.U8();
    // A picture flies between two cells of the grid.
    if (row < FieldRows && column < FieldColumns) f->AddItemThrow(row, column, item);
  }
}

void TFightManage::RevCommanded(const std::string& data) {
  if (TFightHum* f = CellFighter(data, 2)) f->Commanded = 1;
}

void TFightManage::RevTaunt(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t kind = in.U8();
  const int32_t playerId = in.I32();
  const int32_t recordId = in.I32();
  if (!Px_AskPanel) return;
  std::string text;
  // Without a player id the fixed line is spoken. Kind 1 picks one of two lines at random, and
  // other kinds address a player by name, falling back to the own name when the id is not a known
  // player.
  if (playerId <= 0) {
    text = cp874("อยากชนะ ไม่ง่ายอย่างนั้นหรอก");
  } else if (kind == 1) {
    text = Random(2) == 0 ? cp874("อย่ากำแหง ยังมีข้าอีกคน!") : cp874("อยากชนะ ไม่ง่ายอย่างนั้นหรอก");
  } else {
    const TPlayers* p = KnownPlayer(playerId);
    const std::string name = p ? p->Name : (Player ? Player->Name : std::string());
    text = name + cp874(",ข้ามาช่วยท่าน");
  }
  // A temporary character, filled from the NPC record, gives the panel its speaker. The record
  // number arrives as 32 bits, of which the low 16 are used.
  THuman speaker(-1);
  speaker.LoadNpcRecord(uint16_t(recordId), false);
  Px_AskPanel->SetSpeaker(&speaker, false);
  Px_AskPanel->ShowMessage(text, TauntMs);
}

void TFightManage::RevFighterMove(const std::string& data) {
  if (!FightField) return;
  TBodyReader in = BodyAt(data, 2);
  const uint8_t fromRow = in.U8();
  const uint8_t fromColumn = in.U8();
  const uint8_t toRow = in.U8();
  const uint8_t toColumn = in.U8();
  TFightHum* moved = FightField->FighterOn(fromRow, fromColumn);
  if (!moved || toRow >= FieldRows || toColumn >= FieldColumns) return;
  // An escaping fighter still standing on the target cell is finished first, because its cell is
  // about to get a new occupant.
  if (TFightHum* there = FightField->FighterOn(toRow, toColumn);
      there && there != moved && there->EffectState == EscapeState)
    there->EscapeDone();
  TFightCell& from = FightField->Cells[fromRow][fromColumn];
  TFightCell& to = FightField->Cells[toRow][toColumn];
  // A move onto the same cell must stop here: the lines below would copy the occupant onto itself
  // and then clear it, leaving the fighter on a cell marked empty.
  if (&from == &to) return;
  to.OccupantId = from.OccupantId;
  to.OccupantPlace = from.OccupantPlace;
  from.OccupantId = 0;
  from.OccupantPlace = 0;
  moved->Row = toRow;
  moved->Column = toColumn;
  // Present, screen and target positions are set together, so the fighter stands on the new cell
  // at once and has no way left to walk.
  moved->X = moved->ScreenX = moved->TargetX = to.X;
  moved->Y = moved->ScreenY = moved->TargetY = to.Y;
}

void TFightManage::RevKillCount(const std::string& data) {
  if (Player) Player->EnemiesKilled = BodyAt(data, 2).U16();
}

void TFightManage::RevWarCounters(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint16_t a = in.U16();
  const uint16_t b = in.U16();
  if (!Player) return;
  Player->FightWordA = a;
  Player->FightWordB = b;
}

void TFightManage::RevKnockOff(const std::string& data) {
  if (TFightHum* f = CellFighter(data, 2)) f->KnockOff = 1;
}

void TFightManage::RevTransform(const std::string& data) {
  const uint16_t record = BodyAt(data, 4).U16();
  if (TFightHum* f = CellFighter(data, 2)) f->LoadNpcRecord(record, true);
}

void TFightManage::RevStatusIcon(const std::string& data) {
  constexpr uint8_t FirstIcon = 66;
  constexpr uint8_t LastIcon = 71;
  TBodyReader in = BodyAt(data, 4);
  const uint8_t code = in.U8();
  const uint8_t on = in.U8();
  const uint16_t value = in.U16();
  TFightHum* f = CellFighter(data, 2);
  if (!f || code < FirstIcon || code > LastIcon) return;
  // Codes 66 to 71 map to icons 0 to 5, so code 68 sets icon 2. The range test above keeps the
  // subtraction inside the array.
  f->StatusIcons[size_t(code - FirstIcon)] = {on, value};
  if (Px_MainStatus) Px_MainStatus->SetBuff(f->PlaceIndex(), code, on != 0, value);
}
