/*
 * Lets the player pick a skill for the slot HeroSlot of the skill tree window from four columns of
 * four candidates, which the scroll bar moves through longer lists. A click marks one candidate as
 * pending and shows its icon in the tree window at once; OK writes the skill into the tree node,
 * while cancelling empties the slot. The lock and Pending together tell a candidate's state:
 * locked is open to picking, unlocked without Pending is learned or already placed, unlocked with
 * Pending is the current pick. Candidates are numbered from 1 to 16.
 */
#include "hud/turn_two_hero_skill_form.h"

#include <algorithm>
#include <string>

#include "core/input_device.h"
#include "fight/skill_table.h"
#include "hud/skill_button.h"
#include "hud/skill_form.h"
#include "hud/skill_tree_form.h"
#include "hud/tree_node_btn.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TLv_TurnTwoHeroSkillForm* Lv_TurnTwoHeroSkillForm = nullptr;

namespace {
constexpr int32_t HeroChooserMs = 2000;
// The first skill id of each column; the last one is 999 above its neighbour, not 1000, so the ids
// cannot be computed from one step.
constexpr std::array<uint16_t, 4> HeroColumnBases{10027, 11027, 12027, 13026};

void HeroChooserSay(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, HeroChooserMs, false, 0);
}
std::string HeroChooserName(uint16_t id) {
  return FSkill ? FSkill->GetName(id) : std::string();
}
// Candidates run down the columns: 1 to 4 give 0, 5 to 8 give 1, 13 to 16 give 3.
int32_t ColumnOf(int32_t i) {
  return (i - 1) / 4;
}
}  // namespace

// Adds the row and the scroll position to the column's base: candidate 6 at position 2 is 11027 +
// 1 + 2 = 11030. A number outside 1 to 16 gives 0, the id of no skill.
uint16_t TLv_TurnTwoHeroSkillForm::CandidateSkill(int32_t i, int32_t position) {
  if (i < 1 || i > 16) return 0;
  return uint16_t(HeroColumnBases[size_t(ColumnOf(i))] + (i - 1) % 4 + position);
}

bool TLv_TurnTwoHeroSkillForm::IsHeroCandidate(uint16_t id) {
  // A column holds eight ids, such as 10027 to 10034; the fourth row reaches the last one at
  // scroll position 4.
  return std::any_of(HeroColumnBases.begin(), HeroColumnBases.end(),
                     [id](uint16_t base) { return id >= base && id <= base + 7; });
}

