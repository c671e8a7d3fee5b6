// A character's numbered statistics: storing one by its code with what the
// change requires, and reading one back.
#include <algorithm>
#include <string>

#include "core/debug_memo.h"
#include "fight/calculator.h"
#include "fight/skill_table.h"
#include "hud/main_status.h"
#include "hud/npc_skill_tree_form.h"
#include "hud/skill_form.h"
#include "hud/skill_tree_form.h"
#include "hud/status_info_form.h"
#include "items/attr_regress_form.h"
#include "items/money_menu.h"
#include "items/skill_regress_form.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
// Stores character statistics that arrive as a code, a value and sometimes an extra number, and
// reads some of them back. SetStat writes the field first where a maximum or a window depends on
// it, then has the calculator redo the maximum HP or SP, or refreshes the windows that show this
// character. Loyalty and learned skills go through helpers that need the derived class, found by
// dynamic_cast. The windows, the calculator and the tables are shared globals that may be null, in
// which case their step is left out.
constexpr int32_t LoyaltyNoticeMs = 2000;
constexpr int32_t LearnedNoticeMs = 4000;
constexpr uint8_t LearnedNoticeCategory = 5;
constexpr uint16_t StallSkill = 14003;
// The three skills of an NPC record: u16 at offsets 66, 68 and 70.
constexpr size_t RecordSkillOffset = 66;
// The status bar's blinking marks: the money button (the stall skill learned), the status button
// (a new level) and new skill points.
constexpr size_t MoneyBlink = 0;
constexpr size_t LevelBlink = 1;
constexpr size_t SkillPointsBlink = 3;

// Limits to 0..65535 instead of wrapping: -5 becomes 0 and 70000 becomes 65535, where a bare cast
// would give 4464.
uint16_t ClampWord(int32_t value) {
  return uint16_t(std::clamp(value, 0, 65535));
}

// Without the calculator the old maximum stands. The current Hp is not touched here, even if it is
// above the new maximum.
void RecomputeMaxHp(THuman& h) {
  if (Calculator) h.MaxHp = Calculator->HumanMaxHP(h);
}

void RecomputeMaxSp(THuman& h) {
  if (Calculator) h.MaxSp = Calculator->HumanMaxSP(h);
}

bool IsOwnOrFollower(const THuman& h) {
  return h.Kind == 1 || h.Kind == 4;
}

// With the skill window closed, the window is pointed at this character and the status bar blinks.
// With it open, only the character it already shows is refreshed, so a change to a follower does
// not switch the window away from the player.
void SkillValueChanged(THuman& h) {
  if (!IsOwnOrFollower(h) || !Px_SkillForm) return;
  if (!Px_SkillForm->Visible) {
    Px_SkillForm->ShownCharacter = &h;
    if (Px_MainStatus) Px_MainStatus->ButtonBlink[SkillPointsBlink] = true;
  } else if (Px_SkillForm->ShownCharacter == &h) {
    Px_SkillForm->RefreshCurrent();
    Px_SkillForm->RefreshButtons();
  }
}

void LoyaltyChanged(TFollowNpc& f, int32_t value) {
  if (Px_MsgPanel && !(Player && Player->FightState != 0)) {
    // Must be worked out before Loyalty is overwritten at the end. Going from 60 to 55 gives -5,
    // and the text for a fall shows it as 5.
    const int32_t change = value - f.Loyalty;
    const std::string text = change < 0
                                 ? f.Name + cp874(" ระดับความซื่อสัตย์ ลดลง ") + std::to_string(-change)
                                 : f.Name + cp874(" ระดับความซื่อสัตย์ เพิ่มขึ้น ") + std::to_string(change);
    Px_MsgPanel->ShowMessage(text, LoyaltyNoticeMs);
  }
  f.Loyalty = uint8_t(value);
}

