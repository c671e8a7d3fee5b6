/*
 * Lets the player pick one of the generals that can be reborn and asks the server to do it. Show
 * pairs rebirth items in the bag with followers that meet the mode's conditions, and Index selects
 * one pair. From that pair FillSides builds two figures, the present general on the left and the
 * reborn one on the right, and LoadSkills then reads the skills of both. Frame and Draw work from
 * these prepared figures, pictures and names, so a change of Index has to be followed by FillSides
 * and LoadSkills, in that order.
 */
#include "items/npc_upgrade_form.h"

#include <string>

#include "core/body_reader.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "fight/skill_table.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/characters/portrait_figure.h"
#include "world/events/event_manage.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TPx_NPCUpgradeForm* Px_NPCUpgradeForm = nullptr;

namespace {
constexpr uint8_t RebirthCategoryAt = 21;
// Byte offsets in an item record: two words that mark the kind of rebirth item, the id of the
// general it is for (four bytes) and the id of the general that results (two bytes).
constexpr size_t RebirthWordAAt = 32, RebirthWordBAt = 34, RebirthGeneralAt = 38, RebirthNpcAt = 42;
constexpr uint8_t UpgradeStandPose = 17;
constexpr uint8_t UpgradeDigitStrip = 11;
constexpr uint16_t UpgradeTaskColour = 0xFC00;
constexpr uint16_t UpgradeFightingTaskColour = 0xFD1F;
constexpr uint32_t UpgradeTipFill = 0x3D8BF9;    // RGB(249, 139, 61)
constexpr uint32_t UpgradeTipBorder = 0x0000FF;  // RGB(255, 0, 0)

// The three fields of a rebirth item by mode: its category and its two words.
struct TRebirthKind {
  uint8_t Category;
  uint16_t WordA;
  uint16_t WordB;
};
// Indexed by Mode - 1, so mode 1 looks for category 37 with words 65 and 65.
constexpr TRebirthKind RebirthKinds[] = {{37, 65, 65}, {51, 67, 67}};

// Joins n bytes, lowest first: 0x39, 0x30 give 0x3039, which is 12345. Bytes past the end of the
// record count as zero.
uint32_t ItemLittleEndian(const TItemRecord& r, size_t at, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n && at + i < r.size(); ++i) v |= uint32_t(r[at + i]) << (8 * i);
  return v;
}

// Null for a slot outside 1..25, for an empty slot, and while the player or the item table is
// missing. Once IsRebirthItem has accepted a slot, its record is known to exist, and callers
// dereference it on that ground.
const TItemRecord* BagItemRecord(uint8_t bagSlot) {
  if (!Player || !FItem || bagSlot < 1 || bagSlot > 25) return nullptr;
  const uint16_t id = Player->Bag[bagSlot].Id;
  return id != 0 ? FItem->Record(id) : nullptr;
}

void UpgradePanel(const char* text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms, false, 0);
}

// Indexed by the server's result code, 0 for success up to 11, so the order of the texts must not
// change.
constexpr const char* RebirthResults[] = {
    "เกิดใหม่สำเร็จ",
    "ไม่มีสิ่งของที่จำเป็นในการเกิดใหม่",
    "บนตัวผู้เล่นไม่มีขุนพลที่สามารถเกิดใหม่",
    "ขุนพลที่ต้องการเกิดใหม่ระดับต่ำกว่า 30",
    "ผู้เล่นไม่สามารถมีขุนพลที่เกิดใหม่อยู่ในโรงเตี๊ยมซ้ำซ้อนกัน ",
    "ผู้เล่นไม่สามารถมีขุนพลที่เกิดใหม่อยู่บนตัวซ้ำซ้อนกัน",
    "ที่เลือกเป็นขุนพลที่ไม่สามารถเติบโต ",
    "ขุนพลที่ต้องการเกิดใหม่ ระดับความซื่อสัตย์ต่ำกว่า 60",
    "ขุนพลที่ต้องการเกิดใหม่ คอลัมน์ยุทธภัณฑ์ไม่ได้เคลียร์ให้ว่าง",
    "ผู้เล่นไม่สามารถมีขุนพลที่จุติใหม่ซ้ำอยู่ในโรงเตี๊ยม",
    "ระดับของขุนพลที่ต้องการจุติใหม่ต่ำกว่า60",
    "ระดับความซื่อสัตย์ของขุนพลที่ต้องการจุติใหม่ต่ำกว่า100",
};
constexpr uint8_t RebirthOtherFault = 255;
}  // namespace

