/*
 * Lists the skills of the player, a general or the child on a grid of 25 buttons and handles
 * using, raising and dragging them. SelectCharacter picks the character, ShowSkillsOf rebuilds
 * that character's global skill book and SkillCount, and RefreshButtons copies the entries of the
 * current tab and scroll position to the buttons. While filling, shown_ notes which book entry
 * each button stands for, and DropSkill needs that to swap entries. ShownCharacter decides which
 * book is read and which request an upgrade sends.
 */
#include "hud/skill_form.h"

#include <algorithm>
#include <string>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/skill_table.h"
#include "hud/child_skill_tree_form.h"
#include "hud/element_trees.h"
#include "hud/hot_key_form.h"
#include "hud/main_status.h"
#include "hud/npc_skill_tree_form.h"
#include "hud/skill_tree_form.h"
#include "items/equip_form2.h"
#include "items/money_menu.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/drag_item.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TPx_SkillForm* Px_SkillForm = nullptr;
// Pages 0 to 4 of a book belong to skill trees 1 to 5, and an entry with Id 0 is free. The books
// are globals, so their contents do not depend on the form being alive.
TSkillBook<51> PlayerSkillBook{};
TSkillBook<9> ChildSkillBook{};
TSkillBook<3> GeneralSkillBook{};

void ClearSkillBooks() {
  PlayerSkillBook = {};
  ChildSkillBook = {};
  GeneralSkillBook = {};
}

// Pairs element 1 with 3 and 2 with 4. The result counts from 1 like the tabs, so a book page
// index needs 1 added before it is compared; 0 forbids nothing.
uint8_t ForbiddenPage(uint8_t element) {
  switch (element) {
    case 1:
      return 3;
    case 2:
      return 4;
    case 3:
      return 1;
    case 4:
      return 2;
    default:
      return 0;
  }
}

namespace {
constexpr uint16_t StallSkill = 14003;
// The status bar's blinking mark of new skill points.
constexpr size_t SkillPointsBlink = 3;
// The names of the followers that are no own generals: kind 0 and kind 2.
constexpr uint16_t TaskFollowerColour = 0xFC00, GuestFollowerColour = 0xFD1F;
// Upgrade sends nothing above this level: from level 9 it still asks for 10, from level 10 it
// stops.
constexpr uint8_t HighestRaise = 10;
// The grid is five by five, so this number serves both as the visible rows and as the entries in a
// row: scroll position 2 skips 10 entries.
constexpr int32_t Rows = 5;
// The three skills of a general's NPC record, and its special skill.
constexpr size_t NpcSkillAt = 66, NpcSpecialSkillAt = 85;

void SkillSay(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms, false, 0);
}

// The book page of a skill (its tree − 1), -1 for tree 0 or one past the five pages.
int32_t PageOf(uint16_t id) {
  const uint8_t tree = FSkill ? FSkill->GetElement(id) : 0;
  return tree >= 1 && tree <= 5 ? tree - 1 : -1;
}

// The skill window's tree of an element page: the element tree's nodes, then R1..R7; the
// children of a node are the nodes that need it, every leaf leads to R1, R1 to R2 and R5, and
// R2..R4 and R5..R7 are chains.
struct TTreePage {
  // In Children a 0 marks a free place, so node 0 can be a parent but never a recorded child.
  std::array<uint16_t, 22> Skills{};
  std::array<std::array<uint8_t, 5>, 22> Children{};
  int32_t Size = 0;
};

// Puts the element's n tree nodes at 0 to n - 1 and the seven rebirth skills behind them. With n =
// 12, R1 is node 12 and leads to 13 and 16; 13 to 15 and 16 to 18 are the two chains. The link
// helper takes the first free child place and ignores a child beyond the fifth.
TTreePage BuildTreePage(int32_t e) {
  TTreePage t;
  const int32_t n = ElementTreeSizes[size_t(e)];
  const TElementTree& tree = ElementTrees[size_t(e)];
  const auto link = [&t](int32_t parent, int32_t child) {
    for (uint8_t& c : t.Children[size_t(parent)])
      if (c == 0) {
        c = uint8_t(child);
        return;
      }
  };
  std::array<bool, ElementTreeNodes> needed{};
  for (int32_t i = 0; i < n; ++i) {
    t.Skills[size_t(i)] = tree[size_t(i)].SkillId;
    for (const int8_t need : {tree[size_t(i)].Need1, tree[size_t(i)].Need2})
      if (need >= 0) {
        link(need, i);
        needed[size_t(need)] = true;
      }
  }
  for (int32_t r = 0; r < 7; ++r) t.Skills[size_t(n + r)] = RebirthTreeSkills[size_t(e)][size_t(r)];
  // Leaves are known only after the first loop has marked every node that another one needs, so
  // this pass cannot be merged into it.
  for (int32_t i = 0; i < n; ++i)
    if (!needed[size_t(i)]) link(i, n);
  link(n, n + 1);
  link(n, n + 4);
  link(n + 1, n + 2);
  link(n + 2, n + 3);
  link(n + 4, n + 5);
  link(n + 5, n + 6);
  t.Size = n + 7;
  return t;
}