TLv_TurnTwoHeroSkillForm::TLv_TurnTwoHeroSkillForm() {
  Name = "Lv_TurnTwoHeroSkillForm";
  Setup("form_HeroSkill", 90, 70, 227, 449);
  Visible = false;
  ScrollBar.SetPicture("bar_H4", 0, 0, 13, 160);
  ScrollBar.SetPosition(197, 68);
  ScrollBar.SetSize(13, 160);
  ScrollBar.SetEndSizes(9, 9);
  ScrollBar.CanFocus = false;
  ScrollBar.SetRange(8, 4);
  ScrollBar.OnChange = [this] { RefreshList(); };
  AddChild(&ScrollBar);
  SetupStrip(CloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  SetupStrip(OkButton, "btn_ok", 37, 362, 70, 25);
  SetupStrip(CancelButton, "btn_cancel", 122, 362, 70, 25);
  // The close button cancels too, so closing the window this way also empties the slot.
  CloseButton.OnLeftUp = [this] { CancelClick(); };
  CancelButton.OnLeftUp = [this] { CancelClick(); };
  OkButton.OnLeftUp = [this] { OkClick(); };
  for (TPx_FixedButton* b : {&CloseButton, &OkButton, &CancelButton}) AddChild(b);
  CandidateIcons.fill(-1);
  for (int32_t i = 1; i <= 16; ++i) {
    // Candidate 6 has c = 1 and r = 2, which puts it at left 70 and top 120.
    const int32_t c = ColumnOf(i), r = (i - 1) % 4 + 1;
    SetCandidate(i, true, 30 + 45 * r, 25 + 45 * c, CandidateSkill(i, 0));
    CandidateIcons[size_t(i)] = PictureNamed(SkillIconName(CandidateSkill(i, 0)));
  }
}

TLv_TurnTwoHeroSkillForm::~TLv_TurnTwoHeroSkillForm() {
  if (Lv_TurnTwoHeroSkillForm == this) Lv_TurnTwoHeroSkillForm = nullptr;
}

// With create false only the skill changes, and top and left are ignored. Either way the candidate
// ends locked and without Pending, so a caller must mark learned skills afterwards.
void TLv_TurnTwoHeroSkillForm::SetCandidate(int32_t i, bool create, int32_t top, int32_t left,
                                            uint16_t skill) {
  if (i < 1 || i > 16) return;
  TEp_TreeNodeBtn1& node = Candidates[size_t(i)];
  if (create) {
    SetupStrip(node, "btn_blank1", left, top, 32, 32);
    node.Tag = i;
    node.NodeLeft = left;
    node.NodeTop = top;
    node.OnLeftUpTag = [this](int32_t n) { CandidateClick(n); };
    node.PixelHitTest = false;
    node.Visible = true;
    AddChild(&node);
  }
  node.SkillId = skill;
  node.SetHint(HeroChooserName(skill));
  node.Pending = 0;
  node.SetLocked(true);
}

void TLv_TurnTwoHeroSkillForm::Show() {
  TPx_FixedForm::Show();
  ResetCandidates();
}

// Takes the icon from tree slots that still have no skill, which removes the preview of a pick
// that was not confirmed.
void TLv_TurnTwoHeroSkillForm::Hide() {
  TPx_FixedForm::Hide();
  if (!Px_SkillTreeForm) return;
  for (int32_t i = 1; i < int32_t(SkillTreeNodes.size()); ++i)
    if (SkillTreeNodes[size_t(i)] && SkillTreeNodes[size_t(i)]->SkillId == 0)
      Px_SkillTreeForm->HeroIcons[size_t(i)] = 0;
}

void TLv_TurnTwoHeroSkillForm::ApplyLearnedSkill(uint16_t id, uint8_t level) {
  for (TEp_TreeNodeBtn1& c : Candidates)
    if (c.SkillId == id && id != 0) {
      c.Level = level;
      c.SetLocked(false);
    }
}

// The old description is cleared before the early return, so a candidate whose skill is not in the
// table shows none instead of the previous skill's text.
void TLv_TurnTwoHeroSkillForm::PrepareCandidate(int32_t i) {
  if (i < 1 || i > 16) return;
  TEp_TreeNodeBtn1& node = Candidates[size_t(i)];
  node.HintOn = true;
  const uint8_t element = Player ? Player->Element : 0;
  const int32_t factor = ElementFactor(ColumnOf(i), element);
  node.Description.clear();
  const uint16_t id = node.SkillId;
  if (!FSkill || id == 0 || FSkill->IndexOf(id) == 0) return;
  std::string text = SkillCostText(id, factor) + SkillSpText(id);
  if (FSkill->GetNeed1(id) != 0)
    text += cp874(" ต้องเรียน   ก่อน") + HeroChooserName(FSkill->GetNeed1(id));
  if (FSkill->GetNeed2(id) != 0) text += cp874("กับ") + HeroChooserName(FSkill->GetNeed2(id));
  node.Description = text + ClickToRaiseText();
}

// Runs at each scroll and at each accepted click. The learned levels must come after SetCandidate,
// because they are matched by the new skill ids and SetCandidate locks every candidate again. Any
// pending pick is dropped on the way.
void TLv_TurnTwoHeroSkillForm::RefreshList() {
  for (TEp_TreeNodeBtn1& c : Candidates) {
    c.SkillId = 0;
    c.SetHint({});
    c.Level = 0;
    c.SetLocked(true);
  }
  for (int32_t i = 1; i <= 16; ++i) {
    const uint16_t skill = CandidateSkill(i, ScrollBar.Position);
    SetCandidate(i, false, 0, 0, skill);
    CandidateIcons[size_t(i)] = PictureNamed(SkillIconName(skill));
  }
  if (Player)
    for (size_t k = 1; k < Player->Skills.size(); ++k)
      if (Player->Skills[k].Id != 0)
        ApplyLearnedSkill(Player->Skills[k].Id, Player->Skills[k].Level);
  for (int32_t i = 1; i <= 16; ++i) PrepareCandidate(i);
}

// Unlike RefreshList this keeps the skills of the current scroll position. It also unlocks
// candidates whose skill already sits in a tree node, so that they do not look free to pick.
void TLv_TurnTwoHeroSkillForm::ResetCandidates() {
  for (int32_t i = 1; i <= 16; ++i) {
    TEp_TreeNodeBtn1& c = Candidates[size_t(i)];
    c.Level = c.Pending = c.Spent = 0;
    c.SetHint(HeroChooserName(c.SkillId));
    PrepareCandidate(i);
    c.SetLocked(true);
    for (const TEp_TreeNodeBtn1* node : SkillTreeNodes)
      if (node && node->SkillId != 0 && node->SkillId == c.SkillId) c.SetLocked(false);
  }
  if (Player)
    for (size_t k = 1; k < Player->Skills.size(); ++k)
      if (Player->Skills[k].Id != 0)
        ApplyLearnedSkill(Player->Skills[k].Id, Player->Skills[k].Level);
}

void TLv_TurnTwoHeroSkillForm::CandidateClick(int32_t i) {
  if (i < 1 || i > 16 || !Player || Player->RebirthStage() != 2 || !Px_SkillTreeForm) return;
  const int32_t column = ColumnOf(i);
  // Columns count from 0 and pages from 1: candidate 6 in column 1 belongs to page 2.
  if (ForbiddenPage(Player->Element) == column + 1)
    return HeroChooserSay(OppositeElementText(column + 1));
  TEp_TreeNodeBtn1& c = Candidates[size_t(i)];
  // Must stand before RefreshList, which would clear the pick and lock it, and a second click on
  // it would then no longer be recognised.
  if (!c.Locked() && c.Pending != 0) return;
  // Clears the pick made before, so no more than one candidate is pending at a time.
  RefreshList();
  // Right after the refresh only learned skills are unlocked, so an unlocked candidate here is one
  // the player already has.
  if (!c.Locked()) return HeroChooserSay(cp874("ทักษะนี้เคยเรียนแล้ว"));
  const int32_t icon = CandidateIcons[size_t(i)];
  // A skill shown in a tree slot is recognised by its icon; a candidate without a picture (-1)
  // skips this test.
  for (const int32_t shown : Px_SkillTreeForm->HeroIcons)
    if (icon != -1 && shown == icon) return;
  const uint16_t need1 = FSkill ? FSkill->GetNeed1(c.SkillId) : 0;
  const uint16_t need2 = FSkill ? FSkill->GetNeed2(c.SkillId) : 0;
  const std::string needs = cp874("ต้องเรียน   สำเร็จก่อน") + HeroChooserName(need1);
  // Both needed skills must be learned, index 0 meaning that the player lacks one. When both are
  // missing, only the first is named.
  if (need1 != 0 && Player->IndexOfSkill(need1) == 0) return HeroChooserSay(needs);
  if (need2 != 0 && Player->IndexOfSkill(need2) == 0)
    return HeroChooserSay(needs + cp874("กับ") + HeroChooserName(need2));
  c.SetLocked(false);
  if (HeroSlot < Px_SkillTreeForm->HeroIcons.size()) Px_SkillTreeForm->HeroIcons[HeroSlot] = icon;
  ++c.Pending;
}

void TLv_TurnTwoHeroSkillForm::OkClick() {
  if (!Px_SkillTreeForm || !Player) return;
  // Returning here leaves the window open and the pick pending, as does the refusal for too few
  // points below.
  if (Px_SkillTreeForm->CurrentTab < 6) return HeroChooserSay(cp874("ไม่สามารถฝึกฝนทักษะนี้"));
  TEp_TreeNodeBtn1* slot = HeroSlot < SkillTreeNodes.size() ? SkillTreeNodes[HeroSlot] : nullptr;
  for (TEp_TreeNodeBtn1& c : Candidates) {
    // Learned candidates are unlocked as well, so Pending is what singles out the pick.
    if (c.Locked() || c.Pending == 0) continue;
    if (FSkill && FSkill->GetLearnCost(c.SkillId) > Player->Stat37)
      return HeroChooserSay(cp874("คะแนนทักษะของท่านไม่พอ ไม่สามารถเลื่อนขั้น"));
    if (slot) ++slot->Pending;
    Px_SkillTreeForm->SetHeroNode(HeroSlot, c.SkillId, false, 0, 0, 0);
    c.Pending = 0;
  }
  // Hiding comes last: Hide clears the icons of tree nodes without a skill, so the node must have
  // received its skill before.
  Hide();
}

void TLv_TurnTwoHeroSkillForm::CancelClick() {
  Hide();
  for (TEp_TreeNodeBtn1& c : Candidates)
    if (c.Pending == 0) c.SetLocked(true);
  if (!Px_SkillTreeForm || HeroSlot >= Px_SkillTreeForm->HeroIcons.size()) return;
  // Done whether or not a pick was pending, so a skill placed in this slot earlier is taken out of
  // the node as well.
  Px_SkillTreeForm->HeroIcons[HeroSlot] = 0;
  if (TEp_TreeNodeBtn1* node = SkillTreeNodes[HeroSlot]) {
    node->SetLocked(true);
    node->SkillId = 0;
  }
}

void TLv_TurnTwoHeroSkillForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  if (!Visible) return;
  // The node under the mouse may belong to another window; one with a skill outside the four
  // columns clears the text. Over anything that is not such a node, or over an empty one, the last
  // description stays.
  if (const auto* n = dynamic_cast<const TEp_TreeNodeBtn1*>(Device->FStopObject);
      n && n->SkillId != 0)
    Description = IsHeroCandidate(n->SkillId) ? n->Description : std::string();
}

void TLv_TurnTwoHeroSkillForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB)
    for (int32_t i = 1; i <= 16; ++i)
      if (CandidateIcons[size_t(i)] != -1)
        PicDB->Draw(CandidateIcons[size_t(i)], at.X + Candidates[size_t(i)].NodeLeft,
                    at.Y + Candidates[size_t(i)].NodeTop, true);
  if (TextRenderer && !Description.empty()) {
    TPoint end;
    TextRenderer->TextOut(at.X + 30, at.Y + 248, 0, TextColor, TextBackColor, 170, 18, Description,
                          nullptr, 0, end);
  }
}