TPx_NPCUpgradeForm::TPx_NPCUpgradeForm()
    : Figures{std::make_unique<THuman>(-2), std::make_unique<THuman>(-2)} {
  Name = "Px_NPCUpgradeForm";
  Setup("form_NPCUpgrade", 378, 0, 422, 360);
  Visible = false;
  SetupStrip(SmallCloseButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SmallCloseButton.ClickSound = 255;
  SmallCloseButton.CanFocus = false;
  SmallCloseButton.OnLeftUp = [this] { Hide(); };
  SetupStrip(OkButton, "btn_ok", 113, 314, 70, 25);
  OkButton.SetTextColor(65535);
  OkButton.OnLeftUp = [this] { OkClick(); };
  SetupStrip(CancelButton, "btn_cancel", 238, 314, 70, 25);
  CancelButton.SetTextColor(65535);
  CancelButton.OnLeftUp = [this] { Hide(); };
  SetupStrip(PreviousButton, "Arrow_L2", 42, 132, 27, 19);
  PreviousButton.OnLeftUp = [this] { Page(-1); };
  SetupStrip(NextButton, "Arrow_R2", 155, 132, 27, 19);
  NextButton.OnLeftUp = [this] { Page(1); };
  for (TPx_FixedButton* b :
       {&SmallCloseButton, &OkButton, &CancelButton, &PreviousButton, &NextButton})
    AddChild(b);
  // Indexed by element: 1 to 4 give icon_01 to icon_04, 5 gives icon_09, and 0 has no picture.
  ElementPictures[0] = -1;
  for (size_t e = 1; e <= 4; ++e) ElementPictures[e] = PictureNamed("icon_0" + std::to_string(e));
  ElementPictures[5] = PictureNamed("icon_09");
  for (auto& side : SkillPictures) side.fill(-1);
}

// Defined here, where THuman is a complete type, as the unique_ptrs to the figures need for
// deleting them.
TPx_NPCUpgradeForm::~TPx_NPCUpgradeForm() = default;

// The mode has to be stored first, because Show builds the candidates and both the item test and
// the level test depend on it.
void TPx_NPCUpgradeForm::ShowWithMode(uint8_t mode) {
  Mode = mode;
  Show();
}

void TPx_NPCUpgradeForm::Show() {
  TPx_FixedForm::Show();
  Index = 0;
  BuildCandidates();
  FillSides();
  LoadSkills();
}

// The close and cancel buttons and OkClick all leave through here, so the NPC service is ended on
// each of these ways out.
void TPx_NPCUpgradeForm::Hide() {
  TPx_FixedForm::Hide();
  EndNpcService();
}

void TPx_NPCUpgradeForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == 0xFFFF ? 2 : 0;
}

bool TPx_NPCUpgradeForm::IsRebirthItem(uint8_t bagSlot) const {
  const TItemRecord* r = BagItemRecord(bagSlot);
  // The range test on Mode also protects the index into RebirthKinds.
  if (!r || Mode < 1 || Mode > 2) return false;
  const TRebirthKind& k = RebirthKinds[Mode - 1];
  return (*r)[RebirthCategoryAt] == k.Category &&
         ItemLittleEndian(*r, RebirthWordAAt, 2) == k.WordA &&
         ItemLittleEndian(*r, RebirthWordBAt, 2) == k.WordB;
}

// A general of level 45 with loyalty 80 passes in mode 1 but fails in mode 2, which wants level 60
// and a loyalty of exactly 100. Any other mode accepts nobody.
bool TPx_NPCUpgradeForm::Qualifies(const TFollowNpc& g) const {
  if (Mode == 1) return g.Level >= 30 && g.Loyalty >= 60;
  if (Mode == 2) return g.Level >= 60 && g.Loyalty == 100;
  return false;
}

// The two lists grow together, so one Index serves both. The pointers are borrowed from
// Player->Followers, not owned. Two items for the same general give two entries; 25 slots by 4
// followers make at most 100, which still fits the int8_t that Page computes.
void TPx_NPCUpgradeForm::BuildCandidates() {
  Candidates.clear();
  CandidateSlots.clear();
  if (!Player) return;
  for (uint8_t slot = 1; slot <= 25; ++slot) {
    if (!IsRebirthItem(slot)) continue;
    const uint32_t general = ItemLittleEndian(*BagItemRecord(slot), RebirthGeneralAt, 4);
    for (size_t p = 1; p <= 4; ++p) {
      TFollowNpc* g = Player->Followers[p].get();
      if (!g || g->Id == 0 || uint32_t(g->Id) != general || !Qualifies(*g)) continue;
      Candidates.push_back(g);
      CandidateSlots.push_back(slot);
    }
  }
}

