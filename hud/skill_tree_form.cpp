/*
 * Lets the player plan skill levels page by page and sends the plan as one request. Show rebuilds
 * the window from Player: the hero nodes are set up, ResetTree empties the state,
 * ApplyLearnedSkill places the learned skills, then Points is loaded and SelectTab shows a page.
 * Clicks on nodes change local state, namely Pending and Spent on the node and Points on the
 * window, while pearl clicks also change the marks and points held in Player. OkClick packs what
 * is pending into request 28/1, or 28/5 when pearls or hero nodes take part, and CancelClick drops
 * it. The two global arrays point at nodes that belong to the window as its children.
 */
#include "hud/skill_tree_form.h"

#include <string>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "fight/skill_table.h"
#include "hud/element_trees.h"
#include "hud/skill_form.h"
#include "hud/turn_two_hero_skill_form.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TPx_SkillTreeForm* Px_SkillTreeForm = nullptr;
// Nodes are numbered from 1, so index 0 stays null in both arrays and the loops run 1..28 and
// 1..13. An entry can be null, which is why the loops test the pointer before they use it.
std::array<TEp_TreeNodeBtn1*, 29> RebirthTreeNodes{};
std::array<TEp_TreeNodeBtn1*, 14> SkillTreeNodes{};

namespace {
constexpr int32_t TreeMessageMs = 2000, TreeShortMs = 1200;
constexpr int32_t TreeHelpPage = 4;
constexpr std::array<int32_t, TPx_SkillTreeForm::TreePages> TreeRowSizes{16, 16, 16, 15, 62};
// This range covers the ids of HeroKindSkills. ApplyLearnedSkill uses it to keep these skills out
// of the free slots of the mind page, because they have their own nodes.
constexpr uint16_t FirstHeroSkill = 14038, LastHeroSkill = 14054;
constexpr uint8_t MindPage = 4;

void TreeSay(const std::string& text, int32_t ms = TreeMessageMs) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ms, false, 0);
}

std::string SkillName(uint32_t id) {
  return FSkill ? FSkill->GetName(uint16_t(id)) : std::string();
}
// The range is tested before the id is narrowed: 65537 would otherwise turn into 1 and pass as
// another skill. IndexOf gives 0 for an id that is not in the table.
bool KnownSkill(uint32_t id) {
  return FSkill && id != 0 && id <= 0xFFFF && FSkill->IndexOf(uint16_t(id)) != 0;
}
std::string NeedsFirst(uint32_t id) {
  return cp874("ต้องเรียน   สำเร็จก่อน") + SkillName(id);
}

// Takes the cost of the next level of a node from the window's points, or refuses with the
// text of the first or a further level; whether it was taken.
template <typename TNode>
bool TakeLevelCost(TNode& node, uint16_t id, int32_t factor, int32_t& points) {
  if (!FSkill) return false;
  // The factor applies to the first level alone. With a learn cost of 3, a level cost of 2 and
  // factor 2, the first click takes 6 points and the second takes 2, which leaves Spent at 8.
  if (node.Levels() == 0) {
    const int32_t cost = FSkill->GetLearnCost(id) * factor;
    if (cost > points) {
      TreeSay(cp874("skill นี้จำเป็นต้อง") + std::to_string(cost) + cp874("คะแนน skill"));
      return false;
    }
    points -= cost;
    // Assigned rather than added, since a node without levels starts a new sum. The branch for
    // further levels adds to it, so that RevertPending can give back the total of several clicks
    // at once.
    node.Spent = uint8_t(cost);
    return true;
  }
  const int32_t cost = FSkill->GetLevelCost(id);
  if (cost > points) {
    TreeSay(cp874("คะแนนทักษะของท่านไม่พอ ไม่สามารถเลื่อนขั้น"));
    return false;
  }
  points -= cost;
  node.Spent = uint8_t(node.Spent + cost);
  return true;
}

// One more pending level: the hint names the level it comes to, and the node is no longer locked.
template <typename TNode>
void AddPendingLevel(TNode& node, uint32_t id) {
  // Has to come before the hint is built, because Levels() counts the pending levels too: a node
  // at level 2 then reads 3. Callers take the cost first, so a refused click never gets here.
  ++node.Pending;
  node.SetHint(SkillName(id) + cp874(" ระดับ:") + std::to_string(node.Levels()));
  node.SetLocked(false);
}

// Gives false without a skill table. The callers go on to TakeLevelCost, which refuses in that
// case, so no level is added.
bool AtHighestLevel(int32_t levels, uint32_t id) {
  return FSkill && levels >= FSkill->GetMaxLevel(uint16_t(id));
}

uint8_t PlayerElement() {
  return Player ? Player->Element : 0;
}

// The hero nodes 1..13 (kind 1..4 the skills of nodes 1..5), the pearls 1..12 with the hero node
// each needs, and the inner node that each outer node 6..13 stands behind.
struct THeroPlace {
  int16_t X, Y;
};
// Node 1 is the centre, 2..5 stand around it as the inner nodes and 6..13 form the outer ring. The
// order matters, since InnerNodeOf and the pearl numbers are worked out from these positions.
constexpr std::array<THeroPlace, 14> HeroPlaces{{{0, 0},
                                                 {294, 181},
                                                 {293, 128},
                                                 {347, 181},
                                                 {294, 235},
                                                 {240, 181},
                                                 {259, 88},
                                                 {329, 88},
                                                 {388, 149},
                                                 {388, 215},
                                                 {329, 276},
                                                 {259, 276},
                                                 {200, 215},
                                                 {200, 149}}};
// The row is the hero kind less 1 and the column the node number less 1. The four rows begin with
// the same centre skill, so the kinds differ in nodes 2..5.
constexpr std::array<std::array<uint16_t, 5>, 4> HeroKindSkills{
    {{14038, 14043, 14044, 14045, 14046},
     {14038, 14039, 14040, 14041, 14042},
     {14038, 14047, 14048, 14049, 14050},
     {14038, 14051, 14052, 14053, 14054}}};