// The pages are built once, on the first call, and shared by later ones.
const std::array<TTreePage, 4>& TreePages() {
  static const std::array<TTreePage, 4> pages{BuildTreePage(0), BuildTreePage(1), BuildTreePage(2),
                                              BuildTreePage(3)};
  return pages;
}

// The node of a skill on a page; node 0 when it has none.
int32_t FindTreeNode(const TTreePage& t, uint16_t id) {
  for (int32_t i = 0; i < t.Size; ++i)
    if (t.Skills[size_t(i)] == id) return i;
  return 0;
}

// The skills that stand for tree children in the book: the skill added after the found one, its
// level from the entry after it (three after for 12025).
struct TLinkedSkill {
  uint16_t Found;
  uint16_t Added;
  int32_t LevelFrom;
};
constexpr std::array<TLinkedSkill, 6> LinkedSkills{{{10024, 10023, 1},
                                                    {12026, 12025, 1},
                                                    {13021, 13020, 1},
                                                    {13024, 13023, 1},
                                                    {12024, 12022, 1},
                                                    {12024, 12025, 3}}};

// Takes the first free entry of the page. The result is false for a page outside 0 to 4 or a full
// one, and the caller in ShowSkillsOf counts a skill only on true.
template <size_t N>
bool AddToPage(TSkillBook<N>& book, int32_t page, uint16_t id, uint8_t level) {
  if (page < 0 || page > 4) return false;
  for (TSkillBookEntry& e : book[size_t(page)])
    if (e.Id == 0) {
      e = {id, level};
      return true;
    }
  return false;
}

bool InFightNow() {
  return Player && Player->FightState != 0;
}

TFollowNpc* GeneralOfOrder(int32_t order) {
  if (!Player || order < 1) return nullptr;
  for (const auto& f : Player->Followers)
    if (f && f->Order == order) return f.get();
  return nullptr;
}

// Counting starts at follower slot 1, as slot 0 holds no general here; Upgrade likewise takes
// index 0 as not found.
int32_t GeneralCount() {
  if (!Player) return 0;
  return int32_t(std::count_if(Player->Followers.begin() + 1, Player->Followers.end(),
                               [](const auto& f) { return f != nullptr; }));
}

bool IsChildOf(const TFollowNpc& g) {
  return Player && Player->ChildFollowerSlot() != 0 &&
         Player->Followers[Player->ChildFollowerSlot()].get() == &g;
}

// The element the window's pages follow for a character.
uint8_t ElementOf(const THuman* c) {
  if (!c) return 0;
  if (const auto* g = dynamic_cast<const TFollowNpc*>(c); g && IsChildOf(*g) && Player)
    return Player->ChildByteB;
  return c->Element;
}
}  // namespace

TPx_SkillForm::TPx_SkillForm() {
  Name = "Px_SkillForm";
  Setup("form_skill", 90, 30, 274, 360);
  SetHint("skill [Ctrl+S]");
  PixelHitTest = false;
  Visible = false;
  LevelUpPicture = PictureNamed("icon_levelUp");
  SetupStrip(PreviousButton, "Arrow_L2", 14, 45, 19, 27);
  PreviousButton.OnLeftUp = [this] { ShowPreviousCharacter(); };
  SetupStrip(NextButton, "Arrow_R2", 152, 45, 19, 27);
  NextButton.OnLeftUp = [this] { ShowNextCharacter(); };
  SetupStrip(SmallCloseButton, "btn_close_s", Width - 22, 6, 17, 17);
  SetupStrip(CloseButton, "btn_Close", (Width - 70) / 2 + 1, 316, 70, 25);
  CloseButton.SetHint("[ESC]");
  for (TPx_FixedButton* b : {&SmallCloseButton, &CloseButton}) {
    b->CanFocus = false;
    b->ReleaseSound = true;
    b->OnLeftUp = [this] { Hide(); };
  }
  SetupStrip(TreeButton, "btn_skillTree", 181, 40, 70, 25);
  TreeButton.OnLeftUp = [this] { OpenSkillTree(); };
  for (TPx_FixedButton* b :
       {&PreviousButton, &NextButton, &SmallCloseButton, &CloseButton, &TreeButton})
    AddChild(b);
  for (int32_t t = 0; t < 6; ++t) {
    TPx_FixedButton& tab = TabButtons[size_t(t)];
    if (t == 0)
      SetupStrip(tab, "btn_030", 29, 83, 20, 35);
    else
      SetupStrip(tab, "btn_02" + std::to_string(t + 4), 29, 122 + 29 * (t - 1), 20, 25);
    tab.Tag = t;
    tab.OnLeftUpTag = [this](int32_t page) { SelectTab(page); };
    AddChild(&tab);
  }
  TabButtons[0].StayDown = true;
  ScrollBar.SetPicture("bar_H4", 0, 0, 13, 184);
  ScrollBar.SetPosition(241, 83);
  ScrollBar.SetSize(13, 184);
  ScrollBar.SetEndSizes(10, 16);
  ScrollBar.CanFocus = false;
  ScrollBar.OnChange = [this] {
    if (!resettingScroll_) RefreshButtons();
  };
  ScrollBar.Visible = false;
  AddChild(&ScrollBar);
  for (int32_t i = 0; i < 25; ++i) {
    TPx_SkillButtonPlus& b = Buttons[size_t(i)];
    // Button i goes to column i % 5 and row i / 5: button 7 stands at 127, 124. Its Tag is the
    // same i, which SkillLeftUp and Upgrade receive and which also indexes shown_.
    b.Setup("", 55 + 36 * (i % 5), 88 + 36 * (i / 5), 36, 36, true, 0, 0, 32, 32);
    b.ExtraPicture = PictureNamed("btn_blank1");
    b.Tag = i;
    b.Held = true;
    b.PixelHitTest = false;
    b.OnLeftDown = [this] { StartDrag(); };
    b.OnLeftUpTag = [this](int32_t n) { SkillLeftUp(n); };
    AddChild(&b);
  }
}

