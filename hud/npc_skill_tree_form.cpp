/*
 * Shows a follower's skill nodes and lets the player stage level raises before they go out in one
 * request. ShowGeneral loads points, levels and icons from the follower and its NPC records;
 * NodeClick then changes the window's own copies, and OkClick builds the request from the nodes
 * with pending levels. Show locks the three skill nodes and drops their icons through ResetNodes,
 * so ShowGeneral has to follow it. Cancelling merely hides the window: the staged raises stay in
 * the nodes until ShowGeneral loads them anew. Frame picks the hovered node's text for Draw to
 * print.
 */
#include "hud/npc_skill_tree_form.h"

#include <string>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "fight/skill_table.h"
#include "hud/element_trees.h"
#include "hud/skill_button.h"
#include "hud/skill_form.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TPx_NPCSkillTreeForm* Px_NPCSkillTreeForm = nullptr;

namespace {
constexpr int32_t NpcTreeMessageMs = 2000, NpcTreeHelpPage = 4;
constexpr size_t NpcTreeSkillsAt = 66, NpcTreeRebirthSkillAt = 85;

void NpcTreeSay(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), NpcTreeMessageMs, false, 0);
}

std::string NpcTreeName(uint32_t id) {
  return FSkill ? FSkill->GetName(uint16_t(id)) : std::string();
}

void NpcTreeLevelHint(TPx_TreeNodeBtn& node) {
  node.SetHint(NpcTreeName(node.SkillId) + cp874(" ระดับ:") + std::to_string(node.Levels()));
}

// A node without a skill: no icon, no level, disabled and silent.
void EmptyNpcTreeNode(TPx_TreeNodeBtn& node, int32_t& icon) {
  node.SkillId = 0;
  node.Level = node.Pending = node.Spent = 0;
  icon = -1;
  node.PictureIndex = PictureNamed("btn_blank1");
  node.SetLocked(false);
  node.Disabled = true;
  node.SetHint({});
  node.HintOn = false;
  // Nodes are reused from one general to the next, so the handler goes too; otherwise an emptied
  // node would still react to a click.
  node.OnLeftUpTag = nullptr;
  node.Description.clear();
}
}  // namespace

uint16_t ShownTreeSkill(uint16_t id, int32_t ownerId) {
  return IsFinalTreeSkill(id) && !FinalSkillsUnlocked(ownerId) ? FinalSkillPlaceholder : id;
}

void DrawTreeIcons(const TPx_GrBasic& window, const TPx_TreeNodeBtn* nodes, const int32_t* icons,
                   int32_t count, int32_t iconDy) {
  if (!PicDB) return;
  const TPoint at = window.GetScreenPos();
  // Both arrays count from 1, so they must hold count + 1 entries; entry 0 is not looked at.
  for (int32_t i = 1; i <= count; ++i)
    if (icons[i] != -1 && nodes[i].Visible)
      PicDB->Draw(icons[i], at.X + nodes[i].Left, at.Y + nodes[i].Top + iconDy, true);
}

