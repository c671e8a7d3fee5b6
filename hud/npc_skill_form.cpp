/*
 * Fills a bar of four buttons with a follower's fight skills and turns a click into the fight's
 * selected skill. Show passes the player's selected follower to Fill, which empties the buttons,
 * reads skill ids from the follower's NPC record and places them through AddSkill and PutBarSkill.
 * ItemId 0 marks a free button, so Clear has to run before skills are added. SkillClick reads the
 * id back from the clicked button.
 */
#include "hud/npc_skill_form.h"

#include <string>

#include "fight/fight_field.h"
#include "fight/skill_table.h"
#include "hud/element_trees.h"
#include "hud/mini_skill_form.h"
#include "hud/npc_skill_tree_form.h"
#include "media/picture_store.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TPx_NPCSkillForm* Px_NPCSkillForm = nullptr;

namespace {
constexpr size_t GeneralBarSkillsAt = 66, GeneralBarSpecialAt = 85;
constexpr int32_t GeneralBarSpecial = 4;
}  // namespace

void PutBarSkill(Tpx_SkillButton& b, uint16_t id, const TFollowNpc& g) {
  b.ItemId = id;
  b.PictureIndex = PictureNamed(SkillIconName(id) + "s");
  const uint16_t sp = FSkill ? FSkill->GetSpCost(id) : TFSkill::NoSpCost;
  if (id != FinalSkillPlaceholder) {
    b.SetHint(GetSkillName(id) + " SP:" + std::to_string(sp));
    b.HintOn = true;
  }
  // A cost equal to the SP still passes: with 20 SP a skill of cost 20 stays enabled and one of 21
  // does not. The state holds until the bar is filled again.
  b.Disabled = sp > g.Sp;
}

void SetupBarButton(TPx_GrBasic& bar, Tpx_SkillButton& b, int32_t left, int32_t top, int32_t tag,
                    const std::function<void(int32_t)>& click) {
  b.Setup("", left, top, 27, 27, true, 0, 0, 24, 24);
  b.ExtraPicture = PictureNamed("btn_blank2");
  b.Tag = tag;
  b.DragEnabled = false;
  b.PixelHitTest = false;
  b.OnLeftUpTag = click;
  bar.AddChild(&b);
}

void ClearBarSkill(Tpx_SkillButton& b) {
  b.ItemId = 0;
  b.PictureIndex = -1;
  b.SetHint({});
  b.HintOn = false;
  b.Disabled = false;
}

TPx_NPCSkillForm::TPx_NPCSkillForm() {
  Name = "Px_NPCSkillForm";
  Setup("form_npcSkill", 770, 391, 30, 84);
  Visible = false;
  for (int32_t i = 0; i <= 3; ++i) {
    // The tops come out as 3, 30, 57 and 84. The fourth button carries tag 4, so SkillClick
    // ignores a 3.
    Tpx_SkillButton& b = i < 3 ? Buttons[size_t(i)] : SpecialButton;
    SetupBarButton(*this, b, 3, i < 3 ? 3 + 27 * i : 84, i < 3 ? i : GeneralBarSpecial,
                   [this](int32_t n) { SkillClick(n); });
  }
}

TPx_NPCSkillForm::~TPx_NPCSkillForm() {
  if (Px_NPCSkillForm == this) Px_NPCSkillForm = nullptr;
}

void TPx_NPCSkillForm::Show() {
  TFollowNpc* g = Player ? Player->SelectedFollower() : nullptr;
  if (!g) return;
  TPx_FixedForm::Show();
  Fill(g);
}

void TPx_NPCSkillForm::Clear() {
  for (Tpx_SkillButton& b : Buttons) ClearBarSkill(b);
  ClearBarSkill(SpecialButton);
}

void TPx_NPCSkillForm::Fill(TFollowNpc* g) {
  Clear();
  General = g;
  if (!g || !FNpc) return;
  TNpcRecordBytes record{};
  FNpc->GetRecord(g->NpcNumberOf(), record);
  const int32_t owner = Player ? Player->Id : 0;
  for (size_t k = 0; k < 3; ++k)
    AddSkill(ShownTreeSkill(NpcRecordWord(record, GeneralBarSkillsAt + 2 * k), owner));
  if (g->ExtraSkill != 0) {
    const uint16_t special = NpcRecordWord(record, GeneralBarSpecialAt);
    if (special != 0) PutBarSkill(SpecialButton, special, *g);
  }
}

void TPx_NPCSkillForm::AddSkill(uint16_t id) {
  // A zero id takes no button, so record skills 12, 0, 15 land on the first two. Once the three
  // are taken, a further skill is dropped.
  if (id == 0 || !General) return;
  for (Tpx_SkillButton& b : Buttons)
    if (b.ItemId == 0) return PutBarSkill(b, id, *General);
}

void TPx_NPCSkillForm::SkillClick(int32_t u) {
  if (FightField && (u == GeneralBarSpecial || (u >= 0 && u < 3))) {
    const Tpx_SkillButton& b = u == GeneralBarSpecial ? SpecialButton : Buttons[size_t(u)];
    if (!b.Disabled && b.ItemId != 0) FightField->SelectSkill(uint16_t(b.ItemId));
  }
  Hide();
}