TPx_SkillForm::~TPx_SkillForm() {
  if (Px_SkillForm == this) Px_SkillForm = nullptr;
}

// The null test keeps a missing character and a missing player from counting as the same one.
bool TPx_SkillForm::ShowsPlayer() const {
  return ShownCharacter != nullptr && ShownCharacter == Player;
}

void TPx_SkillForm::ResetScroll() {
  // The fill that resets the bar is running: its change must not start another.
  resettingScroll_ = true;
  ScrollBar.SetPosition(0);
  resettingScroll_ = false;
}

// ShownCharacter is a borrowed pointer to the player or to an object held in Followers. It has to
// be dropped before that object goes away, since Draw and the fill methods read through it.
void TPx_SkillForm::Reset() {
  ShownCharacter = nullptr;
  ShownOrder = 0;
}

void TPx_SkillForm::Show() {
  if (!Player) return;
  TFightHum* commanded = FightField ? FightField->Fighter(FightField->CommandedFighter) : nullptr;
  if (InFightNow() && commanded && commanded->Kind == 18)
    return SkillSay("ความสามารถนี้ใช้ไม่ได้", 1200);
  TPx_FixedForm::Show();
  // In modes 0, 4 and 12 the window follows the wearer chosen in the open equipment window, or
  // else the player. In other modes it looks for the player's own general who is being commanded;
  // order stays 0, the player, when there is none.
  const uint8_t mode = Player->FightState;
  if (mode == 0 || mode == 4 || mode == 12) {
    const bool equip = Px_EquipForm2 && Px_EquipForm2->Visible;
    SelectCharacter(equip ? Px_EquipForm2->WearerIndex : 0);
  } else {
    int32_t order = 0;
    if (commanded && commanded->Kind == 4 && commanded->OwnerId == Player->Id)
      for (const auto& f : Player->Followers)
        if (f && f->Id == commanded->Id) order = f->Order;
    SelectCharacter(order);
  }
  // SelectCharacter has just moved to the tab of the character's element, so the change to the tab
  // of all skills must come after it.
  SelectTab(0);
  if (Px_HotKeyForm && Px_HotKeyForm->Collapsed) Px_HotKeyForm->ToggleBar();
  if (Px_MainStatus) Px_MainStatus->ButtonBlink[SkillPointsBlink] = false;
}

void TPx_SkillForm::Hide() {
  TPx_FixedForm::Hide();
  if (Px_HotKeyForm && !Px_HotKeyForm->Collapsed) Px_HotKeyForm->ToggleBar();
}

// An order with no general behind it falls back to the player and sets ShownOrder to 0, so next
// and previous go on from a valid place.
void TPx_SkillForm::SelectCharacter(int32_t order) {
  ShownOrder = int8_t(order);
  TFollowNpc* g = GeneralOfOrder(order);
  if (!g) {
    ShownOrder = 0;
    ShowSkillsOf(Player);
  } else {
    ShowSkillsOf(g);
  }
  // The grid is refilled here because SelectTab returns without a refill when the element is above
  // 5; the old character's buttons would then remain.
  RefreshButtons();
  SelectTab(ElementOf(ShownCharacter));
}

// Steps through the player as 0 and the generals as 1 to n, then round again: with three generals,
// 3 is followed by 0, and ShowPreviousCharacter goes from 0 to 3.
void TPx_SkillForm::ShowNextCharacter() {
  const int32_t n = GeneralCount();
  if (n == 0) {
    ShownOrder = 0;
    return;
  }
  SelectCharacter(ShownOrder + 1 > n ? 0 : ShownOrder + 1);
}