struct THeroPearl {
  int16_t X, Y;
  uint8_t Needs;
};
// Pearl b opens node b + 1, while Needs names the node that must have a level before the pearl can
// be taken. So node 1 leads to pearls 1..4, these to nodes 2..5, and those to pearls 5..12 for the
// outer ring.
constexpr std::array<THeroPearl, 13> HeroPearls{{{0, 0, 0},
                                                 {306, 168, 1},
                                                 {333, 194, 1},
                                                 {306, 220, 1},
                                                 {280, 194, 1},
                                                 {271, 134, 2},
                                                 {341, 134, 2},
                                                 {367, 160, 3},
                                                 {367, 228, 3},
                                                 {341, 254, 4},
                                                 {271, 254, 4},
                                                 {245, 228, 5},
                                                 {245, 160, 5}}};
constexpr int32_t FirstOuterHeroNode = 6, HeroNodeCount = 13;
// Two neighbouring outer nodes share one inner node: 6 and 7 give 2, 8 and 9 give 3, 12 and 13
// give 5. This agrees with HeroPearls, where pearl 7, the one for node 8, needs node 3.
int32_t InnerNodeOf(int32_t outer) {
  return (outer - FirstOuterHeroNode) / 2 + 2;
}
}  // namespace

// Gives 1..4 for the skills that belong to an element, 5 for the ones in HeroKindSkills and 0 for
// the rest. PrepareHeroNode and HeroNodeClick compare the result with the player's element to get
// the cost factor.
uint8_t HeroSkillElement(uint16_t id) {
  if (id >= 10027 && id <= 10034) return 1;
  if (id >= 11027 && id <= 11034) return 2;
  if (id >= 12027 && id <= 12034) return 3;
  if (id >= 13026 && id <= 13033) return 4;
  if (id >= FirstHeroSkill && id <= LastHeroSkill) return 5;
  return 0;
}

// Takes the page number counted from 1, as ForbiddenPage returns it, so SelectTab passes p + 1.
// Outside 1..4 the text is empty.
std::string OppositeElementText(int32_t page) {
  static constexpr std::array<const char*, 5> Texts{
      "", "คุณสมบัติไฟไม่สามารถเรียน skill ระบบดิน", "คุณสมบัติลมไม่สามารถเรียน skill ระบบน้ำ",
      "คุณสมบัติดินไม่สามารถเรียน skill ระบบไฟ", "คุณสมบัติน้ำไม่สามารถเรียน skill ระบบลม"};
  return page >= 1 && page <= 4 ? cp874(Texts[size_t(page)]) : std::string();
}

