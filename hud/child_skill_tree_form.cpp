/*
 * Shows the skills of the player's child as a read-only grid. Each visible frame, Frame has
 * ShowChild rebuild the nodes from the child's data and then copies the description of the node
 * under the pointer; Draw paints the icons, the child's pictures and that description. ShownChild
 * looks the child up afresh for each use, so no pointer to it outlives the call.
 */
#include "hud/child_skill_tree_form.h"

#include <string>

#include "core/input_device.h"
#include "fight/skill_table.h"
#include "hud/element_trees.h"
#include "hud/npc_skill_tree_form.h"
#include "hud/skill_button.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/online_tip.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

TPx_ChildSkillTreeForm* Px_ChildSkillTreeForm = nullptr;

namespace {
constexpr int32_t ChildTreeHelpPage = 9;

// Gives null without a player, for slot 0, for a slot past the followers and for an empty slot.
// The pointer is borrowed: Player->Followers still owns the child.
const TFollowNpc* ShownChild() {
  if (!Player) return nullptr;
  const uint8_t slot = Player->ChildFollowerSlot();
  return slot != 0 && slot < Player->Followers.size() ? Player->Followers[slot].get() : nullptr;
}

// A picture of a byte 1..4, none for any other.
int32_t PictureOfRange(const std::array<int32_t, 5>& pictures, uint8_t value) {
  // Entry 0 of the arrays is unused, so the byte is the index itself; 0 or 5 gives -1 and nothing
  // is drawn.
  return value >= 1 && value <= 4 ? pictures[value] : -1;
}
}  // namespace

TPx_ChildSkillTreeForm::TPx_ChildSkillTreeForm() {
  Name = "Px_ChildSkillTreeForm";
  Setup("Form_ChildSkill_T", 90, 70, 380, 272);
  PixelHitTest = false;
  Visible = false;
  SetupStrip(CloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  OkButton.Setup("btn_ok", Width / 2 - 40, 285, 200, 25, true, 0, 0, 70, 25);
  for (TPx_FixedButton* b : {&CloseButton, &OkButton}) {
    b->CanFocus = false;
    b->ReleaseSound = true;
    b->OnLeftUp = [this] { Hide(); };
    AddChild(b);
  }
  SetupStrip(ReadmeButton, "btn_Readme", 277, 74, 70, 25);
  ReadmeButton.OnLeftUp = [this] { ReadmeClick(); };
  AddChild(&ReadmeButton);
  NodeIcons.fill(-1);
  for (int32_t i = 1; i <= 9; ++i) {
    TPx_TreeNodeBtn& node = Nodes[size_t(i)];
    // Node 6 has column (6 - 1) % 3 = 2 and row (6 - 1) / 3 = 1, so it stands at 130 + 84 = 214
    // and 92 + 35 = 127.
    SetupStrip(node, "btn_blank", 130 + 42 * ((i - 1) % 3), 92 + 35 * ((i - 1) / 3), 32, 32);
    node.SetLocked(true);
    node.PixelHitTest = false;
    node.Tag = i;
    AddChild(&node);
  }
  KindPictures.fill(-1);
  CareerPictures.fill(-1);
  for (int32_t k = 1; k <= 4; ++k) {
    KindPictures[size_t(k)] = PictureNamed("icon_0" + std::to_string(k));
    CareerPictures[size_t(k)] = PictureNamed("icon_career_0" + std::to_string(k));
  }
  GrownPicture = PictureNamed("Ball_6");
  YoungPicture = PictureNamed("Ball_6G");
  TitlePicture = PictureNamed("title_Child_Skill");
}

TPx_ChildSkillTreeForm::~TPx_ChildSkillTreeForm() {
  // The global is cleared only if it points to this window, so destroying another instance leaves
  // it alone.
  if (Px_ChildSkillTreeForm == this) Px_ChildSkillTreeForm = nullptr;
}

void TPx_ChildSkillTreeForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  // The style goes to TextOut in Draw together with the colour, so the two must change together.
  TextStyle = Colour == White ? 2 : 0;
}

