// The command phase of a turn: the countdown, the own fighters taking their turns, the choice of
// a skill or an item, the command a click on a fighter gives, and automatic play.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/cross_server.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_form.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/skill_table.h"
#include "games/apparatus_menu.h"
#include "games/cart_manage.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/mini_skill_form.h"
#include "hud/npc_skill_form.h"
#include "hud/skill_form.h"
#include "hud/status_info_form.h"
#include "hud/team_form.h"
#include "items/equip_form2.h"
#include "items/inn_manage.h"
#include "items/item_table.h"
#include "items/scene_set_table.h"
#include "items/thing_manage.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/child_skill_form.h"
#include "social/city_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr int32_t PhaseNormalCursor = 0;
constexpr int32_t InspectCursor = 3;
constexpr int32_t AttackChoiceCursor = 6;
constexpr int32_t SkillCursor = 7;
constexpr int32_t CatchCursor = 8;

// The default choice: ResetCommand selects it, Click puts it back after a command has gone out,
// and a skill the fighter has not learnt falls back to it. A fighter with both SkillId and ItemId
// at 0 has no choice at all, and Click ignores the target then.
constexpr uint16_t PhaseNormalAttack = 10000;
constexpr uint16_t CatchSkill = 15002;
constexpr uint16_t DefendSkill = 17001;
constexpr uint16_t KeepCursorSkill = 18001;
constexpr uint16_t InspectSkill = 14001;
// Click refuses this skill to a fighter of kind 9, and to one of kind 2 whose OwnerId is not 0.
constexpr uint16_t SplitBodyForbidden = 14054;
// Asked of the player before a target of NPC category 22 can be caught with CatchItem.
constexpr uint16_t RidingSkill = 14034;
constexpr uint16_t SelfOnlyItem = 25053;
constexpr uint16_t CatchItem = 25085;
// Compared with the id an item links to (ItemLinkAt), not with the id of the chosen item itself.
constexpr uint16_t CityGeneralItem = 25084;
// In KnowsSkill, only skills of this category are looked up in the player's skill list when the
// own character acts; skills of other categories count as known to it.
constexpr uint8_t MustLearnCategory = 239;
// The player's FightState while only looking on: such a player gets the countdown of
// HurryCountdown but no turn, no buttons and no automatic commands.
constexpr uint8_t WatchState = 4;
constexpr uint8_t BowCategory = 7;
constexpr uint8_t SiegeCityKind = 3;
constexpr uint16_t ArenaMaps[] = {10991, 49909};
constexpr uint32_t ShortMs = 1200;
constexpr uint32_t LongMs = 2000;
// Upper bound of the AutoCommand loop, which commands at most one fighter in each round.
constexpr uint8_t AutoRounds = 20;

// Item record fields the command reads.
constexpr size_t ItemUseKindAt = 21, ItemLinkAt = 22, ItemTypeAt = 49, ItemLevelAt = 83,
                 ItemRebirthAt = 105, ItemFlagAt = 111;

bool AmongIds(uint16_t v, std::initializer_list<uint16_t> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
// Both ends belong to the range: 14003 to 14005 takes in 14003, 14004 and 14005.
bool IdWithin(uint16_t v, uint16_t from, uint16_t to) {
  return v >= from && v <= to;
}

// Converts the text with cp874 before it reaches the message panel, and does nothing without a
// panel. It returns void, which lets Click refuse and leave in one statement, "return
// SayRefusal(...)".
void SayRefusal(const char* text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), int32_t(ms));
}
void Cursor(int32_t kind) {
  if (MouseInfo) MouseInfo->SetWorldCursor(kind);
}
bool Inspecting() {
  return FightManage && FightManage->InspectMode != 0;
}
bool OwnWatches() {
  return Player && Player->FightState == WatchState;
}
// Takes a null window and one that is already hidden, so the callers can pass the global windows
// unchecked and Hide runs only for a visible one.
void HidePhaseWindow(TPx_GrBasic* window) {
  if (window && window->Visible) window->Hide();
}
// Closes the three windows that ShowFighterWindows fills. The team window is not one of them;
// NextCommandFighter and EndCommandPhase hide it themselves.
void HideFighterWindows() {
  HidePhaseWindow(Px_EquipForm2);
  HidePhaseWindow(Px_StatusInfoForm);
  HidePhaseWindow(Px_SkillForm);
}
void HideSkillBars() {
  HidePhaseWindow(Px_NPCSkillForm);
  HidePhaseWindow(Px_MiniSkillForm);
  HidePhaseWindow(Px_ChildSkillForm);
}
// The status and skill windows show the fighter whose turn it is.
void ShowFighterWindows(THuman* fighter) {
  // These two windows are filled even when there is no player or no skill window; only the part
  // after the next test needs both.
  if (Px_EquipForm2) Px_EquipForm2->ShowHuman(fighter);
  if (Px_StatusInfoForm) Px_StatusInfoForm->ShowHuman(fighter);
  if (!Px_SkillForm || !Player) return;
  // The skill window shows the player, or the player's general whose turn it is.
  int32_t order = 0;
  // The order stays 0, which stands for the player, unless the fighter is of kind 4 and one of the
  // player's followers has the same Id. The followers' own Order is passed on, not their index in
  // the array.
  if (fighter && fighter->Kind == 4)
    for (const auto& f : Player->Followers)
      if (f && f->Id == fighter->Id) order = f->Order;
  Px_SkillForm->SelectCharacter(order);
}
// Derives the cursor from the stored choice, so that a change of turn can restore it. SkillId is
// tested first: 10000 gives cursor 6; 15002, or item 25085 with SkillId 0, gives cursor 8;
// whatever is left, the defend skill and an empty choice included, gives cursor 7.
int32_t CursorOfChoice(const TFightHum& f) {
  if (f.SkillId == PhaseNormalAttack) return AttackChoiceCursor;
  if (f.SkillId == CatchSkill || f.ItemId == CatchItem) return CatchCursor;
  return SkillCursor;
}
bool OnArenaMap() {
  return Player && std::find(std::begin(ArenaMaps), std::end(ArenaMaps), Player->MapNo) !=
                       std::end(ArenaMaps);
}
// True when the city table finds a city of kind 3 on the player's map; a result of 0 means none.
bool OnSiegeCity() {
  return Player && CityManage && CityManage->FindCity(Player->MapNo, SiegeCityKind) != 0;
}
bool OnSurvivalBattlefield() {
  return Player && Player->OnSurvivalBattlefield();
}
// One worn item of the bow category is enough. Empty equipment slots hold id 0 and are skipped
// before the item table is asked.
bool WearsBow(const THuman& h) {
  for (const TEquip& e : h.Equipment)
    if (e.ItemId != 0 && FItem && FItem->GetCategory(e.ItemId) == BowCategory) return true;
  return false;
}