void TPx_SkillForm::ShowPreviousCharacter() {
  const int32_t n = GeneralCount();
  if (ShownOrder >= 1)
    SelectCharacter(ShownOrder - 1);
  else if (n > 0)
    SelectCharacter(n);
}

void TPx_SkillForm::AddTreeChild(uint16_t id, uint8_t level) {
  // A skill already in the book keeps its level: a child learned before its parent was listed
  // must not show as unlearned.
  const int32_t p = PageOf(id);
  if (p < 0) return;
  for (const TSkillBookEntry& e : PlayerSkillBook[size_t(p)])
    if (e.Id == id) return;
  AddSkill(id, level);
}

// Works in two ways. A skill not yet in the book is appended and opens nothing. A skill already
// there gets its new level and, when that is above 0, lists its tree children at level 0 as the
// next ones to learn. A root seeded at 0 that arrives with level 3 is thus updated and its
// children are appended.
void TPx_SkillForm::AddSkill(uint16_t s, uint8_t level) {
  if (s == 0) return;
  ++SkillCount;
  const int32_t p = PageOf(s);
  if (p < 0) return;
  auto& page = PlayerSkillBook[size_t(p)];
  for (size_t i = 0; i < page.size(); ++i) {
    if (page[i].Id != s) continue;
    page[i].Level = level;
    // Takes back the increment above, as this skill was counted when it was first added.
    --SkillCount;
    // The fifth page has no tree, and an unlearned skill opens no children.
    if (p > 3 || level == 0) return;
    const TTreePage& tree = TreePages()[size_t(p)];
    const int32_t node = FindTreeNode(tree, s);
    const bool linked = std::any_of(LinkedSkills.begin(), LinkedSkills.end(),
                                    [s](const TLinkedSkill& l) { return l.Found == s; });
    // For a skill in LinkedSkills the table replaces the tree's children. The table is walked once
    // for each child of the node, and AddTreeChild ignores the skills that an earlier pass has
    // added.
    for (const uint8_t child : tree.Children[size_t(node)]) {
      if (child == 0) continue;
      if (!linked) {
        AddTreeChild(tree.Skills[child], 0);
        continue;
      }
      for (const TLinkedSkill& l : LinkedSkills) {
        if (l.Found != s) continue;
        // 12025 under 12024 only once the entry two places before it is learned.
        if (l.LevelFrom == 3 && (i < 2 || page[i - 2].Level < 1)) continue;
        // With 10024 at entry 8, 10023 is added with the level of entry 9. An entry past the end
        // of the page counts as level 0.
        const size_t from = i + size_t(l.LevelFrom);
        AddTreeChild(l.Added, from < page.size() ? page[from].Level : 0);
      }
    }
    return;
  }
  AddToPage(PlayerSkillBook, p, s, level);
}

// Rebuilds the character's book from nothing and leaves the buttons alone, so RefreshButtons has
// to follow. For a follower it fills either the child's or the general's book, never both.
void TPx_SkillForm::ShowSkillsOf(THuman* c) {
  ShownCharacter = c;
  SkillCount = 0;
  if (!c) return;
  if (c == Player) {
    PlayerSkillBook = {};
    // The four roots go in first at level 0, so that a learned root is found in the book by the
    // next loop and opens its children.
    for (const uint16_t root : {10001, 11001, 12001, 13001}) AddSkill(root, 0);
    for (const TPlayer::TSkillEntry& e : Player->Skills)
      if (e.Id != 0) AddSkill(e.Id, e.Level);
    return;
  }
  auto* g = dynamic_cast<TFollowNpc*>(c);
  if (!g) return;
  ResetScroll();
  // Final tree skills show as their placeholder, with the skill's level.
  const auto place = [this](auto& book, uint16_t id, uint8_t level) {
    const uint8_t tree = FSkill ? FSkill->GetElement(id) : 0;
    if (tree >= 1 && tree <= 4 && IsFinalTreeSkill(id)) {
      if (AddToPage(book, PageOf(FinalSkillPlaceholder), FinalSkillPlaceholder, level))
        ++SkillCount;
      if (!FinalSkillsUnlocked(Player->Id)) return;
    }
    if (AddToPage(book, PageOf(id), id, level)) ++SkillCount;
  };
  if (IsChildOf(*g)) {
    ChildSkillBook = {};
    for (size_t k = 1; k < Player->ChildSkills.size(); ++k)
      if (Player->ChildSkills[k].Id != 0)
        place(ChildSkillBook, Player->ChildSkills[k].Id, Player->ChildSkills[k].Level);
    return;
  }
  GeneralSkillBook = {};
  if (!FNpc) return;
  // The record starts as zeros and an id of 0 is skipped, so words that were not filled in add no
  // skill. The ids are the words at 66, 68 and 70; their levels come from the follower's
  // SkillLevels 1 to 3.
  TNpcRecordBytes record{};
  FNpc->GetRecord(g->NpcNumberOf(), record);
  for (size_t k = 1; k <= 3; ++k) {
    const uint16_t id = NpcRecordWord(record, NpcSkillAt + 2 * (k - 1));
    if (id != 0) place(GeneralSkillBook, id, g->SkillLevels[k]);
  }
}