// Finds which of the three skill places in the follower's NPC record holds this skill and sets the
// level of the same number. A skill found at offset 68 is k = 2, so SkillLevels[2] takes the
// level. A skill that is in none of the places changes nothing and refreshes no window.
void FollowerLearned(TFollowNpc& f, uint16_t skill, int32_t level) {
  if (!FNpc) return;
  TNpcRecordBytes record{};
  FNpc->GetRecord(f.NpcNumberOf(), record);
  for (size_t k = 1; k <= 3; ++k) {
    const size_t at = RecordSkillOffset + 2 * (k - 1);
    if (uint16_t(record[at] | record[at + 1] << 8) != skill) continue;
    f.SkillLevels[k] = uint8_t(level);
    if (Px_SkillForm && Px_SkillForm->Visible && Px_SkillForm->ShownCharacter == &f) {
      Px_SkillForm->RefreshCurrent();
      Px_SkillForm->RefreshButtons();
    }
    // The nodes are reset before the follower is shown again, after its new level has been stored.
    if (Px_NPCSkillTreeForm && Px_NPCSkillTreeForm->Visible) {
      Px_NPCSkillTreeForm->ResetNodes();
      Px_NPCSkillTreeForm->ShowGeneral(&f);
    }
    return;
  }
}

void PlayerLearned(TPlayer& p, uint16_t skill, int32_t level) {
  // Record 0 means no usable entry: the skill is then not stored, though the notices and refreshes
  // below still run.
  const uint16_t record = FSkill ? FSkill->IndexOf(skill) : 0;
  if (record >= 1 && record < p.Skills.size()) {
    // Level 0 empties the entry by clearing its id as well, so a skill given back leaves no id
    // behind.
    p.Skills[record].Id = level > 0 ? skill : 0;
    p.Skills[record].Level = uint8_t(level);
  }
  // An open give-back window lists the skills anew.
  if (Qe_SkillRegressForm && Qe_SkillRegressForm->Visible) Qe_SkillRegressForm->Fill();
  // Only the first level of a skill in this category brings the sound and the message; a rise from
  // 1 to 2 is silent.
  if (FSkill && FSkill->GetCategory(skill) == LearnedNoticeCategory && level == 1) {
    PlayEffect("sound\\WA0014.wav");
    if (Px_MsgPanel)
      Px_MsgPanel->ShowMessage(cp874(" เรียนได้ [") + FSkill->GetName(skill) + "] ", LearnedNoticeMs);
  }
  if (Px_SkillForm && Px_SkillForm->Visible && Px_SkillForm->ShownCharacter == &p) {
    Px_SkillForm->RefreshCurrent();
    Px_SkillForm->RefreshButtons();
  }
  if (skill == StallSkill && level > 0 && Hx_MoneyMenu) {
    Hx_MoneyMenu->StallButton->SetVisible(true);
    // The mark blinks only while the money menu is closed, since an open menu already shows the
    // button.
    if (!Hx_MoneyMenu->Visible && Px_MainStatus) Px_MainStatus->ButtonBlink[MoneyBlink] = true;
  }
  // The tree window keeps no levels of its own: every level the server tells rebuilds it.
  if (Px_SkillTreeForm) Px_SkillTreeForm->RefreshFromPlayer();
}
}  // namespace