// A field of an item's record; 0 for an item the table does not hold.
uint8_t CommandItemByte(uint16_t id, size_t at) {
  // An unknown item reads as 0 in each field, so it has use kind 0 and meets no level or rebirth
  // limit in SelectItem. The offset is not checked here: pass one of the offsets named above.
  const TItemRecord* r = FItem ? FItem->Record(id) : nullptr;
  return r ? (*r)[at] : 0;
}
// Joins two neighbouring bytes, the low one first: 0x34 at the offset and 0x12 after it give
// 0x1234. The offset must leave room for the second byte.
uint16_t CommandItemWord(uint16_t id, size_t at) {
  return uint16_t(CommandItemByte(id, at) | CommandItemByte(id, at + 1) << 8);
}

// The follower slot 1..4 of a general of the own player, 0 when it is none of them.
TFollowNpc* OwnGeneral(const TFightHum& f) {
  // Gives a borrowed pointer that the player's follower list goes on owning, or null when there is
  // no player or the id has no slot within 1..4.
  if (!Player) return nullptr;
  const int32_t slot = Player->FollowerIndexOfId(f.Id);
  return slot >= 1 && slot <= 4 ? Player->Followers[size_t(slot)].get() : nullptr;
}

// Whether the fighter knows the skill: the own character and the player fighters in the
// player's list, a general in its own.
bool KnowsSkill(const TFightHum& f, uint16_t skill) {
  // Place 0 is the own character. Skill 20006 counts as known to it without a lookup, and so does
  // a skill outside MustLearnCategory, or any skill while the skill table is absent.
  if (f.PlaceIndex() == 0) {
    if (skill == 20006) return true;
    if (!FSkill || FSkill->GetCategory(skill) != MustLearnCategory) return true;
    return Player && Player->IndexOfSkill(skill) != 0;
  }
  // A general that OwnGeneral does not find counts as knowing the skill, so the choice stands
  // here. AutoMayUse decides the other way round, and Click gives no command for such a general.
  if (f.Kind == 4) {
    const TFollowNpc* g = OwnGeneral(f);
    return !g || g->IndexOfSkill(skill) != 0;
  }
  return Player && Player->IndexOfSkill(skill) != 0;
}

// The level a catch is measured by: the target's NPC record's, 0 for an id the table does not
// hold.
int32_t CatchLevel(const TFightHum& target) {
  // The clamp comes before the narrowing to 16 bits: without it an id of 65537 would wrap round
  // and read the record of id 1. Negative ids are looked up as 0.
  return FNpc ? FNpc->GetLevel(uint16_t(std::clamp(target.Id, 0, 65535))) : 0;
}

// Without a skill table the cost is 65535, so the SP tests in Click and AutoMayUse turn the skill
// down for any smaller SP.
uint16_t SpCost(uint16_t skill) {
  return FSkill ? FSkill->GetSpCost(skill) : 65535;
}
// The value 0 is in none of the lists Click compares with, so it restricts neither side;
// AutoCommand, which wants 1 or 2, passes such a skill over.
uint8_t SkillTargetKind(uint16_t skill) {
  return FSkill ? FSkill->GetTargetKind(skill) : 0;
}