void TPx_NPCUpgradeForm::FillSides() {
  // Fresh figures come first, so that a return further down leaves a blank side instead of the
  // previous general.
  for (auto& f : Figures) f = std::make_unique<THuman>(-2);
  if (Index < 0 || size_t(Index) >= Candidates.size()) return;
  const TFollowNpc& g = *Candidates[size_t(Index)];
  THuman& left = *Figures[0];
  left.Assign(g);
  left.SetAction(UpgradeStandPose);
  left.Level = g.Level;
  left.Hp = g.Hp;
  left.Sp = g.Sp;
  left.Attributes = g.Attributes;
  Loyalties[0] = g.Loyalty;
  // The bag is read again at this point; if the slot has been emptied since, the right side stays
  // blank.
  const TItemRecord* item = BagItemRecord(CandidateSlots[size_t(Index)]);
  if (!item || !FNpc) return;
  const uint16_t reborn = uint16_t(ItemLittleEndian(*item, RebirthNpcAt, 2));
  THuman& right = *Figures[1];
  right.LoadNpcRecord(reborn, false);
  right.SetAction(UpgradeStandPose);
  right.Level = 1;
  TNpcRecordBytes record{};
  FNpc->GetRecord(reborn, record);
  // Attributes 1 to 4 come from offsets 54, 56, 58 and 60, while 5 and 6 sit in front of them at
  // 50 and 52.
  for (size_t a = 1; a <= 4; ++a) right.Attributes[a] = NpcRecordWord(record, 52 + 2 * a);
  right.Attributes[5] = NpcRecordWord(record, 50);
  right.Attributes[6] = NpcRecordWord(record, 52);
  // Computed for level 1 from attributes 5 and 6, which therefore have to be filled before this.
  right.Hp = uint16_t(TCalculator::MaxHP(1, right.Attributes[5], 0, 0, 0, 0));
  right.Sp = uint16_t(TCalculator::MaxSP(1, right.Attributes[6], 0, 0, 0, 0));
  Loyalties[1] = 60;
}

// Both sides are blanked before loading, so a figure without a usable id shows no skills. The id
// comes from the figures, which is why FillSides must have run.
void TPx_NPCUpgradeForm::LoadSkills() {
  for (size_t k = 0; k < 2; ++k) {
    SkillPictures[k].fill(-1);
    SkillNames[k] = {};
    const THuman& f = *Figures[k];
    // The upper bound matters because the id is narrowed to 16 bits for the table lookup.
    if (f.Id <= 0 || f.Id > 0xFFFF || !FNpc) continue;
    TNpcRecordBytes record{};
    FNpc->GetRecord(uint16_t(f.Id), record);
    for (size_t j = 0; j < 3; ++j) {
      // The three skill ids are at offsets 66, 68 and 70. A zero leaves its place empty and the
      // later ones do not move up.
      const uint16_t skill = NpcRecordWord(record, 66 + 2 * j);
      if (skill == 0) continue;
      SkillPictures[k][j] = PictureNamed("icon_sk" + std::to_string(skill));
      SkillNames[k][j] = FSkill ? FSkill->GetName(skill) : std::string();
    }
  }
}

void TPx_NPCUpgradeForm::Page(int32_t step) {
  if (Candidates.empty()) return;
  const int32_t n = int32_t(Candidates.size());
  // Adding n before the second remainder wraps backwards too: with 3 candidates, Index 0 and step
  // -1 give (-1 + 3) % 3 = 2.
  const int8_t next = int8_t(((Index + step) % n + n) % n);
  // With a single candidate paging lands on the same one, and nothing is rebuilt.
  if (next == Index) return;
  Index = next;
  FillSides();
  LoadSkills();
}

void TPx_NPCUpgradeForm::OkClick() {
  if (Candidates.empty() || Index < 0 || size_t(Index) >= Candidates.size() || !Player) return;
  const TFollowNpc& g = *Candidates[size_t(Index)];
  // Task generals can be paged to and viewed, but are refused here; the window stays open so that
  // another can be chosen.
  if (g.TaskNpcKind == 0 || g.TaskNpcKind == 2) {
    UpgradePanel("NPC ภารกิจไม่สามารถจุติใหม่", 2000);
    return;
  }
  bool sent = false;
  // Bag and followers are searched again, since either may have changed after the candidates were
  // built. Item, general and conditions must all still match before anything is sent.
  for (uint8_t slot = 1; slot <= 25; ++slot) {
    if (!IsRebirthItem(slot)) continue;
    if (ItemLittleEndian(*BagItemRecord(slot), RebirthGeneralAt, 4) != uint32_t(g.Id)) continue;
    for (uint8_t p = 1; p <= 4; ++p) {
      const TFollowNpc* f = Player->Followers[p].get();
      if (!f || f->Id != g.Id || !Qualifies(*f)) continue;
      // The follower's place, 1 to 4, is stored before Send, which is given only the message
      // codes: 44/1 in mode 1, 44/3 in mode 2.
      RequestPlace = p;
      if (FConnect) FConnect->Send(44, Mode == 1 ? 1 : 3);
      sent = true;
      break;
    }
  }
  if (!sent) UpgradePanel("เงื่อนไขไม่สอดคล้องกับการจุติใหม่ ล้มเหลว", 1200);
  // Reached with or without a request sent, so a failed match closes the window as well.
  Hide();
}