void THuman::SetStat(uint8_t code, int32_t value, int32_t extra) {
  switch (code) {
    case 24:
      Element = uint8_t(value);
      break;
    case 25:
      Hp = ClampWord(value);
      break;
    case 26:
      Sp = ClampWord(value);
      // The buttons are refreshed only if the open window shows this very character, and after Sp
      // has its new value.
      if (Px_SkillForm && Px_SkillForm->Visible && Px_SkillForm->ShownCharacter == this)
        Px_SkillForm->RefreshButtons();
      break;
    case 27:
    case 28:
    case 29:
    case 30:
      // Codes 27 to 30 land in entries 1 to 4; 31 and 32 follow as entries 5 and 6, with cases of
      // their own because they also change a maximum.
      Attributes[size_t(code - 26)] = uint16_t(value);
      // An open give-back window lists the attributes anew.
      if (this == Player && Qe_AttrRegressForm && Qe_AttrRegressForm->Visible)
        Qe_AttrRegressForm->FillAttributes();
      break;
    case 31:
      Attributes[5] = uint16_t(value);
      RecomputeMaxHp(*this);
      break;
    case 32:
      Attributes[6] = uint16_t(value);
      RecomputeMaxSp(*this);
      break;
    case 35:
      // The comparison needs the old level, so it stands before the assignment. The same level
      // sent again does not blink, nor does a new one while the status window is open.
      if (this == Player && uint8_t(value) != Level && Px_MainStatus &&
          !(Px_StatusInfoForm && Px_StatusInfoForm->Visible))
        Px_MainStatus->ButtonBlink[LevelBlink] = true;
      Level = uint8_t(value);
      // Both maxima are redone after Level is stored, because the calculator is handed the
      // character itself and would otherwise find the old level.
      RecomputeMaxHp(*this);
      RecomputeMaxSp(*this);
      break;
    case 36:
      Stat36 = uint32_t(value);
      break;
    case 37:
      Stat37 = uint16_t(value);
      SkillValueChanged(*this);
      break;
    case 38:
      Stat38 = uint16_t(value);
      break;
    case 50:
      // The extra value comes from the server: only the table's entries take it.
      if (extra >= 1 && size_t(extra) < Stat50.size())
        Stat50[size_t(extra)] = uint16_t(value);
      else
        AddMemoLine("Statistic 50: no entry " + std::to_string(extra));
      break;
    case 62:
      Stat62 = uint8_t(value);
      break;
    case 63:
      Experience = uint32_t(value);
      break;
    case 64:
      if (auto* f = dynamic_cast<TFollowNpc*>(this)) LoyaltyChanged(*f, value);
      break;
    case 66:
      Stat66 = uint16_t(value);
      break;
    case 110:
      // Here extra is the skill and value its level. A character that is neither a follower nor a
      // TPlayer ignores the message.
      if (auto* f = dynamic_cast<TFollowNpc*>(this))
        FollowerLearned(*f, uint16_t(extra), value);
      else if (auto* p = dynamic_cast<TPlayer*>(this))
        PlayerLearned(*p, uint16_t(extra), value);
      break;
    case 205:
      // Sets the maximum directly. It lasts until the next code that calls RecomputeMaxHp, which
      // replaces it if there is a calculator.
      MaxHp = uint16_t(value);
      break;
    case 206:
      MaxSp = uint16_t(value);
      break;
    case 207:
      Stat207 = uint32_t(value);
      RecomputeMaxHp(*this);
      break;
    case 208:
      Stat208 = uint32_t(value);
      RecomputeMaxSp(*this);
      break;
    case 209:
      // The two arguments swap their usual weight: extra names the kind of bonus and value its
      // size. Only kinds 218 and 219 touch a maximum, so extra 218 with value 10 redoes MaxHp
      // alone.
      BonusKind = uint8_t(extra);
      BonusValue = uint8_t(value);
      if (BonusKind == 218) RecomputeMaxHp(*this);
      if (BonusKind == 219) RecomputeMaxSp(*this);
      break;
    case 210:
      Stat210 = uint32_t(value);
      break;
    case 211:
      Stat211 = uint32_t(value);
      break;
    case 212:
      Stat212 = uint32_t(value);
      break;
    case 214:
      Stat214 = uint32_t(value);
      break;
    case 215:
      Stat215 = uint16_t(value);
      RecomputeMaxHp(*this);
      break;
    case 216:
      Stat216 = uint16_t(value);
      RecomputeMaxSp(*this);
      break;
    case 218:
      Stat218 = uint32_t(value);
      RecomputeMaxHp(*this);
      break;
    case 219:
      Stat219 = uint32_t(value);
      RecomputeMaxSp(*this);
      break;
    default:
      break;
  }
}

// Reads back only part of what SetStat takes: a code without a case here, such as 64 or 207, gives
// 0, which can't be told from a stored 0.
int32_t THuman::GetStat(uint8_t code) const {
  if (code >= 27 && code <= 32) return Attributes[size_t(code - 26)];
  switch (code) {
    case 24:
      return Element;
    case 25:
      return Hp;
    case 26:
      return Sp;
    case 35:
      return Level;
    case 36:
      // The field was stored by casting a signed value to unsigned, so this cast gives back the
      // number that was set, negative ones included.
      return int32_t(Stat36);
    case 37:
      return Stat37;
    case 38:
      return Stat38;
    case 62:
      return Stat62;
    case 63:
      return int32_t(Experience);
    case 205:
      return MaxHp;
    case 206:
      return MaxSp;
    default:
      return 0;
  }
}