// Whether automatic play may use the shortcut skill for the fighter now.
bool AutoMayUse(const TFightHum& f, uint16_t skill) {
  // Makes the SP test of Click beforehand, against the player's SP for kind 2 and the general's
  // own for kind 4. A refused click would end automatic play for the phase, while a false here
  // only makes AutoCommand keep the normal attack.
  if (!Player) return false;
  if (f.Kind == 2) return Player->IndexOfSkill(skill) != 0 && SpCost(skill) <= Player->Sp;
  if (f.Kind == 4) {
    const TFollowNpc* g = OwnGeneral(f);
    return g && g->IndexOfSkill(skill) != 0 && SpCost(skill) <= g->Sp;
  }
  // Kind 9 may use the shortcut without a look at any skill list or SP; every kind not named here
  // may not.
  return f.Kind == 9;
}
}  // namespace

// Resets the turn state of all places, gives the turn to place 0 and moves it on at once if that
// fighter is dead or sealed. The countdown is started only after this, and automatic play comes
// last, when a fighter with a turn is settled. A watching player leaves early, with a cursor but
// no turn.
void TFightField::StartCommandPhase() {
  StopAllSkills();
  InCommandPhase = true;
  // Starts before the test for a watcher, so this second countdown runs for watchers too. The
  // counters are int8_t: CommandTime has to stay at 127 or below to be held as it is.
  HurryCountdown = int8_t(CommandTime);
  HurryStamp = Now();
  HurryMarks = 0;
  // Every place is cleared, used or not. NextOwnFighter skips fighters that are Waiting, so a mark
  // left from the last turn would cost a fighter its command.
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    TFightHum* f = Fighter(p);
    f->Waiting = 0;
    f->TurnDone = 0;
    f->Commanded = 0;
  }
  CommandedFighter = 0;
  if (OwnWatches()) {
    Cursor(Inspecting() ? InspectCursor : AttackChoiceCursor);
    return;
  }
  TFightHum* own = Fighter(0);
  ShowFighterWindows(own);
  // A dead own character is marked as done before the turn moves on, because NextCommandFighter
  // closes the windows just opened only for a fighter whose TurnDone is set.
  if (own->Hp == 0) {
    own->TurnDone = 1;
    NextCommandFighter();
  }
  // Looked up anew, since the turn may have passed to another fighter or the phase may have ended
  // just above. Fighters that NextOwnFighter picks are not sealed, so the sealed case concerns the
  // own character.
  if (TFightHum* c = Fighter(CommandedFighter)) {
    if (c->Sealed()) {
      c->TurnDone = 1;
      NextCommandFighter();
    } else {
      ResetCommand();
    }
  }
  // No fighter is left when nobody could take a turn. EndCommandPhase has then set Countdown to
  // -1, and returning here keeps the lines below from starting it again.
  TFightHum* c = Fighter(CommandedFighter);
  if (!c) return;
  Countdown = int8_t(CommandTime);
  CountdownStamp = Now();
  if (!Inspecting()) Cursor(CursorOfChoice(*c));
  // Fights the server plays alone give the player no commands.
  if (FightType == 2 || FightType == 7) CommandedFighter = NoCommandedFighter;
  // Runs last because it works on CommandedFighter. In the fights of type 2 or 7 that was just
  // taken away, so its first round finds no fighter and returns.
  AutoCommand();
}

// To be called over and over: each call takes at most one step from each of the two counters, once
// TimePassed reports a second since its stamp. A counter at -1 is stopped. From 1, Countdown goes
// to 0 with a sound, then to -1, which ends the phase.
void TFightField::CountDown() {
  if (Countdown >= 0 && TimePassed(1000, CountdownStamp)) {
    --Countdown;
    // The stamp is the present time, not the old stamp plus a second, so a late call makes the
    // countdown longer and does not take several steps to catch up.
    CountdownStamp = Now();
    // Sounds for 9 down to 0, ten times in a full countdown; the step to -1 is silent.
    if (Countdown >= 0 && Countdown <= 9) PlayEffect(AppPath + "sound\\WA0008.wav");
    // Time is up: the fighters that still had no command are passed over, and nothing is sent for
    // them from here.
    if (Countdown == -1) EndCommandPhase();
  }
  // Independent of Countdown: it goes on after EndCommandPhase, which does not touch it.
  if (HurryCountdown >= 0 && TimePassed(1000, HurryStamp)) {
    --HurryCountdown;
    HurryStamp = Now();
    // The step is taken before this test, so the marks appear only if the count started above 10:
    // from 11 the first step gives 10 and sets them. They go when the counter stops at -1.
    if (HurryCountdown == 10) HurryMarks = 1;
    if (HurryCountdown == -1) HurryMarks = 0;
  }
}