// Leaves no trace of the last fill, since the fill methods touch only the buttons they use.
// Dragging stays off on the tab of all skills for a character other than the player.
void TPx_SkillForm::ClearButtons() {
  const bool generalOnAll = CurrentTab == 0 && !ShowsPlayer();
  for (size_t i = 0; i < Buttons.size(); ++i) {
    TPx_SkillButtonPlus& b = Buttons[i];
    b.ItemId = 0;
    b.PictureIndex = -1;
    b.SetHint({});
    b.HintOn = false;
    b.Count = 0;
    b.Held = false;
    b.ShowUpgrade(false);
    b.UpgradeButton.OnLeftUpTag = nullptr;
    b.Disabled = false;
    b.DragEnabled = !generalOnAll;
    shown_[i] = {};
  }
}

void TPx_SkillForm::RefreshButtons() {
  ClearButtons();
  auto* g = dynamic_cast<TFollowNpc*>(ShownCharacter);
  if (ShowsPlayer())
    FillPlayer();
  else if (g && IsChildOf(*g))
    FillChild();
  else if (g)
    FillGeneral();
}

namespace {
// Fills a button with a book entry of the shown character: its cost q, and whether it may be
// raised with the character's points.
struct TFillRules {
  uint8_t OwnPage = 0;  // the page of the character's element, 0 none
  int32_t Points = 0;
  int32_t Sp = 0;
};

// The price of a learned skill is its level cost. An unlearned one costs its learn cost, doubled
// outside the character's own element: a learn cost of 3 on page 1 is 6 points for element 1,
// whose own page is 0. With OwnPage 0 every page is doubled.
void FillButton(TPx_SkillButtonPlus& b, const TSkillBookEntry& e, int32_t page, const TFillRules& r,
                const TPx_TagEvent& upgrade) {
  b.ItemId = e.Id;
  b.PictureIndex = PictureNamed(SkillIconName(e.Id));
  b.Count = e.Level;
  // An unlearned skill is drawn pressed and takes no ordinary click, but its upgrade button can
  // still be shown so that it can be learned.
  b.Held = e.Level == 0;
  const std::string name = FSkill ? FSkill->GetName(e.Id) : std::string();
  int32_t q = 0;
  if (e.Level > 0) {
    q = FSkill ? FSkill->GetLevelCost(e.Id) : 0;
    b.SetHint(name + cp874(" ระดับ:") + std::to_string(e.Level));
  } else {
    q = FSkill ? FSkill->GetLearnCost(e.Id) : 0;
    if (page + 1 != r.OwnPage) q *= 2;
    b.SetHint(name + cp874(" ต้องมี คะแนนเรียน") + std::to_string(q) + cp874("คะแนนได้เรียน"));
  }
  b.HintOn = true;
  const bool raise = !InFightNow() && r.Points >= q && FSkill &&
                     e.Level < FSkill->GetMaxLevel(e.Id) &&
                     FSkill->GetUpgradeMark(e.Id) != TFSkill::NotRaisedHere;
  if (raise) {
    b.ShowUpgrade(true);
    b.UpgradeButton.SetHint(cp874("สามารถใช้คะแนนเลื่อนระดับ") + std::to_string(q) +
                            cp874("คะแนนเลื่อนระดับ"));
    b.UpgradeButton.OnLeftUpTag = upgrade;
  }
  if (e.Level > 0) b.Disabled = FSkill && FSkill->GetSpCost(e.Id) > r.Sp;
}
}  // namespace

void TPx_SkillForm::FillPlayer() {
  // The bar has to go back to the top before skip is read from it, or a new tab would open at the
  // old tab's position.
  if (CurrentTab != PreviousTab) ResetScroll();
  const uint8_t element = Player->Element;
  const uint8_t forbidden = ForbiddenPage(element);
  const TFillRules rules{uint8_t(element >= 1 && element <= 4 ? element : 0),
                         ShownCharacter->Stat37, ShownCharacter->Sp};
  const auto upgrade = [this](int32_t n) { Upgrade(n); };
  int32_t skip = Rows * ScrollBar.Position, filled = 0, pageEntries = 0;
  for (int32_t p = 0; p < 5; ++p) {
    const bool shown = CurrentTab == 0 ? p + 1 != forbidden : p == CurrentTab - 1;
    if (!shown) continue;
    for (int32_t i = 0; i < int32_t(PlayerSkillBook[size_t(p)].size()); ++i) {
      const TSkillBookEntry& e = PlayerSkillBook[size_t(p)][size_t(i)];
      if (e.Id == 0) continue;
      ++pageEntries;
      if (skip > 0) {
        --skip;
        continue;
      }
      // The loop goes on after the grid is full because pageEntries must count the whole page for
      // the scroll range.
      if (filled >= 25) continue;
      FillButton(Buttons[size_t(filled)], e, p, rules, upgrade);
      shown_[size_t(filled)] = {p, i};
      ++filled;
    }
  }
  const int32_t rows = CurrentTab == 0 ? SkillCount / 4 : pageEntries / 4;
  ScrollBar.SetRange(rows, Rows);
  ScrollBar.Visible = rows > 0;
  PreviousTab = CurrentTab;
}