TPx_SkillTreeForm::TPx_SkillTreeForm() {
  Name = "Px_SkillTreeForm";
  Setup("Form_SkillTree1", 90, 70, 620, 460);
  PixelHitTest = false;
  Visible = false;
  levelUpPicture_ = PictureNamed("icon_levelUp");
  LevelUpPicture = levelUpPicture_;
  page1Icon1_ = PictureNamed("icon_sk11003");
  page1Icon2_ = PictureNamed("icon_sk11002");
  infoPicture_ = PictureNamed("icon_SKILLINFO");
  for (int32_t j = 1; j <= 4; ++j)
    ElementPictures[size_t(j)] = PictureNamed("Elm_" + std::to_string(j));
  ballPicture_ = PictureNamed("Ball");
  SetupStrip(CloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  SetupStrip(OkButton, "btn_ok", 214, 416, 70, 25);
  SetupStrip(CancelButton, "btn_cancel", 339, 416, 70, 25);
  SetupStrip(ReadmeButton, "btn_Readme", 514, 80, 70, 25);
  for (TPx_FixedButton* b : {&CloseButton, &CancelButton}) {
    b->CanFocus = false;
    b->ReleaseSound = true;
    b->OnLeftUp = [this] { CancelClick(); };
  }
  OkButton.OnLeftUp = [this] { OkClick(); };
  ReadmeButton.OnLeftUp = [this] { ReadmeClick(); };
  for (TPx_FixedButton* b : {&CloseButton, &OkButton, &CancelButton, &ReadmeButton}) AddChild(b);
  for (int32_t i = 0; i < Pages; ++i) {
    TPx_FixedButton& tab = TabButtons[size_t(i)];
    // The first six tabs stand 40 apart, from 166 down to 366. The later ones share the place at
    // 406, which works because ResetTree shows at most one of them, the one for the player's hero
    // kind.
    SetupStrip(tab, "btn_Element" + std::to_string(i + 1), 38, i < 6 ? 166 + 40 * i : 406, 28, 28);
    tab.Visible = i < 6;
    tab.Tag = i;
    tab.OnLeftDownTag = [this](int32_t page) { SelectTab(page); };
    AddChild(&tab);
  }
  TabButtons[0].StayDown = true;
  // Nodes are added in slot order, so the position in TreeRows equals the slot number in the tag
  // and in the tables. Places past the end of an element table are filled with the placeholder
  // skill.
  for (int32_t p = 0; p < TreePages; ++p)
    for (int32_t i = 0; i < TreeRowSizes[size_t(p)]; ++i) {
      uint16_t skill = 0;
      int32_t x = 0, y = 0;
      if (p == MindPage) {
        const TMindNode n = i < MindFixedNodes ? MindTreeNodes[size_t(i)] : MindSlotPlace(i);
        skill = n.SkillId;
        x = n.X;
        y = n.Y;
      } else if (i < ElementTreeSizes[size_t(p)]) {
        const TElementTreeNode& n = ElementTrees[size_t(p)][size_t(i)];
        skill = n.SkillId;
        x = n.X;
        y = n.Y;
      } else {
        skill = FinalSkillPlaceholder;
        x = PlaceholderX;
        y = PlaceholderY;
      }
      auto* node = new TPx_TreeNodeBtn;
      SetupStrip(*node, "btn_blank", x, y, 32, 32);
      node->SkillId = skill;
      // The tag packs page and slot, so slot 7 of page 4 becomes 407, and Node() splits it again.
      // That stays unambiguous as long as a row has no more than 100 nodes; the longest has 62.
      node->Tag = p * 100 + i;
      node->SetLocked(true);
      node->PixelHitTest = false;
      if (p != MindPage) node->SetHint(SkillName(skill));
      node->HintOn = false;
      node->Visible = p == 0;
      AddChild(node);
      TreeRows[size_t(p)].push_back(node);
    }
  for (int32_t k = 1; k <= 28; ++k) {
    const TRebirthNode& r = RebirthNodes[size_t(k)];
    AddRebirthNode(k, r.X, r.Y, r.SkillId);
    RebirthIcons[size_t(k)] = PictureNamed(SkillIconName(r.SkillId));
  }
  CreateHeroPage();
  // Parents are linked in a second pass, when the rows are complete, so a table entry may name a
  // node that comes later in its row. A negative need means no parent, and the mind page gets no
  // links here.
  for (int32_t p = 0; p < 4; ++p)
    for (int32_t i = 0; i < ElementTreeSizes[size_t(p)]; ++i) {
      const TElementTreeNode& n = ElementTrees[size_t(p)][size_t(i)];
      TPx_TreeNodeBtn& node = *TreeRows[size_t(p)][size_t(i)];
      if (n.Need1 >= 0) node.Parent1 = TreeRows[size_t(p)][size_t(n.Need1)];
      if (n.Need2 >= 0) node.Parent2 = TreeRows[size_t(p)][size_t(n.Need2)];
    }
  Points = 0;
}

TPx_SkillTreeForm::~TPx_SkillTreeForm() {
  // The nodes go with the window's children; the globals must not outlive them.
  RebirthTreeNodes.fill(nullptr);
  SkillTreeNodes.fill(nullptr);
  if (Px_SkillTreeForm == this) Px_SkillTreeForm = nullptr;
}

// Returns null for a tag that fits no node. Tag 320, for instance, gives page 3 and slot 20, but
// that row has 15 nodes.
TPx_TreeNodeBtn* TPx_SkillTreeForm::Node(int32_t tag) const {
  const int32_t p = tag / 100, i = tag % 100;
  if (tag < 0 || p >= TreePages || i >= int32_t(TreeRows[size_t(p)].size())) return nullptr;
  return TreeRows[size_t(p)][size_t(i)];
}

void TPx_SkillTreeForm::Show() {
  TPx_FixedForm::Show();
  RefreshFromPlayer();
}

// Pearls that were picked but not sent are returned here. OkClick ends in Hide as well, so it has
// to read the Chosen flags into PearlText before that. Pending levels on the nodes are not touched
// and last until the next ResetTree.
void TPx_SkillTreeForm::Hide() {
  TPx_FixedForm::Hide();
  GiveBackPearls();
  if (Lv_TurnTwoHeroSkillForm && Lv_TurnTwoHeroSkillForm->Visible) Lv_TurnTwoHeroSkillForm->Hide();
}

void TPx_SkillTreeForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

// Undoes PearlClick for the pearls picked in this session: the mark is cleared and the point goes
// back to Player. Pearls the player already had keep Chosen at 0 and are skipped. Since Chosen is
// cleared as well, a second call returns nothing twice.
void TPx_SkillTreeForm::GiveBackPearls() {
  for (int32_t b = 1; b <= 12; ++b) {
    TLv_BallNodeBtn* pearl = PearlButtons[size_t(b)];
    if (!pearl || pearl->Chosen == 0) continue;
    if (Player) {
      Player->SkillTreeMarks[size_t(b)] = 0;
      ++Player->SkillTreePoints;
    }
    pearl->StayDown = false;
    pearl->Chosen = 0;
  }
}

void TPx_SkillTreeForm::SelectTab(int32_t p) {
  if (p < 0 || p >= Pages) return;
  // Both refusals come before anything is changed, so a refused tab leaves the page and the picked
  // pearls as they were. ForbiddenPage counts from 1 and p from 0, so page 2 is refused when it
  // returns 3.
  if (ForbiddenPage(PlayerElement()) == p + 1) return TreeSay(OppositeElementText(p + 1));
  if (p == RebirthPage && (!Player || Player->RebirthStage() == 0))
    return TreeSay(cp874("ระดับยังไม่สามารถเรียนสกิลจุติใหม่"));
  // Changing the page gives up picked pearls, even when the same tab is clicked again.
  GiveBackPearls();
  for (TPx_FixedButton& tab : TabButtons) tab.StayDown = tab.Tag == p;
  CurrentTab = uint8_t(p);
  // Pages 0..5 have a background of their own, numbered 1..6, and the hero pages share number 7.
  PictureIndex = PictureNamed("Form_SkillTree" + std::to_string(p < 6 ? p + 1 : 7));
  for (int32_t r = 0; r < TreePages; ++r)
    for (TPx_TreeNodeBtn* node : TreeRows[size_t(r)]) node->Visible = r == p;
  for (int32_t k = 1; k <= 28; ++k) {
    TEp_TreeNodeBtn1* node = RebirthTreeNodes[size_t(k)];
    if (!node) continue;
    node->Visible = p == RebirthPage;
    if (node->Visible) node->SetLocked(node->Levels() == 0);
  }
  for (int32_t i = 1; i <= HeroNodeCount; ++i) {
    TEp_TreeNodeBtn1* node = SkillTreeNodes[size_t(i)];
    if (!node) continue;
    node->Visible = p > RebirthPage;
    if (!node->Visible) continue;
    node->SetLocked(node->Levels() == 0);
    // An icon of 0 means that no skill is picked for this outer node, and the next allowed click
    // then opens the skill chooser. Without this a node with no levels would keep the icon of an
    // earlier choice.
    if (node->Locked() && i >= FirstOuterHeroNode) HeroIcons[size_t(i)] = 0;
  }
  for (int32_t b = 1; b <= 12; ++b)
    if (PearlButtons[size_t(b)]) PearlButtons[size_t(b)]->Visible = p > RebirthPage;
  for (int32_t b = 1; b <= 12; ++b) PearlPictures[size_t(b)] = PictureNamed("TurnTwoBall");
}

// The order matters. Hero nodes need their skill ids before ResetTree writes hints and
// descriptions from them and before learned skills are matched by id. Points is loaded after
// ResetTree has set it to 0, and SelectTab comes last because ResetTree hides nodes of the other
// pages.
void TPx_SkillTreeForm::RefreshFromPlayer() {
  if (!Player) return;
  if (Player->RebirthStage() == 2) SetupHeroSkills(Player->HeroKind());
  ResetTree();
  // Starts at 1 because index 0 stands for no skill; IndexOfSkill likewise gives 0 for a skill the
  // player does not have.
  for (size_t k = 1; k < Player->Skills.size(); ++k)
    if (Player->Skills[k].Id != 0) ApplyLearnedSkill(Player->Skills[k].Id, Player->Skills[k].Level);
  Points = Player->Stat37;
  // A player without an element keeps the page shown before.
  const uint8_t element = Player->Element;
  SelectTab(element >= 1 && element <= 4 ? element - 1 : CurrentTab);
}

// Brings the window to the state of a player who knows nothing, dropping pending levels without
// returning their cost, since Points is zeroed as well. A caller therefore has to load Points and
// apply the learned skills again, as RefreshFromPlayer does.
void TPx_SkillTreeForm::ResetTree() {
  for (int32_t p = 0; p < TreePages; ++p)
    for (int32_t i = 0; i < int32_t(TreeRows[size_t(p)].size()); ++i) {
      TPx_TreeNodeBtn& node = *TreeRows[size_t(p)][size_t(i)];
      node.Level = node.Pending = node.Spent = 0;
      if (p == MindPage) {
        // The slots after the fixed nodes have no skill of their own. They are emptied so that
        // ApplyLearnedSkill can hand them out again from the first one; otherwise a second refresh
        // would put the same skills into further slots.
        if (i >= MindFixedNodes) {
          node.SkillId = 0;
          node.IconIndex = -1;
        }
      } else {
        // A skill given up since the last rebuild must not keep its icon.
        node.IconIndex = node.SkillId == FinalSkillPlaceholder
                             ? PictureNamed(SkillIconName(FinalSkillPlaceholder))
                             : -1;
        node.SetHint(SkillName(node.SkillId));
      }
      node.SetLocked(true);
      node.PixelHitTest = false;
      if (p >= 1) node.Visible = false;
      // Mind nodes are not prepared, so they get their click handler and frame when
      // ApplyLearnedSkill finds them learned.
      if (p != MindPage) PrepareNode(node.Tag);
    }
  Points = 0;
  for (int32_t k = 1; k <= 28; ++k) {
    TEp_TreeNodeBtn1* node = RebirthTreeNodes[size_t(k)];
    if (!node) continue;
    node->Level = node->Pending = node->Spent = 0;
    node->SetHint(SkillName(node->SkillId));
    node->SetLocked(true);
    node->Visible = false;
    PrepareRebirthNode(k);
  }
  for (int32_t i = 6; i < Pages; ++i) TabButtons[size_t(i)].Visible = false;
  const uint8_t kind = Player ? Player->HeroKind() : 0;
  if (Player && Player->RebirthStage() == 2 && kind >= 1 && kind <= 4)
    TabButtons[size_t(5 + kind)].Visible = true;
  for (int32_t i = 1; i <= HeroNodeCount; ++i) {
    TEp_TreeNodeBtn1* node = SkillTreeNodes[size_t(i)];
    if (!node) continue;
    node->Level = node->Pending = node->Spent = 0;
    node->SetHint(SkillName(node->SkillId));
    node->SetLocked(true);
    node->Visible = false;
    PrepareHeroNode(i);
  }
  GiveBackPearls();
}

// Looks for the skill first among the hero nodes, then the rebirth nodes, then on the page of its
// element. Expects ResetTree to have run before: free mind slots must be empty, and picked pearls
// must have been returned, because Chosen is cleared here without giving a point back.
void TPx_SkillTreeForm::ApplyLearnedSkill(uint16_t id, uint8_t level) {
  const uint8_t tree = FSkill ? FSkill->GetElement(id) : 0;
  const int32_t page = tree >= 1 && tree <= 5 ? tree - 1 : -1;
  const std::string levelHint = SkillName(id) + std::to_string(level);
  const auto learned = [&](TEp_TreeNodeBtn1& node, TPx_TagEvent click) {
    node.Level = level;
    node.SetLocked(false);
    node.Pending = node.Spent = 0;
    node.OnLeftUpTag = std::move(click);
    node.SetHint(levelHint);
  };
  for (int32_t i = 1; i <= HeroNodeCount; ++i)
    if (TEp_TreeNodeBtn1* node = SkillTreeNodes[size_t(i)]; node && node->SkillId == id)
      learned(*node, [this](int32_t n) { HeroNodeClick(n); });
  for (int32_t b = 1; b <= 12; ++b)
    if (PearlButtons[size_t(b)]) PearlButtons[size_t(b)]->Chosen = 0;
  for (int32_t k = 1; k <= 28; ++k)
    if (TEp_TreeNodeBtn1* node = RebirthTreeNodes[size_t(k)]; node && node->SkillId == id) {
      learned(*node, [this](int32_t n) { RebirthNodeClick(n); });
      return;
    }
  for (int32_t b = 1; b <= 12; ++b)
    if (PearlButtons[size_t(b)] && Player && Player->SkillTreeMarks[size_t(b)] != 0)
      PearlButtons[size_t(b)]->StayDown = true;
  if (page < 0) return;
  const auto take = [&](TPx_TreeNodeBtn& node) {
    node.Level = level;
    node.Pending = node.Spent = 0;
    node.PictureIndex = PictureNamed("btn_blank1");
    node.SetLocked(false);
    node.HintOn = true;
    node.OnLeftUpTag = [this](int32_t tag) { TreeNodeClick(tag); };
    node.SetHint(levelHint);
    node.IconIndex = PictureNamed(SkillIconName(id));
  };
  const std::vector<TPx_TreeNodeBtn*>& row = TreeRows[size_t(page)];
  // On the mind page the search stops at the fixed nodes, as the slots behind them are filled
  // below in the order of arrival.
  const int32_t searched = page == MindPage ? MindFixedNodes : int32_t(row.size());
  for (int32_t i = 0; i < searched; ++i) {
    TPx_TreeNodeBtn& node = *row[size_t(i)];
    if (node.SkillId == 0) continue;
    if (node.SkillId == id) return take(node);
    // The placeholder node stands in for the final skill of its tree. It takes the icon, level and
    // hint of the learned skill but keeps the placeholder as its SkillId, so TreeNodeClick still
    // ignores it and it cannot be raised here.
    if (node.SkillId == FinalSkillPlaceholder && page < 4 && id == FinalTreeSkills[size_t(page)])
      return take(node);
  }
  if (page != MindPage || (id >= FirstHeroSkill && id <= LastHeroSkill)) return;
  // The first empty slot takes the skill. When no slot is left, the skill is not shown.
  for (int32_t i = MindFixedNodes; i < int32_t(row.size()); ++i)
    if (row[size_t(i)]->SkillId == 0) {
      row[size_t(i)]->SkillId = id;
      return take(*row[size_t(i)]);
    }
}

void TPx_SkillTreeForm::PrepareNode(int32_t tag) {
  TPx_TreeNodeBtn* node = Node(tag);
  if (!node) return;
  const int32_t page = tag / 100;
  node->PictureIndex = PictureNamed("btn_blank1");
  node->SetLocked(true);
  node->HintOn = true;
  node->OnLeftUpTag = [this](int32_t t) { TreeNodeClick(t); };
  node->Description.clear();
  const uint16_t id = uint16_t(node->SkillId);
  // The description is cleared above, so a placeholder or a skill missing from the table shows no
  // text instead of an old one.
  if (!KnownSkill(id) || id == FinalSkillPlaceholder) return;
  std::string text = SkillCostText(id, ElementFactor(page, PlayerElement())) + SkillUseText(id);
  if (FSkill->GetNeed1(id) != 0) {
    text += cp874(" ต้องเรียน   ก่อน");
    // This skill can follow either of two others, so both are named, in line with TreeNodeClick,
    // which accepts one of two parents.
    text += id == 13014 ? SkillName(13012) + cp874("หรือ") + SkillName(13011)
                        : SkillName(FSkill->GetNeed1(id));
  }
  node->Description = text + ClickToRaiseText();
}

void TPx_SkillTreeForm::TreeNodeClick(int32_t tag) {
  TPx_TreeNodeBtn* found = Node(tag);
  if (!found) return;
  TPx_TreeNodeBtn& node = *found;
  if (node.SkillId == FinalSkillPlaceholder) return;
  const TPx_TreeNodeBtn* p1 = node.Parent1;
  const TPx_TreeNodeBtn* p2 = node.Parent2;
  // With one parent, that parent needs a level; with two, either is enough. Pending levels count,
  // so a whole chain can be planned before OK is pressed.
  if (p1 && !p2 && p1->Levels() == 0) return TreeSay(NeedsFirst(p1->SkillId));
  if (p1 && p2 && p1->Levels() == 0 && p2->Levels() == 0)
    return TreeSay(NeedsFirst(p1->SkillId) + cp874(" หรือ") + SkillName(p2->SkillId));
  if (AtHighestLevel(node.Levels(), node.SkillId)) return TreeSay(cp874("ถึงระดับสูงสุดแล้ว"));
  const int32_t factor = ElementFactor(tag / 100, PlayerElement());
  if (!TakeLevelCost(node, uint16_t(node.SkillId), factor, Points)) return;
  AddPendingLevel(node, node.SkillId);
}

void TPx_SkillTreeForm::OkClick() {
  PearlText.clear();
  HeroSlotText.clear();
  RebirthRequestText.clear();
  if (!Player || !Px_SkillForm) return;
  if (Player->MapNo == NoAbilityMapNo)
    return TreeSay(cp874("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว"), TreeShortMs);
  // The request body lives in the skill form, so this window cannot send without that form. It is
  // filled in place and emptied after the send.
  std::string& entries = Px_SkillForm->RequestText;
  entries.clear();
  // An entry is three characters, two for the id and one for the level reached, not the number of
  // levels added: a node at level 2 with one pending sends 3. BuildRebirthRequest relies on this
  // size when it counts the entries.
  const auto entry = [&entries](uint32_t id, int32_t levels) {
    entries += TFConnect::WordToStr2(uint16_t(id)) + char(uint8_t(levels));
  };
  for (const auto& row : TreeRows)
    for (const TPx_TreeNodeBtn* node : row)
      if (node->Pending != 0) entry(node->SkillId, node->Levels());
  for (int32_t k = 1; k <= 28; ++k)
    if (const TEp_TreeNodeBtn1* node = RebirthTreeNodes[size_t(k)]; node && node->Pending != 0)
      entry(node->SkillId, node->Levels());
  bool heroPending = false;
  for (int32_t i = 1; i <= HeroNodeCount; ++i) {
    const TEp_TreeNodeBtn1* node = SkillTreeNodes[size_t(i)];
    if (!node || node->Pending == 0) continue;
    entry(node->SkillId, node->Levels());
    heroPending = true;
    // An outer node has no fixed skill, so the request also has to say which skill was put in
    // which slot.
    if (i >= FirstOuterHeroNode) HeroSlotText += char(i) + TFConnect::WordToStr2(node->SkillId);
  }
  for (int32_t b = 1; b <= 12; ++b)
    if (PearlButtons[size_t(b)] && PearlButtons[size_t(b)]->Chosen != 0) PearlText += char(b);
  if (entries.empty() && PearlText.empty()) return TreeSay(cp874("ท่านยังไม่ได้เปลี่ยนแปลทักษะเลื่อนขั้นใดๆ"));
  // Without pearls and hero nodes the plain list is enough for 28/1. Otherwise the same list is
  // wrapped with the pearls and slots, also when it is empty because nothing but pearls was
  // picked.
  if (!PearlText.empty() || heroPending) {
    BuildRebirthRequest(PearlText, entries, HeroSlotText);
    if (FConnect) FConnect->Send(28, 5);
  } else if (FConnect) {
    FConnect->Send(28, 1);
  }
  entries.clear();
  Hide();
}

void TPx_SkillTreeForm::BuildRebirthRequest(const std::string& pearls, const std::string& skills,
                                            const std::string& slots) {
  // Three parts, each led by a count. Pearls and slots are counted in characters, skills in
  // entries of three: two pearls, two skills and one outer node give the counts 2, 2 and 3.
  RebirthRequestText = TFConnect::IntToStr4(uint32_t(pearls.size())) + pearls +
                       TFConnect::IntToStr4(uint32_t(skills.size() / 3)) + skills +
                       TFConnect::IntToStr4(uint32_t(slots.size())) + slots;
}

void TPx_SkillTreeForm::CancelClick() {
  RevertPending();
  for (int32_t i = 6; i < Pages; ++i) TabButtons[size_t(i)].Visible = false;
  Hide();
}

void TPx_SkillTreeForm::RevertPending() {
  if (CurrentTab >= RebirthPage) {
    for (int32_t k = 1; k <= 28; ++k)
      if (TEp_TreeNodeBtn1* node = RebirthTreeNodes[size_t(k)]; node && node->Pending > 0) {
        Points += node->Spent;
        node->Pending = node->Spent = 0;
      }
    for (int32_t i = 1; i <= HeroNodeCount; ++i) {
      TEp_TreeNodeBtn1* node = SkillTreeNodes[size_t(i)];
      if (!node) continue;
      if (node->Pending > 0) node->Pending = node->Spent = 0;
      // An outer node that has no learned level loses its icon, so that the next click offers the
      // choice of a skill again.
      if (i >= FirstOuterHeroNode && node->Level == 0) HeroIcons[size_t(i)] = 0;
    }
    return;
  }
  // The return above keeps the rebirth and hero pages away from here, as TreeRows has no rows for
  // them. Levels already learned stay, because Level is not changed.
  const std::vector<TPx_TreeNodeBtn*>& row = TreeRows[CurrentTab];
  for (auto it = row.rbegin(); it != row.rend(); ++it)
    if ((*it)->Pending > 0) {
      Points += (*it)->Spent;
      (*it)->Pending = (*it)->Spent = 0;
    }
}

void TPx_SkillTreeForm::ReadmeClick() {
  if (!gw_OnLineTipForm) return;
  if (gw_OnLineTipForm->Visible)
    gw_OnLineTipForm->Hide();
  else
    gw_OnLineTipForm->Open(this, TreeHelpPage);
}

void TPx_SkillTreeForm::AddRebirthNode(int32_t k, int32_t left, int32_t top, uint16_t skill) {
  if (k < 1 || k > 28) return;
  auto* node = new TEp_TreeNodeBtn1;
  SetupStrip(*node, "btn_blank1", left, top, 32, 32);
  node->Tag = k;
  node->NodeLeft = left;
  node->NodeTop = top;
  node->SkillId = skill;
  node->OnLeftUpTag = [this](int32_t n) { RebirthNodeClick(n); };
  node->SetLocked(true);
  node->PixelHitTest = false;
  node->SetHint(std::to_string(skill));
  node->Pending = 0;
  AddChild(node);
  RebirthTreeNodes[size_t(k)] = node;
}

void TPx_SkillTreeForm::PrepareRebirthNode(int32_t k) {
  TEp_TreeNodeBtn1* node = k >= 1 && k <= 28 ? RebirthTreeNodes[size_t(k)] : nullptr;
  if (!node) return;
  node->SetLocked(true);
  node->HintOn = true;
  node->OnLeftUpTag = [this](int32_t n) { RebirthNodeClick(n); };
  node->Description.clear();
  const uint16_t id = node->SkillId;
  if (!KnownSkill(id)) return;
  // Seven nodes belong to an element: 1..7 give group 1, 8..14 give 2 and 22..28 give 4.
  // ElementFactor takes the page counted from 0, hence group - 1.
  const int32_t group = (k - 1) / 7 + 1;
  std::string text = SkillCostText(id, ElementFactor(group - 1, PlayerElement())) + SkillSpText(id);
  if (FSkill->GetNeed1(id) != 0) text += cp874(" ต้องเรียน   ก่อน") + SkillName(FSkill->GetNeed1(id));
  node->Description = text + ClickToRaiseText();
}

void TPx_SkillTreeForm::RebirthNodeClick(int32_t k) {
  TEp_TreeNodeBtn1* found = k >= 1 && k <= 28 ? RebirthTreeNodes[size_t(k)] : nullptr;
  if (!found) return;
  TEp_TreeNodeBtn1& node = *found;
  if (AtHighestLevel(node.Levels(), node.SkillId)) {
    node.SetLocked(false);
    return TreeSay(cp874("ถึงระดับสูงสุดแล้ว"));
  }
  const int32_t group = (k - 1) / 7 + 1;
  if (ForbiddenPage(PlayerElement()) == group) return TreeSay(OppositeElementText(group));
  // A node without a predecessor opens once a branch of the ordinary tree has been learned to its
  // end. That test reads Level, so pending levels on a leaf do not count, whereas the predecessor
  // test below uses Levels() and accepts a pending one.
  const uint8_t needs = RebirthNodes[size_t(k)].Needs;
  if (needs == 0) {
    bool line = false;
    const std::vector<TPx_TreeNodeBtn*>& row = TreeRows[size_t(group - 1)];
    for (int32_t i = 0; i < ElementTreeSizes[size_t(group - 1)]; ++i)
      line = line || (IsElementTreeLeaf(group - 1, i) && row[size_t(i)]->Level > 0);
    static constexpr std::array<const char*, 5> NoLine{
        "", "อย่างน้อยต้องเรียนระบบดินสำเร็จ1 สาย", "อย่างน้อยต้องเรียนระบบน้ำสำเร็จ1 สาย",
        "อย่างน้อยต้องเรียนระบบไฟสำเร็จ1 สาย", "อย่างน้อยต้องเรียนระบบลมสำเร็จ1 สาย"};
    if (!line) return TreeSay(cp874(NoLine[size_t(group)]));
  } else if (const TEp_TreeNodeBtn1* need = RebirthTreeNodes[needs]; need && need->Levels() < 1) {
    return TreeSay(NeedsFirst(need->SkillId));
  }
  if (!TakeLevelCost(node, node.SkillId, ElementFactor(group - 1, PlayerElement()), Points)) return;
  AddPendingLevel(node, node.SkillId);
}

// Pearls have fixed places, but the hero nodes start without skill or position, because these
// depend on the hero kind and are set later by SetupHeroSkills.
void TPx_SkillTreeForm::CreateHeroPage() {
  for (int32_t b = 1; b <= 12; ++b) AddPearl(b, HeroPearls[size_t(b)].X, HeroPearls[size_t(b)].Y);
  for (int32_t i = 1; i <= HeroNodeCount; ++i) {
    auto* node = new TEp_TreeNodeBtn1;
    node->Visible = false;
    AddChild(node);
    SkillTreeNodes[size_t(i)] = node;
  }
}

void TPx_SkillTreeForm::AddPearl(int32_t b, int32_t left, int32_t top) {
  if (b < 1 || b > 12) return;
  auto* pearl = new TLv_BallNodeBtn;
  SetupStrip(*pearl, "", left, top, 8, 8);
  pearl->Tag = b;
  pearl->OnLeftUpTag = [this](int32_t n) { PearlClick(n); };
  pearl->StayDown = false;
  pearl->PixelHitTest = false;
  AddChild(pearl);
  PearlButtons[size_t(b)] = pearl;
}

void TPx_SkillTreeForm::SetupHeroSkills(uint8_t kind) {
  if (kind < 1 || kind > 4) return;
  for (int32_t i = 1; i <= HeroNodeCount; ++i) {
    const uint16_t skill = i <= 5 ? HeroKindSkills[size_t(kind - 1)][size_t(i - 1)] : 0;
    // SetHeroNode takes top before left, so Y is passed ahead of X. Outer nodes get skill 0, which
    // leaves a learned choice in place.
    SetHeroNode(i, skill, true, i, HeroPlaces[size_t(i)].Y, HeroPlaces[size_t(i)].X);
    if (i <= 5) HeroIcons[size_t(i)] = PictureNamed(SkillIconName(skill));
  }
}

void TPx_SkillTreeForm::SetHeroNode(int32_t i, uint16_t skill, bool place, int32_t userValue,
                                    int32_t top, int32_t left) {
  TEp_TreeNodeBtn1* node = i >= 1 && i <= HeroNodeCount ? SkillTreeNodes[size_t(i)] : nullptr;
  if (!node) return;
  // Placing clears Pending before the test on the outer nodes below, so after a refresh only the
  // learned choice counts as one to keep. With place false a pending choice is kept too.
  if (place) {
    SetupStrip(*node, "btn_blank1", left, top, 32, 32);
    node->Tag = userValue;
    node->NodeLeft = left;
    node->NodeTop = top;
    node->PixelHitTest = false;
    node->Pending = 0;
    node->SetLocked(true);
  }
  if (i < FirstOuterHeroNode) {
    node->SkillId = skill;
  } else if (node->SkillId == 0) {
    node->SkillId = skill;
  } else if (Player && Player->IndexOfSkill(node->SkillId) == 0 && node->Pending == 0) {
    // A choice neither learned nor pending is emptied; the new skill is not taken.
    node->SkillId = 0;
  }
  node->SetHint(SkillName(skill));
  node->Visible = true;
  node->SetLocked(false);
  node->OnLeftUpTag = [this](int32_t n) { HeroNodeClick(n); };
}

void TPx_SkillTreeForm::PrepareHeroNode(int32_t i) {
  TEp_TreeNodeBtn1* node = i >= 1 && i <= HeroNodeCount ? SkillTreeNodes[size_t(i)] : nullptr;
  if (!node) return;
  node->SetLocked(true);
  node->HintOn = true;
  node->OnLeftUpTag = [this](int32_t n) { HeroNodeClick(n); };
  node->Description.clear();
  const uint16_t id = node->SkillId;
  if (!KnownSkill(id)) return;
  const uint8_t element = HeroSkillElement(id);
  // Hero skills proper and skills of the player's own element cost the plain price, others double.
  // For a player of element 2, skill 11027 gets factor 1 and skill 10027 gets 2.
  const int32_t factor = element == 5 || element == PlayerElement() ? 1 : 2;
  std::string text = SkillCostText(id, factor) + SkillSpText(id);
  if (FSkill->GetNeed1(id) != 0) text += cp874(" ต้องเรียน   ก่อน") + SkillName(FSkill->GetNeed1(id));
  if (FSkill->GetNeed2(id) != 0) text += cp874("กับ") + SkillName(FSkill->GetNeed2(id));
  node->Description = text + ClickToRaiseText();
}

// The path leads from the centre outwards. Node 8, for example, needs the centre and node 3
// unlocked and pearl 7 taken, and pearl 7 in turn needs a level in node 3. AddPendingLevel unlocks
// a node, so levels that are still pending open the way as well.
void TPx_SkillTreeForm::HeroNodeClick(int32_t i) {
  if (!Player || Player->RebirthStage() != 2 || Player->Stat37 == 0) return;
  TEp_TreeNodeBtn1* found = i >= 1 && i <= HeroNodeCount ? SkillTreeNodes[size_t(i)] : nullptr;
  TEp_TreeNodeBtn1* centre = SkillTreeNodes[1];
  if (!found || !centre) return;
  TEp_TreeNodeBtn1& node = *found;
  if (i == 1) {
    bool rebirthLearned = false;
    // One of the four is enough, but it must be among the skills Player holds; a level still
    // pending on the rebirth page does not count.
    for (const uint16_t s : {10020, 11020, 12020, 13019})
      rebirthLearned = rebirthLearned || Player->IndexOfSkill(s) != 0;
    if (!rebirthLearned)
      return TreeSay(cp874("การเรียนกำเนิดวีรบุรุษจะต้องเรียนเคล็ดจิต4ระบบจุติใหม่1อย่างก่อน"));
  } else if (i < FirstOuterHeroNode) {
    if (centre->Locked()) return TreeSay(NeedsFirst(centre->SkillId));
  } else {
    const TEp_TreeNodeBtn1* inner = SkillTreeNodes[size_t(InnerNodeOf(i))];
    if (!inner || centre->Locked() || inner->Locked())
      return TreeSay(NeedsFirst(centre->SkillId) + cp874("กับ") +
                     SkillName(inner ? inner->SkillId : 0));
  }
  if (node.SkillId != 0 && AtHighestLevel(node.Levels(), node.SkillId)) {
    node.SetLocked(false);
    return TreeSay(cp874("ถึงระดับสูงสุดแล้ว"));
  }
  if (i >= 2) {
    const TLv_BallNodeBtn* pearl = PearlButtons[size_t(i - 1)];
    if (!pearl || !pearl->StayDown) return TreeSay(cp874("ต้องคลิกไข่มุกฟ้าชิ้นก่อนหน้านี้นะ"));
  }
  if (i < FirstOuterHeroNode) {
    if (!TakeLevelCost(node, node.SkillId, 1, Points)) return;
    return AddPendingLevel(node, node.SkillId);
  }
  // No skill has been picked for this outer node yet, so no points are taken. The chooser opens
  // and is told through HeroSlot which node it is for.
  if (HeroIcons[size_t(i)] == 0) {
    if (!Lv_TurnTwoHeroSkillForm) return;
    Lv_TurnTwoHeroSkillForm->Show();
    Lv_TurnTwoHeroSkillForm->HeroSlot = uint8_t(i);
    return;
  }
  if (node.SkillId == 0) return;
  const int32_t factor = HeroSkillElement(node.SkillId) == PlayerElement() ? 1 : 2;
  if (!TakeLevelCost(node, node.SkillId, factor, Points)) return;
  AddPendingLevel(node, node.SkillId);
}

// The point is taken from Player at once, before anything is sent, and Chosen records that it can
// be returned by GiveBackPearls. The mark must be set along with StayDown, because Draw copies the
// marks over StayDown.
void TPx_SkillTreeForm::PearlClick(int32_t b) {
  if (b < 1 || b > 12 || !Player || !PearlButtons[size_t(b)]) return;
  TLv_BallNodeBtn& pearl = *PearlButtons[size_t(b)];
  if (Player->SkillTreePoints == 0) return TreeSay(cp874("ไม่มีคะแนนไข่มุกฟ้า"), 0);
  if (pearl.StayDown) return;
  const TEp_TreeNodeBtn1* node = SkillTreeNodes[HeroPearls[size_t(b)].Needs];
  if (!node || node->Levels() < 1) return TreeSay(NeedsFirst(node ? node->SkillId : 0));
  ++pearl.Chosen;
  --Player->SkillTreePoints;
  pearl.StayDown = true;
  Player->SkillTreeMarks[size_t(b)] = 1;
}

void TPx_SkillTreeForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  if (!Visible) return;
  // Takes the text of the node under the pointer. When the pointer is over something else, the
  // last text stays on show.
  if (const auto* n = dynamic_cast<const TPx_TreeNodeBtn*>(Device->FStopObject)) {
    if (n->SkillId != 0) Description = n->Description;
  } else if (const auto* e = dynamic_cast<const TEp_TreeNodeBtn1*>(Device->FStopObject)) {
    Description = e->SkillId != 0 ? e->Description : std::string();
  }
}