// Can be called with the phase already over, since it only sets values and hides windows. With no
// commanded fighter left, a later Click returns without giving a command.
void TFightField::EndCommandPhase() {
  InCommandPhase = false;
  Countdown = -1;
  CommandedFighter = NoCommandedFighter;
  // A player who is inspecting keeps the inspecting cursor beyond the end of the phase.
  if (!Inspecting()) Cursor(PhaseNormalCursor);
  HidePhaseWindow(Px_EquipForm2);
  HidePhaseWindow(Px_TeamForm);
  HidePhaseWindow(Px_StatusInfoForm);
  HidePhaseWindow(Px_SkillForm);
  HidePhaseWindow(Tq_FightForm);
}

// Finds the next place after the given one whose fighter can take a command, or 0 for none.
// TurnDone is not looked at: the search only goes forward and does not wrap round, and that is
// what keeps a fighter from getting two turns in a phase.
int32_t TFightField::NextOwnFighter(int32_t after) const {
  const int32_t ownId = Player ? Player->Id : 0;
  // The search begins at place 1 at the lowest, for 0 as well as for a negative argument. Place 0,
  // the own character, is thus no possible result, which frees 0 to mean "none".
  for (int32_t p = std::max(after + 1, 1); p < FighterPlaces; ++p) {
    const TFightHum* f = Fighter(p);
    // Only fighters owned by the player's own id are commanded here; other places in use belong to
    // somebody else.
    if (!f->InUse() || f->OwnerId != ownId) continue;
    if (!AmongIds(f->Kind, {2, 4, 13, 15, 18})) continue;
    // Fighters that cannot act are passed over: those not ready yet, the sealed, and those with
    // one of these two faint looks. The dead drop out in the next test.
    if (f->Waiting != 0 || f->Sealed() || f->FaintLook == 173 || f->FaintLook == 174) continue;
    if (f->Hp > 0) return p;
  }
  return 0;
}

// Hands the turn to the next own fighter or ends the phase when there is none. Click calls it
// after a sent command, StartCommandPhase for an own character that cannot act; both set TurnDone
// first. Without a commanded fighter it does nothing.
void TFightField::NextCommandFighter() {
  TFightHum* c = Fighter(CommandedFighter);
  if (!c) return;
  // The windows close only when the turn was really used; they are opened again for the next
  // fighter below.
  if (c->TurnDone != 0) {
    HideFighterWindows();
    HidePhaseWindow(Px_TeamForm);
  }
  const int32_t p = NextOwnFighter(CommandedFighter);
  if (p != 0) {
    CommandedFighter = int8_t(p);
    TFightHum* next = Fighter(p);
    ShowFighterWindows(next);
    if (!Inspecting()) Cursor(CursorOfChoice(*next));
  } else {
    // Cleared before the test further down, which tells by it whether there is a new fighter to
    // prepare or the fight buttons have to go.
    CommandedFighter = NoCommandedFighter;
    EndCommandPhase();
  }
  if (Fighter(CommandedFighter)) {
    // Starts the new fighter with the normal attack, and thereby replaces the cursor set above
    // from its former choice, unless the player is inspecting.
    ResetCommand();
  } else if (AutoPlay == 0) {
    if (Px_InputBar) Px_InputBar->SetFightButtons(false);
    HideSkillBars();
  }
}

// Prepares the commands of the fighter in turn: the normal attack as its choice, the skill bars
// closed, the fight buttons shown and the shortcuts refreshed. Without a fighter only the cursor
// is set.
void TFightField::ResetCommand() {
  if (!Fighter(CommandedFighter)) {
    Cursor(AttackChoiceCursor);
    return;
  }
  // SelectSkill ends inspecting, so it is left out while the player inspects. The fighter then
  // keeps the choice it had.
  if (!Inspecting()) SelectSkill(PhaseNormalAttack);
  if (OwnWatches()) return;
  HideSkillBars();
  if (Px_InputBar) Px_InputBar->SetFightButtons(true);
  if (Px_MainStatus) Px_MainStatus->UpdateShortcutStates();
}

