/*
 * Builds a three by three grid of skill buttons and fills it from the follower the player has
 * selected. Show looks that follower up and hands it to Fill, which empties the buttons, lets
 * AddSkill place the skills one at a time and then shifts the form sideways to suit the number of
 * columns used. A click goes through ChooseSkill to the fight field.
 */
#include "social/child_skill_form.h"

#include <algorithm>
#include <string>

#include "fight/fight_field.h"
#include "fight/skill_table.h"
#include "hud/element_trees.h"
#include "hud/npc_skill_form.h"
#include "media/picture_store.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

TPx_ChildSkillForm* Px_ChildSkillForm = nullptr;

namespace {
constexpr int32_t ChildBarStep = 27;
// The special skills only these children may keep; any other shows the placeholder.
constexpr std::array<uint16_t, 4> ChildBarSpecialSkills = {10016, 11016, 12016, 13015};
constexpr std::array<uint16_t, 8> ChildBarSpecialChildren = {23086, 23087, 23088, 23089,
                                                             23135, 23136, 23137, 23138};

bool ChildBarIsIn(uint16_t v, const auto& list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

TPx_ChildSkillForm::TPx_ChildSkillForm() {
  Name = "Px_ChildSkillForm";
  Setup("", 710, 391, 3 * ChildBarStep + 3, 3 * ChildBarStep + 3);
  Visible = false;
  PiecePicture = PictureNamed("form_npcSkill");
  for (int32_t i = 0; i < int32_t(SkillButtons.size()); ++i) {
    // The grid fills downwards first: button 5 lies in column 1, row 2, so at left 30 and top 57.
    SetupBarButton(*this, SkillButtons[size_t(i)], (i / 3) * ChildBarStep + 3,
                   (i % 3) * ChildBarStep + 3, i, [this](int32_t n) { ChooseSkill(n); });
  }
}

TPx_ChildSkillForm::~TPx_ChildSkillForm() {
  if (Px_ChildSkillForm == this) Px_ChildSkillForm = nullptr;
}

void TPx_ChildSkillForm::Show() {
  TFollowNpc* f = Player ? Player->SelectedFollower() : nullptr;
  if (!f) return;
  TPx_FixedForm::Show();
  Fill(f);
}

void TPx_ChildSkillForm::Clear() {
  for (Tpx_SkillButton& b : SkillButtons) ClearBarSkill(b);
}

void TPx_ChildSkillForm::Fill(TFollowNpc* follower) {
  if (!follower) return;
  // AddSkill takes buttons whose ItemId is 0, so the previous follower's skills have to go first.
  Clear();
  Follower = follower;
  SkillCount = 0;
  const bool special = ChildBarIsIn(follower->NpcNumberOf(), ChildBarSpecialChildren);
  for (size_t k = 1; k < follower->OwnSkills.size(); ++k) {
    uint16_t id = follower->OwnSkills[k].Id;
    if (ChildBarIsIn(id, ChildBarSpecialSkills) && !special) id = FinalSkillPlaceholder;
    if (id == 0) continue;
    ++SkillCount;
    AddSkill(id);
  }
  // Four skills need (4 - 1) / 3 + 1 = 2 columns, which puts Left at 746; an empty bar still keeps
  // one column.
  const int32_t columns = SkillCount == 0 ? 1 : (SkillCount - 1) / 3 + 1;
  Left = 800 - ChildBarStep * columns;
}

void TPx_ChildSkillForm::AddSkill(uint16_t id) {
  if (id == 0 || !Follower) return;
  // The first free button wins, and once all nine are taken a further skill is dropped silently.
  for (Tpx_SkillButton& b : SkillButtons)
    if (b.ItemId == 0) return PutBarSkill(b, id, *Follower);
}

void TPx_ChildSkillForm::ChooseSkill(int32_t button) {
  if (FightField && button >= 0 && button < int32_t(SkillButtons.size())) {
    const Tpx_SkillButton& b = SkillButtons[size_t(button)];
    if (!b.Disabled && b.ItemId != 0) FightField->SelectSkill(uint16_t(b.ItemId));
  }
  Hide();
}

void TPx_ChildSkillForm::Draw() {
  if (!PicDB || PiecePicture < 0) return;
  const TPoint at = GetScreenPos();
  // The pieces are 30 pixels square on a step of 27, so neighbours overlap by a 3 pixel border.
  for (int32_t i = 0; i < int32_t(SkillButtons.size()); ++i)
    PicDB->DrawRect(PiecePicture, at.X + ChildBarStep * (i / 3), at.Y + ChildBarStep * (i % 3),
                    TRect{0, 27, 30, 57}, true);
}