void TPx_SkillForm::FillGeneral() {
  auto* g = dynamic_cast<TFollowNpc*>(ShownCharacter);
  if (CurrentTab != PreviousTab) ResetScroll();
  const uint8_t element = g->Element;
  const TFillRules rules{uint8_t(element >= 1 && element <= 4 ? element : 0), g->Stat37, g->Sp};
  const auto upgrade = [this](int32_t n) { Upgrade(n); };
  uint16_t special = 0;
  if (g->ExtraSkill != 0 && FNpc) {
    TNpcRecordBytes record{};
    FNpc->GetRecord(g->NpcNumberOf(), record);
    special = NpcRecordWord(record, NpcSpecialSkillAt);
  }
  // The special skill takes the first empty one of the first four buttons. It gets no shown_
  // entry, as it does not come from the book.
  const auto placeSpecial = [&] {
    if (special == 0) return;
    for (size_t k = 0; k < 4; ++k) {
      TPx_SkillButtonPlus& b = Buttons[k];
      if (b.ItemId != 0) continue;
      b.ItemId = special;
      b.PictureIndex = PictureNamed(SkillIconName(special));
      b.SetHint(FSkill ? FSkill->GetName(special) : std::string());
      b.HintOn = true;
      b.DragEnabled = true;
      b.Held = false;
      b.Disabled = FSkill && FSkill->GetSpCost(special) > g->Sp;
      return;
    }
  };
  int32_t skip = CurrentTab == 0 ? Rows * ScrollBar.Position : 0, filled = 0;
  for (int32_t p = 0; p < 5; ++p) {
    if (CurrentTab != 0 && p != CurrentTab - 1) continue;
    for (int32_t i = 0; i < int32_t(GeneralSkillBook[size_t(p)].size()); ++i) {
      const TSkillBookEntry& e = GeneralSkillBook[size_t(p)][size_t(i)];
      if (e.Id == 0) continue;
      if (skip > 0) {
        --skip;
        continue;
      }
      if (filled >= 25) continue;
      FillButton(Buttons[size_t(filled)], e, p, rules, upgrade);
      shown_[size_t(filled)] = {p, i};
      ++filled;
      // On an element tab this runs after each entry. The first entry takes button 0 and the
      // special skill button 1; a second entry then overwrites button 1 and the special skill
      // moves on to button 2. A tab without entries does not show it.
      if (CurrentTab >= 1 && CurrentTab <= 4) placeSpecial();
    }
  }
  if (CurrentTab == 0) placeSpecial();
  const int32_t rows = SkillCount / 5;
  ScrollBar.SetRange(rows, Rows);
  ScrollBar.Visible = CurrentTab == 0 && rows > 0;
  PreviousTab = CurrentTab;
}

// The child's buttons are filled without FillButton, so they get no price, no upgrade button and
// no SP check.
void TPx_SkillForm::FillChild() {
  int32_t skip = CurrentTab == 0 ? Rows * ScrollBar.Position : 0, filled = 0;
  for (int32_t p = 0; p < 5; ++p) {
    if (CurrentTab != 0 && p != CurrentTab - 1) continue;
    for (int32_t i = 0; i < int32_t(ChildSkillBook[size_t(p)].size()); ++i) {
      const TSkillBookEntry& e = ChildSkillBook[size_t(p)][size_t(i)];
      if (e.Id == 0) continue;
      if (skip > 0) {
        --skip;
        continue;
      }
      if (filled >= 25) continue;
      TPx_SkillButtonPlus& b = Buttons[size_t(filled)];
      b.ItemId = e.Id;
      b.PictureIndex = PictureNamed(SkillIconName(e.Id));
      b.SetHint((FSkill ? FSkill->GetName(e.Id) : std::string()) + cp874(" ระดับ:") +
                std::to_string(e.Level));
      b.HintOn = true;
      b.Count = e.Level;
      b.DragEnabled = true;
      shown_[size_t(filled)] = {p, i};
      ++filled;
    }
  }
  ScrollBar.Visible = false;
  PreviousTab = CurrentTab;
}

void TPx_SkillForm::SelectTab(int32_t t) {
  if (t < 0 || t > 5) return;
  const uint8_t forbidden = ForbiddenPage(ElementOf(ShownCharacter));
  // A refused tab leaves CurrentTab and the grid as they were.
  if (t != 0 && t == forbidden) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(OppositeElementText(t), 2000, false, 0);
    return;
  }
  for (TPx_FixedButton& tab : TabButtons) tab.StayDown = tab.Tag == t;
  CurrentTab = uint8_t(t);
  RefreshButtons();
}