// Makes a skill the choice of the fighter in turn; nothing is sent until Click gets a target. A
// refusal by the lists below leaves the former choice as it was, while a skill that is not learnt
// replaces it by the normal attack.
void TFightField::SelectSkill(uint16_t id) {
  // Handled before the commanded fighter is looked up, so inspecting can be switched on when
  // nobody has the turn. It changes no fighter's choice.
  if (id == InspectSkill) {
    if (OnSurvivalBattlefield()) {
      SayRefusal("สนามรบเพื่อความอยู่รอดไม่สามารถใช้", ShortMs);
    } else {
      if (FightManage) FightManage->InspectMode = 1;
      Cursor(InspectCursor);
    }
    return;
  }
  TFightHum* c = Fighter(CommandedFighter);
  if (!c) return;
  // Skills that cannot be used inside a fight, as single ids and as ranges with both ends
  // included.
  if (AmongIds(id, {10020, 11020, 12020, 13019, 14023, 14032, 14034, 14035, 14038, 14039, 14041,
                    14043, 14045}) ||
      IdWithin(id, 14003, 14005) || IdWithin(id, 14009, 14011) || IdWithin(id, 14016, 14020) ||
      IdWithin(id, 14025, 14028) || IdWithin(id, 14047, 14052)) {
    SayRefusal("สกิลนี้ไม่สามารถใช้ในการต่อสู้", ShortMs);
    return;
  }
  // The bow is looked for in the player's own equipment, so the rule is applied only to place 0; a
  // general in turn is not held to it.
  if (AmongIds(id, {14033, 14036, 14037}) && CommandedFighter == 0 && FItem && Player &&
      !WearsBow(*Player)) {
    SayRefusal("ยังไม่สวมใส่อาวุธประเภทธนูไม่สามารถใช้skillนี้!", ShortMs);
    return;
  }
  // A fighter has a skill or an item as its choice, not both: setting one clears the other. Click
  // relies on this when it takes the skill branch for any SkillId other than 0.
  c->SkillId = id;
  c->ItemId = 0;
  // A new choice ends inspecting; otherwise Click would ignore the target that follows.
  if (FightManage) FightManage->InspectMode = 0;
  if (id == PhaseNormalAttack) {
    Cursor(AttackChoiceCursor);
  } else if (id == CatchSkill) {
    // The catch skill is taken without asking KnowsSkill, and so are the normal attack, the defend
    // skill and the cursor-keeping skill. The last two leave the cursor as it is.
    Cursor(CatchCursor);
  } else if (id != DefendSkill && id != KeepCursorSkill) {
    if (KnowsSkill(*c, id)) {
      Cursor(SkillCursor);
    } else {
      SayRefusal("ไม่ได้เรียน skill นี้", LongMs);
      c->SkillId = PhaseNormalAttack;
      Cursor(AttackChoiceCursor);
    }
  }
}

// Selects and clicks in one step. The click works on the choice that SelectSkill has left on the
// fighter in turn; the argument is the target, and with a null target only the selection is made.
void TFightField::ConfirmSkill(uint16_t id, TFightHum* fighter) {
  SelectSkill(id);
  if (fighter) fighter->Click();
}

// Makes an item the choice of the fighter in turn. Only limits of the user are tested here;
// whether the item suits the target and the place is decided in Click.
void TFightField::SelectItem(uint16_t id) {
  TFightHum* c = Fighter(CommandedFighter);
  if (!c) return;
  const uint8_t use = CommandItemByte(id, ItemUseKindAt);
  // The level and rebirth limits count for use kinds 16 and 64 alone. An item of level 30 is
  // refused to a fighter of level 29 and accepted at level 30.
  if (use == 16 || use == 64) {
    if (CommandItemByte(id, ItemLevelAt) > c->Level) {
      if (Px_MsgPanel)
        Px_MsgPanel->ShowMessage(cp874("ระดับไม่พอ,ไม่สามารถใช้") + (FItem ? FItem->GetName(id) : ""),
                                 int32_t(ShortMs));
      return;
    }
    if (CommandItemByte(id, ItemRebirthAt) > c->RebirthStage()) {
      if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ไม่สามารถใช้ไอเท็มนี้"), int32_t(ShortMs));
      return;
    }
  }
  // The counterpart of SelectSkill: the item replaces the skill, and SkillId 0 sends Click into
  // its item branch.
  c->ItemId = id;
  c->SkillId = 0;
  Cursor(id == CatchItem ? CatchCursor : SkillCursor);
  if (FightManage) FightManage->InspectMode = 0;
}

// Stores both cells, the skill and the item on the field first, because Send is given only the two
// codes. Sub code 1 is used for a skill, 2 for an item. Storing them also lets Click reset the
// fighter's choice right afterwards.
void TFightField::SendCommand(uint8_t subCode, const TFightHum& acting, const TFightHum& target) {
  ActingCell = {acting.Row, acting.Column};
  TargetCell = {target.Row, target.Column};
  ActingSkill = acting.SkillId;
  ActingItem = acting.ItemId;
  if (FConnect) FConnect->Send(50, subCode);
}

// Only clears the switch: commands already given stand, and AutoCommand reads it at the start of a
// phase.
void TFightField::StopAutoFight() {
  AutoPlay = 0;
}

// Returns the place of the n-th living fighter on a side, counted row by row, the last living one
// if there are fewer, and 0 if there is none. With living fighters at places 11 and 14 found in
// that order, n = 1 gives 11 and n = 2 gives 14; with 11 alone, n = 2 gives 11 too.
uint8_t TFightField::ChooseAutoTarget(uint8_t side, uint8_t n) const {
  // The order of the rows decides who is counted first: row 3 before row 2 for side 1, row 0
  // before row 1 for the other.
  const std::array<int32_t, 2> rows =
      side == 1 ? std::array<int32_t, 2>{3, 2} : std::array<int32_t, 2>{0, 1};
  uint8_t found = 0, count = 0;
  for (const int32_t row : rows) {
    for (int32_t column = 0; column < FieldColumns; ++column) {
      const TFightHum* f = FighterOn(row, column);
      // Empty cells and the dead are neither counted nor remembered, so the fallback after the
      // loops is a living fighter as well.
      if (!f || f->Hp == 0) continue;
      found = uint8_t(f->PlaceIndex());
      if (++count == n) return found;
    }
  }
  return found;
}