TPx_NPCSkillTreeForm::TPx_NPCSkillTreeForm() {
  Name = "Px_NPCSkillTreeForm";
  Setup("form_npcSkillTree", 90, 70, 380, 272);
  PixelHitTest = false;
  Visible = false;
  levelUpPicture_ = PictureNamed("icon_levelUp");
  pointPicture_ = PictureNamed("Point");
  SetupStrip(CloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  SetupStrip(CancelButton, "btn_cancel", 205, 226, 70, 25);
  SetupStrip(OkButton, "btn_ok", 105, 226, 70, 25);
  SetupStrip(ReadmeButton, "btn_Readme", 277, 74, 70, 25);
  CloseButton.OnLeftUp = [this] { CancelClick(); };
  CancelButton.OnLeftUp = [this] { CancelClick(); };
  OkButton.OnLeftUp = [this] { OkClick(); };
  ReadmeButton.OnLeftUp = [this] { ReadmeClick(); };
  for (TPx_FixedButton* b : {&CloseButton, &CancelButton, &OkButton, &ReadmeButton}) AddChild(b);
  NodeIcons.fill(-1);
  for (int32_t i = 1; i <= 4; ++i) {
    TPx_TreeNodeBtn& node = Nodes[size_t(i)];
    // The first three nodes stand at 111, 153 and 195, and the fourth at 237 continues the same
    // 42-pixel spacing.
    SetupStrip(node, "btn_blank", i <= 3 ? 111 + 42 * (i - 1) : 237, 92, 32, 32);
    node.SetLocked(true);
    node.PixelHitTest = false;
    node.Tag = i;
    AddChild(&node);
  }
}

TPx_NPCSkillTreeForm::~TPx_NPCSkillTreeForm() {
  // The global is cleared only while it still points here, so destroying this window does not drop
  // the pointer to another one.
  if (Px_NPCSkillTreeForm == this) Px_NPCSkillTreeForm = nullptr;
}

void TPx_NPCSkillTreeForm::Show() {
  TPx_FixedForm::Show();
  ResetNodes();
}

void TPx_NPCSkillTreeForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TPx_NPCSkillTreeForm::ResetNodes() {
  for (int32_t i = 1; i <= 3; ++i) {
    TPx_TreeNodeBtn& node = Nodes[size_t(i)];
    node.SetLocked(true);
    node.Disabled = false;
    node.PixelHitTest = false;
    NodeIcons[size_t(i)] = -1;
  }
}

void TPx_NPCSkillTreeForm::ShowGeneral(TFollowNpc* g) {
  General = g;
  if (!g || !Player) return;
  // A working copy that NodeClick lowers while the follower keeps its own value. Loading the same
  // general again, as RefreshCurrent does, therefore restores the points and discards staged
  // raises.
  Points = g->Stat37;
  // Two records are used: the three skills come from the one under NpcNumberOf(), the rebirth
  // skill from the one under the follower's Id. Both start zeroed, so without the NPC table the
  // skill words read as 0.
  TNpcRecordBytes record{}, own{};
  if (FNpc) {
    FNpc->GetRecord(g->NpcNumberOf(), record);
    FNpc->GetRecord(uint16_t(g->Id), own);
  }
  for (int32_t i = 1; i <= 3; ++i) {
    TPx_TreeNodeBtn& node = Nodes[size_t(i)];
    const uint16_t id =
        ShownTreeSkill(NpcRecordWord(record, NpcTreeSkillsAt + 2 * size_t(i - 1)), Player->Id);
    if (id == 0) {
      EmptyNpcTreeNode(node, NodeIcons[size_t(i)]);
      continue;
    }
    node.SkillId = id;
    NodeIcons[size_t(i)] = PictureNamed(SkillIconName(id));
    node.Level = g->SkillLevels[size_t(i)];
    node.Pending = node.Spent = 0;
    node.PictureIndex = PictureNamed("btn_blank1");
    node.SetLocked(false);
    node.Disabled = false;
    node.HintOn = true;
    node.OnLeftUpTag = [this](int32_t n) { NodeClick(n); };
    // The placeholder shows its icon without hint or description. It keeps the click handler, and
    // NodeClick refuses to raise it.
    const bool placeholder = id == FinalSkillPlaceholder;
    if (placeholder) {
      node.Description.clear();
      node.SetHint({});
      node.HintOn = false;
      continue;
    }
    const std::string use = SkillUseText(id) + ClickToRaiseText();
    // A final tree skill is described without its cost text.
    node.Description = IsFinalTreeSkill(id) ? use : SkillCostText(id, 1) + use;
    NpcTreeLevelHint(node);
  }
  TPx_TreeNodeBtn& rebirth = Nodes[4];
  const int32_t slot = Player->FollowerIndexOfId(g->Id);
  // Both conditions must hold: the follower is found among the player's (index 0 counts as not
  // found) and it has a rebirth stage of its own.
  if (slot != 0 && g->OwnRebirthStage != 0) {
    const uint16_t id = NpcRecordWord(own, NpcTreeRebirthSkillAt);
    rebirth.SkillId = id;
    NodeIcons[4] = PictureNamed(SkillIconName(id));
    rebirth.PictureIndex = PictureNamed("btn_blank1");
    rebirth.SetHint(NpcTreeName(id));
    rebirth.HintOn = true;
    rebirth.Disabled = false;
    rebirth.SetLocked(false);
    // Without a handler this node cannot be raised; OkClick's loop ends at node 3 as well.
    rebirth.OnLeftUpTag = nullptr;
    rebirth.Description = SkillCostText(id, 1) + SkillUseText(id);
  } else {
    EmptyNpcTreeNode(rebirth, NodeIcons[4]);
  }
}

void TPx_NPCSkillTreeForm::NodeClick(int32_t i) {
  if (i < 1 || i > 3 || !FSkill) return;
  TPx_TreeNodeBtn& node = Nodes[size_t(i)];
  const uint16_t id = uint16_t(node.SkillId);
  if (node.Levels() >= FSkill->GetMaxLevel(id)) return NpcTreeSay("ถึงระดับสูงสุดแล้ว");
  // The cost depends on the skill and not on its level. With 5 points and a cost of 2, two clicks
  // leave 3 and then 1, and a third is refused because 2 > 1.
  const int32_t cost = FSkill->GetLevelCost(id);
  if (cost > Points) return NpcTreeSay("คะแนนทักษะของท่านไม่พอ ไม่สามารถเลื่อนขั้น");
  // Tested after the level and the points, so a final skill still brings up those two messages;
  // when both tests pass, the click does nothing.
  if (id == FinalSkillPlaceholder || IsFinalTreeSkill(id)) return;
  Points -= cost;
  node.Spent = uint8_t(node.Spent + cost);
  ++node.Pending;
  NpcTreeLevelHint(node);
}

void TPx_NPCSkillTreeForm::OkClick() {
  std::string entries;
  for (int32_t i = 1; i <= 3; ++i) {
    const TPx_TreeNodeBtn& node = Nodes[size_t(i)];
    // An entry is the skill id followed by one byte of Levels(), the same figure NodeClick
    // compares with the maximum, and not the number of levels added.
    if (node.Pending != 0)
      entries += TFConnect::WordToStr2(uint16_t(node.SkillId)) + char(uint8_t(node.Levels()));
  }
  // With nothing staged the window stays open and nothing is sent.
  if (entries.empty() || !Player || !Px_SkillForm) return;
  uint8_t slot = 0;
  // The request names the general by its position 1 to 4 among the followers, found by comparing
  // pointers.
  for (size_t k = 1; k <= 4 && k < Player->Followers.size(); ++k)
    if (General && Player->Followers[k].get() == General) slot = uint8_t(k);
  // Send is given just the two codes, so the payload has to be in Px_SkillForm->RequestText
  // beforehand. It is emptied afterwards so that it does not linger there.
  Px_SkillForm->RequestText = char(slot) + entries;
  if (FConnect) FConnect->Send(28, 2);
  Px_SkillForm->RequestText.clear();
  Hide();
}

void TPx_NPCSkillTreeForm::ReadmeClick() {
  if (!gw_OnLineTipForm) return;
  if (gw_OnLineTipForm->Visible)
    gw_OnLineTipForm->Hide();
  else
    gw_OnLineTipForm->Open(this, NpcTreeHelpPage);
}

void TPx_NPCSkillTreeForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  if (!Visible) return;
  // The cast gives null for no object as well as for another kind of control, and the description
  // then empties.
  const auto* node = dynamic_cast<const TPx_TreeNodeBtn*>(Device->FStopObject);
  Description = node && node->SkillId != 0 ? node->Description : std::string();
}