void TPx_SkillForm::SkillLeftUp(int32_t n) {
  if (n < 0 || n >= 25 || !Player) return;
  const uint16_t id = uint16_t(Buttons[size_t(n)].ItemId);
  if (id == 0) return;
  // With a fight field present the click only chooses the skill and closes the window; the checks
  // below are for use outside a fight.
  if (FightField) {
    FightField->SelectSkill(id);
    Hide();
    return;
  }
  if (InFightNow()) return;
  if (id == StallSkill) {
    if (Hx_MoneyMenu) Hx_MoneyMenu->OpenStall();
    return;
  }
  const uint8_t target = FSkill ? FSkill->GetTargetKind(id) : 0;
  const bool fightOnly = id == 10020 || id == 11020 || id == 12020 || id == 13019 || id == 14035;
  // Target kinds 7 and 14 can be used here. Kind 6 is let through only to get its own message two
  // lines on, after the SP check.
  if (fightOnly || (target != 6 && target != 7 && target != 14))
    return SkillSay("เทคนิคนี้ใช้ในระหว่างการต่อสู้เท่านั้น", 1200);
  if (!FSkill || FSkill->GetSpCost(id) > Player->Sp) return SkillSay("SP ไม่พอ", 1200);
  if (target == 6) return SkillSay("วิชานี้ไม่สามารถใช้ต่อตนเอง", 1200);
  if (!Px_HotKeyForm) return;
  // Nothing is sent yet: the skill is armed on the shortcut bar form and the cursor changes.
  Px_HotKeyForm->ArmedKind = 2;
  Px_HotKeyForm->ArmedId = id;
  if (Form1) Form1->SetupMouse(15);
  if (MouseInfo) MouseInfo->SetWorldCursor(7);
}

// The request asks for the level after the one on the button, so an unlearned skill asks for level
// 1. Skill 11020 at level 2 gives the bytes 0C 2B 03; for a general or the child the follower slot
// goes in front and the request is 28/2 instead of 28/1.
void TPx_SkillForm::Upgrade(int32_t n) {
  if (n < 0 || n >= 25 || !Player || !ShownCharacter) return;
  const TPx_SkillButtonPlus& b = Buttons[size_t(n)];
  const uint16_t id = uint16_t(b.ItemId);
  const bool rebirth = (id >= 10020 && id <= 10026) || (id >= 11020 && id <= 11026) ||
                       (id >= 12020 && id <= 12026) || (id >= 13019 && id <= 13025);
  if (ShowsPlayer() && rebirth && Player->RebirthStage() == 0)
    return SkillSay("ระดับยังไม่สามารถเรียนสกิลจุติใหม่", 2000);
  const int32_t level = b.Count + 1;
  if (level > HighestRaise) return;
  const std::string entry = TFConnect::WordToStr2(id) + char(level);
  if (ShowsPlayer()) {
    RequestText = entry;
    if (FConnect) FConnect->Send(28, 1);
  } else {
    auto* g = dynamic_cast<TFollowNpc*>(ShownCharacter);
    const int32_t slot = g ? Player->FollowerIndexOfId(g->Id) : 0;
    // A follower that is no longer in the player's list gives slot 0, and nothing is sent.
    if (slot == 0) return;
    RequestText = char(slot) + entry;
    if (FConnect) FConnect->Send(28, 2);
  }
  RequestText.clear();
}

// Each tree window is placed at this form's right edge, and only when the toggle has left it
// visible. The windows of the child and of the generals exclude each other, so opening one hides
// the other.
void TPx_SkillForm::OpenSkillTree() {
  const auto place = [this](TPx_GrBasic& tree) { tree.SetPosition(GetRight(), Top); };
  if (ShowsPlayer()) {
    if (!Px_SkillTreeForm) return;
    Px_SkillTreeForm->Toggle();
    if (Px_SkillTreeForm->Visible) place(*Px_SkillTreeForm);
    return;
  }
  auto* g = dynamic_cast<TFollowNpc*>(ShownCharacter);
  if (!g || !Px_NPCSkillTreeForm || !Px_ChildSkillTreeForm) return;
  if (IsChildOf(*g)) {
    Px_NPCSkillTreeForm->Hide();
    Px_ChildSkillTreeForm->Toggle();
    if (!Px_ChildSkillTreeForm->Visible) return;
    place(*Px_ChildSkillTreeForm);
    Px_ChildSkillTreeForm->ShowChild();
    return;
  }
  Px_NPCSkillTreeForm->Toggle();
  Px_ChildSkillTreeForm->Hide();
  if (!Px_NPCSkillTreeForm->Visible) return;
  place(*Px_NPCSkillTreeForm);
  Px_NPCSkillTreeForm->ShowGeneral(g);
  if (g->TaskNpcKind == 0) SkillSay("ภารกิจจึงไม่ความสามารถเลื่อนระดับ skill เลื่อนขึ้น", 2000);
}