// Commands the own fighters one after another by choosing for each and clicking its target, just
// as the player would, so the rules of Click hold here too. It stops when no fighter is in turn,
// no target is found or a command is refused.
void TFightField::AutoCommand() {
  if (!Player || Player->FightState == 0 || OwnWatches() || AutoPlay == 0) return;
  const bool box = Tq_ApparatusMenu && Tq_ApparatusMenu->Running;
  // Automatic play needs either fights left on the player's counter or the apparatus menu running.
  if (Player->AutoPillFights == 0 && !box) return;
  const TFightHum* own = Fighter(0);
  // The other side of the own character: side 1 fights side 2, any other side fights side 1.
  const uint8_t enemy = own->Side != 1 ? 1 : 2;
  for (uint8_t round = 0; round < AutoRounds; ++round) {
    // Read again in every round, because a successful click moves the turn on.
    TFightHum* c = Fighter(CommandedFighter);
    if (!c) return;
    // While the menu runs, its action takes the place of the player's own setting for one round:
    // row 1 for the own character, row 2 for the other fighters. The value kept here is put back
    // before any way out of the round, so the setting survives.
    const uint8_t kept = Player->AutoPillCommand;
    if (box) Player->AutoPillCommand = Tq_ApparatusMenu->Rows[CommandedFighter == 0 ? 1 : 2].Action;
    const uint8_t mode = Player->AutoPillCommand;
    TFightHum* target = nullptr;
    if (mode >= 1 && mode <= 4) {
      c->SkillId = PhaseNormalAttack;
      c->ItemId = 0;
      const uint8_t place = ChooseAutoTarget(enemy, mode == 1 ? 1 : 2);
      if (mode == 2 || mode == 4) {
        // The shortcut replaces the normal attack only if its target kind is 1 or 2 and the
        // fighter may use it now; else the normal attack set above stays.
        const uint16_t shortcut = Px_MainStatus ? Px_MainStatus->SelectedShortcutSkill() : 0;
        const uint8_t kind = SkillTargetKind(shortcut);
        if (shortcut != 0 && (kind == 1 || kind == 2) && AutoMayUse(*c, shortcut))
          c->SkillId = shortcut;
      }
      // Place 0 means that no living enemy was found; the target stays null and automatic play
      // ends for this phase.
      if (place != 0) target = Fighter(place);
    } else if (mode == 5) {
      // The defend skill is clicked on the acting fighter itself.
      c->SkillId = DefendSkill;
      c->ItemId = 0;
      target = c;
    }
    Player->AutoPillCommand = kept;
    // Reached without a target when no enemy is alive or when the mode lies outside 1..5.
    if (!target) return;
    const int8_t before = CommandedFighter;
    // On success this ends in NextCommandFighter, which changes CommandedFighter to the next place
    // or to none; the comparison below relies on that.
    target->Click();
    // A refused command leaves the turn where it was: no second try this phase.
    if (CommandedFighter == before) return;
  }
}