void TPx_NPCSkillTreeForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB) PicDB->Draw(pointPicture_, at.X + 35, at.Y + 77, true);
  if (Points > 0 && PicDB && levelUpPicture_ != -1) {
    const double now = double(FrameTime);
    // The arrow moves on by one picture once more than 100 units of FrameTime have passed, cycling
    // through 0 to 4. The pictures are stacked 11 pixels high: number 3 is cut from rows 33 to 44.
    if (now > LevelUpTime + 100.0) {
      LevelUpFrame = uint8_t(LevelUpFrame >= 4 ? 0 : LevelUpFrame + 1);
      LevelUpTime = now;
    }
    PicDB->DrawRect(levelUpPicture_, at.X + 38, at.Y + 108,
                    TRect{0, 11 * LevelUpFrame, 30, 11 * LevelUpFrame + 11}, true);
  }
  DrawTreeIcons(*this, Nodes.data(), NodeIcons.data(), 4, -1);
  DrawNumber(at.X + 78, at.Y + 78, Points, 11, 9, false, false);
  if (TextRenderer && !Description.empty()) {
    TPoint end;
    TextRenderer->TextOut(at.X + 60, at.Y + 148, TextStyle, TextColor, TextBackColor, 265, 18,
                          Description, nullptr, 0, end);
  }
}