// Codes 0 to 11 have their own texts and 255 a general one; any other code shows nothing.
void TPx_NPCUpgradeForm::RevResult(const std::string& data) {
  const uint8_t result = TBodyReader::Message(data, 1).U8();
  if (result < std::size(RebirthResults))
    UpgradePanel(RebirthResults[result], 2000);
  else if (result == RebirthOtherFault)
    UpgradePanel("ผิดพลาดนอกเหนือ", 2000);
}

void TPx_NPCUpgradeForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  if (!Visible || !Device || Candidates.empty()) return;
  const TPoint at = GetScreenPos();
  const TPoint mouse = Device->GetMousePoint();
  for (size_t k = 0; k < 2; ++k) {
    for (size_t j = 0; j < 3; ++j) {
      if (SkillPictures[k][j] < 0) continue;
      // The same position as in Draw, so the two must change together: the third icon on the right
      // is at 93 + 201 + 72 = 366. Icons are 32 wide and 36 apart, so the mouse is over one at
      // most.
      const int32_t x = at.X + 93 + 201 * int32_t(k) + 36 * int32_t(j), y = at.Y + 48;
      if (mouse.X < x || mouse.X >= x + 32 || mouse.Y < y || mouse.Y >= y + 32) continue;
      DrawTextTip(x, y, SkillNames[k][j], UpgradeTipFill, UpgradeTipBorder);
      return;
    }
  }
}

void TPx_NPCUpgradeForm::Draw() {
  TPx_FixedForm::Draw();
  if (Candidates.empty() || Index < 0 || size_t(Index) >= Candidates.size() || !Player) return;
  const TPoint at = GetScreenPos();
  const TFollowNpc& current = *Candidates[size_t(Index)];
  // The halves are not shifted by one common distance: figure and numbers move by 202, name and
  // element icon by 200, skill icons by 201.
  for (size_t k = 0; k < 2; ++k) {
    THuman& f = *Figures[k];
    const int32_t dx = 202 * int32_t(k), nx = 200 * int32_t(k);
    DrawWidgetText(at.X + 21 + nx, at.Y + 90, TextColor, 0, 100, 20, f.Name);
    if (k == 0) {
      // The name of a task general is drawn a second time over the first, in a colour that tells
      // kind 0 from kind 2.
      if (current.TaskNpcKind == 0 || current.TaskNpcKind == 2)
        DrawWidgetText(at.X + 21, at.Y + 90,
                       current.TaskNpcKind == 0 ? UpgradeTaskColour : UpgradeFightingTaskColour, 0,
                       100, 20, f.Name);
      // A general that has left the player since the window opened shows no more than its name.
      if (Player->FollowerIndexOfId(current.Id) == 0) return;
    }
    f.ScreenX = at.X + 107 + dx;
    f.ScreenY = at.Y + 185;
    DrawWholeFigure(f);
    // The bounds keep an element without an entry from indexing past ElementPictures; it simply
    // gets no icon.
    if (PicDB && f.Element >= 1 && f.Element < ElementPictures.size())
      PicDB->DrawRect(ElementPictures[f.Element], at.X + 170 + nx, at.Y + 90, TRect{0, 0, 28, 28},
                      true);
    for (size_t j = 0; j < 3; ++j)
      if (PicDB && SkillPictures[k][j] >= 0)
        PicDB->Draw(SkillPictures[k][j], at.X + 93 + 201 * int32_t(k) + 36 * int32_t(j), at.Y + 48,
                    true);
    DrawNumber(at.X + 42 + dx, at.Y + 66, f.Level, UpgradeDigitStrip, 0, false, false);
    DrawNumber(at.X + 74 + dx, at.Y + 204, f.Hp, UpgradeDigitStrip, 0, false, false);
    DrawNumber(at.X + 74 + dx, at.Y + 220, f.Sp, UpgradeDigitStrip, 0, false, false);
    // Display order, not index order: attribute 4 comes after 5 and 6, and loyalty is last. The
    // seven rows run from 203 to 281 in steps of 13, and on the right a value such as 12 reads
    // "12+?".
    const std::array<int32_t, 7> lines{f.Attributes[1], f.Attributes[2], f.Attributes[3],
                                       f.Attributes[5], f.Attributes[6], f.Attributes[4],
                                       Loyalties[k]};
    for (size_t n = 0; n < lines.size(); ++n)
      DrawWidgetText(at.X + 150 + dx, at.Y + 203 + 13 * int32_t(n), TextColor, 0, 100, 13,
                     std::to_string(lines[n]) + (k == 1 ? "+?" : ""));
  }
}