void TPx_SkillTreeForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB && CurrentTab == 1) {
    PicDB->Draw(page1Icon1_, at.X + 241, at.Y + 131, true);
    PicDB->Draw(page1Icon2_, at.X + 351, at.Y + 131, true);
  }
  if (Points > 0 && PicDB && levelUpPicture_ != -1) {
    const double now = double(FrameTime);
    if (now > LevelUpTime + 100.0) {
      // Steps through five frames, 0..4, stacked 11 high in one picture: frame 3 is cut from 33 to
      // 44. The arrow runs only while points are left to spend.
      LevelUpFrame = uint8_t(LevelUpFrame >= 4 ? 0 : LevelUpFrame + 1);
      LevelUpTime = now;
    }
    PicDB->DrawRect(levelUpPicture_, at.X + 38, at.Y + 145,
                    TRect{0, 11 * LevelUpFrame, 30, 11 * LevelUpFrame + 11}, true);
  }
  DrawNumber(at.X + 78, at.Y + 87, Points, 11, 9, false, false);
  if (TextRenderer && !Description.empty()) {
    TPoint end;
    const bool hero = CurrentTab > RebirthPage;
    TextRenderer->TextOut(at.X + (hero ? 132 : 182), at.Y + 340, TextStyle, TextColor,
                          TextBackColor, hero ? 360 : 265, 18, Description, nullptr, 0, end);
  }
  if (PicDB) PicDB->Draw(infoPicture_, at.X, at.Y, true);
  if (CurrentTab == RebirthPage && PicDB) {
    for (int32_t j = 1; j <= 4; ++j)
      PicDB->Draw(ElementPictures[size_t(j)], at.X + 16 + 113 * j, at.Y + 80, true);
    for (int32_t k = 1; k <= 28; ++k) {
      TEp_TreeNodeBtn1* node = RebirthTreeNodes[size_t(k)];
      if (!node) continue;
      node->PictureIndex = PictureNamed("btn_blank1");
      // The button position is relative to the window, whereas the icon is drawn at screen
      // coordinates and so adds the window's own position.
      node->SetPosition(node->NodeLeft, node->NodeTop);
      PicDB->Draw(RebirthIcons[size_t(k)], at.X + node->NodeLeft, at.Y + node->NodeTop, true);
    }
  }
  if (CurrentTab > RebirthPage && Player && Player->HeroKind() != 0 && PicDB) {
    for (int32_t i = 1; i <= HeroNodeCount; ++i)
      if (const TEp_TreeNodeBtn1* node = SkillTreeNodes[size_t(i)]; node && HeroIcons[size_t(i)])
        PicDB->Draw(HeroIcons[size_t(i)], at.X + node->NodeLeft, at.Y + node->NodeTop, true);
    for (int32_t b = 1; b <= 12; ++b)
      if (const TLv_BallNodeBtn* pearl = PearlButtons[size_t(b)]; pearl && pearl->StayDown)
        PicDB->Draw(PearlPictures[size_t(b)], at.X + pearl->Left, at.Y + pearl->Top, true);
    PicDB->Draw(ballPicture_, at.X + 38, at.Y + 70, true);
    DrawNumber(at.X + 78, at.Y + 68, Player->SkillTreePoints, 11, 9, false, false);
  }
  // The marks in Player decide which pearls look pressed, so a change made to them elsewhere shows
  // up without a refresh. As this runs after the pearls are drawn, it takes effect at the next
  // Draw.
  if (Player)
    for (int32_t b = 1; b <= 12; ++b)
      if (PearlButtons[size_t(b)])
        PearlButtons[size_t(b)]->StayDown = Player->SkillTreeMarks[size_t(b)] != 0;
}