void TPx_SkillForm::StartDrag() {
  if (!Px_DragItem) return;
  Px_DragItem->OnDrop = [this](TPx_DragItem* item, TPx_GrBasic* target) {
    DropSkill(item, target);
  };
  Px_DragItem->ExtraMode = 2;
}

// Two buttons of one page on an element tab swap their book entries. In other cases the skill is
// copied to a shortcut slot, if it was dropped on one, and the source button gets its icon, hint
// and count back. The swap lasts until ShowSkillsOf builds the player's book again.
void TPx_SkillForm::DropSkill(TPx_DragItem* item, TPx_GrBasic* target) {
  auto* source = dynamic_cast<TPx_SkillButtonPlus*>(item->Source);
  if (!item->Visible || !source || source->Parent != this) return;
  // The subtraction is valid because the Parent test above ties the source to this form's Buttons
  // array.
  const size_t from = size_t(source - Buttons.data());
  auto* onto = dynamic_cast<TPx_SkillButtonPlus*>(target);
  if (ShowsPlayer() && onto && onto != source && onto->Parent == this && CurrentTab >= 1 &&
      CurrentTab <= 5) {
    // Goes through shown_ because scrolling shifts the grid against the book: on a full page at
    // scroll position 1, buttons 0 and 3 stand for entries 5 and 8.
    const TShownEntry a = shown_[from], b = shown_[size_t(onto - Buttons.data())];
    if (a.Page >= 0 && b.Page == a.Page) {
      std::swap(PlayerSkillBook[size_t(a.Page)][size_t(a.Index)],
                PlayerSkillBook[size_t(b.Page)][size_t(b.Index)]);
      item->ClearSource();
      RefreshButtons();
      return;
    }
  }
  if (auto* slot = dynamic_cast<THotKeyImage*>(target);
      slot && Px_HotKeyForm && slot->Parent == Px_HotKeyForm)
    Px_HotKeyForm->SetSkillSlot(uint8_t(slot->Tag), uint16_t(item->ItemId), true);
  source->PictureIndex = item->PictureIndex;
  source->ExtraPicture = item->ExtraPicture;
  source->SetHint(item->Hint);
  source->ItemId = item->ItemId;
  source->Count = item->Count;
  item->ClearSource();
}

void TPx_SkillForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  StatusTextMode = Colour == White ? 2 : 0;
}

void TPx_SkillForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  if (!Visible) return;
  // Follows a skill button of any window under the mouse, not only this grid's; the text empties
  // as soon as there is none.
  const auto* b = dynamic_cast<const Tpx_SkillButton*>(Device->FStopObject);
  if (b && b->ItemId != 0 && FSkill)
    StatusText = "SP:" + std::to_string(FSkill->GetSpCost(uint16_t(b->ItemId))) + " " +
                 FSkill->GetText(uint16_t(b->ItemId));
  else
    StatusText.clear();
}

void TPx_SkillForm::Draw() {
  TPx_FixedForm::Draw();
  if (!ShownCharacter) return;
  const TPoint at = GetScreenPos();
  const int32_t points = ShownCharacter->Stat37;
  if (points > 0 && PicDB && LevelUpPicture != -1) {
    const double now = double(FrameTime);
    // The mark moves on by at most one of its five frames per draw, however long the pause was.
    // Frame 3 is cut from rows 33 to 44 of the strip.
    if (now - LevelUpTime > LevelUpInterval) {
      LevelUpFrame = uint8_t(LevelUpFrame >= 4 ? 0 : LevelUpFrame + 1);
      LevelUpTime = now;
    }
    PicDB->DrawRect(LevelUpPicture, at.X + 144, at.Y + 70,
                    TRect{0, 11 * LevelUpFrame, 30, 11 * LevelUpFrame + 11}, true);
  }
  if (!TextRenderer) return;
  TPoint end;
  uint16_t nameColour = TextColor;
  if (const auto* g = dynamic_cast<const TFollowNpc*>(ShownCharacter)) {
    if (g->TaskNpcKind == 0) nameColour = TaskFollowerColour;
    if (g->TaskNpcKind == 2) nameColour = GuestFollowerColour;
  }
  TextRenderer->TextOut(at.X + 48, at.Y + 44, StatusTextMode, nameColour, TextBackColor, 130, 20,
                        ShownCharacter->Name, nullptr, 0, end);
  TextRenderer->TextOut(at.X + 220, at.Y + 68, StatusTextMode, TextColor, TextBackColor, 40, 20,
                        std::to_string(points), nullptr, 0, end);
  if (!StatusText.empty())
    TextRenderer->TextOut(at.X + 58, at.Y + 274, StatusTextMode, TextColor, TextBackColor, 178, 18,
                          StatusText, nullptr, 0, end);
}