// Turns a click into a command. The clicked fighter, this object, is the target; c is the fighter
// in turn, whose stored skill or item is used. Each refusal returns before TurnDone is set, so the
// turn and the choice stay and another target can be tried. A command that passes is sent, the
// choice is reset and the turn moves on.
void TFightHum::Click() {
  TFightField* field = FightField;
  if (!field) return;
  TFightHum* c = field->Fighter(field->CommandedFighter);
  if (!c) return;
  // While the player inspects, a click gives no command. Automatic play clicks through this same
  // method and is let through.
  if (Inspecting() && field->AutoPlay == 0) return;
  if (c->SkillId == 0 && c->ItemId == 0) return;
  // Set before the refusals below, so it names the last clicked place even if no command came of
  // it.
  field->TargetPlace = uint8_t(PlaceIndex());
  if (Waiting != 0) {
    SayRefusal("บุคคลนี้ยังไม่พร้อม,ไม่สามารถคลิกเลือก", LongMs);
    return;
  }
  // Two separate questions: ownSide compares the sides, self compares the cells. A companion on
  // the own side is ownSide but not self.
  const bool ownSide = Side == c->Side;
  const bool self = Row == c->Row && Column == c->Column;
  if (c->SkillId != 0) {
    const uint16_t skill = c->SkillId;
    // Kind 2 pays from the player's SP, kind 4 from that of its own general. For other kinds no SP
    // is tested.
    if (c->Kind == 2) {
      if (Player && SpCost(skill) > Player->Sp) return SayRefusal("SP ไม่พอ", ShortMs);
      if (skill == SplitBodyForbidden && c->OwnerId != 0)
        return SayRefusal("แบ่งร่างไม่สามารถใช้ทักษะนี้", ShortMs);
    } else if (c->Kind == 4) {
      // A fighter of kind 4 that is none of the player's generals has no SP to look up, so the
      // click ends without a message.
      const TFollowNpc* g = OwnGeneral(*c);
      if (!g) return;
      if (SpCost(skill) > g->Sp) return SayRefusal("SP ไม่พอ", ShortMs);
    } else if (c->Kind == 9 && skill == SplitBodyForbidden) {
      return SayRefusal("แบ่งร่างไม่สามารถใช้ทักษะนี้", ShortMs);
    }
    if (AmongIds(skill, {13008, 14002, 20006}) && !self)
      return SayRefusal("ใช้ได้ต่อตนเองเท่านั้น", ShortMs);
    if (skill == CatchSkill &&
        (IdWithin(uint16_t(Id), 35029, 35034) || IdWithin(uint16_t(Id), 35054, 35056)))
      return SayRefusal("ไม่สามารถจับ", ShortMs);
    // The target kind decides which side may be aimed at. Kinds 1, 2, 3, 11 and 15 are refused on
    // the own side, kinds 6, 7, 8 and 14 on the enemy's; a kind in neither list may go to both.
    const uint8_t kind = SkillTargetKind(skill);
    if (ownSide && AmongIds(kind, {1, 2, 3, 11, 15}))
      return SayRefusal("ไม่สามารถโจมตีฝ่ายเรา", ShortMs);
    if (!ownSide && AmongIds(kind, {6, 7, 8, 14}))
      return SayRefusal("ไม่สามารถออกกระบวนท่าใส่ศัตรูได้", ShortMs);
    if (field->FightType == 11 && kind == 12)
      return SayRefusal("เทคนิคนี้ใช้ในระหว่างการต่อสู้เท่านั้น", ShortMs);
    // Set before NextCommandFighter runs at the end, which closes the fighter's windows only for a
    // finished turn.
    c->TurnDone = 1;
    field->SendCommand(1, *c, *this);
  } else {
    const uint16_t item = c->ItemId;
    const uint8_t use = CommandItemByte(item, ItemUseKindAt);
    const uint8_t type = CommandItemByte(item, ItemTypeAt);
    // Tests a single bit of the flag byte: a value of 6 has it set, a value of 3 has not. Such an
    // item is refused as long as the player's FightState is not 0.
    if ((CommandItemByte(item, ItemFlagAt) & 4) != 0 && Player && Player->FightState != 0)
      return SayRefusal("ในระหว่างการต่อสู้ ไม่สามารถใช้", LongMs);
    // These four types need a place where automatic fighting is allowed; the three types in the
    // next test share the same way of use without that condition.
    const bool autoItem = AmongIds(type, {13, 14, 15, 52});
    if (autoItem || AmongIds(type, {185, 186, 187})) {
      if (autoItem && FightManage && !FightManage->AutoFightAllowedHere())
        return SayRefusal("สิ่งของนี้ห้ามใช้ที่นี่", ShortMs);
      // Used from the bag at once: the turn stays with the fighter.
      if (ThingManage) {
        // Slot, count and wearer are filled in before the message goes out, since Send gets
        // nothing but the two codes.
        ThingManage->UseSlot = ThingManage->FindBagItem(item, false);
        ThingManage->UseCount = 1;
        ThingManage->UseWearer = 0;
      }
      if (FConnect) FConnect->Send(23, 15);
      // Leaves the fighter without any choice, as SelectItem had already cleared the skill.
      // TurnDone is not set, and further clicks do nothing until something is chosen again.
      c->ItemId = 0;
      return;
    }
    // For use kind 64 the type settles the side: 66 to 70 are for the own side, 71 is for the
    // enemy.
    if (use == 64) {
      if (IdWithin(type, 66, 70) && !ownSide) return SayRefusal("ไม่สามารถใช้ต่อศัตรู", ShortMs);
      if (type == 71 && ownSide) return SayRefusal("ไม่สามารถโจมตีฝ่ายเรา", ShortMs);
    }
    // The id of a second item named in the record of the chosen one; several of the tests below
    // look at that item.
    const uint16_t linked = CommandItemWord(item, ItemLinkAt);
    // Items of use kind 16 are refused on the arena maps, on a cross-server, on the survival
    // battlefield and where the scene's settings block action 8.
    if (use == 16) {
      const bool blocked = FSceneSet && Player && FSceneSet->IsActionBlocked(Player->MapNo, 8);
      if (OnArenaMap() || IsCrossServerNumber(ServerNo) || OnSurvivalBattlefield() || blocked)
        return SayRefusal("เวทีประลองห้ามใช้ยันต์", ShortMs);
      if (linked == CityGeneralItem) {
        if (!OnSiegeCity()) return SayRefusal("สิ่งของนี้ห้ามใช้ที่นี่", ShortMs);
        // Only a fighter of kind 4 on the other side is accepted as the target.
        if (Kind != 4 || ownSide) return SayRefusal("ไม่สามารถใช้ต่อเป้าหมายนั้นได้", ShortMs);
      }
    }
    // Applies to every item that gets this far, whatever its use kind: its link must lead to an
    // item the table knows, or the command is refused.
    if (!FItem || FItem->IndexOf(linked) == 0)
      return SayRefusal("ไม่สามารถใช้ต่อเป้าหมายนั้นได้", ShortMs);
    const bool player = Kind == 1 || Kind == 2;
    const bool guardNpc = NpcCategory == 20 || NpcCategory == 28;
    // Splits the targets by the linked item's use kind. With 63 the target has to be a non-player
    // of NPC category 20 or 28 that also passes the id test; with any other kind those NPCs are
    // ruled out, while players and all other NPCs fit.
    const bool targetFits =
        CommandItemByte(linked, ItemUseKindAt) == 63
            ? !player && guardNpc && !IdWithin(uint16_t(std::clamp(Id, 0, 65535)), 3708, 37015)
            : player || !guardNpc;
    if (!targetFits) return SayRefusal("ไม่สามารถใช้ต่อเป้าหมายนั้นได้", ShortMs);
    if ((type == 25 || type == 54) &&
        (OnSiegeCity() || IsCrossServerNumber(ServerNo) || OnSurvivalBattlefield()))
      return SayRefusal("สิ่งของนี้ห้ามใช้ที่นี่", ShortMs);
    if (item == SelfOnlyItem) {
      if (c->Kind != 2) return SayRefusal("มีเพียงผู้เล่นที่สามารถใช้", ShortMs);
      if (!self) return SayRefusal("ใช้ได้ต่อตนเองเท่านั้น", ShortMs);
    }
    // The catch rules run from the user to the target to the room left: only the player's
    // character may catch, the target must be of a fitting level and kind, the player must not
    // hold the same one already, and a follower slot must be free.
    if (item == CatchItem) {
      if (c->Kind != 2) return SayRefusal("มีเพียงผู้เล่นที่สามารถใช้", ShortMs);
      // Up to 40 levels above the player: at level 20 a target of level 60 can be caught, one of
      // level 61 cannot. A target without a record counts as level 0 and passes.
      if (Player && CatchLevel(*this) > Player->Level + 40)
        return SayRefusal("ระดับผู้เล่นไม่พอไม่สามารถจับ", ShortMs);
      // Not built yet: the NPC record's not-catchable byte, whose place in the record is not
      // known: no catch is refused for it.
      if (AmongIds(Kind, {2, 4, 9, 14})) return SayRefusal("ไม่สามารถจับ", ShortMs);
      // The same id may not be held twice: the followers are searched here, the inn and the cart
      // below.
      if (Player && Player->FollowerIndexOfId(Id) != 0)
        return SayRefusal("ในตัวของท่านมีขุนพลที่เหมือนกันอยู่แล้ว", ShortMs);
      // The two lookups below take a 16-bit id. An id outside 1..65535 skips them, as narrowing it
      // could match a different general.
      const bool general = Id > 0 && Id <= 0xFFFF;
      if (general && InnManage && InnManage->IndexOfGeneral(uint16_t(Id)) != 0)
        return SayRefusal(" ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว", ShortMs);
      if (general && Lv_CartManage && Lv_CartManage->IndexOfCart(uint16_t(Id)) != 0)
        return SayRefusal("ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว", ShortMs);
      if (Player && Player->FreeFollowerSlot() == 0) return SayRefusal("ช่องขุนพลเต็มแล้ว", ShortMs);
      if (NpcCategory == 22 && Player && Player->IndexOfSkill(RidingSkill) == 0)
        return SayRefusal("ต้องเคยเรียนวิชาขี่สัตว์ก่อนจึงจะสามารถจับช้าง", ShortMs);
      // This one id has a lower limit on the player's level, 10, on top of the 40-level rule, and
      // cannot be caught while its StateLook is 107.
      if (Id == 38022 && Player && Player->Level < 10)
        return SayRefusal("ระดับผู้เล่นไม่พอไม่สามารถจับ", ShortMs);
      if (Id == 38022 && StateLook == 107) return SayRefusal("ไม่สามารถจับ", ShortMs);
    }
    // These use kinds are for the own side only. The test stands after the catch rules, so it
    // holds for whatever item is left.
    if (!ownSide && AmongIds(use, {17, 18, 38, 50, 52}))
      return SayRefusal("ไม่สามารถใช้ต่อศัตรู", ShortMs);
    // Ends without a message: nothing is sent, and the fighter keeps both its turn and its choice.
    if (use == 38 && type == 92) return;
    c->TurnDone = 1;
    field->SendCommand(2, *c, *this);
  }
  PlayEffect(AppPath + "sound\\WA0018.wav");
  // The choice is reset only now, after SendCommand has copied the skill and the item from the
  // fighter.
  Cursor(AttackChoiceCursor);
  c->SkillId = PhaseNormalAttack;
  c->ItemId = 0;
  // Last, because it moves CommandedFighter on and may end the phase; c is the former fighter from
  // then on.
  field->NextCommandFighter();
}