void TPx_ChildSkillTreeForm::ShowChild() {
  const TFollowNpc* child = ShownChild();
  if (!child) return;
  // The third row belongs to growth stage 2 alone. Draw passes the same 9 or 6 to DrawTreeIcons,
  // and the two must agree.
  const int32_t shown = child->GrowthStage == 2 ? 9 : 6;
  for (int32_t k = 1; k <= 9; ++k) Nodes[size_t(k)].Visible = k <= shown;
  // k walks the child's skills while p is the next free node of the row. With skills at 4 and 6
  // only, skill 4 goes to node 4 and skill 6 to node 5, and node 6 stays blank. As p never passes
  // k, each node is emptied before it is filled and never wiped afterwards.
  int32_t p = 1;
  for (int32_t k = 1; k <= 9; ++k) {
    TPx_TreeNodeBtn& emptied = Nodes[size_t(k)];
    emptied.SkillId = 0;
    NodeIcons[size_t(k)] = -1;
    emptied.Level = emptied.Pending = emptied.Spent = 0;
    emptied.PictureIndex = PictureNamed("btn_blank1");
    emptied.SetLocked(false);
    emptied.SetHint({});
    emptied.HintOn = false;
    emptied.Description.clear();
    // Each row fills from its own first node.
    if (k == 1 || k == 4 || k == 7) p = k;
    const TFollowNpc::TOwnSkill& entry = child->OwnSkills[size_t(k)];
    if (entry.Id == 0) continue;
    // Player needs no check here: ShownChild gives a child only when there is a player.
    const uint16_t id = ShownTreeSkill(entry.Id, Player->Id);
    TPx_TreeNodeBtn& node = Nodes[size_t(p)];
    ++p;
    node.SkillId = id;
    // p has already moved on, so the index is taken from the node's place in the array.
    NodeIcons[size_t(&node - Nodes.data())] = PictureNamed(SkillIconName(id));
    node.Level = entry.Level;
    node.PictureIndex = PictureNamed("btn_blank1");
    node.SetLocked(false);
    node.HintOn = true;
    // The placeholder keeps its id and icon but shows neither hint nor description.
    if (id == FinalSkillPlaceholder) {
      node.Description.clear();
      node.HintOn = false;
      continue;
    }
    const std::string use = SkillUseText(id);
    // A final skill shows its use and the line on raising it; any other shows its own text, if the
    // skill table is there, followed by its use.
    node.Description = IsFinalTreeSkill(id) ? use + ClickToRaiseText()
                                            : (FSkill ? FSkill->GetText(id) : std::string()) + use;
    node.SetHint((FSkill ? FSkill->GetName(id) : std::string()) + cp874(" ระดับ:") +
                 std::to_string(node.Level));
  }
}

void TPx_ChildSkillTreeForm::ReadmeClick() {
  if (!gw_OnLineTipForm) return;
  // The same button closes the help when it is open, whichever page it shows.
  if (gw_OnLineTipForm->Visible)
    gw_OnLineTipForm->Hide();
  else
    gw_OnLineTipForm->Open(this, ChildTreeHelpPage);
}

void TPx_ChildSkillTreeForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  if (!Visible) return;
  // The rebuild comes first, so the description read below is this frame's. The cast gives null
  // when the pointer is over nothing or over something other than a tree node, and the text is
  // then emptied.
  ShowChild();
  const auto* node = dynamic_cast<const TPx_TreeNodeBtn*>(Device->FStopObject);
  Description = node && node->SkillId != 0 ? node->Description : std::string();
}

void TPx_ChildSkillTreeForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB) PicDB->Draw(TitlePicture, at.X, at.Y, true);
  const TFollowNpc* child = ShownChild();
  if (child && PicDB) {
    const int32_t kind = PictureOfRange(KindPictures, child->ChildType);
    if (kind != -1) PicDB->Draw(kind, at.X + 90, at.Y + 93, true);
    DrawTreeIcons(*this, Nodes.data(), NodeIcons.data(), child->GrowthStage == 2 ? 9 : 6, -1);
    // Stage 0 shows the young picture, stage 1 the grown one, and stage 2 the grown one with the
    // career below it.
    PicDB->Draw(child->GrowthStage >= 1 ? GrownPicture : YoungPicture, at.X + 90, at.Y + 128, true);
    const int32_t career = PictureOfRange(CareerPictures, child->OwnCareer);
    if (child->GrowthStage == 2 && career != -1) PicDB->Draw(career, at.X + 90, at.Y + 163, true);
  }
  if (TextRenderer && !Description.empty()) {
    TPoint end;
    TextRenderer->TextOut(at.X + 60, at.Y + 212, TextStyle, TextColor, TextBackColor, 265, 18,
                          Description, nullptr, 0, end);
  }
}
